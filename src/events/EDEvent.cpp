/*
 * Runs the event editor's dialog on an event that the form holds itself. A constant table of rows
 * describes the controls and binds most of them to members of the current page, which is looked up
 * from the selected tab on each use. RefreshPage is the central path: it brings the page buttons,
 * the bound rows, the preview and the script list in line with that page after a tab change, an
 * insertion, a deletion or a database change. Edits enable Apply, while OK and Apply hand the
 * event out through OnApply and save a changed database. Closing with unsaved database changes
 * loads the database again.
 */
#include "events/EDEvent.h"

#include "events/EvCmdList.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/commands/EDMoveRoute.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EventPageOps.h"
#include "events/core/PageSettingRules.h"
#include "events/core/ScriptClipboard.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSwitch.h"
#include "events/pickers/SelVariable.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/Placement.h"
#include "controls/ScriptList.h"
#include "controls/ScrollFrame.h"
#include "editor/PickerGlyphs.h"
#include "editor/SelMusic.h"
#include "platform/Clipboard.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/RuntimeData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

#include <utility>

namespace zev {

namespace {
constexpr int kPreviewWidth = 56, kPreviewHeight = 64;
// The two kinds of preview are faded by different means: a character sheet takes an opacity, the
// chip-set renderer a fade level. The two values are chosen to look nearly alike, so change them
// together.
constexpr int kTranslucentOpacity = 160;
constexpr int kTranslucentFadeLevel = 3; // opacity 165

using F = TFormEDEvent;
using P = TNoxEventPageItem;
using C = TNoxEventCondition;

// The rows reach the current page; its start conditions are members of its condition.
template <int32_t C::*M>
constexpr TMemberKey kCondition{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const P&>(r).Condition.*M; },
    .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<P&>(r).Condition.*M = v; }};
// The condition's flags: the boxes are the flags, a change clears the other bits.
constexpr TMemberKey kFlags{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const P&>(r).Condition.Flags; },
    .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<P&>(r).Condition.Flags = uint8_t(v & 0x7F); }};
// The rows keep the addresses of these keys, so the keys must be objects that live as long as the
// program. Each name here is a reference to one instance of kCondition, and taking its address
// gives the address of that instance.
constexpr const TMemberKey& kSwitchA = kCondition<&C::SwitchA>;
constexpr const TMemberKey& kSwitchB = kCondition<&C::SwitchB>;
constexpr const TMemberKey& kVariableId = kCondition<&C::VariableId>;
constexpr const TMemberKey& kVariableValue = kCondition<&C::VariableValue>;
constexpr const TMemberKey& kVariableCompare = kCondition<&C::VariableCompare>;
// An item or actor id the table lacks shows the table's first entry, the id kept
// until the user chooses one (efKeepMissingId).
constexpr const TMemberKey& kItemId = kCondition<&C::ItemId>;
constexpr const TMemberKey& kActorId = kCondition<&C::ActorId>;
// Each timer is a single member shared by two rows, one bound as minutes and one as seconds, so
// both edits show parts of the same value.
constexpr const TMemberKey& kTimer1 = kCondition<&C::Timer1>;
constexpr const TMemberKey& kTimer2 = kCondition<&C::Timer2>;
// The controls of a condition are on while its flag is set.
constexpr TWhen kIfSwitchA = WhenBit(&kFlags, C::ecSwitchA);
constexpr TWhen kIfSwitchB = WhenBit(&kFlags, C::ecSwitchB);
constexpr TWhen kIfVariable = WhenBit(&kFlags, C::ecVariable);
constexpr TWhen kIfItem = WhenBit(&kFlags, C::ecItem);
constexpr TWhen kIfActor = WhenBit(&kFlags, C::ecActor);
constexpr TWhen kIfTimer1 = WhenBit(&kFlags, C::ecTimer1);
constexpr TWhen kIfTimer2 = WhenBit(&kFlags, C::ecTimer2);

// The frequency while the event moves, the route's button for a route of its own
// (move type 6); the animation while the graphic is a character (not a tile).
constexpr TKey kMoveType = Member<&P::MoveType>();
// The place, counted from 0, of the last of the seven entries in ComboBoxC1. Adding or moving
// entries in that list changes what is stored in the page and must keep this number in step.
constexpr int kMoveRoute = 6;
// Entry 0 of the move types is an event that does not move, for which a frequency has no effect to
// set.
constexpr TWhen kMoving = WhenNot(kMoveType, 0);
// Turns the character name into 0 or 1 so that a row's Enabled condition can compare it. It has no
// setter because it serves as a condition only and no control writes through it.
constexpr TMemberKey kCharSet{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const P&>(r).CharName.empty() ? 0 : 1; }};
// The animation, through the window: a change carries the preview's frame counter over.
enum TValue { vAnimation };

