/*
 * Connects the music picker's sliders and buttons to the music player. Two records are involved:
 * the picker's own Music, which the caller reads, and the now-playing record, which outlives the
 * form. Play copies the first into the second, and a new picker starts from the second.
 */
#include "editor/SelMusic.h"

#include "editor/AudioSliders.h"
#include "editor/NowPlaying.h"
#include "editor/PickerGlyphs.h"
#include "platform/BusyCursor.h"
#include "sound/Sonavel.h"

#include <QGuiApplication>
#include <QPushButton>

namespace zev {

namespace {

constexpr int kShiftFadeOutMs = 5000;

// Serves both the picker's record and the now-playing one, so a slider's field is looked up the
// same way in each.
int32_t& MusicField(TNoxMusic& music, TAudioField field) {
    return field == TAudioField::FadeIn ? music.FadeIn : AudioRefField(music, field);
}

} // namespace

TFormSelMusic::TFormSelMusic(QWidget* owner)
    : TFormSelAudio(owner, "背景音乐", "播放", "Music", kMusicExtensions,
                    {&kFadeInSlider, &kVolumeSlider, &kTempoSlider, &kBalanceSlider}, NoteGlyph()) {
    Music.Assign(NowPlayingMusic());
}

int32_t& TFormSelMusic::Field(TAudioField field) { return MusicField(Music, field); }

void TFormSelMusic::BeforeOpen() {
    if (ViewOnly) {
        ButtonOk->hide();
        ButtonCancel->setText(QStringLiteral("关闭(&C)"));
    }
    // Compared at opening rather than in the constructor, because the caller may have replaced
    // Music in between.
    FPlaying = Music.Name == NowPlayingMusic().Name;
}

void TFormSelMusic::SliderChanged(TAudioField field, int value) {
    MusicField(NowPlayingMusic(), field) = value;
    if (!FPlaying) return;
    switch (field) {
    case TAudioField::Volume: MusicSetVolume(value); break;
    case TAudioField::Tempo: MusicSetTempo(value); break;
    case TAudioField::Balance: MusicSetBalance(value); break;
    // A new fade-in has no effect on music already running; the play button passes it to
    // MusicFadeIn at the next start.
    case TAudioField::FadeIn: break;
    }
}

void TFormSelMusic::ImageButton1Click() {
    if (Music.Name == "(OFF)") {
        ImageButton2Click();
        return;
    }
    TBusyCursor busy;
    SoundOpenMidiDevice();
    // A name that is not found is never opened as a path of its own: the music
    // playing stops, as a start that fails stops it.
    const std::string path = LocateMaterialFile(Music.Name, "Music", kMusicExtensions);
    if (path.empty()) MusicStop();
    else MusicPlay(path);
    MusicFadeIn(Music.FadeIn);
    MusicSetVolume(Music.Volume);
    MusicSetTempo(Music.Tempo);
    MusicSetBalance(Music.Balance);
    NowPlayingMusic().Assign(Music);
    FPlaying = true;
}

void TFormSelMusic::ImageButton2Click() {
    // Play on "(OFF)" also arrives here, so holding Shift then fades instead of stopping. This
    // path returns early, leaving the MIDI device open and the now-playing record as it was.
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
        MusicFadeOut(kShiftFadeOutMs);
        return;
    }
    MusicStop();
    SoundCloseMidiDevice();
    ResetNowPlayingMusic();
}

} // namespace zev
