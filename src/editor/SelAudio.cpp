/*
 * Lets the user pick a sound file, listen to it and adjust its values with sliders. The
 * constructor builds one group per TAudioSlider entry; FormShow then loads the record into the
 * sliders and the list. List clicks and slider moves write into Record() and Field() at once,
 * without waiting for OK. Row i of the list is always FEntries[i], so the two must be filled
 * together.
 */
#include "editor/SelAudio.h"

#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/Slider.h"
#include "editor/AudioSliders.h"
#include "editor/PickerGlyphs.h"
#include "platform/Cp936.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zev {

namespace {

// Serves both as the first row of the list and as the name stored in the record when no file is
// chosen.
constexpr const char* kNoFile = "(OFF)";
// The slider groups stack in the pane's right column from this row, this far apart.
constexpr int kGroupTop = 41;
// A group is 58 high, which leaves a gap of 3: the tops are 41, 102, 163 and so on.
constexpr int kGroupPitch = 61;
// The selected line opens as the seventh visible line.
constexpr int kLinesAboveSelection = 6;

} // namespace

// Returns a reference into the record, so a caller can read or write through it while the record
// lives. FadeIn has no member here and raises, as does a value outside the enumeration.
int32_t& AudioRefField(TNoxAudioRef& record, TAudioField field) {
    switch (field) {
    case TAudioField::Volume: return record.Volume;
    case TAudioField::Tempo: return record.Tempo;
    case TAudioField::Balance: return record.Balance;
    case TAudioField::FadeIn: break;
    }
    throw EAssertionFailed(__FILE__, __LINE__);
}

// The inverse of the sum in SliderChange, with the remainder dropped: for Scale 10 and Offset 0
// the value 47 gives position 4, and position 4 gives 40 back. Scale must not be 0.
int AudioSliderPosition(const TAudioSlider& slider, int value) {
    // The value may come from a damaged line: computed in 64 bits and kept in range.
    return static_cast<int>(std::clamp<int64_t>((int64_t(value) - slider.Offset) / slider.Scale, INT_MIN, INT_MAX));
}