// The page rows write the current page (nothing without one); a change marks the
// event modified.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::Label,       "Label1",           "名称:",      {  8,  10,  36,  14}},
    {TKind::Edit,        "OverEdit1",        "",         { 44,   6, 145,  20}, nullptr, {.Handler = &Call<&F::OverEdit1Change>}},
    {TKind::Button,      "ButtonPageNew",    "制作新页",     {216,   4,  84,  24}, nullptr, {.Handler = &Call<&F::ButtonPageNewClick>}},
    {TKind::Button,      "ButtonPageCopy",   "复制页面",     {304,   4,  84,  24}, nullptr, {.Handler = &Call<&F::ButtonPageCopyClick>}},
    {TKind::Button,      "ButtonPagePaste",  "粘贴页面",     {392,   4,  84,  24}, nullptr, {.Handler = &Call<&F::ButtonPagePasteClick>}},
    {TKind::Button,      "ButtonPageDelete", "删除页面",     {480,   4,  84,  24}, nullptr, {.Handler = &Call<&F::ButtonPageDeleteClick>}},
    {TKind::TabBar,      "TabControl",       "1",        {  8,  36, 616,  22}, nullptr, {.Handler = &Call<&F::TabControlChange>}},
    {TKind::TabControl,  "PanelPage",        "",         {  8,  58, 616, 440}},
    {TKind::GroupBox,    "GroupBoxA",        "事件出现条件",   {  6,   4, 296, 196}, "PanelPage"},
    {TKind::CheckBox,    "CheckBoxAA",       "开关",       {  8,  18,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecSwitchA}},
    {TKind::DashBox,     "DashBoxAA",        "",         { 72,  17, 150,  20}, "GroupBoxA", {.Bind = bind::SwitchBox, .Value = &kSwitchA, .Enabled = kIfSwitchA}},
    {TKind::Label,       "LabelAA",          "为ON时",     {228,  20,  60,  14}, "GroupBoxA", {.Enabled = kIfSwitchA}},
    {TKind::CheckBox,    "CheckBoxAB",       "开关",       {  8,  40,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecSwitchB}},
    {TKind::DashBox,     "DashBoxAB",        "",         { 72,  39, 150,  20}, "GroupBoxA", {.Bind = bind::SwitchBox, .Value = &kSwitchB, .Enabled = kIfSwitchB}},
    {TKind::Label,       "LabelAB",          "为ON时",     {228,  42,  60,  14}, "GroupBoxA", {.Enabled = kIfSwitchB}},
    {TKind::CheckBox,    "CheckBoxAC",       "变量",       {  8,  62,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecVariable}},
    {TKind::DashBox,     "DashBoxAC",        "",         { 72,  61, 150,  20}, "GroupBoxA", {.Bind = bind::VariableBox, .Value = &kVariableId, .Enabled = kIfVariable}},
    {TKind::Label,       "LabelAC",          "值为",       {228,  64,  60,  14}, "GroupBoxA", {.Enabled = kIfVariable}},
    {TKind::DialEdit,    "DialEditAC",       "-999999..999999", { 72,  83, 100,  20}, "GroupBoxA", {.Bind = bind::Dial, .Value = &kVariableValue, .Enabled = kIfVariable}},
    {TKind::ComboBox,    "ComboBoxAC",       "同数值\n以上\n以下\n更加大\n更加小\n以外", {176,  83,  80,  20}, "GroupBoxA", {.Bind = bind::WordCombo, .Value = &kVariableCompare, .Enabled = kIfVariable}},
    {TKind::CheckBox,    "CheckBoxAD",       "道具",       {  8, 106,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecItem}},
    {TKind::ComboBox,    "ComboBoxAD",       "",         { 72, 105, 150,  20}, "GroupBoxA", {.Bind = bind::TableCombo, .Value = &kItemId, .Enabled = kIfItem, .Flags = efKeepMissingId, .Table = &TableOf<&DBItem>}},
    {TKind::Label,       "LabelAD",          "持有",       {228, 108,  60,  14}, "GroupBoxA", {.Enabled = kIfItem}},
    {TKind::CheckBox,    "CheckBoxAE",       "主角",       {  8, 128,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecActor}},
    {TKind::ComboBox,    "ComboBoxAE",       "",         { 72, 127, 150,  20}, "GroupBoxA", {.Bind = bind::TableCombo, .Value = &kActorId, .Enabled = kIfActor, .Flags = efKeepMissingId, .Table = &TableOf<&DBPlayer>}},
    {TKind::Label,       "LabelAE",          "存在",       {228, 130,  60,  14}, "GroupBoxA", {.Enabled = kIfActor}},
    {TKind::CheckBox,    "CheckBoxAF",       "计时器1",     {  8, 150,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecTimer1}},
    {TKind::DialEdit,    "DialEditAF1",      "0..99",    { 74, 149,  52,  20}, "GroupBoxA", {.Bind = bind::Minutes, .Value = &kTimer1, .Enabled = kIfTimer1}},
    {TKind::Label,       "LabelAF1",         "分",        {130, 152,  14,  14}, "GroupBoxA", {.Enabled = kIfTimer1}},
    {TKind::DialEdit,    "DialEditAF2",      "0..59",    {146, 149,  52,  20}, "GroupBoxA", {.Bind = bind::Seconds, .Value = &kTimer1, .Enabled = kIfTimer1}},
    {TKind::Label,       "LabelAF2",         "秒 以下",     {202, 152,  60,  14}, "GroupBoxA", {.Enabled = kIfTimer1}},
    {TKind::CheckBox,    "CheckBoxAG",       "计时器2",     {  8, 172,  62,  18}, "GroupBoxA", {.Bind = bind::Check, .Value = &kFlags, .Tag = C::ecTimer2}},
    {TKind::DialEdit,    "DialEditAG1",      "0..99",    { 74, 171,  52,  20}, "GroupBoxA", {.Bind = bind::Minutes, .Value = &kTimer2, .Enabled = kIfTimer2}},
    {TKind::Label,       "LabelAG1",         "分",        {130, 174,  14,  14}, "GroupBoxA", {.Enabled = kIfTimer2}},
    {TKind::DialEdit,    "DialEditAG2",      "0..59",    {146, 171,  52,  20}, "GroupBoxA", {.Bind = bind::Seconds, .Value = &kTimer2, .Enabled = kIfTimer2}},
    {TKind::Label,       "LabelAG2",         "秒 以下",     {202, 174,  60,  14}, "GroupBoxA", {.Enabled = kIfTimer2}},
    {TKind::GroupBox,    "GroupBoxB",        "角色图片",     {  6, 204,  80, 132}, "PanelPage"},
    {TKind::ScrollFrame, "ScrollFrameB",     "",         { 10,  18,  60,  68}, "GroupBoxB", {.Handler = &Call<&F::ScrollFrameBPaint>}},
    {TKind::Button,      "ButtonB",          "设定...",    {  8,  88,  64,  22}, "GroupBoxB", {.Handler = &Call<&F::ButtonBClick>}},
    {TKind::CheckBox,    "CheckBoxB",        "半透明",      {  8, 112,  66,  18}, "GroupBoxB", {.Bind = bind::Check, .Value = Member<&P::Translucent>(), .Handler = &Call<&F::RepaintPreview>}},
    {TKind::GroupBox,    "GroupBoxC",        "移动方式",     { 90, 204, 212,  72}, "PanelPage"},
    {TKind::ComboBox,    "ComboBoxC1",       "不会移动\n随机移动\n上下往返\n左右往返\n靠近主角\n逃离主角\n指定移动路径", {  8,  18, 108,  20}, "GroupBoxC", {.Bind = bind::WordCombo, .Value = kMoveType}},
    {TKind::Label,       "LabelC2",          "移动频率",     {120,  21,  50,  14}, "GroupBoxC", {.Enabled = kMoving, .Flags = efPlainEnable}},
    {TKind::ComboBox,    "ComboBoxC2",       "1\n2\n3\n4\n5\n6\n7\n8", {172,  18,  34,  20}, "GroupBoxC", {.Bind = bind::WordCombo, .Value = Member<&P::MoveFrequency>(), .Tag = 1, .Enabled = kMoving, .Flags = efPlainEnable}},
    {TKind::Button,      "ButtonC",          "设定移动路径",   {  8,  44, 112,  22}, "GroupBoxC", {.Enabled = When(kMoveType, kMoveRoute), .Flags = efPlainEnable, .Handler = &Call<&F::ButtonCClick>}},
    {TKind::GroupBox,    "GroupBoxD",        "事件开始条件",   { 90, 280, 212,  56}, "PanelPage"},
    {TKind::ComboBox,    "ComboBoxD",        "按下决定键时\n被主角触碰时\n被事件接触时\n自动开始\n定期并列处理", {  8,  22, 196,  20}, "GroupBoxD", {.Bind = bind::WordCombo, .Value = Member<&P::Trigger>()}},
    {TKind::GroupBox,    "GroupBoxE",        "事件所在层次",   {  6, 340, 296,  44}, "PanelPage"},
    {TKind::ComboBox,    "ComboBoxE",        "普通角色之下\n不与普通角色重叠\n普通角色之上", {  8,  18, 130,  20}, "GroupBoxE", {.Bind = bind::WordCombo, .Value = Member<&P::Layer>()}},
    {TKind::CheckBox,    "CheckBoxE",        "不和别的事件重覆", {144,  19, 146,  18}, "GroupBoxE", {.Bind = bind::Check, .Value = Member<&P::NoOverlap>()}},
    {TKind::GroupBox,    "GroupBoxF",        "动画型式",     {  6, 388, 146,  44}, "PanelPage"},
    {TKind::ComboBox,    "ComboBoxF",        "通常／不停滞\n通常／有停滞\n面向固定／不停滞\n面向固定／有停滞\n图形完全固定\n四张动画（连续播放）", {  8,  18, 130,  20}, "GroupBoxF", {.Bind = bind::WordCombo, .Value = vAnimation, .Enabled = When(&kCharSet, 1), .Flags = efPlainEnable, .Handler = &Call<&F::UpdatePreviewTimer>}},
    {TKind::GroupBox,    "GroupBoxG",        "移动速度",     {156, 388, 146,  44}, "PanelPage"},
    {TKind::ComboBox,    "ComboBoxG",        "1:1/8倍速\n2:1/4倍速\n3:1/2倍速\n4:标准速度\n5:二倍速度\n6:四倍速度", {  8,  18, 130,  20}, "GroupBoxG", {.Bind = bind::WordCombo, .Value = Member<&P::MoveSpeed>(), .Tag = 1, .Handler = &Call<&F::UpdatePreviewTimer>}},
    {TKind::GroupBox,    "GroupBoxScript",   "事件执行内容",   {308,   4, 302, 428}, "PanelPage"},
    {TKind::ScriptList,  "ScriptList",       "",         {  8,  18, 286, 402}, "GroupBoxScript", {.Handler = &Call<&F::ScriptListDblClick>}},
    {TKind::MenuButton,  "MenuButtonMusic",  "",         {  8, 506,  24,  24}, nullptr, {.Handler = &Call<&F::MenuButtonMusicClick>}},
    {TKind::Button,      "ButtonOk",         "确定(&O)",   {312, 506,  75,  25}, nullptr, {.Flags = cfDefault | cfModalOk, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,      "ButtonCancel",     "取消",       {391, 506,  75,  25}, nullptr, {.Flags = cfCancel | cfModalCancel}},
    {TKind::Button,      "ButtonApply",      "应用(&A)",   {470, 506,  75,  25}, nullptr, {.Flags = cfDisabled, .Handler = &Call<&F::ButtonApplyClick>}},
    {TKind::Button,      "ButtonHelp",       "帮助(&H)",   {549, 506,  75,  25}, nullptr, {.Handler = &Call<&F::ButtonHelpClick>}},
};
// clang-format on

