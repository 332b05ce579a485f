/*
 * Edits a move route: a command button adds a step at the cursor, a picker first asking for its
 * switch, graphic or sound where the code needs one. Route holds the commands and ListBox1 shows
 * them with one extra end row, so the row number is also the command index. Changes to the route
 * end in UpdateControls, which derives the button states and choices from the fields. In PageMode
 * the target is fixed; otherwise Targets runs parallel to the combo, and the last choices are
 * shared between dialogs through LastMoveRoute.
 */
#include "events/commands/EDMoveRoute.h"

#include "events/core/EventRows.h"
#include "events/core/MoveRouteRules.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSwitch.h"

#include "controls/ButtonList.h"
#include "controls/FormBuilder.h"
#include "controls/ListMenu.h"
#include "controls/Placement.h"
#include "editor/SelSound.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

namespace zev {

namespace {

// clang-format off
constexpr TMoveRouteButton kButtons[] = {
    {"向上移动", 0},        {"向右移动", 1},     {"向下移动", 2},       {"向左移动", 3},
    {"向右上移动", 4},      {"向右下移动", 5},   {"向左下移动", 6},     {"向左上移动", 7},
    {"随机移动", 8},        {"靠近主角", 9},     {"远离主角", 10},      {"一步前进", 11},
    {"移动速度提升", 28},   {"移动速度降低", 29}, {"脸向上", 12},        {"脸向右", 13},
    {"脸向下", 14},         {"脸向左", 15},      {"向右90度回转", 16},  {"向左90度回转", 17},
    {"180度回转", 18},      {"从右向左90度回转", 19}, {"随机回转", 20}, {"面向主角", 21},
    {"背向主角", 22},       {"暂时停止", 23},    {"移动频率提升", 30},  {"移动频率降低", 31},
    {"开始跳跃", 24},       {"结束跳跃", 25},    {"固定面向", 26},      {"解除固定面向", 27},
    {"穿透开始", 36},       {"穿透结束", 37},    {"停止动画", 38},      {"继续动画", 39},
    {"透明度提升", 40},     {"透明度降低", 41},  {"开关ON", 32},        {"开关OFF", 33},
    {"更变图片", 34},       {"演奏音效", 35},
};
// clang-format on
static_assert(std::size(kButtons) == 42);

// The fixed targets in the order of the combo.
constexpr const char* kFixedTargets = "主角\n小型船\n大型船\n飞型船\n这个事件";
// Has to equal the number of lines in kFixedTargets, because FormShow removes the combo rows from
// this index on.
constexpr int kFixedTargetCount = 5;

constexpr int kButtonWidth = 129, kButtonHeight = 24, kButtonRows = 14;

// Joins the labels with line breaks between them and none at the end, in table order. A button's
// index in the list is thereby its index in kButtons.
QByteArray ButtonCaptions() {
    QByteArray captions;
    for (const TMoveRouteButton& b : kButtons) {
        if (!captions.isEmpty()) captions += '\n';
        captions += b.Label;
    }
    return captions;
}

} // namespace

std::span<const TMoveRouteButton> MoveRouteButtons() { return kButtons; }

TLastMoveRoute& LastMoveRoute() {
    // One object for the whole program, made on the first call, so a new dialog starts from what
    // an earlier one left.
    static TLastMoveRoute last;
    return last;
}

TFormEDMoveRoute::TFormEDMoveRoute(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDMoveRoute;
    // Static, so the bytes behind the pointer in the row table outlive the building of the form.
    static const QByteArray kCaptions = ButtonCaptions();
    // Three columns of 14 rows hold the 42 buttons: 3 * 129 + 4 = 391 wide and 14 * 24 + 4 = 340
    // high.
    const int listWidth = 3 * kButtonWidth + 4, listHeight = kButtonRows * kButtonHeight + 4;
    BuildForm<F>(
        *this, {"设定移动路径", 620, 470},
        {
            // kind              name            caption  left top  w    h  flags  handler  parent
            {TKind::GroupBox, "GroupBox1", "移动路径", 8, 4, 204, 412},
            {TKind::ListBox, Stored("ListBox1", &F::ListBox1), "", 8, 18, 188, 356, 0, &F::ListBox1Click, "GroupBox1"},
            {TKind::ButtonList, Stored("ButtonList2", &F::ButtonList2), "删除\n全部删除", 8, 380, 188, 26, 0,
             &F::ButtonList2ButtonClick, "GroupBox1"},
            {TKind::ButtonList, Stored("ButtonList1", &F::ButtonList1), kCaptions.constData(), 220, 10, listWidth,
             listHeight, 0, &F::ButtonList1ButtonClick},
            {TKind::GroupBox, "GroupBox2", "操作目标", 220, 352, 150, 48},
            {TKind::ComboBox, Stored("ComboBox1", &F::ComboBox1), kFixedTargets, 8, 18, 134, 20, 0, &F::ComboBox1Change,
             "GroupBox2"},
            {TKind::GroupBox, "GroupBox3", "移动频率", 374, 352, 237, 48},
            {TKind::RadioButton, Stored("RadioButton1", &F::RadioButtons, 0), "1", 8, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton2", &F::RadioButtons, 1), "2", 36, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton3", &F::RadioButtons, 2), "3", 64, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton4", &F::RadioButtons, 3), "4", 92, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton5", &F::RadioButtons, 4), "5", 120, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton6", &F::RadioButtons, 5), "6", 148, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton7", &F::RadioButtons, 6), "7", 176, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::RadioButton, Stored("RadioButton8", &F::RadioButtons, 7), "8", 204, 20, 28, 18, 0,
             &F::RadioButtonClick, "GroupBox3"},
            {TKind::CheckBox, Stored("CheckBox1", &F::CheckBox1), "重覆动作", 228, 406, 110, 18, 0, &F::CheckBox1Click},
            {TKind::CheckBox, Stored("CheckBox2", &F::CheckBox2), "略过不可移动的ID", 344, 406, 160, 18, 0,
             &F::CheckBox2Click},
            {TKind::Button, "ButtonOk", "确定", 378, 436, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 457, 436, 75, 25, cfCancel | cfModalCancel},
            {TKind::Button, "ButtonHelp", "帮助(&H)", 536, 436, 75, 25, 0, &F::ButtonHelpClick},
        });
    ButtonList1->SetButtonWidth(kButtonWidth);
    ButtonList1->SetButtonHeight(kButtonHeight);
    ButtonList2->SetButtonWidth(92);
    ButtonList2->SetButtonHeight(kButtonHeight);
    // Tags run from 1 to 8 and are the frequency values themselves; UpdateControls and
    // RadioButtonClick both rely on that.
    for (size_t i = 0; i < RadioButtons.size(); ++i) RadioButtons[i]->setProperty("Tag", int(i) + 1);

    PopupMenu1 = new QMenu(ListBox1);
    PopupMenu1->setObjectName("PopupMenu1");
    const TListMenuRow<TFormEDMoveRoute> items[] = {
        {&Menu_DataCut, "Menu_DataCut", "剪切(&T)", QKeySequence(Qt::CTRL | Qt::Key_X), &F::Menu_DataCutClick},
        {&Menu_DataCopy, "Menu_DataCopy", "复制", QKeySequence(Qt::CTRL | Qt::Key_C), &F::Menu_DataCopyClick},
        {&Menu_DataPaste, "Menu_DataPaste", "粘贴", QKeySequence(Qt::CTRL | Qt::Key_V), &F::Menu_DataPasteClick},
        {&Menu_DataDelete, "Menu_DataDelete", "删除", QKeySequence(Qt::Key_Delete), &F::Menu_DataDeleteClick},
    };
    for (const auto& item : items)
        *item.Field = AddListMenuItem(
            *this, *PopupMenu1, *ListBox1, item.Name, item.Caption, {item.Key}, [this] { PopupMenu1Popup(); },
            [this, h = item.Handler] { (this->*h)(); });
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // The items are enabled or disabled before the menu appears, for the cursor row and
        // clipboard of this moment.
        Dispatch([this] { PopupMenu1Popup(); });
        PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

