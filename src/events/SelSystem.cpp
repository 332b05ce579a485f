/*
 * Lets the user pick a system graphic, together with a background mode and a font kind held as 0
 * or 1. The caller sets SecondGraphic, BackgroundMode and FontKind before the dialog opens;
 * OpeningPane then either switches to the second graphic and hides the option groups, or shows the
 * two values in the radio buttons. Clicks write the choice straight back to the fields.
 */
#include "events/SelSystem.h"

#include <QRadioButton>

namespace zev {

namespace {

// The second-graphic mode: its own caption, folder, sheet and preview.
const TPictureMember kSecondGraphicMember{
    "TFormSelSystem", "系统2图片", "System2", 80, 112, false, false, 80, 112, TPicturePaint::FullSize};

constexpr int kGroupWidth = 164, kGroupHeight = 44, kGroupStep = 52;

// Checks the button of Value in a group of two; another value checks neither.
void ShowChoice(QRadioButton* first, QRadioButton* second, int value) {
    // With auto-exclusion off, both buttons can be cleared. Value 1 clears the first and checks
    // the second; value 2 matches neither, so both end up clear.
    for (QRadioButton* button : {first, second}) {
        // An exclusive button cannot be unchecked on its own.
        button->setAutoExclusive(false);
        button->setChecked(button == (value == 0 ? first : value == 1 ? second : nullptr));
        button->setAutoExclusive(true);
    }
}

} // namespace

TFormSelSystem::TFormSelSystem(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelSystem")) {
    auto background = [this] { RadioBackgroundClick(); };
    auto font = [this] { RadioFontClick(); };
    // The boxes start at y 0, 52 and 104, which makes the panel 2 * 52 + 44 = 148 high.
    BuildPicker(
        {
            {TKind::GroupBox, "GroupBox1", "背景", QRect(0, 0, kGroupWidth, kGroupHeight), 0, nullptr, nullptr},
            {TKind::RadioButton, "RadioButton1", "放大显示", QRect(10, 18, 72, 18), 0, background, "GroupBox1"},
            {TKind::RadioButton, "RadioButton2", "并列显示", QRect(86, 18, 72, 18), 0, background, "GroupBox1"},
            {TKind::GroupBox, "GroupBox2", "字型", QRect(0, kGroupStep, kGroupWidth, kGroupHeight), 0, nullptr,
             nullptr},
            {TKind::RadioButton, "RadioButton3", "宋体", QRect(10, 18, 72, 18), 0, font, "GroupBox2"},
            {TKind::RadioButton, "RadioButton4", "Kvel系统", QRect(86, 18, 72, 18), 0, font, "GroupBox2"},
            {TKind::GroupBox, "GroupBox3", "", QRect(0, 2 * kGroupStep, kGroupWidth, kGroupHeight), 0, nullptr,
             nullptr},
        },
        2 * kGroupStep + kGroupHeight);
    GroupBox1 = Component<QWidget>("GroupBox1");
    GroupBox2 = Component<QWidget>("GroupBox2");
    GroupBox3 = Component<QWidget>("GroupBox3");
    // RadioButton1 to RadioButton4 land in slots 0 to 3. The handlers count on this order: slots 0
    // and 1 are the background, 2 and 3 the font.
    for (int i = 0; i < 4; ++i)
        FRadios[size_t(i)] = Component<QRadioButton>(("RadioButton" + std::to_string(i + 1)).c_str());
}

TPicturePane& TFormSelSystem::OpeningPane() {
    if (SecondGraphic != 0) {
        UseMember(kSecondGraphicMember);
        for (QWidget* group : {GroupBox1, GroupBox2, GroupBox3}) group->hide();
    } else {
        TUpdating updating(*this);
        ShowChoice(FRadios[0], FRadios[1], BackgroundMode);
        ShowChoice(FRadios[2], FRadios[3], FontKind);
    }
    return Pane1;
}

void TFormSelSystem::RadioBackgroundClick() {
    // With neither button checked the field keeps its value, so an unusual one survives until the
    // user chooses.
    for (int tag = 0; tag < 2; ++tag)
        if (FRadios[size_t(tag)]->isChecked()) BackgroundMode = tag;
}

void TFormSelSystem::RadioFontClick() {
    for (int tag = 0; tag < 2; ++tag)
        if (FRadios[size_t(2 + tag)]->isChecked()) FontKind = tag;
}

} // namespace zev