constexpr int kConditionBoxRows[] = {RowNamed(kRows, "CheckBoxAA"), RowNamed(kRows, "CheckBoxAB"),
                                     RowNamed(kRows, "CheckBoxAC"), RowNamed(kRows, "CheckBoxAD"),
                                     RowNamed(kRows, "CheckBoxAE"), RowNamed(kRows, "CheckBoxAF"),
                                     RowNamed(kRows, "CheckBoxAG")};
// The position in this list is the index in LabelA, and the constructor pairs them by it. A new
// label needs a row name here and a larger array in the class.
constexpr int kConditionLabelRows[] = {
    RowNamed(kRows, "LabelAA"),  RowNamed(kRows, "LabelAB"),  RowNamed(kRows, "LabelAC"),
    RowNamed(kRows, "LabelAD"),  RowNamed(kRows, "LabelAE"),  RowNamed(kRows, "LabelAF1"),
    RowNamed(kRows, "LabelAF2"), RowNamed(kRows, "LabelAG1"), RowNamed(kRows, "LabelAG2")};
// The asserts compare the numbers of entries only. A wrong order would still build and would put
// the wrong widgets into the arrays.
static_assert(std::size(kConditionBoxRows) == std::tuple_size_v<decltype(F::CheckBoxA)>);
static_assert(std::size(kConditionLabelRows) == std::tuple_size_v<decltype(F::LabelA)>);

} // namespace

