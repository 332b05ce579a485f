#pragma once
// What the sound and the music picker share: the form (a framed pane with the
// file list, the play and stop buttons and the slider groups; OK and Cancel), the
// opening (sliders from the record, the material list with "(OFF)" first, the
// record's file selected) and the choosing of a file from the list. Playing is
// each picker's own.
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/ImageListEx.h"
#include "controls/NoxBase.h"

#include <string>
#include <vector>

class QPushButton;

namespace zev {

class TIconListBox;
class TImageButton;
class TSlider;

// The record fields the sliders set.
enum class TAudioField { FadeIn, Volume, Tempo, Balance };

// A slider maps its position p (0..10) to the value p * Scale + Offset.
struct TAudioSlider {
    TAudioField Field;
    const char* Name;
    const char* Group;
    const char* Caption;
    const char* Labels[3];
    const char* Marks[3];
    int Scale;
    int Offset;
};

// The position that shows a value: (value - Offset) div Scale, truncated toward zero.
int AudioSliderPosition(const TAudioSlider& slider, int value);

class TFormSelAudio : public TFormNoxBase {
    Q_OBJECT
public:
    TIconListBox* IconListBox1 = nullptr;
    TImageButton* ImageButton1 = nullptr;
    TImageButton* ImageButton2 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The slider of a field; nullptr when the picker has none.
    TSlider* SliderOf(TAudioField field) const;

    // The list's click: the record takes the selected file (without " <QRB>"),
    // "(OFF)" when nothing is selected. Choosing does not play.
    void IconListBox1Click();
    // Play (also a double click and Enter in the list) and Stop.
    virtual void ImageButton1Click() = 0;
    virtual void ImageButton2Click() = 0;

protected:
    // The layout of the form; Sliders lists the picker's slider groups from the top.
    TFormSelAudio(QWidget* owner, const char* caption, const char* playCaption, const char* folder,
                  TExtensionTable extensions, std::vector<const TAudioSlider*> sliders, const QImage& lineGlyph);

    virtual TNoxAudioRef& Record() = 0;
    virtual int32_t& Field(TAudioField field) = 0;
    // Runs first when the form shows.
    virtual void BeforeOpen() {}
    // After a slider wrote its new value into the record.
    virtual void SliderChanged(TAudioField field, int value) = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void SliderChange(const TAudioSlider& slider);
    void FillList();

    const char* FFolder;
    TExtensionTable FExtensions;
    std::vector<const TAudioSlider*> FSliders;
    std::vector<TSlider*> FSliderControls; // the slider of each of FSliders
    std::vector<std::string> FEntries;     // the list's lines as the model spells them
    TImageListEx FButtonGlyphs;
};

} // namespace zev
