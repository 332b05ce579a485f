#include "database/system/EDCommonEvent.h"

#include "database/SwitchBox.h"

#include "controls/SmartListBox.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/core/ScriptClipboard.h"

#include "controls/DashBox.h"
#include "controls/FormBuilder.h"
#include "controls/ScriptList.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_CommonEvent.h"

#include <QCheckBox>

namespace zev {

namespace {

using R = TNoxCommonEventItem;

// The start kind called by an event: no condition switch.
constexpr int32_t kTriggerCalled = 5;
// The start kinds in the order of the combo's entries.
constexpr int32_t kTriggers[] = {kTriggerCalled, 3, 4};

// The condition switch takes part unless the event is called; its box only while the
// switch is used, empty while disabled.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",  "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax", "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1", "名称",               {196,   4, 176,  48}},
    {TKind::Edit,         "OverEdit1", "",                   {  8,  20, 160,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2", "事件开始条件",       {378,   4, 174,  48}},
    {TKind::ComboBox,     "ComboBox1", "被呼叫时\n自动开始\n定期并列处理", {  8,  20, 158,  20}, "GroupBox2", {.Bind = bind::WordCombo, .Value = Member<&R::Trigger>(), .Entries = kTriggers}},
    {TKind::GroupBox,     "GroupBox3", "出现条件开关",       {196,  56, 596,  48}, nullptr,     {.Enabled = WhenNot(Member<&R::Trigger>(), kTriggerCalled)}},
    {TKind::CheckBox,     "CheckBox1", "",                   {  8,  21,  20,  18}, "GroupBox3", {.Bind = bind::Check, .Value = Member<&R::SwitchUsed>(), .Enabled = WhenNot(Member<&R::Trigger>(), kTriggerCalled), .Flags = efPlainEnable}},
    {TKind::DashBox,      "DashBox1",  "",                   { 30,  20, 300,  20}, "GroupBox3", {.Bind = bind::RecordSwitchBox, .Value = Member<&R::SwitchId>(), .Enabled = WhenNot(Member<&R::Trigger>(), kTriggerCalled).AndNot(Member<&R::SwitchUsed>(), 0), .Place = {.Near = true, .Left = 412, .Top = 48}}},
    {TKind::GroupBox,     "GroupBox4", "事件执行内容",       {196, 108, 596, 348}},
    {TKind::ScriptList,   "ListBox1",  "",                   {  8,  18, 580, 322}, "GroupBox4", {.Handler = &Call<&TFormEDCommonEvent::ListBox1DblClick>}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBCommonEvent(); },
                           .Format = 584,
                           .Memory = &DataBaseMemory().CommonEvent,
                           .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"命令事件", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

TFormEDCommonEvent::TFormEDCommonEvent(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "GroupBox3"), GroupBox3);
    StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    StoreControl(RowNamed(kRows, "ListBox1"), ListBox1);

    // The script is edited as a map event's, with this page's settings: the palette
    // owned by the database window at (288, 72), no event context, every change and
    // every database change reported as DataChanged.
    ScriptEdit = new TScriptEdit(*this, *ListBox1);
    ScriptEdit->PasteFilter = MapEventPasteFilter();
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { DataChanged(); };
    // A command's picker may rename switches: the condition switch's box shows its
    // name again.
    ScriptEdit->DatabaseChanged = [this] {
        ShowFields();
        DataChanged();
    };
    ScriptEdit->RunPalette = [this](bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
        return RunMapPalette({window(), 288, 72, {.EventId = 0, .Event = nullptr, .MapTree = MapTree, .Map = Map}},
                             edit, lines, dbChanged);
    };
    Start();
}

void TFormEDCommonEvent::FormShow() {
    Converter.Context.MapTree = MapTree;
    Converter.Context.Map = Map;
    ScriptEdit->ShowScript();
}

void TFormEDCommonEvent::UpdateView() {
    auto* record = static_cast<TNoxCommonEventItem*>(Current());
    if (!record) {
        ScriptEdit->SetScript(nullptr);
        return;
    }
    const TUpdating updating(*this);
    ScriptEdit->SetScript(&record->Script);
    ScriptEdit->ShowScript();
}

void TFormEDCommonEvent::ListBox1DblClick() { ScriptEdit->ListDblClick(); }

// The switch box's binding runs the picker; the click is the box's own.
void TFormEDCommonEvent::DashBox1Click() { DashBox1->ButtonClick(); }

} // namespace zev
