/*
 * Drives the search form from stored state: the kind, scope, picker and name handlers change a
 * field and then call UpdateControls, which brings the controls into line with the fields.
 * Button1Click hands the same fields to TFindSearch, fills the result list of the current kind and
 * turns to its page. Captions and the event name are held in code page 936, while result lines
 * arrive as UTF-8, so the two need different conversions.
 */
#include "editor/FindResult.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "editor/SelFind.h"
#include "platform/qt/QtText.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zev {

TFormFindResult::TFormFindResult(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormFindResult;
    // clang-format off
    BuildForm<F>(*this, {"搜索", 457, 536}, {
        // kind                name            caption              left top   w    h  flags  handler              parent
        {TKind::TabControl,  "TabControl1",   "",                    8,   8, 441, 488},
        {TKind::GroupBox,    "FakeGroupBox1", "搜索项目",             8,   8, 425, 100, 0, nullptr,               "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButton1), "变量",                12,  20,  84,  20, 0, &F::RadioButton1Click, "FakeGroupBox1"},
        {TKind::DashBox,     Stored("DashBox1", &F::DashBox1), "",                  100,  20, 313,  20, 0, &F::DashBox1Click,     "FakeGroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButton2), "开关",                12,  46,  84,  20, 0, &F::RadioButton1Click, "FakeGroupBox1"},
        {TKind::DashBox,     Stored("DashBox2", &F::DashBox2), "",                  100,  46, 313,  20, 0, &F::DashBox2Click,     "FakeGroupBox1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::RadioButton3), "事件名称",            12,  72,  84,  20, 0, &F::RadioButton1Click, "FakeGroupBox1"},
        {TKind::Edit,        Stored("Edit1", &F::Edit1), "",                  100,  72, 313,  20, 0, &F::Edit1Change,       "FakeGroupBox1"},
        {TKind::GroupBox,    "FakeGroupBox2", "搜索范围",             8, 114, 425,  48, 0, nullptr,               "TabControl1"},
        {TKind::RadioButton, Stored("RadioButton4", &F::RadioButton4), "目前的地图",          12,  20, 110,  20, 0, &F::RadioButton4Click, "FakeGroupBox2"},
        {TKind::RadioButton, Stored("RadioButton5", &F::RadioButton5), "命令事件",           128,  20, 100,  20, 0, &F::RadioButton4Click, "FakeGroupBox2"},
        {TKind::RadioButton, Stored("RadioButton6", &F::RadioButton6), "所有地图+命令事件",  234,  20, 180,  20, 0, &F::RadioButton4Click, "FakeGroupBox2"},
        {TKind::Button,      Stored("Button1", &F::Button1), "搜索",              358, 168,  75,  25, 0, &F::Button1Click,      "TabControl1"},
        {TKind::GroupBox,    "FakeGroupBox3", "搜索结果",             8, 198, 425, 282, 0, nullptr,               "TabControl1"},
        // The result pages: a page control with one list per kind.
        {TKind::PageControl, Stored("PageControl1", &F::PageControl1), "", 8,  18, 409, 256, 0, &F::PageControl1Change, "FakeGroupBox3"},
        {TKind::TabSheet,    "TabSheet1",     "变量",                0,   0,   0,   0, 0, nullptr,               "PageControl1"},
        {TKind::ListBox,     Stored("ListBox1", &F::ListBox1), "",        0,   0,   0,   0, cfAlignClient, nullptr, "TabSheet1"},
        {TKind::TabSheet,    "TabSheet2",     "开关",                0,   0,   0,   0, 0, nullptr,               "PageControl1"},
        {TKind::ListBox,     Stored("ListBox2", &F::ListBox2), "",        0,   0,   0,   0, cfAlignClient, nullptr, "TabSheet2"},
        {TKind::TabSheet,    "TabSheet3",     "事件名称",            0,   0,   0,   0, 0, nullptr,               "PageControl1"},
        {TKind::ListBox,     Stored("ListBox3", &F::ListBox3), "",        0,   0,   0,   0, cfAlignClient, nullptr, "TabSheet3"},
        {TKind::Button,      "Button2",       "关闭",              374, 503,  75,  25, 0, &F::Button2Click},
    });
    // clang-format on

    for (QListWidget* list : {ListBox1, ListBox2, ListBox3}) {
        // The result lists take no typed text, so input-method composition is turned off for them.
        list->setAttribute(Qt::WA_InputMethodEnabled, false);
        list->setUniformItemSizes(true);
        list->parentWidget()->setContentsMargins(2, 2, 2, 2);
    }
    UpdateControls();
}

// Several handlers call this method, and it sets the very controls they belong to; the updating
// guard therefore spans the whole body.
void TFormFindResult::UpdateControls() {
    TUpdating updating(*this);
    QRadioButton* kinds[] = {RadioButton1, RadioButton2, RadioButton3};
    QRadioButton* scopes[] = {RadioButton4, RadioButton5, RadioButton6};
    // The clamp here, like those for Scope and Page below, only keeps the index in range; the
    // stored field is not corrected.
    kinds[std::clamp(Kind, 0, 2)]->setChecked(true);
    DashBox1->setEnabled(Kind == 0);
    DashBox2->setEnabled(Kind == 1);
    Edit1->setEnabled(Kind == 2);
    // This and the search button's enabling are the defaults for variables and switches. The
    // event-name branch below overrides them, so it has to come later.
    RadioButton5->setEnabled(true);
    scopes[std::clamp(Scope, 0, 2)]->setChecked(true);
    Button1->setEnabled(true);
    // Only the active kind's box is refreshed; the other keeps its last text until its kind is
    // chosen.
    if (Kind == 0) DashBox1->SetText(FromCp936(VariableCaption(VariableId)));
    if (Kind == 1) DashBox2->SetText(FromCp936(SwitchCaption(SwitchId)));
    if (Kind == 2) {
        // Typing reaches this line through Edit1Change, and writing the same text again could move
        // the cursor. The texts differ when the conversion to code page 936 altered what was
        // typed, and then the box takes the stored form.
        if (Edit1->text() != FromCp936(EventName)) Edit1->SetText(FromCp936(EventName));
        RadioButton5->setEnabled(false); // common events have no names
        Button1->setEnabled(!EventName.empty());
    }
    PageControl1->setCurrentIndex(std::clamp(Page, 0, 2));
}

void TFormFindResult::RadioButton1Click() {
    // The three kind buttons share this handler, so it reads their states instead of the sender.
    // The values 0 to 2 also serve as result page indexes in Button1Click.
    Kind = RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0;
    UpdateControls();
}

void TFormFindResult::RadioButton4Click() {
    // The current map is the fallback when neither of the other two scope buttons is checked.
    Scope = RadioButton5->isChecked() ? fsCommonEvents : RadioButton6->isChecked() ? fsAllMaps : fsCurrentMap;
    UpdateControls();
}

// The picker's owner is this window's parent, yet its position is measured from this window's
// frame: a frame at (100, 50) puts the picker at (116, 66).
void TFormFindResult::PlacePicker(QWidget& picker) const { picker.move(frameGeometry().topLeft() + QPoint(16, 16)); }

void TFormFindResult::DashBox1Click() {
    TFormSelFindVariable picker(parentWidget());
    PlacePicker(picker);
    // Cancelling leaves the id as it was. An accepted id shows in the box only through the
    // UpdateControls call that follows.
    if (picker.ShowModal() == mrOk) VariableId = picker.SelectedId;
    UpdateControls();
}

void TFormFindResult::DashBox2Click() {
    TFormSelFindSwitch picker(parentWidget());
    PlacePicker(picker);
    if (picker.ShowModal() == mrOk) SwitchId = picker.SelectedId;
    UpdateControls();
}

void TFormFindResult::Edit1Change() {
    // The name is kept in code page 936 because SearchEventName compares it with the maps' event
    // names in that encoding.
    EventName = ToCp936(Edit1->text());
    // Needed on each change because the search button is enabled only while the name is not empty.
    UpdateControls();
}

void TFormFindResult::PageControl1Change() {
    PageControl1->setFocus();
    // Page has to follow the tab the user picks: UpdateControls sets the tab from Page, so a later
    // click on a radio button would otherwise turn back to the old page.
    Page = PageControl1->currentIndex();
}

// Replaces the whole list, so finds of an earlier search of the same kind are dropped while the
// other two lists keep theirs.
void TFormFindResult::Show(QListWidget& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) {
        // Constructing the item with the list as parent both appends it and gives the list
        // ownership; clear() deletes it on the next search.
        auto* item = new QListWidgetItem(Utf8(line), &list);
        item->setSizeHint(QSize(list.fontMetrics().horizontalAdvance(item->text()) + 4, 12)); // item height 12
    }
}

void TFormFindResult::Button1Click() {
    // Must run before the search, which reads maps from their files and takes the temporary copy
    // for a map marked as modified. Without it, edits still only in memory would be missed.
    if (FlushCurrentMap) FlushCurrentMap();
    // Stands in when no map tree is set, so that common events can still be searched.
    TNoxMapTree empty;
    const TNoxMapTree& tree = MapTree ? *MapTree : empty;
    const TNoxCommonEvent& common = DBCommonEvent();
    switch (Kind) {
    case 0: Show(*ListBox1, Search.SearchVariable(tree, tree.CurrentMap, common, Scope, VariableId)); break;
    case 1: Show(*ListBox2, Search.SearchSwitch(tree, tree.CurrentMap, common, Scope, SwitchId)); break;
    default: Show(*ListBox3, Search.SearchEventName(tree, tree.CurrentMap, common, Scope, EventName)); break;
    }
    // Turns to the list just filled, whichever page the user had open; the order of the pages
    // matches the values of Kind.
    Page = Kind;
    UpdateControls();
}

void TFormFindResult::Button2Click() { hide(); }

void OpenFindSearch(TFormFindResult& window, QWidget& mainWindow) {
    window.move(mainWindow.frameGeometry().topLeft() + QPoint(20, 20));
    window.show();
    // Refreshes the shown variable or switch caption, since its name may have changed while the
    // window was hidden.
    window.UpdateControls();
    window.activateWindow();
    window.setFocus();
}

} // namespace zev
