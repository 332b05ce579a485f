/*
 * Lets the user browse a table in pages of 20 and edit a private copy of its names. That copy,
 * Names, is the shared state: the page list picks a slice of it, the entry list shows the slice,
 * and DataListClick turns the two current rows into SelectedId, which the edit handlers use as
 * their index. Edits change Names and enable ButtonApply where it exists; the handlers here write
 * the table only through ApplyNames. After the number of names changes, RebuildGroups has to run
 * before DataListClick.
 */
#include "controls/TablePicker.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/DataMaxChg.h"
#include "controls/DeluxeLabel.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/SharedImages.h"
#include "controls/SmartListBox.h"
#include "platform/BusyCursor.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace zev {

namespace {

// Ids start at 1, pages and rows at 0: page 2, row 4 is id 2 * 20 + 4 + 1 = 45.
constexpr int kPageSize = 20;

// Adds a line of the lists' item height, 12 pixels.
void AddLine(QListWidget& list, const QString& text) {
    auto* item = new QListWidgetItem(text, &list);
    item->setSizeHint(QSize(list.fontMetrics().horizontalAdvance(text) + 4, 12));
}

// Queues the key rather than handling it at once. The event queue takes ownership of the event, so
// it must be created with new.
void PostKey(QWidget* target, int key) {
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

bool ClipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QIcon SharedIcon(int index) {
    const TImageListEx* list = SharedImageList();
    if (!list || index >= list->Count()) return {};
    return QIcon(QPixmap::fromImage(list->Image(index)));
}

} // namespace

// The order matters: building the rows fills the member pointers such as OverEdit1 and DataList,
// which the lines after it and BuildMenu dereference.
TTablePickerBase::TTablePickerBase(QWidget* owner, TCatalog& table, const TTablePickerOptions& options)
    : TFormNoxBase(owner), FTable(table), FOptions(options) {
    using F = TTablePickerBase;
    const auto row = [this](TKind kind, const TRowName<F>& name, const char* caption, QRect at, unsigned flags,
                            void (F::*handler)(), const char* parent) {
        std::function<void()> call;
        if (handler) call = [this, handler] { (this->*handler)(); };
        return TRowSpec{kind, name.Name, caption, at, flags, std::move(call), parent, name.StoreFor(*this)};
    };
    const bool edit = options.Editable;
    const int okLeft = edit ? 99 : 180; // without Apply, OK and Cancel sit at the right
    // clang-format off
    std::vector<TRowSpec> rows = {
        //  kind                name            caption               geometry                       flags    handler               parent
        row(TKind::TabControl,   "TabControl1",  "",                   QRect(8, 8, 329, 314),         0,       nullptr,              nullptr),
        row(TKind::DeluxeLabel,  "DeluxeLabel1", options.TableCaption, QRect(8, 6, 313, 16),          0,       nullptr,              "TabControl1"),
        row(TKind::ListBox,      Stored("GroupList", &F::GroupList), "",                   QRect(8, 26, 150, 244),        0,       &F::GroupListChange,  "TabControl1"),
        row(TKind::SmartListBox, Stored("DataList", &F::DataList), "",                   QRect(166, 26, 155, 244),      0,       &F::DataListClick,    "TabControl1"),
        row(TKind::GroupBox,     "GroupBox1",    "名称",               QRect(166, 268, 155, 42),      0,       nullptr,              "TabControl1"),
        row(TKind::Label,        Stored("Label1", &F::Label1), "0000:",              QRect(8, 19, 38, 14),          0,       nullptr,              "GroupBox1"),
        row(TKind::Edit,         Stored("OverEdit1", &F::OverEdit1), "",                   QRect(46, 15, 101, 20),        0,       &F::OverEdit1Change,  "GroupBox1"),
    };
    if (edit)
        rows.push_back(
        row(TKind::Button,       "ButtonMax",    "变更最大值",         QRect(8, 278, 150, 25),        0,       &F::ButtonMaxClick,   "TabControl1"));
    rows.push_back(
        row(TKind::Button,       Stored("ButtonOk", &F::ButtonOk), "确定(&O)",           QRect(okLeft, 328, 75, 25),    cfDefault | cfModalOk,   &F::ButtonOkClick, nullptr));
    rows.push_back(
        row(TKind::Button,       "ButtonCancel", "取消",               QRect(okLeft + 81, 328, 75, 25), cfCancel | cfModalCancel, nullptr,       nullptr));
    // Starts disabled because its enabled state is the record of unwritten edits that
    // ButtonOkClick reads. In a picker without editing the pointer stays null, so shared handlers
    // test it first.
    if (edit)
        rows.push_back(
        row(TKind::Button,       Stored("ButtonApply", &F::ButtonApply), "应用(&A)",           QRect(261, 328, 75, 25),       cfDisabled, &F::ButtonApplyClick, nullptr));
    // clang-format on
    BuildFormRows(*this, {options.Caption, 345, 361}, rows);

    OverEdit1->SetMaxLength(20);
    // The cast gives both elements one type, without which the braced list would not compile.
    for (QListWidget* list : {GroupList, static_cast<QListWidget*>(DataList)}) {
        list->setUniformItemSizes(true);
        list->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    connect(DataList, &QListWidget::itemDoubleClicked, this, [this] { Dispatch([this] { DataListDblClick(); }); });
    BuildMenu();
    BuildActions();

    Names.reserve(size_t(table.Count()));
    for (const auto& item : table) Names.push_back(item->Name);
}

void TTablePickerBase::BuildMenu() {
    DataListPopupMenu = new QMenu(this);
    DataListPopupMenu->setObjectName("DataListPopupMenu");
    const auto add = [this](const char* name, const char* text, QKeySequence key, int image,
                            void (TTablePickerBase::*m)()) {
        QAction* action = DataListPopupMenu->addAction(SharedIcon(image), Utf8(text));
        action->setObjectName(name);
        action->setShortcut(key);
        // With a window-wide context, Ctrl+C, Ctrl+V and Delete would act on the entry even while
        // the user edits text in the name box.
        action->setShortcutContext(Qt::WidgetShortcut);
        DataList->addAction(action); // the keys work while the entry list has the focus
        connect(action, &QAction::triggered, this, [this, m] { Dispatch([this, m] { (this->*m)(); }); });
        return action;
    };
    Menu_DataCopy =
        add("Menu_DataCopy", "复制(&C)", QKeySequence(Qt::CTRL | Qt::Key_C), 35, &TTablePickerBase::Menu_DataCopyClick);
    Menu_DataPaste = add("Menu_DataPaste", "粘贴(&P)", QKeySequence(Qt::CTRL | Qt::Key_V), 36,
                         &TTablePickerBase::Menu_DataPasteClick);
    Menu_DataClear =
        add("Menu_DataClear", "删除(&L)", QKeySequence(Qt::Key_Delete), 37, &TTablePickerBase::Menu_DataClearClick);
    connect(DataListPopupMenu, &QMenu::aboutToShow, this, [this] { Dispatch([this] { DataListPopupMenuPopup(); }); });
    DataList->SetPopupMenu(DataListPopupMenu);
}

// The plain and Ctrl forms of a key share one handler. The window context lets them step through
// the entries while the name box has the focus.
void TTablePickerBase::BuildActions() {
    const auto add = [this](const char* name, QKeySequence key, void (TTablePickerBase::*m)()) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setObjectName(name);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, m] { Dispatch([this, m] { (this->*m)(); }); });
    };
    add("Action_F4", QKeySequence(Qt::Key_F4), &TTablePickerBase::Action_F4Execute);
    add("Action_CtrlF4", QKeySequence(Qt::CTRL | Qt::Key_F4), &TTablePickerBase::Action_F4Execute);
    add("Action_F5", QKeySequence(Qt::Key_F5), &TTablePickerBase::Action_F5Execute);
    add("Action_CtrlF5", QKeySequence(Qt::CTRL | Qt::Key_F5), &TTablePickerBase::Action_F5Execute);
}

