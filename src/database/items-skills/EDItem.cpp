/*
 * Builds the item page of the database from the rows of kRows and keeps it in step with the
 * selected item. BeforeLoad repairs the record, AfterLoad restarts the two previews and loads the
 * attack graphics, and UpdateView shows the panels and captions of the item's kind. Two timers
 * advance the previews and draw them into boards, which the paint boxes then copy to the screen.
 * FBattler, FWeapon and FCounter link the loading with the drawing of the attack preview, so a
 * change of item or setting has to pass through LoadGraphics.
 */
#include "database/items-skills/EDItem.h"

#include "database/DataBaseMemory.h"
#include "database/SwitchBox.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ItemSkillRules.h"
#include "database/items-skills/SelCBA.h"

#include "controls/BoardImage.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zev {

namespace {

using R = TNoxItemItem;

constexpr int kLeadIn = 10; // frames of black after a selection
// Shorter lead-in for choosing another animation in ComboBox3, where the item itself stays
// selected.
constexpr int kChangeLeadIn = 2;

// The rows take a table as a function pointer, so these wrappers give each catalog the common
// TCatalog& signature. The catalog is fetched when a control asks for it and not while the
// constant table is built.
TCatalog& Animations() { return DBAnimation(); }
TCatalog& Skills() { return DBSkill(); }
TCatalog& Attributes() { return DBAttrib(); }
TCatalog& Conditions() { return DBStatus(); }

// The cast is unchecked. It holds because the handlers that use it stand in kRows, which is handed
// to TFormEDItem's own constructor.
TFormEDItem& Page(TEntryListPage& page) { return static_cast<TFormEDItem&>(page); }
// Only the battle animation's preview restarts here; the attack preview depends on the weapon
// setting and the actor, not on this combo.
void AnimationChanged(TEntryListPage& page) { Page(page).Preview.Restart(kChangeLeadIn); }

// The usability list: the class flags in class mode, else the actor flags.
constexpr TMemberKey kUsabilityFlags{.Array = [](TCatalogBaseItem& r) -> TByteArray* {
    // The array is picked at each access, so one list box edits either member. With EquipByClass 1
    // a mark goes to ClassFlags, with 0 to ActorFlags, and the other array keeps its content. The
    // list's lines must therefore be of the same mode as the flags, which UpdateView sees to.
    auto& item = static_cast<R&>(r);
    return DBSystem().EquipByClass != 0 ? &item.ClassFlags : &item.ActorFlags;
}};
// Whether the item's kind and condition mode take a condition rate.
constexpr TMemberKey kRateEnabled{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // Depends on StateEffect as well as on the kind, so the rate group can switch on or off when
    // RadioButton3 or RadioButton4 changes, with the kind unchanged. GroupRate's row compares the
    // result with 1.
    const auto& item = static_cast<const R&>(r);
    return ItemKindCaptions(item.ItemType, item.StateEffect).RateEnabled ? 1 : 0;
}};