// Builds the controls, wires them and starts the preview timer, but shows no event yet. FormShow
// reads Event and Context, so both must be filled in after construction and before the form is
// first shown.
TFormEDEvent::TFormEDEvent(QWidget* owner)
    : TFormNoxBase(owner), Event(new TNoxEventItem), FEvent(Event), FImages(std::make_unique<TImageListEx>(14, 14)) {
    Context.Event = Event;
    // The record is asked for through a function instead of being stored, so the same bound rows
    // serve whichever tab is selected. Without a page it answers null.
    FStore.SetRecord([this]() -> TCatalogBaseItem* { return CurrentPage(); });
    // The position in this list is the TValue number a row names, so vAnimation, which is 0, means
    // this first pair. A further value must be added at the same place in both.
    FStore.SetValues({{.Int = {[this] {
                                   const TNoxEventPageItem* page = CurrentPage();
                                   return page ? int32_t(page->AnimationType) : 0;
                               },
                               [this](int32_t v) {
                                   if (TNoxEventPageItem* page = CurrentPage()) {
                                       // The counter is worked out before the assignment below,
                                       // because the rule needs the old animation type as well as
                                       // the new one.
                                       FrameCounter = CounterForAnimationChange(page->AnimationType, v,
                                                                                page->CharDirection, FrameCounter);
                                       page->AnimationType = uint8_t(v);
                                   }
                               }}}});
    // An edit made through any bound row ends here, so those rows need no handler of their own
    // just to enable Apply.
    FStore.SetEvents({.Changed = [this] { SetModified(); }});
    FStore.Build(*this, {"事件编辑器", 632, 538}, std::span<const TRow<F>>(kRows));
    // A picker under an id box that changed the database's names or counts, whatever
    // its result.
    FStore.Binder().SetDbChanged([this] { DatabaseChanged(); });
    FStore.FillTables();
    // StoreControl hands the widget built for a row to the form's typed member. This has to follow
    // Build, which makes the widgets, and to precede the code below, which uses the members
    // directly.
    FStore.StoreControl(RowNamed(kRows, "OverEdit1"), OverEdit1);
    FStore.StoreControl(RowNamed(kRows, "TabControl"), TabControl);
    FStore.StoreControl(RowNamed(kRows, "ButtonPageNew"), ButtonPageNew);
    FStore.StoreControl(RowNamed(kRows, "ButtonPageCopy"), ButtonPageCopy);
    FStore.StoreControl(RowNamed(kRows, "ButtonPagePaste"), ButtonPagePaste);
    FStore.StoreControl(RowNamed(kRows, "ButtonPageDelete"), ButtonPageDelete);
    for (size_t i = 0; i < CheckBoxA.size(); ++i) FStore.StoreControl(kConditionBoxRows[i], CheckBoxA[i]);
    for (size_t i = 0; i < LabelA.size(); ++i) FStore.StoreControl(kConditionLabelRows[i], LabelA[i]);
    FStore.StoreControl(RowNamed(kRows, "DashBoxAA"), DashBoxAA);
    FStore.StoreControl(RowNamed(kRows, "DashBoxAB"), DashBoxAB);
    FStore.StoreControl(RowNamed(kRows, "DashBoxAC"), DashBoxAC);
    FStore.StoreControl(RowNamed(kRows, "DialEditAC"), DialEditAC);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxAC"), ComboBoxAC);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxAD"), ComboBoxAD);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxAE"), ComboBoxAE);
    FStore.StoreControl(RowNamed(kRows, "DialEditAF1"), DialEditAF1);
    FStore.StoreControl(RowNamed(kRows, "DialEditAF2"), DialEditAF2);
    FStore.StoreControl(RowNamed(kRows, "DialEditAG1"), DialEditAG1);
    FStore.StoreControl(RowNamed(kRows, "DialEditAG2"), DialEditAG2);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrameB"), ScrollFrameB);
    FStore.StoreControl(RowNamed(kRows, "ButtonB"), ButtonB);
    FStore.StoreControl(RowNamed(kRows, "CheckBoxB"), CheckBoxB);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxC1"), ComboBoxC1);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxC2"), ComboBoxC2);
    FStore.StoreControl(RowNamed(kRows, "LabelC2"), LabelC2);
    FStore.StoreControl(RowNamed(kRows, "ButtonC"), ButtonC);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxD"), ComboBoxD);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxE"), ComboBoxE);
    FStore.StoreControl(RowNamed(kRows, "CheckBoxE"), CheckBoxE);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxF"), ComboBoxF);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxG"), ComboBoxG);
    FStore.StoreControl(RowNamed(kRows, "ScriptList"), ScriptList);
    FStore.StoreControl(RowNamed(kRows, "MenuButtonMusic"), MenuButtonMusic);
    FStore.StoreControl(RowNamed(kRows, "ButtonOk"), ButtonOk);
    FStore.StoreControl(RowNamed(kRows, "ButtonApply"), ButtonApply);
    OverEdit1->SetMaxLength(20); // code page 936 bytes
    // The edit's loss of focus is caught in eventFilter, which then runs OverEdit1Exit.
    OverEdit1->installEventFilter(this);
    TabControl->setExpanding(false);
    FImages->AddMasked(NoteGlyph(), QColor::fromRgba(kGlyphMask));
    MenuButtonMusic->SetImages(FImages.get());
    MenuButtonMusic->SetImageIndex(0);

    ScrollFrameB->HorzScrollBar().SetVisible(false);
    ScrollFrameB->VertScrollBar().SetVisible(false);
    ScrollFrameB->SetOpaque(true);
    connect(ScrollFrameB, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { ButtonBClick(); }); });
    // The sheet holds just one character's block and not the whole picture file.
    // LoadPreviewCharSet fills it from the block's origin, and the cells painted later are counted
    // from the block's corner.
    PreviewSheet.SetSize(kCharBlockWidth, kCharBlockHeight);
    PreviewBoard.SetSize(kPreviewWidth, kPreviewHeight);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // A starting value only: UpdatePreviewTimer sets the interval from the page's speed and
    // animation as soon as a page is shown.
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Timer1->start();

    // Needs ScriptList, which StoreControl has set above. The functions assigned below connect the
    // script editor to this form: how a line reads, what a change does and how the command palette
    // is opened.
    ScriptEdit = new TScriptEdit(*this, *ScriptList);
    ScriptEdit->PasteFilter = MapEventPasteFilter();
    // The lambda reaches Converter through the form, so the Context that FormShow gives it later
    // is the one in use when lines are shown.
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { SetModified(); };
    ScriptEdit->DatabaseChanged = [this] { DatabaseChanged(); };
    // The parameters are put together on each call, so the palette gets Context as it stands then
    // and not as it was during construction.
    ScriptEdit->RunPalette = [this](bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
        return RunMapPalette({this, 352, 72, Context}, edit, lines, dbChanged);
    };

    // Ctrl+Tab stays the window's: the tabs are a bare tab bar.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { Dispatch([this] { Action_CtrlTabExecute(); }); });
    // Qt may report Tab with Shift held as Key_Backtab, depending on the platform, so both forms
    // are registered for the same action.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
        auto* previous = new QShortcut(key, this);
        connect(previous, &QShortcut::activated, this, [this] { Dispatch([this] { Action_ShiftCtrlTabExecute(); }); });
    }
}

