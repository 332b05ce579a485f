/*
 * Edits the conditions of the DBStatus table and previews the pose a condition gives to a battler.
 * The rows of kRows bind controls to TNoxStatusItem members, and their rules ask ConditionView
 * which parts are enabled; UpdateView takes the captions of the HP and MP boxes from the same
 * view. Loading a record passes through BeforeLoad, which fixes the pose of the first entry, and
 * AfterLoad, which restarts the preview. From then on Timer1 advances Counter, DrawPreview renders
 * into Board, and ScrollFrame1Paint copies Board to the screen.
 */
#include "database/conditions/EDStatus.h"

#include "database/RankGlyphs.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ConditionRules.h"

#include "controls/BoardImage.h"
#include "controls/ColorPicker.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace zev {

namespace {

using R = TNoxStatusItem;
using V = TConditionView;

// The knocked-out condition is the table's first entry.
bool IsKnockedOut(const TCatalogBaseItem& r) { return DBStatus().Items(0) == &r; }

// A part of the condition's view as a key: 1 while the view enables the part.
template <bool TConditionView::*Part>
constexpr TMemberKey kViewPart{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // The view is worked out again from the record at each query, so a rule follows the current
    // values and nothing has to be kept in step. Part is a member pointer: for &V::Priority the
    // key gives 1 while that flag is set and 0 otherwise, and kWhileViewed enables its control on
    // 1. The cast needs a TNoxStatusItem, which holds because these rules are used only in the
    // rows of this page.
    return ConditionView(static_cast<const R&>(r), IsKnockedOut(r)).*Part ? 1 : 0;
}};
// The rule of the controls of a part of the view.
template <bool TConditionView::*Part>
constexpr TWhen kWhileViewed = When(&kViewPart<Part>, 1);

