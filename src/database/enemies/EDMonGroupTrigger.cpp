#include "database/enemies/EDMonGroupTrigger.h"

#include "database/core/TroopEvents.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EventRows.h"

#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Battle.h"

#include <QComboBox>
#include <QShowEvent>

#include <string>
#include <vector>

namespace zev {

namespace {

using T = TNoxBattleEventTrigger;

constexpr int kCheckWidth = 112;
constexpr int kLineHeight = 30;
constexpr int kClientWidth = 640;

// A control of a condition's line: a label (no member) or a control bound to a member.
struct TItem {
    TKind Kind;
    const char* Name; // empty for a label
    const char* Caption;
    int Width;
    int32_t T::*Member = nullptr;
    TBinding Bind = {};
};

struct TCondition {
    uint16_t Bit;
    const char* CheckBox;
    const char* Caption;
    std::vector<TItem> Items;
};

TCatalog& Actors() { return DBPlayer(); }
TCatalog& Commands() { return DBBattle().Commands; }

TItem Dial(const char* name, const char* limits, int32_t T::*member) {
    return {TKind::DialEdit, name, limits, 72, member, {TBindKind::Dial}};
}
TItem Label(const char* caption, int width) { return {TKind::Label, "", caption, width}; }
TItem Switch(const char* name, int32_t T::*member) {
    return {TKind::DashBox, name, "", 220, member, {.Kind = TBindKind::IdBox, .Box = &kSwitchIdBox}};
}
TItem Actor(const char* name, int32_t T::*member) {
    return {TKind::ComboBox, name, "", 130, member, {.Kind = TBindKind::TableCombo, .Table = &Actors}};
}
TItem Member(const char* name, int32_t T::*member) {
    return {TKind::ComboBox, name, "", 130, member, {.Kind = TBindKind::WordCombo}};
}

// clang-format off
const std::vector<TCondition>& Conditions() {
    static const std::vector<TCondition> conditions = {
        {btSwitchA, "CheckBoxA", "开关", {Switch("DashBoxA", &T::SwitchA), Label("为 ON", 48)}},
        {btSwitchB, "CheckBoxB", "开关", {Switch("DashBoxB", &T::SwitchB), Label("为 ON", 48)}},
        {btVariable, "CheckBoxC", "变量",
         {{TKind::DashBox, "DashBoxC", "", 220, &T::VariableId, {.Kind = TBindKind::IdBox, .Box = &kVariableIdBox}},
          Label("为", 20), {TKind::DialEdit, "DialEditC", "-999999..999999", 96, &T::VariableValue, {TBindKind::Dial}},
          Label("以上", 36)}},
        {btTurn, "CheckBoxD", "回合数(总计)",
         {Dial("DialEditD1", "0..100", &T::TurnA), Label("×？＋", 44), Dial("DialEditD2", "0..100", &T::TurnB),
          Label("回合", 36)}},
        {btExhaustion, "CheckBoxE", "消耗度",
         {Dial("DialEditE1", "0..100", &T::ExhaustionMin), Label("％以上", 48),
          Dial("DialEditE2", "0..100", &T::ExhaustionMax), Label("％以下", 48)}},
        {btEnemyHp, "CheckBoxF", "敌方",
         {Member("ComboBoxF", &T::EnemyIndex), Label("的HP值", 52), Dial("DialEditF1", "0..100", &T::EnemyHpMin),
          Label("％以上", 48), Dial("DialEditF2", "0..100", &T::EnemyHpMax), Label("％以下", 48)}},
        {btActorHp, "CheckBoxG", "主角",
         {Actor("ComboBoxG", &T::ActorIdHp), Label("的HP值", 52), Dial("DialEditG1", "0..100", &T::ActorHpMin),
          Label("％以上", 48), Dial("DialEditG2", "0..100", &T::ActorHpMax), Label("％以下", 48)}},
        {btEnemyTurn, "CheckBoxH", "敌方",
         {Member("ComboBoxH", &T::EnemyTurnIndex), Label("回合数", 52), Dial("DialEditH1", "0..100", &T::EnemyTurnA),
          Label("×？＋", 44), Dial("DialEditH2", "0..100", &T::EnemyTurnB), Label("回合", 36)}},
        {btActorTurn, "CheckBoxI", "主角",
         {Actor("ComboBoxI", &T::ActorIdTurn), Label("回合数", 52), Dial("DialEditI1", "0..100", &T::ActorTurnA),
          Label("×？＋", 44), Dial("DialEditI2", "0..100", &T::ActorTurnB), Label("回合", 36)}},
        {btCommand, "CheckBoxJ", "战斗指令",
         {Actor("ComboBoxJ", &T::CommandActor), Label("为", 20),
          {TKind::ComboBox, "ComboBoxJ1", "", 130, &T::CommandId,
           {.Kind = TBindKind::TableCombo, .Flags = bfKeepMissingId, .Table = &Commands}},
          Label("选择", 36)}},
    };
    return conditions;
}
// clang-format on

// The labels' component names, made once ("LabelA1", ...).
const std::vector<std::string>& LabelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const TCondition& c : Conditions()) {
            int n = 0;
            for (const TItem& item : c.Items)
                if (!*item.Name) out.push_back("Label" + std::string(c.CheckBox + 8) + std::to_string(++n));
        }
        return out;
    }();
    return names;
}

} // namespace