// The edit is a child widget and is destroyed after this body has run. Without the filter, a loss
// of focus during the teardown no longer calls into the form.
TFormEDEvent::~TFormEDEvent() { OverEdit1->removeEventFilter(this); }

void TFormEDEvent::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Neither these nor a second show may run FormShow again, as it would reset the tabs
    // and add the id to the title once more.
    if (FShown || event->spontaneous()) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEDEvent::FormShow() {
    // Done before RefreshPage below, which has the script lines turned into text by Converter.
    Converter.Context = Context;
    {
        // The edit and the tabs are filled by code here. The guard keeps their signals from being
        // handled as if the user had typed a name or changed the tab.
        TUpdating updating(*this);
        OverEdit1->SetText(FromCp936(Event->Name));
        FNameChanged = false;
        while (TabControl->count() > 0) TabControl->removeTab(0);
        // Tab i stands for page id i + 1, so the ids have to run from 1 without a gap. The loop
        // stops at the first id not found: pages 1, 2 and 4 would give two tabs.
        for (int id = 1; id <= kMaxEventPages && Event->Pages.Find(id); ++id) TabControl->addTab(QString::number(id));
        TabControl->setCurrentIndex(0);
    }
    char id[16];
    // The id is padded to four digits: event 12 gives " - ID:0012".
    std::snprintf(id, sizeof id, " - ID:%.4d", Context.EventId);
    setWindowTitle(windowTitle() + QString::fromLatin1(id));
    RefreshPage();
    OverEdit1->setFocus(Qt::OtherFocusReason);
}

