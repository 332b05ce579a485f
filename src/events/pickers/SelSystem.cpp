#include "SelSystem.h"

#include <QRadioButton>

#include <array>

namespace zev {

namespace {

// The second-graphic mode: its own caption, folder, sheet and preview.
const TPictureMember kSecondGraphicMember{
    "TFormSelSystem", "系统2图片", "System2", 80, 112, false, false, 80, 112, TPicturePaint::FullSize};

constexpr int kGroupWidth = 164, kGroupHeight = 44, kGroupStep = 52;

} // namespace

TFormSelSystem::TFormSelSystem(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelSystem")) {
    std::array<QRadioButton*, 4> radios{};
    BuildPicker(
        {
            {TKind::GroupBox, "GroupBox1", "背景", QRect(0, 0, kGroupWidth, kGroupHeight), 0, nullptr, nullptr,
             Into(GroupBox1)},
            {TKind::RadioButton, "RadioButton1", "放大显示", QRect(10, 18, 72, 18), 0, nullptr, "GroupBox1",
             Into(radios[0])},
            {TKind::RadioButton, "RadioButton2", "并列显示", QRect(86, 18, 72, 18), 0, nullptr, "GroupBox1",
             Into(radios[1])},
            {TKind::GroupBox, "GroupBox2", "字型", QRect(0, kGroupStep, kGroupWidth, kGroupHeight), 0, nullptr, nullptr,
             Into(GroupBox2)},
            {TKind::RadioButton, "RadioButton3", "宋体", QRect(10, 18, 72, 18), 0, nullptr, "GroupBox2",
             Into(radios[2])},
            {TKind::RadioButton, "RadioButton4", "Kvel系统", QRect(86, 18, 72, 18), 0, nullptr, "GroupBox2",
             Into(radios[3])},
            {TKind::GroupBox, "GroupBox3", "", QRect(0, 2 * kGroupStep, kGroupWidth, kGroupHeight), 0, nullptr, nullptr,
             Into(GroupBox3)},
        },
        2 * kGroupStep + kGroupHeight);
    // "RadioButton1" .. "RadioButton4": two buttons for each field, the tag of each its
    // place in its group.
    int* fields[] = {&BackgroundMode, &FontKind};
    for (int i = 0; i < 4; ++i) {
        int* value = fields[i / 2];
        FBinder.Connect(
            FBinder.Bind(radios[size_t(i)], {TBindKind::Radio, i % 2},
                         TIntAccess{[value] { return int32_t(*value); }, [value](int32_t v) { *value = v; }}));
    }
}

TPicturePane& TFormSelSystem::OpeningPane() {
    if (SecondGraphic != 0) {
        UseMember(kSecondGraphicMember);
        for (QWidget* group : {GroupBox1, GroupBox2, GroupBox3}) group->hide();
    } else {
        FBinder.ShowAll();
    }
    return Pane1;
}

} // namespace zev
