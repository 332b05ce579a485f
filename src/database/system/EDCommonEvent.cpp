#include "database/system/EDCommonEvent.h"

#include "database/SwitchBox.h"

#include "controls/SmartListBox.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/core/ScriptClipboard.h"

#include "controls/DashBox.h"
#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"
#include "controls/ScriptList.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_CommonEvent.h"

#include <QCheckBox>

namespace zev {

namespace {

using R = TNoxCommonEventItem;

const TEntryListDecl kList{[]() -> TCatalog& { return DBCommonEvent(); },
                           584,
                           &DataBaseMemory().CommonEvent,
                           {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

std::vector<TFieldBinding> Bindings() {
    return {pagebind::Name("OverEdit1", 20), pagebind::Combo<&R::Trigger>("ComboBox1", {5, 3, 4}),
            pagebind::Check<&R::SwitchUsed>("CheckBox1"),
            pagebind::SwitchBox<&R::SwitchId>("DashBox1", {.Near = true, .Left = 412, .Top = 48})};
}

constexpr int kTriggerCalled = 5;

} // namespace

TFormEDCommonEvent::TFormEDCommonEvent(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDCommonEvent;
    // clang-format off
    BuildForm<F>(*this, {"命令事件", kPageWidth, kPageHeight}, {
        // kind               name         caption          left top  w    h   flags handler
        {TKind::SmartListBox, Stored("DataList", &F::DataList), "",                8,   8, 180, 420},
        {TKind::Button,       "ButtonMax", "",                8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1", "名称",          196,   4, 176,  48},
        {TKind::Edit,         "OverEdit1", "",                8,  20, 160,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2", "事件开始条件",  378,   4, 174,  48},
        {TKind::ComboBox,     "ComboBox1", "被呼叫时\n自动开始\n定期并列处理",
                                                              8,  20, 158,  20, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     Stored("GroupBox3", &F::GroupBox3), "出现条件开关",  196,  56, 596,  48},
        {TKind::CheckBox,     Stored("CheckBox1", &F::CheckBox1), "",                8,  21,  20,  18, 0, nullptr, "GroupBox3"},
        {TKind::DashBox,      Stored("DashBox1", &F::DashBox1), "",               30,  20, 300,  20, 0, nullptr, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4", "事件执行内容",  196, 108, 596, 348},
        {TKind::ScriptList,   Stored("ListBox1", &F::ListBox1), "",                8,  18, 580, 322, 0, &F::ListBox1DblClick, "GroupBox4"},
    });
    // clang-format on

    // The script is edited as a map event's, with this page's settings: the palette
    // owned by the database window at (288, 72), no event context, every change and
    // every database change reported as DataChanged.
    ScriptEdit = new TScriptEdit(*this, *ListBox1);
    ScriptEdit->PasteFilter = MapEventPasteFilter();
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { DataChanged(); };
    ScriptEdit->DatabaseChanged = [this] { DataChanged(); };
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
    const bool conditional = record->Trigger != kTriggerCalled;
    EnableControls(conditional, {GroupBox3, CheckBox1});
    EnableControls(conditional && record->SwitchUsed != 0, {DashBox1});
    if (DashBox1->isEnabled()) ShowFields(); // the box emptied while disabled shows its switch again
    ScriptEdit->SetScript(&record->Script);
    ScriptEdit->ShowScript();
}

void TFormEDCommonEvent::ListBox1DblClick() { ScriptEdit->ListDblClick(); }

// The switch box's binding runs the picker; the click is the box's own.
void TFormEDCommonEvent::DashBox1Click() { DashBox1->ButtonClick(); }

} // namespace zev
