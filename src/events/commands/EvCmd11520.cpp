// Fade the music out: the time, 0 to 20 seconds in whole seconds, on a slider; two
// buttons try it on the music now playing: one plays that music again, the other
// fades it out over the chosen time. Nothing stops the music when the dialog closes.
#include "EvCmdDecl.h"

#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "editor/NowPlaying.h"
#include "editor/PickerGlyphs.h"
#include "sound/Sonavel.h"

#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <QLabel>

namespace zev {

namespace {

using namespace bind;

enum { Time, ValueCount };

void Replay(TFormEvCmdDecl& dialog);
void FadeOut(TFormEvCmdDecl& dialog);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 5000}, // Time, in milliseconds
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "淡出时间", {8, 8, 265, 70}},
    {TKind::Slider, "Slider1", "0..20,1", {8, 18, 249, 26}, "GroupBox1", {.Bind = Slider, .Value = Time, .Tag = 1000}},
    {TKind::Label, "Label1", "0秒", {10, 48, 40, 14}, "GroupBox1"},
    {TKind::Label, "Label2", "5秒", {66, 48, 40, 14}, "GroupBox1"},
    {TKind::Label, "Label3", "10秒", {116, 48, 40, 14}, "GroupBox1"},
    {TKind::Label, "Label4", "15秒", {170, 48, 40, 14}, "GroupBox1"},
    {TKind::Label, "Label5", "20秒", {225, 48, 30, 14}, "GroupBox1"},
    {TKind::ImageButton, "ImageButton1", "", {8, 86, 28, 24}, nullptr, {.Handler = &Replay}},
    {TKind::ImageButton, "ImageButton2", "", {40, 86, 28, 24}, nullptr, {.Handler = &FadeOut}},
};

constexpr TEvParam kParams[] = {{0, Time}};

constexpr TEvCmdDecl kDecl{11520, {"淡出背景音乐", 281, 151, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

// Plays the music now playing again from the start with its own settings; a file that
// is not found, or not playable, plays nothing.
void Replay(TFormEvCmdDecl&) {
    const TNoxMusic& music = NowPlayingMusic();
    SoundOpenMidiDevice();
    const std::string file = LocateMaterialFile(music.Name, "Music", kMusicExtensions);
    if (file.empty()) return;
    MusicPlay(file, music.FadeIn, music.Volume, music.Tempo, music.Balance);
}

void FadeOut(TFormEvCmdDecl& dialog) { MusicFadeOut(dialog.Values[Time]); }

} // namespace

class TFormEvCmd11520 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11520(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        FGlyphs.AddMasked(PlayGlyph(), QColor(kGlyphMask));
        FGlyphs.AddMasked(StopGlyph(), QColor(kGlyphMask));
        TImageButton* button = nullptr;
        StoreControl(RowNamed(kControls, "ImageButton1"), button);
        button->SetImages(&FGlyphs);
        button->SetImageIndex(0);
        StoreControl(RowNamed(kControls, "ImageButton2"), button);
        button->SetImages(&FGlyphs);
        button->SetImageIndex(1);
        QLabel* mark = nullptr;
        StoreControl(RowNamed(kControls, "Label3"), mark);
        mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        StoreControl(RowNamed(kControls, "Label5"), mark);
        mark->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

private:
    TImageListEx FGlyphs;
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11520(QWidget* owner) { return std::make_unique<TFormEvCmd11520>(owner); }

} // namespace zev

#include "EvCmd11520.moc"