TNoxEventPageItem* TFormEDEvent::CurrentPage() const {
    // An empty tab bar has the current index -1, which leads to id 0. Page ids start at 1, so the
    // answer is then null, and callers have to test for it.
    return static_cast<TNoxEventPageItem*>(Event->Pages.Find(TabControl->currentIndex() + 1));
}

void TFormEDEvent::RefreshPage() {
    UpdatePageButtons();
    ShowPageSettings();
    // The script editor is given a pointer into the page itself. It has to be set again whenever
    // another page is selected or the pages are inserted, pasted or deleted, and SelectTab sees to
    // that by calling RefreshPage.
    ScriptEdit->SetScript(CurrentPage() ? &CurrentPage()->Script : nullptr);
    ScriptEdit->ShowScript();
}

void TFormEDEvent::ShowPageSettings() {
    // The rows and the picture are separate steps because ShowPageRows is also used alone, where
    // the picture file need not be read again.
    ShowPageRows();
    LoadPreviewCharSet();
}

void TFormEDEvent::ShowPageRows() {
    // Without a page the rows keep what they last showed, since there is no record to read from.
    if (!CurrentPage()) return;
    FStore.ShowAll();
    UpdatePreviewTimer();
}

// This only schedules a repaint; the drawing is done by ScrollFrameBPaint when the frame is next
// painted.
void TFormEDEvent::RepaintPreview() { ScrollFrameB->viewport()->update(); }

void TFormEDEvent::LoadPreviewCharSet() {
    TNoxEventPageItem* page = CurrentPage();
    std::string file;
    TPreviewCell origin;
    if (page && !page->CharName.empty()) {
        file = MaterialFileToLoad(page->CharName, "CharSet", kPictureExtensions, false);
        origin = PreviewBlockOrigin(page->CharIndex);
    }
    // The origin picks the page's character out of the file, so a new CharIndex needs a new load
    // just as a new CharName does. A change of direction, pattern or animation needs only a
    // repaint.
    PreviewSheet.LoadFromFileAt(file, {origin.X, origin.Y}, false);
    ScrollFrameB->viewport()->update();
}

void TFormEDEvent::UpdatePreviewTimer() {
    const TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    // The interval in force is passed in along with the page's values, so the rule can take it
    // into account. Setting the interval of a running QTimer takes effect at once, without a stop
    // and start.
    Timer1->setInterval(PreviewInterval(page->MoveSpeed, page->AnimationType, Timer1->interval()));
}

// Answers null when there is no map or its renderer has no chip set. The renderer belongs to the
// map, so the pointer is only borrowed for the moment of use.
TNoxChipSetGraphic* TFormEDEvent::PreviewChipSet() const {
    TNoxMap* map = Context.Map;
    return map && map->ChipSetGraphic.ChipSet() ? &map->ChipSetGraphic : nullptr;
}

void TFormEDEvent::ScrollFrameBPaint() {
    QPainter* canvas = ScrollFrameB->Canvas();
    const TNoxEventPageItem* page = CurrentPage();
    if (!canvas || !page) return;
    TCindralBoard& board = PreviewBoard;
    const TRect all{0, 0, board.Width(), board.Height()};
    TNoxChipSetGraphic* chips = PreviewChipSet();
    // An empty character name means that the page shows a tile. The tile branch also needs a chip
    // set, so without one the sheet branch is taken for a tile page as well.
    if (!page->CharName.empty() || !chips) {
        // Palette entry 0 is the transparent colour. Filling the board with it first gives the
        // transparent parts of the picture their own background colour.
        FillSurfaceRect(board.Surface(), all, PreviewSheet.ColorTable[0]);
        PreviewSheet.Transparent = true;
        PreviewSheet.Opacity = page->Translucent ? kTranslucentOpacity : 255;
        // The cell is worked out from FrameCounter at each paint. The timer therefore only has to
        // count and ask for a repaint, and setting the counter is enough to move the animation.
        const TPreviewCell cell =
            PreviewSourceCell(page->AnimationType, page->CharPattern, page->CharDirection, FrameCounter);
        // The cell is drawn at twice its size, starting 4 pixels from the board's left edge.
        board.StretchDrawSheet(Bounds(4, 0, 2 * kCharCellWidth, 2 * kCharCellHeight), PreviewSheet,
                               Bounds(cell.X, cell.Y, kCharCellWidth, kCharCellHeight));
    } else {
        FillSurfaceRect(board.Surface(), all, chips->Sheet().ColorTable[0]);
        // The map's renderer: what is changed here is put back for the map view.
        const bool transparent = chips->Sheet().Transparent;
        chips->SetTransparent(true);
        // The 32-pixel tile drawn below is centred on the 56 x 64 board: (56 - 32) / 2 = 12 and
        // (64 - 32) / 2 = 16. A CharIndex of 5 draws tile 10005, and the bounds keep the number
        // within 10000..19999.
        chips->SetFadeLevel(page->Translucent ? kTranslucentFadeLevel : 0);
        // Tile numbers from a damaged page below 0 name no upper tile: nothing is drawn.
        if (page->CharIndex >= 0 && page->CharIndex < 10000)
            chips->DrawTile(board, 12, 16, 32, false, 10000 + page->CharIndex, 0);
        // The fade level goes back to 0 and the transparency to the value read before drawing.
        // Leaving either out would change how the map view draws its own tiles with this renderer.
        chips->SetFadeLevel(0);
        chips->SetTransparent(transparent);
    }
    canvas->drawImage(0, 0, BoardImage(board));
}