// With 45 names, page 2 starts at 41 and ends at min(60, 45), giving "[ 0041 - 0045 ]".
QString TTablePickerBase::PageText(int page, int count) {
    const int first = page * kPageSize + 1;
    const int last = std::min(first + kPageSize - 1, count);
    return QString::asprintf("[ %.4d - %.4d ]", first, last);
}

QString TTablePickerBase::EntryText(int id) const {
    return QString::asprintf("%.4d:", id) + FromCp936(Names[size_t(id - 1)]);
}

// False for the initial 0 and for an id beyond a shortened Names; check it before using SelectedId
// - 1 as an index.
bool TTablePickerBase::HasSelection() const { return SelectedId >= 1 && SelectedId <= int(Names.size()); }

// Brings the table to the working count first, then copies the names. With 10 entries, 13 names
// add ids 11 to 13, while 8 names delete ids 10 and 9, from the end so that the remaining ids stay
// put.
void TTablePickerBase::ApplyNames() {
    const int count = int(Names.size());
    for (int id = FTable.Count() + 1; id <= count; ++id) FTable.GetOrAdd(id);
    for (int id = FTable.Count(); id > count; --id) FTable.Delete(id);
    for (int i = 0; i < count && i < FTable.Count(); ++i) FTable.Items(i)->Name = Names[size_t(i)];
    DbChanged = true;
}