void TFormEDMoveRoute::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. They and later shows must not run FormShow again, which would put the cursor back on
    // the end row.
    if (FShown || event->spontaneous()) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEDMoveRoute::FormShow() {
    Targets.clear();
    // In page mode Targets stays empty and the combo keeps its fixed rows.
    if (!PageMode) {
        TUpdating updating(*this);
        while (ComboBox1->count() > kFixedTargetCount) ComboBox1->removeItem(ComboBox1->count() - 1);
        // Combo row i must stand for Targets[i]. The fixed targets fill rows 0 to 4 in the order
        // of the captions, so the first map event is row 5 in both.
        for (int32_t t = kTargetHero; t <= kTargetThisEvent; ++t) Targets.push_back(t);
        for (const TIdRow& row : MapEventRows(Context.Map, Context.EventId, Context.Event)) {
            Targets.push_back(row.Id);
            ComboBox1->addItem(FromCp936(row.Caption));
        }
        // Target 0 means that the caller gave none, so the last confirmed target and frequency and
        // the last chosen picture are taken. With another target the caller's values stand.
        if (Target == 0) {
            TLastMoveRoute& last = LastMoveRoute();
            Target = last.Target.Value;
            Frequency = last.Frequency.Value;
            GraphicName = last.PictureName.Value;
            GraphicIndex = last.PictureIndex.Value;
        }
    }
    // The list is filled first because UpdateControls reads the cursor row from it.
    FillList();
    UpdateControls();
}