void TFormEDEvent::Timer1Timer() {
    ++FrameCounter;
    ScrollFrameB->viewport()->update();
}

void TFormEDEvent::ButtonBClick() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    TFormSelEvChar picker(this);
    PlaceDialogNearOwner(picker, *this, 24, 88);
    picker.ChipSetGraphic = Context.Map ? &Context.Map->ChipSetGraphic : nullptr;
    picker.FileName = page->CharName;
    // CharIndex has two meanings: an offset among the tiles when CharName is empty, otherwise the
    // character's place in its picture. The picker keeps the two apart, so the value must go to
    // the right member here and come back from the right one below.
    if (page->CharName.empty()) picker.TileOffset = page->CharIndex;
    else picker.CharIndex = page->CharIndex;
    picker.Direction = page->CharDirection;
    picker.Pattern = page->CharPattern;
    // The picker works on its own copies of the values, so a cancel leaves the page untouched.
    if (picker.ShowModal() != mrOk) return;
    // Read before CharName is overwritten on the next line, as the old kind of graphic cannot be
    // told afterwards.
    const bool wasCharSet = !page->CharName.empty();
    page->CharName = picker.FileName;
    const bool isCharSet = !page->CharName.empty();
    page->CharIndex = isCharSet ? picker.CharIndex : picker.TileOffset;
    page->CharDirection = uint8_t(picker.Direction);
    page->CharPattern = picker.Pattern;
    // A change between tile and character can call for another layer and animation type. The rule
    // gets both kinds and the present values, and its answer is stored before the rows are shown,
    // so the combo boxes display the new choice.
    const TGraphicLook look = SwitchGraphicLook(wasCharSet, isCharSet, {page->Layer, page->AnimationType});
    page->Layer = look.Layer;
    page->AnimationType = look.Animation;
    ShowPageRows();
    // The new graphic starts its animation from the beginning. The picture is loaded after this,
    // and the repaint it asks for uses the reset counter.
    FrameCounter = 0;
    LoadPreviewCharSet();
    SetModified();
}

void TFormEDEvent::ButtonCClick() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    // Kept outside the block because the dialog is destroyed at its end, before the page is shown
    // again.
    bool changed = false;
    {
        TFormEDMoveRoute editor(this);
        PlaceDialogNearOwner(editor, *this, 24, 40);
        editor.PageMode = true;
        editor.GraphicName = page->CharName;
        // For a tile, CharIndex is a tile offset and would name no character, so the route editor
        // gets 0.
        editor.GraphicIndex = page->CharName.empty() ? 0 : page->CharIndex;
        editor.Frequency = page->MoveFrequency;
        // The route is edited as a copy and assigned back on OK only, so a cancel drops the
        // changes to it.
        editor.Route.Assign(page->MoveRoute);
        if (editor.ShowModal() == mrOk) {
            page->MoveFrequency = editor.Frequency;
            page->MoveRoute.Assign(editor.Route);
            SetModified();
        }
        // Read whatever the dialog's result was: the database may have been changed from within it
        // even when the route itself was cancelled.
        changed = editor.DbChanged;
    }
    ShowPageRows();
    if (changed) DatabaseChanged();
}

void TFormEDEvent::UpdatePageButtons() {
    // The clipboard is looked at only when this runs. A page copied elsewhere therefore enables
    // Paste at the next refresh and not at once.
    const TPageButtons b = PageButtonState(Event->Pages.Count(), Clipboard().Has(kPageClipboardFormat));
    ButtonPageNew->setEnabled(b.New);
    ButtonPageCopy->setEnabled(b.Copy);
    ButtonPagePaste->setEnabled(b.Paste);
    ButtonPageDelete->setEnabled(b.Delete);
}

// The modified state is shown by the Apply button alone: its row starts disabled, an edit enables
// it and a complete apply disables it again. Calling this repeatedly does no harm.
void TFormEDEvent::SetModified() { ButtonApply->setEnabled(true); }

void TFormEDEvent::DatabaseChanged() {
    // OK and Apply save the database while this is set, and FormClose loads it again if it is
    // still set. The page is refreshed because names shown in its rows and script lines may have
    // changed.
    DbChanged = true;
    RefreshPage();
    SetModified();
}

void TFormEDEvent::TabControlChange() {
    TabControl->setFocus(Qt::TabFocusReason);
    // Turning to another page is not an edit, so Apply is left as it is. SelectTab is the
    // counterpart for changes to the pages themselves and does enable it.
    RefreshPage();
}

void TFormEDEvent::SelectTab(int tab) {
    {
        // QTabBar sends no change signal when the index stays the same, as when a page is inserted
        // or deleted but the selected number does not move. The signal is therefore held back and
        // the refresh below is made directly in either case.
        TUpdating updating(*this);
        TabControl->setCurrentIndex(tab);
    }
    RefreshPage();
    SetModified();
}