TFormEDMonGroupBattleEventTrigger::TFormEDMonGroupBattleEventTrigger(QWidget* owner) : TFormNoxBase(owner) {
    const int lines = int(Conditions().size());
    const int buttonTop = 12 + lines * kLineHeight + 8;
    std::vector<TRowSpec> rows;
    size_t label = 0;
    // Each condition's check box and controls, kept from the rows that make them.
    size_t count = 0;
    for (const TCondition& c : Conditions()) count += 1 + c.Items.size();
    FControls.resize(count);
    size_t made = 0;
    for (int k = 0; k < lines; ++k) {
        const TCondition& c = Conditions()[size_t(k)];
        const int top = 12 + k * kLineHeight;
        rows.push_back({TKind::CheckBox, c.CheckBox, c.Caption, QRect(12, top + 1, kCheckWidth, 20), 0, nullptr,
                        nullptr, Into(FControls[made++])});
        int left = 12 + kCheckWidth + 4;
        for (const TItem& item : c.Items) {
            const bool isLabel = !*item.Name;
            const char* name = isLabel ? LabelNames()[label++].c_str() : item.Name;
            rows.push_back({item.Kind, name, item.Caption,
                            QRect(left, isLabel ? top + 3 : top, item.Width, isLabel ? 16 : 22), 0, nullptr, nullptr,
                            Into(FControls[made++])});
            left += item.Width + 4;
        }
    }
    rows.push_back({TKind::Button, "ButtonOk", "确定(&O)", QRect(kClientWidth - 172, buttonTop, 80, 26), cfDefault,
                    [this] { ButtonOkClick(); }, nullptr});
    rows.push_back({TKind::Button, "ButtonCancel", "取消", QRect(kClientWidth - 88, buttonTop, 80, 26),
                    cfCancel | cfModalCancel, nullptr, nullptr});
    BuildFormRows(*this, {"开始条件", kClientWidth, buttonTop + 38}, rows);

    // The check boxes stand for the bits of Flags; the other controls for their members,
    // enabled while their condition is set; the labels are enabled with them.
    made = 0;
    for (const TCondition& c : Conditions()) {
        const int check = FBinder.Bind(FControls[made++], {TBindKind::Check, c.Bit},
                                       TIntAccess{[this] { return int32_t(Trigger.GetFlags()); },
                                                  [this](int32_t v) { Trigger.SetFlags(v & 0x3FF); }});
        FBinder.Connect(check, [this](const TFieldRead&) { ShowRecord(); });
        std::vector<QWidget*>& labels = FLabels.emplace_back();
        for (const TItem& item : c.Items) {
            QWidget* control = FControls[made++];
            if (!*item.Name) {
                labels.push_back(control);
                continue;
            }
            if (item.Bind.Kind == TBindKind::WordCombo) StoreComponent(FMemberCombos.emplace_back(), control);
            const int field = FBinder.Bind(control, item.Bind,
                                           TIntAccess{[this, m = item.Member] { return Trigger.*m; },
                                                      [this, m = item.Member](int32_t v) { Trigger.*m = v; }});
            FBinder.SetRule(field, [this, bit = c.Bit] { return Trigger.HasCondition(bit); });
            FBinder.Connect(field, [this](const TFieldRead& read) {
                if (read.DbChanged) DbChanged = true;
                ShowRecord();
            });
        }
    }
}

void TFormEDMonGroupBattleEventTrigger::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormEDMonGroupBattleEventTrigger::FormShow() {
    FBinder.FillTables();
    const TUpdating updating(*this);
    QStringList members;
    for (const std::string& line : TroopMemberRows(Troop)) members << FromCp936(line);
    for (QComboBox* combo : FMemberCombos) {
        combo->clear();
        combo->addItems(members);
    }
    ShowRecord();
}

void TFormEDMonGroupBattleEventTrigger::ShowRecord() {
    // A member index the list cannot show becomes its first member (also a negative one).
    const int members = FMemberCombos.front()->count();
    for (const auto& [bit, member] : {std::pair{btEnemyHp, &T::EnemyIndex}, std::pair{btEnemyTurn, &T::EnemyTurnIndex}})
        if (Trigger.HasCondition(bit) && (Trigger.*member < 0 || Trigger.*member >= members)) Trigger.*member = 0;
    FBinder.ShowAll();
    for (size_t k = 0; k < FLabels.size(); ++k) EnableControls(Trigger.HasCondition(Conditions()[k].Bit), FLabels[k]);
}

void TFormEDMonGroupBattleEventTrigger::ButtonOkClick() {
    if (!TriggerRangesValid(Trigger)) {
        ShowErrorBox("开始条件值范围错误。", this);
        return;
    }
    ModalResult = mrOk;
}

} // namespace zev