QString TFormEDMoveRoute::FormatCommand(const TNoxMoveRouteItem& command) {
    return FromCp936(FormatMoveCommand(command));
}

void TFormEDMoveRoute::FillList() {
    TUpdating updating(*this);
    ListBox1->clear();
    for (int i = 0; i < Route.Count(); ++i) ListBox1->addItem(FormatCommand(Route.Commands(i)));
    // The end row gives the cursor a place behind the last command. With three commands in rows 0
    // to 2 it is row 3, and inserting there appends.
    ListBox1->addItem(QStringLiteral("◇"));
    ListBox1->setCurrentRow(Route.Count());
}

void TFormEDMoveRoute::UpdateControls() {
    TUpdating updating(*this);
    // At the limit the command buttons are all disabled together.
    const bool room = Route.Count() < kMaxRouteCommands;
    for (int i = 0; i < int(std::size(kButtons)); ++i) ButtonList1->SetButtonEnabled(i, room);
    ButtonList2->SetButtonEnabled(0, CursorRow() < Route.Count());
    ButtonList2->SetButtonEnabled(1, Route.Count() > 0);
    CheckBox1->setChecked(Route.Repeat != 0);
    CheckBox2->setChecked(Route.Skip != 0);
    for (QRadioButton* radio : RadioButtons) radio->setChecked(radio->property("Tag").toInt() == Frequency);
    if (PageMode) {
        ComboBox1->setEnabled(false);
        // The difference is the combo row of this event, as the rows follow the target values from
        // the hero on.
        ComboBox1->setCurrentIndex(kTargetThisEvent - kTargetHero);
        return;
    }
    auto it = std::find(Targets.begin(), Targets.end(), Target);
    // A target that is not in the list, such as an event no longer on the map, becomes the hero.
    // Target itself changes, so a later OK stores the hero as well. If Targets is still empty, the
    // combo shows no choice.
    if (it == Targets.end()) {
        Target = kTargetHero;
        it = Targets.begin();
    }
    ComboBox1->setCurrentIndex(it == Targets.end() ? -1 : int(it - Targets.begin()));
}

int TFormEDMoveRoute::CursorRow() const {
    const int row = ListBox1->currentRow();
    // No current row counts as the end row, so callers get an index from 0 to Route.Count(). Those
    // that need a command must rule out Route.Count() themselves.
    return row < 0 || row > Route.Count() ? Route.Count() : row;
}

