#include "EvCmdIf2.h"

#include "EvCmdDecl.h"
#include "LastUsed.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

namespace {

enum { kModeInParty, kModeName, kModeLevel, kModeHp, kModeSkill, kModeItem, kModeCondition, kModeCount };

constexpr int kNameBytes = 12;

} // namespace

TFormEvCmdIf2::TFormEvCmdIf2(QWidget* owner) : TFormNoxBase(owner), FBinder(*this) {
    using F = TFormEvCmdIf2;
    std::array<QWidget*, 5> labels{};
    // clang-format off
    BuildForm<F>(*this, {"主角的条件", 305, 247}, {
        // kind                name                                         caption      left top   w    h  flags                handler              parent
        {TKind::TabControl,  "TabControl1",                                 "",            8,   8, 289, 198},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButtons, 0),  "在队伍中",    12,  10,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButtons, 1),  "名称为",      12,  36,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::Edit,        Stored("OverEdit1", &F::OverEdit1),            "",          106,  35, 120,  20, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButtons, 2),  "等级为",      12,  62,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdit1),            "1..99",     106,  61,  70,  20, 0, nullptr, "TabControl1"},
        {TKind::Label,       Stored("Label1", labels[0]),                     "以上",      182,  64,  60,  14, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton4", &F::RadioButtons, 3),  "HP为",        12,  88,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdit2),            "1..9999",   106,  87,  70,  20, 0, nullptr, "TabControl1"},
        {TKind::Label,       Stored("Label2", labels[1]),                     "以上",      182,  90,  60,  14, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton5", &F::RadioButtons, 4),  "特殊技能",    12, 114,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::ComboBox,    Stored("ComboBox1", &F::ComboBox1),            "",          106, 113, 110,  20, 0, nullptr, "TabControl1"},
        {TKind::Label,       Stored("Label3", labels[2]),                     "能够使用",  222, 116,  62,  14, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton6", &F::RadioButtons, 5),  "道具",        12, 140,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::ComboBox,    Stored("ComboBox2", &F::ComboBox2),            "",          106, 139, 110,  20, 0, nullptr, "TabControl1"},
        {TKind::Label,       Stored("Label4", labels[3]),                     "能够装备",  222, 142,  62,  14, 0, nullptr, "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton7", &F::RadioButtons, 6),  "目前状态",    12, 166,  90,  18, 0, nullptr, "TabControl1"},
        {TKind::ComboBox,    Stored("ComboBox3", &F::ComboBox3),            "",          106, 165, 110,  20, 0, nullptr, "TabControl1"},
        {TKind::Label,       Stored("Label5", labels[4]),                     "状态",      222, 168,  62,  14, 0, nullptr, "TabControl1"},
        {TKind::Button,      Stored("ButtonOk", &F::ButtonOk),              "确定",      141, 214,  75,  25, cfDefault | cfModalOk, &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel",                                "取消",      222, 214,  75,  25, cfCancel | cfModalCancel},
    });
    // clang-format on
    const auto value = [this](int32_t F::*field) {
        return TIntAccess{[this, field] { return this->*field; }, [this, field](int32_t v) { this->*field = v; }};
    };
    const auto inMode = [this](int mode) { return [this, mode] { return Mode == mode; }; };
    // Each mode's radio button and the controls on only while it is chosen.
    for (int mode = 0; mode < kModeCount; ++mode) {
        const int field =
            FBinder.Bind(RadioButtons[size_t(mode)], {.Kind = TBindKind::Radio, .Tag = mode}, value(&F::Mode));
        FBinder.Connect(field, [this](const TFieldRead&) { UpdateControls(); });
    }
    struct TModeControl {
        QWidget* Control;
        TBinding Binding;
        int32_t F::*Field; // null: the name, or a label
        int Mode;
    };
    const TModeControl controls[] = {
        {OverEdit1, {.Kind = TBindKind::Text, .Tag = kNameBytes}, nullptr, kModeName},
        {DialEdit1, {.Kind = TBindKind::Dial}, &F::Level, kModeLevel},
        {labels[0], {}, nullptr, kModeLevel},
        {DialEdit2, {.Kind = TBindKind::Dial}, &F::Hp, kModeHp},
        {labels[1], {}, nullptr, kModeHp},
        {ComboBox1, {.Kind = TBindKind::TableCombo, .Table = &TableOf<&DBSkill>}, &F::Skill, kModeSkill},
        {labels[2], {}, nullptr, kModeSkill},
        {ComboBox2, {.Kind = TBindKind::TableCombo, .Table = &TableOf<&DBItem>}, &F::Item, kModeItem},
        {labels[3], {}, nullptr, kModeItem},
        {ComboBox3, {.Kind = TBindKind::TableCombo, .Table = &TableOf<&DBStatus>}, &F::Condition, kModeCondition},
        {labels[4], {}, nullptr, kModeCondition},
    };
    for (const TModeControl& c : controls) {
        int field;
        if (c.Binding.Kind == TBindKind::Text)
            field = FBinder.Bind(c.Control, c.Binding,
                                 TTextAccess{[this] { return Name; }, [this](const std::string& v) { Name = v; }});
        else if (c.Field) field = FBinder.Bind(c.Control, c.Binding, value(c.Field));
        else field = FBinder.Bind(c.Control, c.Binding, TIntAccess{[] { return 0; }, [](int32_t) {}});
        FBinder.SetRule(field, inMode(c.Mode));
        if (c.Binding.Kind != TBindKind::None) FBinder.Connect(field);
    }
}

void TFormEvCmdIf2::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEvCmdIf2::FormShow() {
    FBinder.FillTables();
    const TLastIf2& last = LastIf2();
    Name = last.Name.Value;
    Level = last.Level.Value;
    Hp = last.Hp.Value;
    Skill = last.Skill.Value;
    Item = last.Item.Value;
    Condition = last.Condition.Value;
    switch (Mode) {
    case kModeName: Name = Text; break;
    case kModeLevel: Level = Value; break;
    case kModeHp: Hp = Value; break;
    case kModeSkill: Skill = Value; break;
    case kModeItem: Item = Value; break;
    case kModeCondition: Condition = Value; break;
    default: break; // in the party, or a mode of a damaged line: no value
    }
    UpdateControls();
}

void TFormEvCmdIf2::UpdateControls() {
    TUpdating updating(*this);
    FBinder.ShowAll();
}

void TFormEvCmdIf2::ButtonOkClick() {
    TLastIf2& last = LastIf2();
    last.Name.Value = Name;
    last.Level.Value = Level;
    last.Hp.Value = Hp;
    last.Skill.Value = Skill;
    last.Item.Value = Item;
    last.Condition.Value = Condition;
    Text.clear();
    Value = 0;
    switch (Mode) {
    case kModeName: Text = Name; break;
    case kModeLevel: Value = Level; break;
    case kModeHp: Value = Hp; break;
    case kModeSkill: Value = Skill; break;
    case kModeItem: Value = Item; break;
    case kModeCondition: Value = Condition; break;
    default: break;
    }
}

bool RunActorCondition(QWidget& owner, int32_t& mode, int32_t& value, std::string& name) {
    TFormEvCmdIf2 dialog(&owner);
    CenterOnOwnerWindow(dialog, &owner);
    dialog.Mode = mode;
    dialog.Value = value;
    dialog.Text = name;
    if (dialog.ShowModal() != mrOk) return false;
    mode = dialog.Mode;
    value = dialog.Value;
    name = dialog.Text;
    return true;
}

} // namespace zev