void TFormEDEvent::ButtonPageNewClick() {
    const int tab = TabControl->currentIndex();
    if (!InsertNewPage(*Event, tab)) return;
    // Tab texts are plain page numbers, so the new tab goes at the end even if the page was
    // inserted in the middle. With three tabs and the second selected, tab "4" is added and tab
    // "3" is selected, which now stands for the new page.
    TabControl->addTab(QString::number(TabControl->count() + 1));
    SelectTab(tab + 1);
}

void TFormEDEvent::ButtonPageCopyClick() {
    CopyPage(*Event, TabControl->currentIndex());
    // The refresh is what enables Paste, now that the clipboard holds a page.
    RefreshPage();
}

void TFormEDEvent::ButtonPagePasteClick() {
    const int tab = TabControl->currentIndex();
    // A block that is gone or damaged inserts nothing.
    if (!PastePage(*Event, tab)) return;
    TabControl->addTab(QString::number(TabControl->count() + 1));
    SelectTab(tab + 1);
}

void TFormEDEvent::ButtonPageDeleteClick() {
    // The answer is the tab to select afterwards, or a negative number when no page was deleted.
    const int tab = DeletePage(*Event, TabControl->currentIndex());
    if (tab < 0) return;
    {
        TUpdating updating(*this);
        // The last tab goes, whichever page was deleted, so the remaining texts still count from 1
        // without a gap. Removing it may move the selection, and the guard keeps that from being
        // handled before SelectTab sets the final tab.
        TabControl->removeTab(TabControl->count() - 1);
    }
    SelectTab(tab);
}

void TFormEDEvent::OverEdit1Change() {
    // The event takes the name at each change, so OK and Apply have it even while the edit keeps
    // the focus. The script lines follow only when the focus leaves, which spares rebuilding the
    // list at every key.
    Event->Name = ToCp936(OverEdit1->text());
    SetModified();
    FNameChanged = true;
}

void TFormEDEvent::OverEdit1Exit() {
    if (!FNameChanged) return;
    // Lines that name this event show its new name.
    ScriptEdit->ShowScript();
    FNameChanged = false;
}

bool TFormEDEvent::eventFilter(QObject* watched, QEvent* event) {
    // The exit step runs first and the event is then passed on, so the edit still does its own
    // work on losing the focus.
    if (watched == OverEdit1 && event->type() == QEvent::FocusOut) Dispatch([this] { OverEdit1Exit(); });
    return TFormNoxBase::eventFilter(watched, event);
}

void TFormEDEvent::ButtonOkClick() {
    // The event is handed over before the database is saved. If the save fails, DbChanged stays
    // set and FormClose loads the database from the project again.
    if (OnApply) OnApply(*this);
    if (DbChanged && GlobalDataBase()->SaveToProject()) DbChanged = false;
}

void TFormEDEvent::ButtonApplyClick() {
    if (OnApply) OnApply(*this);
    // OnApply has already run at this point, so pressing Apply again after a failed save calls it
    // a second time.
    if (DbChanged && !GlobalDataBase()->SaveToProject()) return; // Apply stays enabled
    DbChanged = false;
    ButtonApply->setEnabled(false);
}

// OK and Cancel both end here, so the closing work is done once for either, after the base class
// has taken the result.
void TFormEDEvent::done(int result) {
    TFormNoxBase::done(result);
    Dispatch([this] { FormClose(); });
}

void TFormEDEvent::FormClose() {
    // repaint draws the owner at once, where update would wait for the event loop, so its window
    // is restored before a possibly slow load of the database.
    if (QWidget* owner = parentWidget()) owner->repaint();
    // Picker changes that no save kept are dropped.
    if (DbChanged) GlobalDataBase()->LoadFromProject();
}

void TFormEDEvent::MenuButtonMusicClick() {
    TFormSelMusic picker(this);
    picker.ViewOnly = true;
    PlaceDialogNearOwner(picker, *this, 8, 176);
    // The result is not read, so nothing in the event changes.
    picker.ShowModal();
}

void TFormEDEvent::Action_CtrlTabExecute() {
    TabControl->setFocus(Qt::TabFocusReason);
    const int count = TabControl->count();
    if (count < 2) return;
    {
        TUpdating updating(*this);
        // The step wraps round: with three tabs, index 2 goes to (2 + 1) % 3 = 0.
        TabControl->setCurrentIndex((TabControl->currentIndex() + 1) % count);
    }
    // The tab was changed under the guard, so the handler is called directly to show the new page.
    TabControlChange();
}

void TFormEDEvent::Action_ShiftCtrlTabExecute() {
    TabControl->setFocus(Qt::TabFocusReason);
    const int count = TabControl->count();
    if (count < 2) return;
    {
        TUpdating updating(*this);
        // Adding count - 1 steps back without going below zero: with three tabs, index 0 goes to
        // (0 + 3 - 1) % 3 = 2.
        TabControl->setCurrentIndex((TabControl->currentIndex() + count - 1) % count);
    }
    TabControlChange();
}

void TFormEDEvent::ButtonHelpClick() { ShowHelp(201); }

void TFormEDEvent::ScriptListDblClick() { ScriptEdit->ListDblClick(); }

} // namespace zev