void TFormEDMoveRoute::ButtonList1ButtonClick() { InsertByButton(ButtonList1->FocusIndex()); }

void TFormEDMoveRoute::InsertByButton(int index) {
    if (index < 0 || index >= int(std::size(kButtons))) return;
    // The limit is tested before an operand is asked for, so no picker opens for a command that
    // has no room.
    if (Route.Count() >= kMaxRouteCommands) throw EAssertionFailed("ED_MoveRoute", 412);
    auto command = std::make_unique<TNoxMoveRouteItem>();
    command->Code = kButtons[index].Code;
    // After a cancelled picker the new command is dropped with its pointer, and the route has not
    // been touched.
    if (!AskOperand(*command)) return;
    InsertCommand(std::move(command));
}

bool TFormEDMoveRoute::AskOperand(TNoxMoveRouteItem& command) {
    TLastMoveRoute& last = LastMoveRoute();
    switch (command.Code) {
    case mcSwitchOn:
    case mcSwitchOff: {
        TFormSelSwitch picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.SelectedId = last.SwitchId.Value;
        const bool ok = picker.ShowModal() == mrOk;
        // Noted before the result is tested, because the picker may have changed the database and
        // then been cancelled. The flag is only set here and not cleared, so an earlier change is
        // not lost.
        if (picker.DbChanged) DbChanged = true;
        // Id 0 counts as no choice, even after OK.
        if (!ok || picker.SelectedId == 0) return false;
        last.SwitchId.Value = picker.SelectedId;
        command.SwitchId = picker.SelectedId;
        return true;
    }
    case mcChangeGraphic: {
        TFormSelChar picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.setWindowTitle(QStringLiteral("图片变更"));
        // Starts from the dialog's own picture, not from the shared memory, so a second graphic
        // change opens on the picture chosen for the first.
        picker.FileName = GraphicName;
        picker.CharIndex = GraphicIndex;
        if (picker.ShowModal() != mrOk) return false;
        GraphicName = picker.FileName;
        GraphicIndex = picker.CharIndex;
        // Remembered as soon as the picker is confirmed, even if the route dialog itself is
        // cancelled later.
        last.PictureName.Value = GraphicName;
        last.PictureIndex.Value = GraphicIndex;
        command.CharName = GraphicName;
        command.CharIndex = GraphicIndex;
        return true;
    }
    case mcPlaySound: {
        TFormSelSound picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.setWindowTitle(QStringLiteral("效果声音演奏"));
        picker.Sound.Name = last.SoundName.Value;
        picker.Sound.Volume = last.Volume.Value;
        picker.Sound.Tempo = last.Tempo.Value;
        picker.Sound.Balance = last.Balance.Value;
        if (picker.ShowModal() != mrOk) return false;
        // Written only after OK; a cancelled picker leaves the remembered sound as it was.
        last.SoundName.Value = picker.Sound.Name;
        last.Volume.Value = picker.Sound.Volume;
        last.Tempo.Value = picker.Sound.Tempo;
        last.Balance.Value = picker.Sound.Balance;
        command.SoundName = picker.Sound.Name;
        command.Volume = picker.Sound.Volume;
        command.Tempo = picker.Sound.Tempo;
        command.Balance = picker.Sound.Balance;
        return true;
    }
    // The other codes carry no operand and are complete with the code alone.
    default: return true;
    }
}

void TFormEDMoveRoute::InsertCommand(std::unique_ptr<TNoxMoveRouteItem> command) {
    // The command goes before the cursor row. With the cursor on row 1, the new command becomes
    // row 1, the old one moves to row 2 and the cursor follows it, so commands added in turn keep
    // their order.
    const int row = CursorRow();
    // The text is made before the move, which leaves command empty.
    const QString text = FormatCommand(*command);
    Route.Insert(row, std::move(command));
    {
        TUpdating updating(*this);
        ListBox1->insertItem(row, text);
        ListBox1->setCurrentRow(row + 1); // the row the cursor was on
    }
    UpdateControls();
}

