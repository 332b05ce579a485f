#include "database/animation/EDAnimation4.h"

#include "database/core/AnimationEditRules.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"

#include <QShowEvent>

namespace zev {

TFormEDAnimationCell::TFormEDAnimationCell(QWidget* owner) : TFormNoxBase(owner) {
    std::vector<TRowSpec> rows = {
        {TKind::Label, "Label1", "编号", QRect(12, 14, 52, 14), 0, nullptr, nullptr},
        {TKind::DialEdit, "DialEdit5", "1..25", QRect(68, 10, 72, 20), 0, nullptr, nullptr, Into(DialEdit5)},
        {TKind::Label, "Label2", "放大率", QRect(150, 14, 52, 14), 0, nullptr, nullptr},
        {TKind::DialEdit, "DialEdit6", "20..800,5", QRect(204, 10, 72, 20), 0, nullptr, nullptr, Into(DialEdit6)},
        {TKind::Label, "Label3", "%", QRect(280, 14, 14, 14), 0, nullptr, nullptr},
        {TKind::Label, "Label4", "透明度", QRect(150, 40, 52, 14), 0, nullptr, nullptr},
        {TKind::DialEdit, "DialEdit7", "0..100,5", QRect(204, 36, 72, 20), 0, nullptr, nullptr, Into(DialEdit7)},
        {TKind::Label, "Label5", "%", QRect(280, 40, 14, 14), 0, nullptr, nullptr},
        {TKind::GroupBox, "GroupBox1", "色调", QRect(8, 64, 392, 162), 0, nullptr, nullptr},
    };
    AddToneRows(rows, "GroupBox1", 10, 18, "预览", Tone);
    rows.push_back(
        {TKind::Button, "ButtonOk", "确定(&O)", QRect(244, 234, 75, 24), cfDefault | cfModalOk, nullptr, nullptr});
    rows.push_back({TKind::Button, "ButtonCancel", "取消(&C)", QRect(325, 234, 75, 24), cfCancel | cfModalCancel,
                    nullptr, nullptr});
    BuildFormRows(*this, {"画片设定", 408, 266}, rows);
    Sample.Attach(*Tone.ScrollFrame1);

    // Each edit writes its field the moment it changes; showing never writes.
    FBinder.Connect(FBinder.Bind(DialEdit5, {TBindKind::Dial},
                                 TIntAccess{[this] { return ClampToInt32(int64_t{Cell.CellIndex} + 1); },
                                            [this](int32_t v) { Cell.CellIndex = v - 1; }}));
    FBinder.Connect(FBinder.Bind(DialEdit6, {TBindKind::Dial}, IntAt(Cell.Zoom)));
    FBinder.Connect(FBinder.Bind(DialEdit7, {TBindKind::Dial}, IntAt(Cell.Transparency)));
    BindToneRows(FBinder, Tone, {&Cell.ToneR, &Cell.ToneG, &Cell.ToneB, &Cell.ToneS}, {}, [this] { UpdateSample(); });
}

void TFormEDAnimationCell::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !FShown) {
        FShown = true;
        FBinder.ShowAll();
        UpdateSample();
    }
    TFormNoxBase::showEvent(event);
}

void TFormEDAnimationCell::UpdateSample() { Sample.Show(Cell.ToneR, Cell.ToneG, Cell.ToneB, Cell.ToneS); }

} // namespace zev
