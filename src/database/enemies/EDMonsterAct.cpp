#include "database/enemies/EDMonsterAct.h"

#include "database/DataBaseMemory.h"
#include "database/SwitchBox.h"
#include "database/core/MonsterRules.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStringList>

#include <iterator>
#include <type_traits>

namespace zev {

namespace {

using A = TNoxMonsterActItem;

TCatalog& Skills() { return DBSkill(); }
TCatalog& Monsters() { return DBMonster(); }

QString JoinLines(const auto& words) {
    QStringList lines;
    for (const char* word : words) lines << Utf8(word);
    return lines.join(QLatin1Char('\n'));
}

constexpr int kTypes = int(kConditionTypeNames.size());

} // namespace

TFormEDMonsterAct::TFormEDMonsterAct(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDMonsterAct;
    static const QByteArray basics = JoinLines(kBasicActionNames).toUtf8();
    static const QByteArray types = JoinLines(kConditionTypeNames).toUtf8();
    // clang-format off
    BuildForm<F>(*this, {"行动模式", 420, 324}, {
        // kind              name                                   caption       left top  w    h   flags handler parent
        {TKind::GroupBox,    "GroupBox1",                           "行动内容",      8,   4, 404, 100},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButton1), "基本行动",  12,  20,  96,  18, 0, nullptr, "GroupBox1"},
        {TKind::ComboBox,    Stored("ComboBox1", &F::ComboBox1),    basics.constData(), 112, 18, 280, 20, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButton2), "特殊技能",  12,  46,  96,  18, 0, nullptr, "GroupBox1"},
        {TKind::ComboBox,    Stored("ComboBox2", &F::ComboBox2),    "",            112,  44, 280,  20, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButton3), "变身",      12,  72,  96,  18, 0, nullptr, "GroupBox1"},
        {TKind::ComboBox,    Stored("ComboBox3", &F::ComboBox3),    "",            112,  70, 280,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",                           "行动条件",      8, 108, 404, 118},
        {TKind::GroupBox,    "GroupBox3",                           "种类",          8,  16, 130,  46, 0, nullptr, "GroupBox2"},
        {TKind::ComboBox,    Stored("ComboBox4", &F::ComboBox4),    types.constData(), 8, 18, 114, 20, 0, &F::ComboBox4Change, "GroupBox3"},
        {TKind::GroupBox,    "GroupBox5",                           "优先度",        8,  64, 130,  46, 0, nullptr, "GroupBox2"},
        {TKind::DialEdit,    Stored("DialEdit3", &F::DialEdit3),    "1..100",        8,  18, 114,  20, 0, nullptr, "GroupBox5"},
        {TKind::GroupBox,    Stored("GroupBox4", &F::GroupBox4),    "",            144,  16, 252,  94, 0, nullptr, "GroupBox2"},
        {TKind::DashBox,     Stored("DashBox3", &F::DashBox3),      "",              8,  20, 172,  20, 0, nullptr, "GroupBox4"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdit1),    "0..100",        8,  20,  56,  20, 0, nullptr, "GroupBox4"},
        {TKind::Label,       Stored("Label1", &F::Label1),          "",             68,  23,  52,  14, 0, nullptr, "GroupBox4"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdit2),    "0..100",      122,  20,  56,  20, 0, nullptr, "GroupBox4"},
        {TKind::Label,       Stored("Label2", &F::Label2),          "",            184,  23,  60,  14, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,    "GroupBox6",                           "行动后设定开关为ON",  8, 230, 200, 50},
        {TKind::CheckBox,    Stored("CheckBox1", &F::CheckBox1),    "开关",          8,  22,  52,  18, 0, nullptr, "GroupBox6"},
        {TKind::DashBox,     Stored("DashBox1", &F::DashBox1),      "",             62,  20, 130,  20, 0, nullptr, "GroupBox6"},
        {TKind::GroupBox,    "GroupBox7",                           "行动后设定开关为OFF", 212, 230, 200, 50},
        {TKind::CheckBox,    Stored("CheckBox2", &F::CheckBox2),    "开关",          8,  22,  52,  18, 0, nullptr, "GroupBox7"},
        {TKind::DashBox,     Stored("DashBox2", &F::DashBox2),      "",             62,  20, 130,  20, 0, nullptr, "GroupBox7"},
        {TKind::Button,      Stored("ButtonOk", &F::ButtonOk),      "确定(&O)",    254, 290,  75,  25, cfDefault, &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel",                        "取消",        337, 290,  75,  25, cfCancel | cfModalCancel},
    });
    // clang-format on

    // The working action starts from the remembered one.
    Action.Assign(*DataBaseMemory().MonsterAct);

    const auto access = [this](auto member) {
        return TIntAccess{[this, member] { return int32_t(Action.*member); },
                          [this, member](int32_t v) {
                              Action.*member = static_cast<std::remove_reference_t<decltype(Action.*member)>>(v);
                          }};
    };
    const auto content = [this](const TFieldRead&) { ShowContent(); };
    const auto plain = [](const TFieldRead&) {};
    QRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3};
    for (int kind = 0; kind < 3; ++kind)
        FBinder.Connect(FBinder.Bind(radios[kind], {TBindKind::Radio, kind}, access(&A::ActionKind)), content);
    const int basic = FBinder.Bind(ComboBox1, {TBindKind::WordCombo}, access(&A::BasicAction));
    FBinder.SetRule(basic, [this] { return Action.ActionKind == 0; });
    FBinder.Connect(basic, content);
    const int skill = FBinder.Bind(ComboBox2, {.Kind = TBindKind::TableCombo, .Flags = bfShowOnly, .Table = &Skills},
                                   access(&A::SkillId));
    FBinder.SetRule(skill, [this] { return Action.ActionKind == 1; });
    FBinder.Connect(skill, content);
    const int target = FBinder.Bind(ComboBox3, {.Kind = TBindKind::TableCombo, .Flags = bfShowOnly, .Table = &Monsters},
                                    access(&A::TransformInto));
    FBinder.SetRule(target, [this] { return Action.ActionKind == 2; });
    FBinder.Connect(target, content);
    FDialA = FBinder.Bind(DialEdit1, {TBindKind::Dial}, access(&A::ConditionMin));
    FDialB = FBinder.Bind(DialEdit2, {TBindKind::Dial}, access(&A::ConditionMax));
    FDialRating = FBinder.Bind(DialEdit3, {TBindKind::Dial}, access(&A::Priority));
    for (int dial : {FDialA, FDialB, FDialRating}) FBinder.Connect(dial, plain);
    FBinder.Connect(FBinder.Bind(CheckBox1, {TBindKind::Check}, access(&A::SwitchOnAfter)), content);
    FBinder.Connect(FBinder.Bind(CheckBox2, {TBindKind::Check}, access(&A::SwitchOffAfter)), content);
    // The switch pickers open centred on the dialog.
    const int on = FBinder.Bind(DashBox1, SwitchBoxBinding(), access(&A::SwitchOnId));
    FBinder.SetRule(on, [this] { return Action.SwitchOnAfter != 0; });
    const int off = FBinder.Bind(DashBox2, SwitchBoxBinding(), access(&A::SwitchOffId));
    FBinder.SetRule(off, [this] { return Action.SwitchOffAfter != 0; });
    const int condition = FBinder.Bind(DashBox3, SwitchBoxBinding(), access(&A::ConditionSwitch));
    for (int box : {on, off, condition}) FBinder.Connect(box, content);
    FBinder.SetDbChanged([this] { DbChanged = true; });
    FBinder.FillTables();
}