void TFormEDMoveRoute::DeleteCursorCommand() {
    const int row = CursorRow();
    // The end row holds no command, so there is nothing to delete.
    if (row >= Route.Count()) return;
    Route.Delete(row);
    {
        TUpdating updating(*this);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete ListBox1->takeItem(row);
        // The cursor lands on the command that moved up, or on the end row if the last one went.
        ListBox1->setCurrentRow(row);
    }
    UpdateControls();
}

void TFormEDMoveRoute::ButtonList2ButtonClick() {
    // Button 0 deletes the command at the cursor; the other one empties the route.
    if (ButtonList2->FocusIndex() == 0) {
        DeleteCursorCommand();
        return;
    }
    while (Route.Count() > 0) Route.Delete(Route.Count() - 1);
    FillList();
    UpdateControls();
}

// Moving the cursor onto or off the end row changes whether a single command can be deleted.
void TFormEDMoveRoute::ListBox1Click() { UpdateControls(); }

void TFormEDMoveRoute::CheckBox1Click() { Route.Repeat = CheckBox1->isChecked() ? 1 : 0; }

void TFormEDMoveRoute::CheckBox2Click() { Route.Skip = CheckBox2->isChecked() ? 1 : 0; }

void TFormEDMoveRoute::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    // In page mode Targets is empty, so the test fails and Target keeps its value.
    if (index >= 0 && index < int(Targets.size())) Target = Targets[size_t(index)];
}

void TFormEDMoveRoute::RadioButtonClick() {
    for (QRadioButton* radio : RadioButtons)
        if (radio->isChecked()) Frequency = radio->property("Tag").toInt();
}

void TFormEDMoveRoute::ButtonOkClick() {
    // A page's route leaves the remembered target and frequency alone; they serve the next dialog
    // that opens without a target.
    if (PageMode) return;
    LastMoveRoute().Target.Value = Target;
    LastMoveRoute().Frequency.Value = Frequency;
}

void TFormEDMoveRoute::ButtonHelpClick() { ShowHelp(PageMode ? 26 : kSetMoveRouteCode); }

void TFormEDMoveRoute::PopupMenu1Popup() {
    const bool onCommand = CursorRow() < Route.Count();
    Menu_DataCut->setEnabled(onCommand);
    Menu_DataCopy->setEnabled(onCommand);
    Menu_DataDelete->setEnabled(onCommand);
    // Tests only that the format is present. The content is parsed on pasting, so an enabled item
    // may still insert nothing.
    Menu_DataPaste->setEnabled(Clipboard().Has(kMoveCommandClipboardFormat));
}

void TFormEDMoveRoute::Menu_DataCutClick() {
    // Copying must come first, as the deletion removes the command it reads.
    Menu_DataCopyClick();
    DeleteCursorCommand();
}

void TFormEDMoveRoute::Menu_DataCopyClick() {
    const int row = CursorRow();
    if (row >= Route.Count()) return;
    // The block carries the single command at the cursor, which is also what pasting expects.
    Clipboard().Put(kMoveCommandClipboardFormat, MakeMoveCommandBlock(Route.Commands(row)));
}

void TFormEDMoveRoute::Menu_DataPasteClick() {
    const std::optional<TBytes> block = Clipboard().Get(kMoveCommandClipboardFormat);
    if (!block) return;
    std::optional<TNoxMoveRouteItem> command = ParseMoveCommandBlock(*block);
    if (!command) return; // not one whole command: nothing is inserted
    // Takes the same way in as a button command, so the paste goes before the cursor row and list
    // and buttons follow.
    InsertCommand(std::make_unique<TNoxMoveRouteItem>(std::move(*command)));
}

void TFormEDMoveRoute::Menu_DataDeleteClick() { DeleteCursorCommand(); }

} // namespace zev
