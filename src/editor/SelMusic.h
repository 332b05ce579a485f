#pragma once
// The music picker "背景音乐": a file of the "Music" folder with its fade-in,
// volume, tempo and balance. It starts from the music now playing; while its file
// is the one playing, the sliders act on the music at once. As a listening tool
// (ViewOnly) it has no OK.
#include "editor/SelAudio.h"

namespace zev {

class TFormSelMusic : public TFormSelAudio {
    Q_OBJECT
public:
    explicit TFormSelMusic(QWidget* owner = nullptr);

    // Filled from the now-playing record at creation; the caller may overwrite it.
    TNoxMusic Music;
    // The listening tool: OK hidden, Cancel reads "关闭(&C)".
    bool ViewOnly = false;
    // Whether the picker's file is the music now playing.
    bool Playing() const { return FPlaying; }

    // Starts the chosen music with the record's settings (the hourglass meanwhile)
    // and makes it the now-playing music; "(OFF)" stops instead.
    void ImageButton1Click() override;
    // With Shift held: fades the music out over five seconds and nothing else.
    // Otherwise stops it, closes the MIDI device and resets the now-playing record.
    void ImageButton2Click() override;

protected:
    TNoxAudioRef& Record() override { return Music; }
    int32_t& Field(TAudioField field) override;
    void BeforeOpen() override;
    void SliderChanged(TAudioField field, int value) override;

private:
    bool FPlaying = false;
};

} // namespace zev