TFormEDMonsterAct::~TFormEDMonsterAct() {
    // Remembered whatever the result: the next new action starts from it.
    DataBaseMemory().MonsterAct->Assign(Action);
}

void TFormEDMonsterAct::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormEDMonsterAct::FormShow() {
    const int type = Action.ConditionKind;
    {
        const TUpdating updating(*this);
        ComboBox4->setCurrentIndex(type < kTypes ? type : -1);
    }
    LayOut(type);
    // The stored values are shown clamped to the type's range. A value whose showing
    // changes its edit's text is written back as shown, as the edit's own change would
    // write it; one whose edit already showed that text (the layout's bound, the
    // rating's 1) keeps its value. A type of none of the lines keeps its values.
    const int dials[] = {FDialA, FDialB, FDialRating};
    const auto text = [this](int dial) { return static_cast<TDialEdit*>(FBinder.Control(dial))->text(); };
    QString before[std::size(dials)];
    for (size_t i = 0; i < std::size(dials); ++i) before[i] = text(dials[i]);
    ShowContent();
    for (size_t i = 0; i < std::size(dials); ++i) {
        if (type >= kTypes && dials[i] != FDialRating) continue;
        if (text(dials[i]) != before[i]) FBinder.Read(dials[i]);
    }
    for (QComboBox* combo : {ComboBox1, ComboBox2, ComboBox3})
        if (combo->isEnabled()) {
            combo->setFocus();
            break;
        }
}

void TFormEDMonsterAct::ShowContent() {
    RepairActionContent(Action, int(DBSkill().Count()), int(DBMonster().Count()));
    FBinder.ShowAll();
    // A kind of none of the radios shows the first, every list disabled; the kind is
    // kept until a radio is clicked.
    if (Action.ActionKind > 2) {
        const TUpdating updating(*this);
        RadioButton1->setChecked(true);
    }
}

void TFormEDMonsterAct::LayOut(int type) {
    const TUpdating updating(*this);
    const TActionValueLayout layout = ActionValueLayout(type);
    GroupBox4->SetCaption(Utf8(layout.Caption));
    for (QWidget* w :
         {static_cast<QWidget*>(DialEdit1), static_cast<QWidget*>(DialEdit2), static_cast<QWidget*>(Label1)})
        w->setVisible(layout.Values);
    Label2->setVisible(layout.Label2);
    DashBox3->setVisible(layout.Switch);
    Label1->setText(Utf8(layout.Label1Text));
    Label2->setText(Utf8(layout.Label2Text));
    if (layout.Range) {
        const auto [lo, hi] = *layout.Range;
        for (TDialEdit* dial : {DialEdit1, DialEdit2}) {
            dial->SetMinValue(lo);
            dial->SetMaxValue(hi);
        }
    }
    const TActionValues values = ActionTypeValues(type, DialEdit1->MinValue(), DialEdit1->MaxValue());
    DialEdit1->SetValue(values.A);
    DialEdit2->SetValue(values.B);
}

void TFormEDMonsterAct::ComboBox4Change() {
    const int type = ComboBox4->currentIndex();
    if (type < 0 || type == Action.ConditionKind) return;
    Action.ConditionKind = uint8_t(type);
    LayOut(type);
    Action.ConditionMin = DialEdit1->GetValue();
    Action.ConditionMax = DialEdit2->GetValue();
    ShowContent();
}

void TFormEDMonsterAct::ButtonOkClick() {
    if (!ActionRangeValid(Action)) {
        ShowErrorBox("行动条件值范围错误。", this);
        ModalResult = mrNone;
        return;
    }
    ModalResult = mrOk;
}

} // namespace zev