// A part the view disables still shows its values, on the disabled background. A group box whose controls all
// follow its part carries the rule alone; the pose edit shows the stored pose + 1.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",         "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",        "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",        "名称",               {196,   4, 140,  48}},
    {TKind::Edit,         "OverEdit1",        "",                   {  8,  20, 124,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 8, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",        "使用种类",           {340,   4, 140,  48}},
    {TKind::ComboBox,     "ComboBox1",        "战斗时有效\n移动时有效",{  8,  20, 124,  20}, "GroupBox2", {.Bind = bind::WordCombo, .Value = Member<&R::StatusKind>()}},
    {TKind::GroupBox,     "GroupBox3",        "表示色",             {484,   4, 140,  48}},
    {TKind::ColorPicker,  "ColorPicker1",     "",                   {  8,  20, 121,  20}, "GroupBox3", {.Bind = bind::ColorPicker, .Value = Member<&R::Colour>()}},
    {TKind::GroupBox,     "GroupBox4",        "优先度",             {628,   4, 164,  48}, nullptr, {.Enabled = kWhileViewed<&V::Priority>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit1",        "0..100",             {  8,  20, 148,  20}, "GroupBox4", {.Bind = bind::Dial, .Value = Member<&R::Priority>()}},
    {TKind::GroupBox,     "GroupBox5",        "行动限制",           {196,  56, 140,  48}, nullptr, {.Enabled = kWhileViewed<&V::Restriction>, .Flags = efKeptEnable}},
    {TKind::ComboBox,     "ComboBox2",        "没有限制\n无法行动\n敌方一般攻击\n我方一般攻击",{  8,  20, 124,  20}, "GroupBox5", {.Bind = bind::WordCombo, .Value = Member<&R::Restriction>()}},
    {TKind::GroupBox,     "GroupBox6",        "异常发生率",         {196, 108, 140, 160}},
    {TKind::Label,        "ImageA",           "",                   { 10,  24,  16,  16}, "GroupBox6"},
    {TKind::DialEdit,     "DialEdit2",        "0..100",             { 32,  22,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::RateA>()}},
    {TKind::Label,        "Label2",           "%",                  {116,  25,  16,  14}, "GroupBox6"},
    {TKind::Label,        "ImageB",           "",                   { 10,  52,  16,  16}, "GroupBox6"},
    {TKind::DialEdit,     "DialEdit3",        "0..100",             { 32,  50,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::RateB>()}},
    {TKind::Label,        "Label3",           "%",                  {116,  53,  16,  14}, "GroupBox6"},
    {TKind::Label,        "ImageC",           "",                   { 10,  80,  16,  16}, "GroupBox6"},
    {TKind::DialEdit,     "DialEdit4",        "0..100",             { 32,  78,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::RateC>()}},
    {TKind::Label,        "Label4",           "%",                  {116,  81,  16,  14}, "GroupBox6"},
    {TKind::Label,        "ImageD",           "",                   { 10, 108,  16,  16}, "GroupBox6"},
    {TKind::DialEdit,     "DialEdit5",        "0..100",             { 32, 106,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::RateD>()}},
    {TKind::Label,        "Label5",           "%",                  {116, 109,  16,  14}, "GroupBox6"},
    {TKind::Label,        "ImageE",           "",                   { 10, 136,  16,  16}, "GroupBox6"},
    {TKind::DialEdit,     "DialEdit6",        "0..100",             { 32, 134,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::RateE>()}},
    {TKind::Label,        "Label6",           "%",                  {116, 137,  16,  14}, "GroupBox6"},
    {TKind::GroupBox,     "GroupBox7",        "治疗方式",           {340,  56, 284, 120}, nullptr, {.Enabled = kWhileViewed<&V::Recovery>, .Flags = efKeptEnable}},
    {TKind::GroupBox,     "GroupBox8",        "自然治疗",           {  8,  16, 268,  52}, "GroupBox7"},
    {TKind::Label,        "Label7",           "HP值",               {  8,  22,  30,  14}, "GroupBox8"},
    {TKind::DialEdit,     "DialEdit7",        "0..999",             { 38,  20,  48,  20}, "GroupBox8", {.Bind = bind::Dial, .Value = Member<&R::RecoveryTurns>()}},
    {TKind::Label,        "Label8",           "回合持续",           { 88,  22,  50,  14}, "GroupBox8"},
    {TKind::DialEdit,     "DialEdit8",        "0..100",             {140,  20,  48,  20}, "GroupBox8", {.Bind = bind::Dial, .Value = Member<&R::RecoveryChance>()}},
    {TKind::Label,        "Label9",           "% 的治疗机率",       {190,  22,  76,  14}, "GroupBox8"},
    {TKind::GroupBox,     "GroupBox9",        "冲击治疗",           {  8,  70, 268,  44}, "GroupBox7"},
    {TKind::Label,        "Label10",          "受到物理攻击时会有", {  8,  20, 110,  14}, "GroupBox9"},
    {TKind::DialEdit,     "DialEdit9",        "0..100",             {120,  18,  56,  20}, "GroupBox9", {.Bind = bind::Dial, .Value = Member<&R::ShockRecovery>()}},
    {TKind::Label,        "Label11",          "%的治疗机率",        {180,  20,  80,  14}, "GroupBox9"},
    {TKind::GroupBox,     "GroupBox10",       "变更能力值",         {340, 180, 284,  68}, nullptr, {.Enabled = kWhileViewed<&V::ParamModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton1",     "减半",               {  8,  18,  60,  18}, "GroupBox10", {.Bind = bind::Radio, .Value = Member<&R::ParamChange>(), .Tag = 0, .Enabled = kWhileViewed<&V::ParamModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton2",     "倍增",               { 80,  18,  60,  18}, "GroupBox10", {.Bind = bind::Radio, .Value = Member<&R::ParamChange>(), .Tag = 1, .Enabled = kWhileViewed<&V::ParamModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton3",     "没变化",             {152,  18,  70,  18}, "GroupBox10", {.Bind = bind::Radio, .Value = Member<&R::ParamChange>(), .Tag = 2, .Enabled = kWhileViewed<&V::ParamModes>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox1",        "攻击力",             {  8,  42,  64,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::AffectAttack>(), .Enabled = kWhileViewed<&V::ParamChecks>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox2",        "防御力",             { 74,  42,  64,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::AffectDefense>(), .Enabled = kWhileViewed<&V::ParamChecks>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox3",        "精神力",             {140,  42,  64,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::AffectMind>(), .Enabled = kWhileViewed<&V::ParamChecks>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox4",        "敏捷力",             {206,  42,  64,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::AffectAgility>(), .Enabled = kWhileViewed<&V::ParamChecks>, .Flags = efKeptEnable}},
    {TKind::GroupBox,     "GroupBox11",       "命中变化值",         {628,  56, 164,  48}, nullptr, {.Enabled = kWhileViewed<&V::HitRate>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit10",       "0..100",             {  8,  20, 120,  20}, "GroupBox11", {.Bind = bind::Dial, .Value = Member<&R::HitRate>()}},
    {TKind::Label,        "Label14",          "%",                  {132,  23,  16,  14}, "GroupBox11"},
    {TKind::GroupBox,     "GroupBox12",       "选项",               {628, 108, 164,  84}, nullptr, {.Enabled = kWhileViewed<&V::Options>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox5",        "攻击完全回避",       {  8,  18, 150,  18}, "GroupBox12", {.Bind = bind::Check, .Value = Member<&R::EvadeAll>()}},
    {TKind::CheckBox,     "CheckBox6",        "反射魔法",           {  8,  38, 150,  18}, "GroupBox12", {.Bind = bind::Check, .Value = Member<&R::ReflectMagic>()}},
    {TKind::CheckBox,     "CheckBox7",        "固定装备的物品",     {  8,  58, 150,  18}, "GroupBox12", {.Bind = bind::Check, .Value = Member<&R::FixedEquipment>()}},
    {TKind::GroupBox,     "GroupBox13",       "限制可用的特殊技能", {196, 272, 296,  68}, nullptr, {.Enabled = kWhileViewed<&V::SkillLimits>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox8",        "打击关系度",         {  8,  20,  90,  18}, "GroupBox13", {.Bind = bind::Check, .Value = Member<&R::RestrictPhysical>(), .Enabled = kWhileViewed<&V::SkillLimits>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit12",       "0..999",             {100,  18,  64,  20}, "GroupBox13", {.Bind = bind::Dial, .Value = Member<&R::PhysicalLimit>(), .Enabled = kWhileViewed<&V::PhysicalLimit>, .Flags = efKeptEnable}},
    {TKind::Label,        "Label12",          "以上的特殊技能",     {170,  21, 110,  14}, "GroupBox13", {.Enabled = kWhileViewed<&V::PhysicalLimit>, .Flags = efKeptEnable}},
    {TKind::CheckBox,     "CheckBox9",        "精神关系度",         {  8,  44,  90,  18}, "GroupBox13", {.Bind = bind::Check, .Value = Member<&R::RestrictMental>(), .Enabled = kWhileViewed<&V::SkillLimits>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit13",       "0..999",             {100,  42,  64,  20}, "GroupBox13", {.Bind = bind::Dial, .Value = Member<&R::MentalLimit>(), .Enabled = kWhileViewed<&V::MentalLimit>, .Flags = efKeptEnable}},
    {TKind::Label,        "Label13",          "以上的特殊技能",     {170,  45, 110,  14}, "GroupBox13", {.Enabled = kWhileViewed<&V::MentalLimit>, .Flags = efKeptEnable}},
    {TKind::GroupBox,     "GroupBox14",       "HP",                 {196, 344, 296, 116}},
    {TKind::RadioButton,  "RadioButton4",     "减少",               {  8,  16,  60,  18}, "GroupBox14", {.Bind = bind::Radio, .Value = Member<&R::HpChangeKind>(), .Tag = 0, .Enabled = kWhileViewed<&V::HpModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton5",     "增加",               { 80,  16,  60,  18}, "GroupBox14", {.Bind = bind::Radio, .Value = Member<&R::HpChangeKind>(), .Tag = 1, .Enabled = kWhileViewed<&V::HpModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton6",     "没变化",             {152,  16,  70,  18}, "GroupBox14", {.Bind = bind::Radio, .Value = Member<&R::HpChangeKind>(), .Tag = 2, .Enabled = kWhileViewed<&V::HpModes>, .Flags = efKeptEnable}},
    {TKind::GroupBox,     "GroupBoxHpBattle", "",                   {  8,  36, 280,  38}, "GroupBox14", {.Enabled = kWhileViewed<&V::HpBattle>, .Flags = efKeptEnable}},
    {TKind::Label,        "Label15",          "最大的",             {  8,  16,  40,  14}, "GroupBoxHpBattle"},
    {TKind::DialEdit,     "DialEdit14",       "0..100",             { 50,  14,  56,  20}, "GroupBoxHpBattle", {.Bind = bind::Dial, .Value = Member<&R::HpBattlePercent>()}},
    {TKind::Label,        "Label16",          "% +",                {110,  16,  24,  14}, "GroupBoxHpBattle"},
    {TKind::DialEdit,     "DialEdit15",       "0..999",             {136,  14,  56,  20}, "GroupBoxHpBattle", {.Bind = bind::Dial, .Value = Member<&R::HpBattlePoints>()}},
    {TKind::Label,        "Label17",          "点",                 {196,  16,  20,  14}, "GroupBoxHpBattle"},
    {TKind::GroupBox,     "GroupBoxHpMap",    "",                   {  8,  76, 280,  38}, "GroupBox14", {.Enabled = kWhileViewed<&V::HpMap>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit16",       "0..100",             {  8,  14,  56,  20}, "GroupBoxHpMap", {.Bind = bind::Dial, .Value = Member<&R::HpMapSteps>()}},
    {TKind::Label,        "Label18",          "步减少",             { 68,  16,  40,  14}, "GroupBoxHpMap"},
    {TKind::DialEdit,     "DialEdit17",       "0..999",             {110,  14,  56,  20}, "GroupBoxHpMap", {.Bind = bind::Dial, .Value = Member<&R::HpMapPoints>()}},
    {TKind::Label,        "Label19",          "点",                 {170,  16,  20,  14}, "GroupBoxHpMap"},
    {TKind::GroupBox,     "GroupBox15",       "MP",                 {496, 344, 296, 116}},
    {TKind::RadioButton,  "RadioButton7",     "减少",               {  8,  16,  60,  18}, "GroupBox15", {.Bind = bind::Radio, .Value = Member<&R::MpChangeKind>(), .Tag = 0, .Enabled = kWhileViewed<&V::MpModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton8",     "增加",               { 80,  16,  60,  18}, "GroupBox15", {.Bind = bind::Radio, .Value = Member<&R::MpChangeKind>(), .Tag = 1, .Enabled = kWhileViewed<&V::MpModes>, .Flags = efKeptEnable}},
    {TKind::RadioButton,  "RadioButton9",     "没变化",             {152,  16,  70,  18}, "GroupBox15", {.Bind = bind::Radio, .Value = Member<&R::MpChangeKind>(), .Tag = 2, .Enabled = kWhileViewed<&V::MpModes>, .Flags = efKeptEnable}},
    {TKind::GroupBox,     "GroupBoxMpBattle", "",                   {  8,  36, 280,  38}, "GroupBox15", {.Enabled = kWhileViewed<&V::MpBattle>, .Flags = efKeptEnable}},
    {TKind::Label,        "Label20",          "最大的",             {  8,  16,  40,  14}, "GroupBoxMpBattle"},
    {TKind::DialEdit,     "DialEdit18",       "0..100",             { 50,  14,  56,  20}, "GroupBoxMpBattle", {.Bind = bind::Dial, .Value = Member<&R::MpBattlePercent>()}},
    {TKind::Label,        "Label21",          "% +",                {110,  16,  24,  14}, "GroupBoxMpBattle"},
    {TKind::DialEdit,     "DialEdit19",       "0..999",             {136,  14,  56,  20}, "GroupBoxMpBattle", {.Bind = bind::Dial, .Value = Member<&R::MpBattlePoints>()}},
    {TKind::Label,        "Label22",          "点",                 {196,  16,  20,  14}, "GroupBoxMpBattle"},
    {TKind::GroupBox,     "GroupBoxMpMap",    "",                   {  8,  76, 280,  38}, "GroupBox15", {.Enabled = kWhileViewed<&V::MpMap>, .Flags = efKeptEnable}},
    {TKind::DialEdit,     "DialEdit20",       "0..100",             {  8,  14,  56,  20}, "GroupBoxMpMap", {.Bind = bind::Dial, .Value = Member<&R::MpMapSteps>()}},
    {TKind::Label,        "Label23",          "步减少",             { 68,  16,  40,  14}, "GroupBoxMpMap"},
    {TKind::DialEdit,     "DialEdit21",       "0..999",             {110,  14,  56,  20}, "GroupBoxMpMap", {.Bind = bind::Dial, .Value = Member<&R::MpMapPoints>()}},
    {TKind::Label,        "Label24",          "点",                 {170,  16,  20,  14}, "GroupBoxMpMap"},
    {TKind::GroupBox,     "GroupBox16",       "角色动画",           {496, 252, 296,  88}},
    {TKind::DialEdit,     "DialEdit11",       "1..32",              {  8,  24,  64,  20}, "GroupBox16", {.Bind = bind::Dial, .Value = Member<&R::BattlerAnimation>(), .Tag = 1, .Enabled = kWhileViewed<&V::Pose>, .Flags = efKeptEnable, .Handler = &Call<&TFormEDStatus::ReloadPose>}},
    {TKind::ScrollFrame,  "ScrollFrame1",     "",                   { 96,  18, kConditionPreviewSize, kConditionPreviewSize}, "GroupBox16", {.Handler = &Call<&TFormEDStatus::ScrollFrame1Paint>}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBStatus(); },
                           .Format = 581,
                           .Memory = &DataBaseMemory().Status,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"状态", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

// The size of the sheet the display colours are read from. It is fixed before the picture is
// loaded, so there are pixels to read even without a picture.
constexpr int kSystemWidth = 160, kSystemHeight = 80;

// The palette colour of a sheet pixel as a colour picker item: red in the lowest byte.
QString PixelColourText(const TCindralSheet& sheet, TColourPoint p) {
    // Keeps the read below inside the sheet: on a sheet 160 wide, X = 159 is the last valid column
    // and 160 already gives the text 0, which is black.
    if (p.X < 0 || p.Y < 0 || p.X >= sheet.Width() || p.Y >= sheet.Height()) return QStringLiteral("0");
    // Sheet pixels are palette indices, so the colour takes two steps: the row by Y and the index
    // at X, then the palette entry with that index.
    const TPaletteEntry& e = sheet.Palette[sheet.ScanLine(p.Y)[p.X]];
    // The shifts bind tighter than the ors. Red 255, green 128 and blue 0 give 255 + 128 * 256 =
    // 33023. Swapping red and blue here would show wrong colours in the picker without any error.
    return QString::number(int(e.Red) | int(e.Green) << 8 | int(e.Blue) << 16);
}

} // namespace

// Sets the page up in an order that matters: first the control pointers, then the preview board
// and the colour list, then the timer and the failure handler, and only then Start, since loading
// a record can reach the preview through AfterLoad.
TFormEDStatus::TFormEDStatus(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    // These members give the code direct access to controls that the table built. The names must
    // match those in kRows, and the pointers must be stored before the lines below use them.
    StoreControl(RowNamed(kRows, "ColorPicker1"), ColorPicker1);
    StoreControl(RowNamed(kRows, "ImageA"), Images[0]);
    StoreControl(RowNamed(kRows, "ImageB"), Images[1]);
    StoreControl(RowNamed(kRows, "ImageC"), Images[2]);
    StoreControl(RowNamed(kRows, "ImageD"), Images[3]);
    StoreControl(RowNamed(kRows, "ImageE"), Images[4]);
    // The four boxes have empty captions in kRows; they are kept here because UpdateView writes
    // their text for each record.
    StoreControl(RowNamed(kRows, "GroupBoxHpBattle"), GroupBoxHpBattle);
    StoreControl(RowNamed(kRows, "GroupBoxHpMap"), GroupBoxHpMap);
    StoreControl(RowNamed(kRows, "GroupBoxMpBattle"), GroupBoxMpBattle);
    StoreControl(RowNamed(kRows, "GroupBoxMpMap"), GroupBoxMpMap);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    // Puts the glyph of rank 0 beside RateA and so on to rank 4 beside RateE.
    for (int rank = 0; rank < 5; ++rank) Images[size_t(rank)]->setPixmap(RankGlyph(rank));
    // The preview is the frame's whole client: no scroll bars cover it.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    // Board has the same size as the ScrollFrame1 row, so ScrollFrame1Paint can copy it at 0, 0
    // without scaling.
    Board.SetSize(kConditionPreviewSize, kConditionPreviewSize);

    // The display colours are sampled from the project's system graphic; a missing or
    // unreadable picture leaves the sheet black.
    System.AutoSize = false;
    // With AutoSize off the sheet is given its size by hand and then cleared, so PixelColourText
    // reads defined pixels when the load is skipped.
    System.SetSize(kSystemWidth, kSystemHeight);
    System.Clear();
    // An empty result means that no file was found, and the load is then skipped.
    const std::string systemFile = LocateMaterialFile(DBSystem().SystemName, "System", kPictureExtensions);
    if (!systemFile.empty()) System.LoadFromFileAt(systemFile, {0, 0}, false);
    QStringList colours;
    // Colours are added in ascending order, so item k of the picker is the colour sampled at
    // ConditionColourPoint(k). The record's Colour is bound to this picker, and changing the order
    // would change which colour a stored value stands for.
    for (int k = 0; k < kConditionColours; ++k) colours << PixelColourText(System, ConditionColourPoint(k));
    // The list is filled before Start, so the first record loaded meets a picker that already has
    // its items.
    ColorPicker1->addItems(colours);

    Timer1 = new QTimer(this);
    // Five preview steps a second.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    // Called when drawing the preview throws. The timer is stopped before the box opens, so no
    // further tick arrives while the message is on screen. Timer1 already exists at this point,
    // which the handler relies on.
    FPreviewGuard.OnFailure = [this](const std::exception& e) {
        Timer1->stop();
        ShowErrorBox(e.what());
    };
    // By now the board, the colours, the timer object and the failure handler are in place, so a
    // preview drawn during the first load finds what it needs.
    Start();
    // Started after the first load, so no tick comes between the steps above. If a draw during
    // Start has already failed, this line starts the timer again after the handler stopped it;
    // Timer1Timer then returns at once because the guard is off.
    Timer1->start();
}

TFormEDStatus::~TFormEDStatus() = default;

// The cast relies on kList naming DBStatus as the table of this page. A null Current stays null
// through the cast, so callers test the result before they use it.
TNoxStatusItem* TFormEDStatus::Status() const { return static_cast<TNoxStatusItem*>(Current()); }

// Runs ahead of the load, so the controls and the preview both see the corrected pose. The stored
// value is 0-based and the pose edit adds 1: the 4 written here appears as 5. It is written at
// every load of the first entry, so another pose chosen there does not last beyond the next load.
// Other entries keep their own pose.
void TFormEDStatus::BeforeLoad() {
    // The knocked-out condition always shows the collapsed pose; set without DataChanged.
    if (TNoxStatusItem* r = Status(); r && CurrentIndex() == 0) r->BattlerAnimation = 4;
}

// The cached strips were cut for the pose of the previous record, so a newly loaded record has to
// start with none.
void TFormEDStatus::AfterLoad() { ReloadPose(); }

// Writes only the captions that depend on the record; whether the boxes are enabled is decided by
// the rules in kRows.
void TFormEDStatus::UpdateView() {
    const TNoxStatusItem* r = Status();
    // Without a record there is no view to ask, and the captions stay as they are.
    if (!r) return;
    // Held until the end of the method, so the page counts as updating while the captions change.
    TUpdating updating(*this);
    // Index 0 is the knocked-out condition, the same entry that IsKnockedOut recognises by its
    // address. The two tests must agree, or captions and enabled parts would come from different
    // views.
    const TConditionView v = ConditionView(*r, CurrentIndex() == 0);
    GroupBoxHpBattle->SetCaption(Utf8(v.HpBattleCaption));
    GroupBoxHpMap->SetCaption(Utf8(v.HpMapCaption));
    GroupBoxMpBattle->SetCaption(Utf8(v.MpBattleCaption));
    GroupBoxMpMap->SetCaption(Utf8(v.MpMapCaption));
}

// Restarts the preview for the current pose; called after a load and as the handler of the pose
// edit. The cache is keyed by set alone, so without the clear a changed pose would go on showing
// strips of the old one. Drawing here shows the new pose at once and does not wait up to 200 ms
// for the next tick.
void TFormEDStatus::ReloadPose() {
    FStrips.clear();
    Counter = 0;
    DrawPreview();
}

// Returns the strip of the current pose in one animation set, loading it at first use and taking
// it from FStrips afterwards, so a running preview does not load pictures at each tick. The
// reference points into FStrips and does not outlive the clear in ReloadPose; use it at once and
// do not keep it.
TCindralSheet& TFormEDStatus::StripOf(int set) {
    // Inserts an empty sheet only if the set has none yet; added is true just for that first
    // request, and only then is the strip loaded.
    auto [it, added] = FStrips.try_emplace(set);
    if (added) {
        const TNoxStatusItem* r = Status();
        // The pose is -1 when there is no record.
        LoadPoseStrip(it->second, DBAnimation2().Items(set), r ? r->BattlerAnimation : -1);
        // The cell fills the whole preview, so it is drawn opaque, its background included. The
        // flag is set after the load, so it holds whatever the load left in the sheet.
        it->second.Transparent = false;
    }
    return it->second;
}

// Renders the step given by Counter into Board and asks for a repaint; it does not advance the
// step itself, apart from the reset to 0 below.
void TFormEDStatus::DrawPreview() {
    // One guard for the whole preview: the first failure turns it off for the page's
    // life with one error box, so the 200 ms timer cannot repeat it.
    const bool drawn = FPreviewGuard.Draw([this] {
        // An optional hook. It runs inside the guarded call, so an exception thrown by it is
        // treated like a failed draw.
        if (PaintProbe) PaintProbe();
        // Cleared before the tests, so a missing record or an empty set result leaves a blank
        // preview and not the previous pose.
        Board.Clear();
        const TNoxStatusItem* r = Status();
        // Counter decides which animation set is on show, so the preview moves through the sets as
        // the timer runs. The result is optional, and an empty one skips the drawing.
        const std::optional<int> set = ConditionSetAt(Counter, DBAnimation2().Count());
        if (r && set) {
            int shown = *set;
            // A set without a picture for this pose ends the round: the preview goes back to set 0
            // and step 0 in the same draw. If that happens at Counter 40, Counter becomes 0, set 0
            // is drawn now, and the next tick continues with 1.
            if (!PoseHasPicture(DBAnimation2().Items(shown), r->BattlerAnimation)) {
                Counter = 0;
                shown = 0;
            }
            // Taken after the possible reset, so the column belongs to the set that is really
            // drawn. The source is given by its edges, not by a width: it runs from x to x +
            // kConditionPreviewSize in the top row of the strip.
            const int x = CellX(Counter, kCellsStep);
            Board.DrawSheet(0, 0, {x, 0, x + kConditionPreviewSize, kConditionPreviewSize}, StripOf(shown));
        }
    });
    // Only requests a paint; the pixels reach the screen later in ScrollFrame1Paint. After a
    // failed draw no repaint is asked for, so a half-drawn Board is not pushed to the screen from
    // here.
    if (drawn) ScrollFrame1->viewport()->update();
}

// Copies the finished Board and renders nothing, so the system can ask for a repaint at any moment
// without moving the animation on or loading a strip. When the frame has no canvas there is
// nothing to paint on and the call does nothing.
void TFormEDStatus::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(Board));
}

void TFormEDStatus::Timer1Timer() {
    // Once the guard is off, a tick that still arrives neither moves Counter nor draws.
    if (!FPreviewGuard.On()) return;
    // Advanced before drawing, because ReloadPose has already shown step 0; the first tick after
    // it therefore shows step 1.
    ++Counter;
    DrawPreview();
}

} // namespace zev