// The panels of the kinds share the three skill combos' member; the attached skill's
// combo follows its check box.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",             "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",            "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",            "名称",               {196,   4, 160,  48}},
    {TKind::Edit,         "OverEdit1",            "",                   {  8,  20, 144,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",            "道具说明",           {360,   4, 280,  48}},
    {TKind::Edit,         "OverEdit2",            "",                   {  8,  20, 264,  20}, "GroupBox2", {.Bind = bind::TextEdit, .Value = Member<&R::Description>(), .Tag = 50}},
    {TKind::GroupBox,     "GroupBox3",            "种类",               {644,   4, 148,  48}},
    {TKind::ComboBox,     "ComboBox1",            "通常\n武器\n盾牌\n铠甲\n头盔\n装饰\n药物\n书籍\n种子\n特殊\n开关",{  8,  19, 132,  22}, "GroupBox3", {.Bind = bind::WordCombo, .Value = Member<&R::ItemType>(), .Handler = &Call<&TEntryListPage::Reselect>}},
    {TKind::GroupBox,     "GroupBox4",            "价值",               {196,  56, 120,  48}},
    {TKind::DialEdit,     "DialEdit1",            "0..999999",          {  8,  20, 104,  20}, "GroupBox4", {.Bind = bind::Dial, .Value = Member<&R::Price>()}},
    {TKind::GroupBox,     "GroupUses",            "使用次数",           {320,  56, 120,  48}},
    {TKind::ComboBox,     "ComboBox2",            "无限\n1次(一般)\n2次\n3次\n4次\n5次",{  8,  19, 104,  22}, "GroupUses", {.Bind = bind::WordCombo, .Value = Member<&R::Uses>()}},
    {TKind::GroupBox,     "GroupHand",            "装备模式",           {444,  56, 172,  48}},
    {TKind::RadioButton,  "RadioButton1",         "单手",               {  8,  20,  70,  20}, "GroupHand", {.Bind = bind::Radio, .Value = Member<&R::TwoHanded>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton2",         "双手",               { 86,  20,  70,  20}, "GroupHand", {.Bind = bind::Radio, .Value = Member<&R::TwoHanded>(), .Tag = 1}},
    {TKind::GroupBox,     "GroupParameters",      "使用特殊技能",       {196, 108, 240,  72}},
    {TKind::Label,        "Label1",               "攻击力",             {  8,  22,  44,  16}, "GroupParameters"},
    {TKind::DialEdit,     "DialEdit2",            "-500..500",          { 54,  20,  60,  20}, "GroupParameters", {.Bind = bind::Dial, .Value = Member<&R::AttackChange>()}},
    {TKind::Label,        "Label2",               "防御力",             {122,  22,  44,  16}, "GroupParameters"},
    {TKind::DialEdit,     "DialEdit3",            "-500..500",          {168,  20,  60,  20}, "GroupParameters", {.Bind = bind::Dial, .Value = Member<&R::DefenseChange>()}},
    {TKind::Label,        "Label3",               "精神力",             {  8,  46,  44,  16}, "GroupParameters"},
    {TKind::DialEdit,     "DialEdit4",            "-500..500",          { 54,  44,  60,  20}, "GroupParameters", {.Bind = bind::Dial, .Value = Member<&R::SpiritChange>()}},
    {TKind::Label,        "Label4",               "敏捷力",             {122,  46,  44,  16}, "GroupParameters"},
    {TKind::DialEdit,     "DialEdit5",            "-500..500",          {168,  44,  60,  20}, "GroupParameters", {.Bind = bind::Dial, .Value = Member<&R::AgilityChange>()}},
    {TKind::GroupBox,     "GroupWeaponValues",    "",                   {196, 184, 240,  90}},
    {TKind::Label,        "Label5",               "消耗MP值",           {  8,  18, 100,  16}, "GroupWeaponValues"},
    {TKind::DialEdit,     "DialEdit6",            "0..999",             {112,  16,  80,  20}, "GroupWeaponValues", {.Bind = bind::Dial, .Value = Member<&R::MpCost>()}},
    {TKind::Label,        "Label6",               "基本命中率",         {  8,  42, 100,  16}, "GroupWeaponValues"},
    {TKind::DialEdit,     "DialEdit7",            "0..100",             {112,  40,  60,  20}, "GroupWeaponValues", {.Bind = bind::Dial, .Value = Member<&R::HitRate>()}},
    {TKind::Label,        "Label7",               "%",                  {176,  42,  14,  16}, "GroupWeaponValues"},
    {TKind::Label,        "Label8",               "必杀机率增加",       {  8,  66, 100,  16}, "GroupWeaponValues"},
    {TKind::DialEdit,     "DialEdit8",            "0..100",             {112,  64,  60,  20}, "GroupWeaponValues", {.Bind = bind::Dial, .Value = Member<&R::CriticalBonus>()}},
    {TKind::Label,        "Label9",               "%",                  {176,  66,  14,  16}, "GroupWeaponValues"},
    {TKind::GroupBox,     "GroupWeaponOptions",   "",                   {196, 284, 240,  92}},
    {TKind::CheckBox,     "CheckBox1",            "先发攻击",           {  8,  12, 110,  18}, "GroupWeaponOptions", {.Bind = bind::Check, .Value = Member<&R::Preemptive>()}},
    {TKind::CheckBox,     "CheckBox2",            "一次两回攻击",       {120,  12, 116,  18}, "GroupWeaponOptions", {.Bind = bind::Check, .Value = Member<&R::AttackTwice>()}},
    {TKind::CheckBox,     "CheckBox3",            "一次攻击敌方全体",   {  8,  32, 226,  18}, "GroupWeaponOptions", {.Bind = bind::Check, .Value = Member<&R::AttackAll>()}},
    {TKind::CheckBox,     "CheckBox4",            "一击必杀",           {  8,  52, 110,  18}, "GroupWeaponOptions", {.Bind = bind::Check, .Value = Member<&R::OneHitKill>()}},
    {TKind::CheckBox,     "CheckBox5",            "装备后不能卸下",     {120,  52, 116,  18}, "GroupWeaponOptions", {.Bind = bind::Check, .Value = Member<&R::Cursed>()}},
    {TKind::GroupBox,     "GroupArmourOptions",   "",                   {196, 184, 240, 112}},
    {TKind::CheckBox,     "CheckBox6",            "防止一击必杀",       {  8,  14, 226,  18}, "GroupArmourOptions", {.Bind = bind::Check, .Value = Member<&R::PreventOneHitKill>()}},
    {TKind::CheckBox,     "CheckBox7",            "物理攻击闪避提升",   {  8,  34, 226,  18}, "GroupArmourOptions", {.Bind = bind::Check, .Value = Member<&R::RaiseEvasion>()}},
    {TKind::CheckBox,     "CheckBox8",            "MP消耗减半",         {  8,  54, 226,  18}, "GroupArmourOptions", {.Bind = bind::Check, .Value = Member<&R::HalfMpCost>()}},
    {TKind::CheckBox,     "CheckBox9",            "地形伤害无效",       {  8,  74, 226,  18}, "GroupArmourOptions", {.Bind = bind::Check, .Value = Member<&R::NoTerrainDamage>()}},
    {TKind::CheckBox,     "CheckBox10",           "装备后不能卸下",     {  8,  92, 226,  18}, "GroupArmourOptions", {.Bind = bind::Check, .Value = Member<&R::Cursed>()}},
    {TKind::GroupBox,     "GroupInvokesSkill",    "",                   {196, 380, 240,  48}},
    {TKind::CheckBox,     "CheckBox11",           "附加特殊技能",       {  8,  10, 226,  16}, "GroupInvokesSkill", {.Bind = bind::Check, .Value = Member<&R::InvokesSkill>()}},
    {TKind::ComboBox,     "ComboBox4",            "",                   {  8,  24, 224,  20}, "GroupInvokesSkill", {.Bind = bind::TableCombo, .Value = Member<&R::SkillId>(), .Enabled = WhenNot(Member<&R::InvokesSkill>(), 0), .Flags = efPlainEnable, .Table = &Skills}},
    {TKind::GroupBox,     "GroupAttributes",      "",                   {440, 108, 176, 120}},
    {TKind::MarkListBox,  "MarkListBox1",         "",                   {  8,  18, 160,  94}, "GroupAttributes", {.Bind = bind::Flags, .Value = Member<&R::AttribFlags>(), .Table = &Attributes}},
    {TKind::GroupBox,     "GroupStates",          "变更状态",           {440, 232, 176, 224}},
    {TKind::RadioButton,  "RadioButton3",         "",                   {  8,  18,  76,  18}, "GroupStates", {.Bind = bind::Radio, .Value = Member<&R::StateEffect>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton4",         "",                   { 88,  18,  76,  18}, "GroupStates", {.Bind = bind::Radio, .Value = Member<&R::StateEffect>(), .Tag = 1}},
    {TKind::MarkListBox,  "MarkListBox2",         "",                   {  8,  40, 160, 124}, "GroupStates", {.Bind = bind::Flags, .Value = Member<&R::StateFlags>(), .Table = &Conditions}},
    {TKind::GroupBox,     "GroupRate",            "",                   {  8, 168, 160,  48}, "GroupStates", {.Enabled = When(&kRateEnabled, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit9",            "0..100",             {  8,  20, 100,  20}, "GroupRate", {.Bind = bind::Dial, .Value = Member<&R::StateChance>()}},
    {TKind::Label,        "Label10",              "%",                  {112,  22,  14,  16}, "GroupRate"},
    {TKind::GroupBox,     "GroupUsability",       "",                   {620,  56, 172, 200}},
    {TKind::RadioButton,  "RadioButton5",         "角色",               {  8,  18,  70,  18}, "GroupUsability", {.Handler = &Call<&TFormEDItem::RadioButton5Click>}},
    {TKind::RadioButton,  "RadioButton6",         "职业",               { 86,  18,  70,  18}, "GroupUsability", {.Handler = &Call<&TFormEDItem::RadioButton6Click>}},
    {TKind::MarkListBox,  "MarkListBox3",         "",                   {  8,  40, 156, 152}, "GroupUsability", {.Bind = bind::Flags, .Value = &kUsabilityFlags}},
    {TKind::GroupBox,     "GroupBattleAnimation", "战斗动画",           {620, 260, 172, 112}},
    {TKind::ComboBox,     "ComboBox3",            "",                   {  8,  18, 156,  22}, "GroupBattleAnimation", {.Bind = bind::TableCombo, .Value = Member<&R::BattleAnimation>(), .Table = &Animations, .Handler = &AnimationChanged}},
    {TKind::PaintBox,     "AnimationArea",        "",                   {  8,  44, 156,  60}, "GroupBattleAnimation"},
    {TKind::GroupBox,     "GroupAttackAnimation", "攻击时动画",         {620, 376, 172,  84}},
    {TKind::PaintBox,     "ScrollFrame1",         "",                   {  8,  16,  64,  64}, "GroupAttackAnimation"},
    {TKind::Button,       "Button2",              "设定",               { 84,  52,  80,  24}, "GroupAttackAnimation", {.Handler = &Call<&TFormEDItem::Button2Click>}},
    {TKind::GroupBox,     "GroupMedicineRange",   "效果范围",           {196, 108, 240,  48}},
    {TKind::RadioButton,  "RadioButton7",         "角色单人",           {  8,  20, 100,  20}, "GroupMedicineRange", {.Bind = bind::Radio, .Value = Member<&R::MedicineRange>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton8",         "我方全体",           {116,  20, 100,  20}, "GroupMedicineRange", {.Bind = bind::Radio, .Value = Member<&R::MedicineRange>(), .Tag = 1}},
    {TKind::GroupBox,     "GroupMedicine",        "",                   {196, 160, 420, 296}},
    {TKind::GroupBox,     "GroupBox20",           "HP值恢复量",         {  8,  12, 200,  48}, "GroupMedicine"},
    {TKind::Label,        "Label11",              "最大",               {  8,  22,  28,  16}, "GroupBox20"},
    {TKind::DialEdit,     "DialEdit10",           "0..100",             { 36,  20,  56,  20}, "GroupBox20", {.Bind = bind::Dial, .Value = Member<&R::HpRecoveryRate>()}},
    {TKind::Label,        "Label12",              "% +",                { 96,  22,  24,  16}, "GroupBox20"},
    {TKind::DialEdit,     "DialEdit11",           "0..9999",            {122,  20,  56,  20}, "GroupBox20", {.Bind = bind::Dial, .Value = Member<&R::HpRecovery>()}},
    {TKind::Label,        "Label13",              "P",                  {182,  22,  12,  16}, "GroupBox20"},
    {TKind::GroupBox,     "GroupBox21",           "MP值恢复量",         {  8,  64, 200,  48}, "GroupMedicine"},
    {TKind::Label,        "Label14",              "最大",               {  8,  22,  28,  16}, "GroupBox21"},
    {TKind::DialEdit,     "DialEdit12",           "0..100",             { 36,  20,  56,  20}, "GroupBox21", {.Bind = bind::Dial, .Value = Member<&R::MpRecoveryRate>()}},
    {TKind::Label,        "Label15",              "% +",                { 96,  22,  24,  16}, "GroupBox21"},
    {TKind::DialEdit,     "DialEdit13",           "0..999",             {122,  20,  56,  20}, "GroupBox21", {.Bind = bind::Dial, .Value = Member<&R::MpRecovery>()}},
    {TKind::Label,        "Label16",              "P",                  {182,  22,  12,  16}, "GroupBox21"},
    {TKind::CheckBox,     "CheckBox12",           "只能在原野使用(选单画面)",{  8, 120, 200,  18}, "GroupMedicine", {.Bind = bind::Check, .Value = Member<&R::FieldOnly>()}},
    {TKind::CheckBox,     "CheckBox13",           "只对无法战斗人物有效",{  8, 142, 200,  18}, "GroupMedicine", {.Bind = bind::Check, .Value = Member<&R::DeadOnly>()}},
    {TKind::GroupBox,     "GroupBox22",           "回复状态种类",       {216,  12, 196, 276}, "GroupMedicine"},
    {TKind::MarkListBox,  "MarkListBox4",         "",                   {  8,  18, 180, 250}, "GroupBox22", {.Bind = bind::Flags, .Value = Member<&R::StateFlags>(), .Table = &Conditions}},
    {TKind::GroupBox,     "GroupBookSkill",       "得特殊技能",         {196, 108, 240,  48}},
    {TKind::ComboBox,     "ComboBox5",            "",                   {  8,  19, 224,  22}, "GroupBookSkill", {.Bind = bind::TableCombo, .Value = Member<&R::SkillId>(), .Table = &Skills}},
    {TKind::GroupBox,     "GroupSeed",            "能力值变化量",       {196, 108, 240, 100}},
    {TKind::Label,        "Label17",              "最大HP值",           {  8,  22,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit14",           "-50..50",            { 64,  20,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::MaxHpGain>()}},
    {TKind::Label,        "Label18",              "最大MP值",           {122,  22,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit15",           "-50..50",            {180,  20,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::MaxMpGain>()}},
    {TKind::Label,        "Label19",              "攻击力",             {  8,  46,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit16",           "-50..50",            { 64,  44,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::AttackGain>()}},
    {TKind::Label,        "Label20",              "防御力",             {122,  46,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit17",           "-50..50",            {180,  44,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::DefenseGain>()}},
    {TKind::Label,        "Label21",              "精神力",             {  8,  70,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit18",           "-50..50",            { 64,  68,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::SpiritGain>()}},
    {TKind::Label,        "Label22",              "敏捷力",             {122,  70,  56,  16}, "GroupSeed"},
    {TKind::DialEdit,     "DialEdit19",           "-50..50",            {180,  68,  50,  20}, "GroupSeed", {.Bind = bind::Dial, .Value = Member<&R::AgilityGain>()}},
    {TKind::GroupBox,     "GroupSpecialSkill",    "发动特殊技能",       {196, 108, 240,  48}},
    {TKind::ComboBox,     "ComboBox6",            "",                   {  8,  19, 224,  22}, "GroupSpecialSkill", {.Bind = bind::TableCombo, .Value = Member<&R::SkillId>(), .Table = &Skills}},
    {TKind::GroupBox,     "GroupMessage",         "使用时视窗信息",     {196, 160, 240,  64}},
    {TKind::RadioButton,  "RadioButton9",         "和一般道具一样",     {  8,  18, 224,  18}, "GroupMessage", {.Bind = bind::Radio, .Value = Member<&R::UseSkillMessage>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton10",        "使用特殊技能设定为准",{  8,  38, 224,  18}, "GroupMessage", {.Bind = bind::Radio, .Value = Member<&R::UseSkillMessage>(), .Tag = 1}},
    {TKind::GroupBox,     "GroupSwitch",          "开启的开关",         {196, 108, 240,  48}},
    {TKind::DashBox,      "DashBox4",             "",                   {  8,  20, 224,  20}, "GroupSwitch", {.Bind = bind::RecordSwitchBox, .Value = Member<&R::SwitchId>(), .Place = {.Near = true, .Left = 412, .Top = 48}}},
    {TKind::GroupBox,     "GroupPlaces",          "可以使用的场所",     {196, 160, 240,  48}},
    {TKind::CheckBox,     "CheckBox14",           "原野中",             {  8,  20, 100,  18}, "GroupPlaces", {.Bind = bind::Check, .Value = Member<&R::UsableOnField>()}},
    {TKind::CheckBox,     "CheckBox15",           "战斗中",             {116,  20, 100,  18}, "GroupPlaces", {.Bind = bind::Check, .Value = Member<&R::UsableInBattle>()}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBItem(); },
                           .Format = 576,
                           .Memory = &DataBaseMemory().Item,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"物品", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

// Copies a finished board to its paint box and draws nothing new itself. Painting is thus
// independent of the timers: a repaint between two ticks shows the last drawn frame again.
void Blit(TOpaquePaintBox& box, TCindralBoard& board) {
    QPainter* canvas = box.Canvas();
    // Without a canvas, or with a board that has no size yet, there is nothing to copy and the box
    // is left as it is.
    if (!canvas || board.Width() == 0) return;
    canvas->drawImage(0, 0, BoardImage(board));
}

} // namespace

// The order matters: the controls are stored and checked first, then the boards and the usability
// list are prepared, then the page starts, and the timers run last. The handlers use the stored
// pointers without testing them.
TFormEDItem::TFormEDItem(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    // The index in Panels is the position of the same panel in ItemKindPanels(), not the order of
    // the rows in kRows. GroupParameters, for example, is the seventh panel there and goes to
    // index 6, though its row comes third among the panels.
    StoreControl(RowNamed(kRows, "GroupUses"), Panels[0]);
    StoreControl(RowNamed(kRows, "GroupHand"), Panels[1]);
    StoreControl(RowNamed(kRows, "GroupParameters"), Panels[6]);
    StoreControl(RowNamed(kRows, "GroupWeaponValues"), Panels[2]);
    StoreControl(RowNamed(kRows, "GroupWeaponOptions"), Panels[3]);
    StoreControl(RowNamed(kRows, "GroupArmourOptions"), Panels[10]);
    StoreControl(RowNamed(kRows, "GroupInvokesSkill"), Panels[7]);
    StoreControl(RowNamed(kRows, "CheckBox11"), CheckBox11);
    StoreControl(RowNamed(kRows, "ComboBox4"), ComboBox4);
    StoreControl(RowNamed(kRows, "GroupAttributes"), GroupAttributes);
    StoreControl(RowNamed(kRows, "GroupStates"), Panels[9]);
    StoreControl(RowNamed(kRows, "RadioButton3"), RadioButton3);
    StoreControl(RowNamed(kRows, "RadioButton4"), RadioButton4);
    StoreControl(RowNamed(kRows, "GroupRate"), GroupRate);
    StoreControl(RowNamed(kRows, "GroupUsability"), GroupUsability);
    StoreControl(RowNamed(kRows, "RadioButton5"), RadioButton5);
    StoreControl(RowNamed(kRows, "RadioButton6"), RadioButton6);
    StoreControl(RowNamed(kRows, "MarkListBox3"), MarkListBox3);
    StoreControl(RowNamed(kRows, "GroupBattleAnimation"), Panels[4]);
    StoreControl(RowNamed(kRows, "AnimationArea"), AnimationArea);
    StoreControl(RowNamed(kRows, "GroupAttackAnimation"), Panels[5]);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    StoreControl(RowNamed(kRows, "Button2"), Button2);
    StoreControl(RowNamed(kRows, "GroupMedicineRange"), Panels[12]);
    StoreControl(RowNamed(kRows, "GroupMedicine"), Panels[13]);
    StoreControl(RowNamed(kRows, "GroupBookSkill"), Panels[14]);
    StoreControl(RowNamed(kRows, "GroupSeed"), Panels[15]);
    StoreControl(RowNamed(kRows, "GroupSpecialSkill"), Panels[16]);
    StoreControl(RowNamed(kRows, "GroupMessage"), Panels[17]);
    StoreControl(RowNamed(kRows, "GroupSwitch"), Panels[18]);
    StoreControl(RowNamed(kRows, "GroupPlaces"), Panels[19]);
    // The two panels with fields of their own take their places in the table's order;
    // a panel renamed or missing fails here, when the page is made.
    Panels[8] = GroupAttributes;
    Panels[11] = GroupUsability;
    const auto panels = ItemKindPanels();
    // UpdateView pairs Panels[i] with panels[i] by index alone, so a shifted entry would show the
    // wrong group for a kind. The sizes are compared before panels[i] is read, which keeps the
    // index inside a shorter table, and the null test comes before objectName().
    for (size_t i = 0; i < Panels.size(); ++i)
        if (panels.size() != Panels.size() || !Panels[i] || Panels[i]->objectName() != Utf8(panels[i].Component))
            throw std::logic_error("the item page's panels differ from the kinds' table");
    for (TOpaquePaintBox* box : {AnimationArea, ScrollFrame1}) box->SetOpaque(true);
    // The handlers only copy; AnimationTimerTimer and Timer1Timer fill the boards and then ask the
    // boxes to update.
    connect(AnimationArea, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*AnimationArea, FAnimationBoard); });
    connect(ScrollFrame1, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*ScrollFrame1, FAttackBoard); });
    FBattler.Transparent = true;
    // Gives the attack board its size at once, so that Blit, which skips a board of width 0, has
    // something to copy before the first tick.
    FAttackBoard.SetSize(kAttackSize, kAttackSize);
    MarkListBox3->SetMode(TMarkMode::mmCheck);
    // Must be set before FillUsability, which picks the lines by it. Afterwards it records which
    // mode the list was filled for, and UpdateView compares it with the system record.
    FByClass = DBSystem().EquipByClass != 0;
    FillUsability();
    AnimationTimer.setInterval(TAnimationClock::kFrameMs);
    // Both timers enter their handlers through Dispatch, like each other, and not directly from
    // the signal.
    connect(&AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    // Called from this constructor, so any virtual call made on the way reaches TFormEDItem's own
    // methods; from the base class's constructor it would not, since this class's part would not
    // exist yet.
    Start();
    AnimationTimer.start();
    Timer1.start();
}

TFormEDItem::~TFormEDItem() {
    // Stopped before the members go, because both handlers read the previews, boards and guards of
    // this object.
    AnimationTimer.stop();
    Timer1.stop();
}

// Null when no record is current, since a static_cast keeps a null pointer null; callers test for
// it. The cast relies on the page's list being DBItem(), as kList declares.
TNoxItemItem* TFormEDItem::Item() const { return static_cast<TNoxItemItem*>(Current()); }

// Replaces the time source of both previews together, so they keep running on the same time.
void TFormEDItem::SetClock(const TAnimationClock::TNow& now) {
    Preview.Clock.Now = now;
    AttackPreview.Clock.Now = now;
}

// Refills the lines for the mode in FByClass, from the players or from the jobs. It does not set
// the marks: the row of MarkListBox3 names no table, so the lines come from here, and after a
// later refill the caller has to show the bound flags again.
void TFormEDItem::FillUsability() {
    // Marks the page as updating while the list is emptied and filled, so the refill is not taken
    // for an edit of the flags.
    TUpdating updating(*this);
    MarkListBox3->clear();
    for (const std::string& line : UsabilityLines(FByClass, DBPlayer(), DBJob()))
        MarkListBox3->addItem(FromCp936(line));
}

// Repairs the record before the controls show it. It writes to the item and, for the previewed
// actor, to the player's record too, so selecting an item can change data outside the item table.
void TFormEDItem::BeforeLoad() {
    TNoxItemItem* item = Item();
    if (!item) return;
    // A weapon holds one setting for each player, found by the player's index. The list is topped
    // up to the number of players, so that with 8 players the indexes 0 to 7 have an entry even if
    // the weapon was made when there were fewer.
    if (item->IsWeapon()) TopUpCBAData(item->BattleAnimations, DBPlayer().Count());
    RepairItemOnSelect(*item, DBAnimation().Count(), DBSkill().Count(), DBPlayer().Count());
    // A kind without the attached skill clears it.
    if (!ItemKindCaptions(item->ItemType, item->StateEffect).KeepsInvokesSkill) item->InvokesSkill = 0;
    // PreviewActor is an index from 0, and a negative value means no actor. Items() may also give
    // null, in which case there is no battler set to repair. The set's number is checked against
    // DBAnimation2, from which the attack graphics are later loaded.
    if (TNoxPlayerItem* actor = item->PreviewActor >= 0 ? DBPlayer().Items(item->PreviewActor) : nullptr)
        RepairBattlerSet(actor->BattlerAnimation, int(DBAnimation2().Count()));
}

// Runs on the repaired record. Both clocks get the full lead-in, and LoadGraphics then resets the
// cell counter and binds the attack animation, so nothing of the former item's preview remains.
void TFormEDItem::AfterLoad() {
    Preview.Restart(kLeadIn);
    AttackPreview.Restart(kLeadIn);
    LoadGraphics();
}

// Brings everything that depends on the item's kind, its condition mode and the usability mode up
// to date. It can be called repeatedly for the same item: the usability list is refilled and the
// previews are bound again only when their source has changed.
void TFormEDItem::UpdateView() {
    TNoxItemItem* item = Item();
    if (!item) return;
    {
        // The inner block limits the updating state to the changes of the controls. The previews
        // are bound after it has ended.
        TUpdating updating(*this);
        const int kind = item->ItemType;
        const auto panels = ItemKindPanels();
        // Several groups share the same place on the page, for instance GroupParameters,
        // GroupMedicineRange and GroupBookSkill at 196, 108. PanelShown decides for each by the
        // kind, so groups left over from the former kind are hidden in the same pass.
        for (size_t i = 0; i < Panels.size(); ++i) Panels[i]->setVisible(PanelShown(panels[i], kind));
        const TItemKindCaptions captions = ItemKindCaptions(kind, item->StateEffect);
        GroupUsability->SetCaption(Utf8(captions.UsabilityGroup));
        GroupAttributes->SetCaption(Utf8(captions.AttributeGroup));
        RadioButton3->setText(Utf8(captions.StateRadio0));
        RadioButton4->setText(Utf8(captions.StateRadio1));
        GroupRate->SetCaption(Utf8(captions.RateGroup));
        const bool byClass = DBSystem().EquipByClass != 0;
        // The mode belongs to the system record, not to the item, so it may have changed since the
        // list was filled. Comparing with FByClass avoids a refill at every call. Example: the
        // list holds players, EquipByClass becomes 1, byClass differs from false, and the jobs are
        // filled in.
        if (byClass != FByClass) {
            FByClass = byClass;
            FillUsability();
            // Needed after the refill, which drops the marks; kUsabilityFlags now leads to the
            // array of the new mode.
            ShowBound({MarkListBox3}); // the other mode's flags
        }
        (byClass ? RadioButton6 : RadioButton5)->setChecked(true);
    }
    // Only weapons have a battle animation to show. For other kinds the pointer is null, and
    // binding null takes the former weapon's animation off the preview.
    TNoxAnimationItem* animation = item->IsWeapon() ? DBAnimation().GetById(item->BattleAnimation) : nullptr;
    // Binds only when the record is another one, so editing an unrelated field leaves the running
    // preview alone.
    if (animation != Preview.Animation()) Preview.Bind(animation);
    BindAttackGraphic();
}

// Switches between marking by player and marking by job for the whole database, since the flag
// lies in the system record and counts for all items.
void TFormEDItem::SetUsabilityMode(bool byClass) {
    // Does nothing when the mode is already set. UpdateView checks a radio to match the mode, and
    // should that reach the handlers, it ends here without reporting a change.
    if ((DBSystem().EquipByClass != 0) == byClass) return;
    DBSystem().EquipByClass = byClass ? 1 : 0;
    DataChanged();
}

// Acts only while the button is checked, so a call that comes from losing the mark cannot set the
// mode back.
void TFormEDItem::RadioButton5Click() {
    if (RadioButton5->isChecked()) SetUsabilityMode(false);
}

void TFormEDItem::RadioButton6Click() {
    if (RadioButton6->isChecked()) SetUsabilityMode(true);
}

// Opens the weapon's settings for the current item. FDialogOpen covers the whole life of the
// dialog: the page's timers go on firing during the modal loop, and RenderAttackPreview reads the
// flag to hold back the animation meanwhile.
void TFormEDItem::Button2Click() {
    TNoxItemItem* item = Item();
    if (!item) return;
    FDialogOpen = true;
    {
        TFormSelCBA dialog(window());
        dialog.Setup(*item);
        // The literal is UTF-8 source text, while the item's name is stored in code page 936,
        // hence the two conversions.
        dialog.setWindowTitle(Utf8("CBA(武器:%1 的设定)").arg(FromCp936(item->Name)));
        PlaceDialogNearOwner(dialog, *window(), 48, 48);
        if (dialog.ShowModal() == mrOk) {
            // The actor or the weapon graphic may be another one after OK, so the strips are
            // loaded again before the page reports the change.
            LoadGraphics();
            ShowFields(); // the dialog also sets members the page shows (attacking all)
            DataChanged();
        }
    }
    FDialogOpen = false;
    // Done whatever the result of the dialog, and after FDialogOpen is cleared, so the preview
    // follows the setting and the actor as they stand now.
    BindAttackGraphic();
    update();
}

// Finds the animation that the attack preview plays: from the weapon setting of the previewed
// actor, or else from the actor's battler set. Null means there is none, as for a kind other than
// weapon, no actor, no setting, or a number without a record. It is worked out anew at each call,
// so it follows edits without a stored copy to keep up to date.
TNoxAnimationItem* TFormEDItem::AttackAnimation() const {
    const TNoxItemItem* item = Item();
    if (!item || !item->IsWeapon() || item->PreviewActor < 0) return nullptr;
    const TNoxCBADataItem* setting = item->BattleAnimations.Items(item->PreviewActor);
    if (!setting) return nullptr;
    const TNoxPlayerItem* actor = DBPlayer().Items(item->PreviewActor);
    // For AnimationKind 1 the setting brings its own animation, so the battler set is not looked
    // up and stays null.
    const TNoxAnimation2Item* set =
        actor && setting->AnimationKind != 1 ? DBAnimation2().GetById(actor->BattlerAnimation) : nullptr;
    const std::optional<int32_t> id = AttackAnimationId(setting, set);
    return id ? DBAnimation().GetById(*id) : nullptr;
}

// Compares records first, so that repeated calls from UpdateView, LoadGraphics and Button2Click do
// not bind a running animation again.
void TFormEDItem::BindAttackGraphic() {
    TNoxAnimationItem* animation = AttackAnimation();
    if (animation != AttackPreview.Animation()) AttackPreview.Bind(animation);
}

// Loads the battler's pose strip and the weapon's strip for the previewed actor and starts the
// cells from the beginning. It runs for every kind of item; without an actor the loaders get a
// null set and weapon graphic -1, so the strips of the former item are not kept in use.
void TFormEDItem::LoadGraphics() {
    const TNoxItemItem* item = Item();
    const TNoxPlayerItem* actor = item && item->PreviewActor >= 0 ? DBPlayer().Items(item->PreviewActor) : nullptr;
    const TNoxAnimation2Item* set = actor ? DBAnimation2().GetById(actor->BattlerAnimation) : nullptr;
    // Transparent is set after the load, so it holds for the newly loaded strip whatever the
    // loader did with it.
    LoadPoseStrip(FBattler, set, kAttackPose);
    FBattler.Transparent = true;
    // A non-null actor implies a non-null item, because the actor was only looked up through one;
    // testing the actor is therefore enough before item is used.
    const TNoxCBADataItem* setting = actor ? item->BattleAnimations.Items(item->PreviewActor) : nullptr;
    LoadWeaponStrip(FWeapon, set, setting ? setting->WeaponGraphic : -1);
    // The weapon is drawn as a full opaque square over the filled background, and the battler
    // comes on top of it with transparency. That is why the two flags differ.
    FWeapon.Transparent = false;
    FCounter = 0;
    BindAttackGraphic();
}

// The frame clock of both previews. The battle animation is redrawn when its clock reports a new
// frame, while the attack preview is redrawn at each tick as long as it has an animation.
void TFormEDItem::AnimationTimerTimer() {
    // The order of the conditions matters: with the guard off the clock is not advanced, without a
    // new frame nothing is drawn, and the box is updated only when the drawing succeeded.
    if (AnimationGuard.On() && Preview.Tick() && AnimationGuard.Draw([this] { RenderAnimation(FAnimationBoard); }))
        AnimationArea->update();
    if (const TNoxAnimationItem* attack = AttackAnimation()) {
        TAnimationClock& clock = AttackPreview.Clock;
        // Kept to recognise a restart. From frame 7 to 0 the cells start again; from a negative
        // lead-in frame to 0, or staying at 0, they do not.
        const int32_t before = clock.Frame;
        clock.Tick(attack->FrameCount());
        // A restart of the attack pose's animation starts its cells again too.
        if (clock.Frame == 0 && before > 0) FCounter = 0;
        if (AttackGuard.Draw([this] { RenderAttackPreview(FAttackBoard); })) ScrollFrame1->update();
    }
}

// Steps the cells of the battler and weapon strips, five times a second, independently of the
// faster changing animation frames.
void TFormEDItem::Timer1Timer() {
    const TNoxItemItem* item = Item();
    const TNoxCBADataItem* setting =
        item && item->PreviewActor >= 0 ? item->BattleAnimations.Items(item->PreviewActor) : nullptr;
    // With AnimationKind 1 the preview shows only the setting's animation and no cells, so there
    // is nothing to count, and AnimationTimerTimer does the drawing.
    if (setting && setting->AnimationKind == 1) return;
    ++FCounter;
    if (AttackGuard.Draw([this] { RenderAttackPreview(FAttackBoard); })) ScrollFrame1->update();
}

void TFormEDItem::RenderAnimation(TCindralBoard& board) {
    Preview.Paint(AnimationArea->width(), AnimationArea->height(), board);
}

// Draws one frame of the attack preview from bottom to top: background, weapon, then either the
// pose's animation or the battler's cell. Besides drawing it may lower FCounter. Items that are
// not weapons, or have no actor or setting, leave right after the board has been sized.
void TFormEDItem::RenderAttackPreview(TCindralBoard& board) {
    board.SetSize(kAttackSize, kAttackSize);
    const TNoxItemItem* item = Item();
    if (!item || !item->IsWeapon() || item->PreviewActor < 0) return;
    const TNoxCBADataItem* setting = item->BattleAnimations.Items(item->PreviewActor);
    const TNoxPlayerItem* actor = DBPlayer().Items(item->PreviewActor);
    if (!setting || !actor) return;
    // CellX gives a pixel position in a strip of cells 48 wide, and dividing by 48 turns it into a
    // cell index that serves both strips. From 96 comes cell 2, read at x 96 in the battler strip
    // and at 2 * kAttackSize in the weapon strip.
    const int cell = CellX(FCounter, kCellsHold) / 48;
    const TNoxAnimationItem* animation = AttackAnimation();
    const int frames = animation ? animation->FrameCount() : 0;
    // The setting's own animation comes with its screen flash; the attack pose's
    // animation is drawn over the weapon.
    auto drawFrame = [&](TBattleAnimationPreview::TUnder under) {
        // An animation without frames is treated like none at all.
        if (animation && frames > 0) AttackPreview.PaintSquare(kAttackSize, board, under);
    };
    if (setting->AnimationKind == 1) {
        // While the dialog is open the board gets no animation, so the page's preview does not
        // play behind it.
        if (!FDialogOpen) drawFrame(TBattleAnimationPreview::TUnder::ScreenFlash);
        return;
    }
    // The colour is entry 0 of the battler strip's colour table, so the fill comes before the
    // strips and depends on LoadGraphics having loaded FBattler.
    FillSurfaceRect(board.Surface(), Bounds(0, 0, kAttackSize, kAttackSize), FBattler.ColorTable[0]);
    // A negative graphic, such as the -1 that LoadGraphics passes for a missing setting, means no
    // weapon, and the background stays plain.
    if (setting->WeaponGraphic >= 0)
        board.DrawSheet(0, 0, Bounds(cell * kAttackSize, 0, kAttackSize, kAttackSize), FWeapon);
    const TNoxAnimation2Item* set = DBAnimation2().GetById(actor->BattlerAnimation);
    // The battler's attack pose can be an animation instead of cells of a strip. In that case the
    // battler strip is not drawn, and this branch always returns.
    if (PoseAnimationId(set ? PoseOf(*set, kAttackPose) : nullptr)) {
        // During the lead-in the frame is negative, and only the background and the weapon are
        // seen.
        if (!animation || AttackPreview.Clock.Frame < 0) return;
        if (FDialogOpen) {
            // Covers the weapon already drawn above, so the square is blank while the dialog is
            // open.
            FillSurfaceRect(board.Surface(), Bounds(0, 0, kAttackSize, kAttackSize), 0);
            return;
        }
        // Board as the underlay keeps the weapon just drawn visible beneath the animation.
        drawFrame(TBattleAnimationPreview::TUnder::Board);
        // Keeps the counter from running on while the animation plays. Timer1Timer raises 2 to 3,
        // this frame's cell has already been taken from 3, and then the counter goes back to 2. It
        // returns to 0 when AnimationTimerTimer sees the animation restart.
        FCounter = std::min(FCounter, 2);
        return;
    }
    // The 48 wide cell at offset 8 leaves 8 pixels on each side of the 64 wide ScrollFrame1. It is
    // drawn last, so that the battler stands in front of the weapon.
    board.DrawSheet(8, 8, Bounds(cell * 48, 0, 48, 48), FBattler);
}

} // namespace zev