// FSliders keeps pointers, and the slider handlers capture them too, so the TAudioSlider entries
// must outlive the dialog.
TFormSelAudio::TFormSelAudio(QWidget* owner, const char* caption, const char* playCaption, const char* folder,
                             TExtensionTable extensions, std::vector<const TAudioSlider*> sliders,
                             const QImage& lineGlyph)
    : TFormNoxBase(owner), FFolder(folder), FExtensions(extensions), FSliders(std::move(sliders)),
      FButtonGlyphs(kButtonGlyphSize, kButtonGlyphSize) {
    auto call = [this](void (TFormSelAudio::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    std::vector<TRowSpec> rows = {
        {TKind::TabControl, "TabControl1", "", QRect(8, 8, 385, 292), 0, nullptr, nullptr},
        {TKind::IconListBox, "IconListBox1", "", QRect(8, 8, 193, 276), 0, call(&TFormSelAudio::IconListBox1Click),
         "TabControl1", Into(IconListBox1)},
        {TKind::ImageButton, "ImageButton1", playCaption, QRect(209, 8, 80, 25), 0,
         call(&TFormSelAudio::ImageButton1Click), "TabControl1", Into(ImageButton1)},
        {TKind::ImageButton, "ImageButton2", "停止", QRect(297, 8, 80, 25), 0, call(&TFormSelAudio::ImageButton2Click),
         "TabControl1", Into(ImageButton2)},
    };
    int top = kGroupTop;
    // Both vectors get their full size before the rows take single elements as targets for the
    // created controls. Growing them later would move the elements and leave those targets
    // dangling.
    FSliderControls.assign(FSliders.size(), nullptr);
    std::vector<QLabel*> marks(FSliders.size() * 3, nullptr);
    for (size_t k = 0; k < FSliders.size(); ++k) {
        const TAudioSlider* s = FSliders[k];
        rows.push_back({TKind::GroupBox, s->Group, s->Caption, QRect(209, top, 168, 58), 0, nullptr, "TabControl1"});
        rows.push_back({TKind::Slider, s->Name, "0..10,1", QRect(8, 15, 152, 24), 0, [this, s] { SliderChange(*s); },
                        s->Group, Into(FSliderControls[k])});
        // The three marks start at 8, 59 and 110 and are 50 wide, so the last ends at 160, as the
        // slider does (8 + 152). Mark i of slider k lies at k * 3 + i: the middle one of the
        // second slider is number 4.
        for (size_t i = 0; i < 3; ++i)
            rows.push_back({TKind::Label, s->Labels[i], s->Marks[i], QRect(8 + 51 * int(i), 40, 50, 13), 0, nullptr,
                            s->Group, Into(marks[k * 3 + i])});
        top += kGroupPitch;
    }
    rows.push_back(
        {TKind::Button, "ButtonOk", "确定(&O)", QRect(237, 310, 75, 25), cfModalOk, nullptr, nullptr, Into(ButtonOk)});
    rows.push_back({TKind::Button, "ButtonCancel", "取消", QRect(318, 310, 75, 25), cfCancel | cfModalCancel, nullptr,
                    nullptr, Into(ButtonCancel)});
    BuildFormRows(*this, {caption, 401, 345}, rows);

    // The middle mark centred under the slider, the right one flush with its end.
    for (size_t k = 0; k < FSliders.size(); ++k) {
        marks[k * 3 + 1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        marks[k * 3 + 2]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    IconListBox1->SetGlyph(lineGlyph);
    // The order of adding gives the image indexes used below: play is 0, stop is 1.
    FButtonGlyphs.AddMasked(PlayGlyph(), QColor(kGlyphMask));
    FButtonGlyphs.AddMasked(StopGlyph(), QColor(kGlyphMask));
    ImageButton1->SetImages(&FButtonGlyphs);
    ImageButton1->SetImageIndex(0);
    ImageButton2->SetImages(&FButtonGlyphs);
    ImageButton2->SetImageIndex(1);
    // Qt sends key events to the list itself but mouse events to its viewport, so the filter is
    // needed on both.
    IconListBox1->installEventFilter(this);
    IconListBox1->viewport()->installEventFilter(this);
}

// Answers null when this dialog has no slider for the field, so callers have to check.
TSlider* TFormSelAudio::SliderOf(TAudioField field) const {
    for (size_t k = 0; k < FSliders.size(); ++k)
        if (FSliders[k]->Field == field) return FSliderControls[k];
    return nullptr;
}

void TFormSelAudio::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for example after the window was
    // minimised; loading again then would be wrong, as the user is already working in the dialog.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormSelAudio::FormShow() {
    BeforeOpen();
    // A position that moves away from the slider's current one reports a change,
    // which writes the slider's value back; a value whose slider stays keeps its
    // exact value.
    for (size_t k = 0; k < FSliders.size(); ++k)
        FSliderControls[k]->SetPosition(AudioSliderPosition(*FSliders[k], Field(FSliders[k]->Field)));
    FillList();
    // Writes the row found by FillList back into the record: a name that is not in the list
    // becomes "(OFF)" as soon as the dialog opens.
    IconListBox1Click();
}

void TFormSelAudio::FillList() {
    FEntries.clear();
    ListMaterials(FEntries, FFolder, FExtensions);
    // Put in after the listing so that it is row 0, the row used when the record's name is not
    // found.
    FEntries.insert(FEntries.begin(), kNoFile);
    IconListBox1->clear();
    for (const std::string& entry : FEntries) IconListBox1->addItem(Utf8(Cp936ToUtf8(entry)));

    const std::string& name = Record().Name;
    auto find = [this](const std::string& wanted) -> int {
        for (size_t i = 0; i < FEntries.size(); ++i)
            if (SameTextAsciiCp936(FEntries[i], wanted)) return int(i);
        return -1;
    };
    int index = find(name);
    // Names are stored without the suffix, so a second search tries the name with it. An entry
    // without the suffix wins when both exist.
    if (index < 0) index = find(name + kQrbSuffix);
    if (index < 0) index = 0;
    IconListBox1->SetItemIndex(index);
    // The layout is done first because the scroll bar limits a value to its current range, which
    // is still out of date after the refill. Index 10 scrolls to 4; index 3 would give -3 and
    // stays at 0.
    IconListBox1->doItemsLayout();
    IconListBox1->verticalScrollBar()->setValue(index - kLinesAboveSelection);
}

void TFormSelAudio::IconListBox1Click() {
    const int index = IconListBox1->ItemIndex();
    // An index of -1 or past the end counts as no file.
    Record().Name = index >= 0 && index < int(FEntries.size()) ? StripQrbSuffix(FEntries[size_t(index)]) : kNoFile;
}

void TFormSelAudio::SliderChange(const TAudioSlider& slider) {
    // The search compares addresses and has no end test: the argument must be one of the entries
    // in FSliders, as it is for the handlers made in the constructor.
    size_t k = 0;
    while (FSliders[k] != &slider) ++k;
    const int value = FSliderControls[k]->Position() * slider.Scale + slider.Offset;
    Field(slider.Field) = value;
    SliderChanged(slider.Field, value);
}

bool TFormSelAudio::eventFilter(QObject* watched, QEvent* event) {
    const bool inList = watched == IconListBox1 || watched == IconListBox1->viewport();
    if (inList && event->type() == QEvent::MouseButtonDblClick) {
        // A double click plays the sound; answering true keeps the event from the list.
        Dispatch([this] { ImageButton1Click(); });
        return true;
    }
    if (watched == IconListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter plays and never reaches the dialog, which would close on it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Dispatch([this] { ImageButton1Click(); });
            return true;
        }
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