void TTablePickerBase::RebuildGroups() {
    TUpdating updating(*this);
    const int count = int(Names.size());
    // Rounds up: 0 names give 0 pages, 20 give 1 and 21 give 2.
    const int pages = count == 0 ? 0 : (count - 1) / kPageSize + 1;
    const int previous = GroupList->currentRow();
    GroupList->setUpdatesEnabled(false);
    while (GroupList->count() > pages) delete GroupList->takeItem(GroupList->count() - 1);
    while (GroupList->count() < pages) AddLine(*GroupList, PageText(GroupList->count(), count));
    // Any kept label may be stale (the last page of an old count ends short): every
    // label that differs from its page's range is rewritten.
    for (int page = 0; page < pages; ++page) {
        const QString text = PageText(page, count);
        if (GroupList->item(page)->text() != text) GroupList->item(page)->setText(text);
    }
    GroupList->setUpdatesEnabled(true);
    // Stays on the same page if it still exists, else goes to the last: from page 4 with 45 names
    // left, min(4, 2) = 2.
    if (pages > 0) GroupList->setCurrentRow(previous < 0 ? 0 : std::min(previous, pages - 1));
    RebuildPage();
}

// Keeps the row number when the page changes, limited to the new page: row 15 becomes row 4 on a
// page of 5 entries. SelectedId and the name box do not follow until DataListClick runs.
void TTablePickerBase::RebuildPage() {
    TUpdating updating(*this);
    // Read before clear(), which leaves the list without a current row.
    const int previous = DataList->currentRow();
    const int page = GroupList->currentRow();
    DataList->setUpdatesEnabled(false);
    DataList->clear();
    const int count = int(Names.size());
    if (page >= 0)
        for (int id = page * kPageSize + 1; id <= std::min(page * kPageSize + kPageSize, count); ++id)
            AddLine(*DataList, EntryText(id));
    DataList->setUpdatesEnabled(true);
    if (DataList->count() > 0) DataList->setCurrentRow(previous < 0 ? 0 : std::min(previous, DataList->count() - 1));
}

// Without a current row SelectedId keeps its old value, so the handlers that use it check
// HasSelection themselves.
void TTablePickerBase::DataListClick() {
    // An empty table has no entry: nothing is selected and no name is read.
    if (Names.empty() || GroupList->currentRow() < 0 || DataList->currentRow() < 0) return;
    TUpdating updating(*this);
    SelectedId = GroupList->currentRow() * kPageSize + DataList->currentRow() + 1;
    Label1->setText(QString::asprintf("%.4d:", SelectedId));
    OverEdit1->SetText(FromCp936(Names[size_t(SelectedId - 1)]));
}

void TTablePickerBase::RefreshEntry() {
    if (!HasSelection()) return;
    // Writes the text of SelectedId into whichever row is current, so the two must agree;
    // DataListClick brings them together.
    if (QListWidgetItem* item = DataList->currentItem()) item->setText(EntryText(SelectedId));
}

void TTablePickerBase::GroupListChange() {
    RebuildPage();
    DataListClick();
}

// The page has to be chosen and filled before the row inside it: id 45 selects page 2, then row 4.
// An id out of range leaves the rows that RebuildGroups chose, and DataListClick then takes the
// selection from them.
void TTablePickerBase::FormShow() {
    RebuildGroups();
    if (SelectedId >= 1 && SelectedId <= int(Names.size())) {
        {
            TUpdating updating(*this);
            GroupList->setCurrentRow((SelectedId - 1) / kPageSize);
        }
        RebuildPage();
        TUpdating updating(*this);
        DataList->setCurrentRow((SelectedId - 1) % kPageSize);
    }
    DataListClick();
}

void TTablePickerBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A later show event must not throw away the page and entry the user has reached.
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TTablePickerBase::OverEdit1Change() {
    // Typing renames only in the editing pickers.
    if (!FOptions.Editable || !HasSelection()) return;
    Names[size_t(SelectedId - 1)] = ToCp936(OverEdit1->text());
    RefreshEntry();
    // Needs no null test, since the constructor creates this button whenever Editable is set.
    ButtonApply->setEnabled(true);
}

void TTablePickerBase::ButtonMaxClick() {
    TBusyCursor busy;
    TFormDataMaxChange dialog(this);
    dialog.Count = std::clamp(int(Names.size()), 1, int(kMaxTableCount));
    dialog.UpdateControls();
    PlaceDialogNearOwner(dialog, *this, 14, 218);
    if (dialog.ShowModal() != mrOk) return;
    // Going from 45 to 30 drops names 31 to 45 from the working copy at once; growing appends
    // empty names. The table keeps its size until ApplyNames.
    Names.resize(size_t(dialog.Count));
    // Rows must match the new size before DataListClick computes SelectedId from them and reads
    // that name.
    RebuildGroups();
    DataListClick();
    ButtonApply->setEnabled(true);
}

// An enabled Apply button means edits are still unwritten. After Apply, or in a picker without
// that button, OK writes nothing.
void TTablePickerBase::ButtonOkClick() {
    if (ButtonApply && ButtonApply->isEnabled()) ApplyNames();
}

void TTablePickerBase::ButtonApplyClick() {
    ApplyNames();
    ButtonApply->setEnabled(false);
}

// Clicking the button gives a double click the same path as OK, including any override of
// ButtonOkClick.
void TTablePickerBase::DataListDblClick() {
    if (DataList->currentRow() >= 0) ButtonOk->click();
}

void TTablePickerBase::DataListPopupMenuPopup() {
    if (!FOptions.MenuSelectsEntry) return;
    DataListClick();
    Menu_DataPaste->setEnabled(ClipboardHoldsText());
}

void TTablePickerBase::Menu_DataCopyClick() {
    if (!HasSelection()) return;
    QApplication::clipboard()->setText(FromCp936(Names[size_t(SelectedId - 1)]));
}

// In a picker without editing this changes the working copy alone, because OK has nothing to apply
// there.
void TTablePickerBase::Menu_DataPasteClick() {
    if (!HasSelection() || !ClipboardHoldsText()) return;
    // Stored before the refresh calls below, as both read the name back from Names.
    Names[size_t(SelectedId - 1)] = ToCp936(QApplication::clipboard()->text()); // taken whole
    if (FOptions.RefreshAfterEdit) RefreshEntry();
    DataListClick(); // refills the name box
    DataList->setFocus();
    if (ButtonApply) ButtonApply->setEnabled(true);
}

// Empties the name but keeps the entry, so later ids do not shift.
void TTablePickerBase::Menu_DataClearClick() {
    if (!HasSelection()) return;
    {
        TUpdating updating(*this);
        Names[size_t(SelectedId - 1)].clear();
        OverEdit1->SetText(QString());
    }
    if (FOptions.RefreshAfterEdit) RefreshEntry();
    DataList->setFocus();
    if (ButtonApply) ButtonApply->setEnabled(true);
}

// Steps to the previous entry, crossing pages: from id 41, Up moves the page list to page 1 and
// End goes to its last row, id 40. The posting order matters, since End must act on the page
// already changed.
void TTablePickerBase::Action_F4Execute() {
    if (DataList->currentRow() == 0 && GroupList->currentRow() > 0) {
        PostKey(GroupList, Qt::Key_Up);
        PostKey(DataList, Qt::Key_End);
    } else {
        PostKey(DataList, Qt::Key_Up);
    }
}

// The mirror of F4: with 45 names, Down and Home lead from id 40 to page 2 and id 41. With both
// lists empty the first test holds (-1 == -1) but the second fails, so a plain Down is posted.
void TTablePickerBase::Action_F5Execute() {
    if (DataList->currentRow() == DataList->count() - 1 && GroupList->currentRow() < GroupList->count() - 1) {
        PostKey(GroupList, Qt::Key_Down);
        PostKey(DataList, Qt::Key_Home);
    } else {
        PostKey(DataList, Qt::Key_Down);
    }
}

} // namespace zev
