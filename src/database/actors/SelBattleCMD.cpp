/*
 * Edits the battle commands on a private copy and keeps the command slot boxes of other pages in
 * step with the result. The dialog's list works on the copy through Table(), and OK assigns it
 * back to the battle settings. TCommandSlotBoxes opens the dialog and, after a confirmed change,
 * rebuilds its boxes from those settings and then reports the change to its page. A choice made in
 * a box takes the same last two steps once its slot is stored.
 */
#include "database/actors/SelBattleCMD.h"

#include "controls/DataBaseLists.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

using R = TNoxBattleCMDItem;
using F = TFormSelBattleCMD;

// The kind stored for each line of the ComboBox row below, matched by position with its seven
// captions; a caption added or moved there needs the same change here.
constexpr int32_t kKinds[] = {0, 1, 2, 3, 4, 5, 6};

// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",     "",         {  8,   8, 160, 252}},
    {TKind::Button,       "ButtonMax",    "",         {  8, 264, 160,  24}},
    {TKind::Label,        "Label1",       "",         {176,  12, 176,  16}},
    {TKind::GroupBox,     "GroupBox1",    "名称",     {176,  32, 176,  48}},
    {TKind::Edit,         "OverEdit1",    "",         {  8,  20, 160,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 10, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",    "用途",     {176,  86, 176,  48}},
    {TKind::ComboBox,     "ComboBox",     "攻击\n特殊技能\n特殊技能(细分用)\n防御\n物品\n逃走\n特殊(事件用)", {8, 20, 160, 22}, "GroupBox2", {.Bind = bind::WordCombo, .Value = Member<&R::Kind>(), .Entries = kKinds}},
    {TKind::Button,       "ButtonOk",     "确定(&O)", {176, 264,  84,  24}, nullptr, {.Flags = cfDefault | cfModalOk, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,       "ButtonCancel", "取消",     {268, 264,  84,  24}, nullptr, {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

// The declaration names no table and no memory: the dialog lists its copy, and only
// OK stores the list position.
const TEntryListDecl kList{.Table = nullptr,
                           .Format = 589,
                           .Memory = nullptr,
                           .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"战斗指令", 360, 300},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

std::unique_ptr<TNoxBattleCMD> CopyOfCommands() {
    auto copy = std::make_unique<TNoxBattleCMD>();
    copy->Assign(DBBattle().Commands);
    return copy;
}

} // namespace

TFormSelBattleCMD::TFormSelBattleCMD(QWidget* owner)
    : TEntryListPage(owner, kList, kRows), FCommands(CopyOfCommands()) {
    StoreControl(RowNamed(kRows, "Label1"), Label1);
    // The base class is constructed before FCommands, and Table() dereferences FCommands, so the
    // start of the list waits for the constructor's body, where the copy exists.
    Start();
    const TListMemory& memory = DataBaseMemory().BattleCommand;
    RestoreListPosition(*DataList, memory.TopIndex, memory.ItemIndex);
    // The restored row was set by code, so the click handling is run by hand for it, as Step does
    // after moving the row.
    DataListClick();

    struct TStep {
        QKeySequence Keys[2];
        void (TFormSelBattleCMD::*Handler)();
    };
    const TStep steps[] = {
        {{QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_F4)}, &F::SelectPrevious},
        {{QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_F5)}, &F::SelectNext},
    };
    for (const TStep& step : steps) {
        auto* action = new QAction(this);
        action->setShortcuts({step.Keys[0], step.Keys[1]});
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // The handler pointer is copied into the lambda, because the steps array is gone once the
        // constructor returns while the action lives on with the dialog.
        connect(action, &QAction::triggered, this, [this, h = step.Handler] { Dispatch([this, h] { (this->*h)(); }); });
    }
}

TFormSelBattleCMD::~TFormSelBattleCMD() = default;

void TFormSelBattleCMD::AfterLoad() {
    char text[16];
    // The precision pads the number with zeros to four digits, so id 7 shows as "0007:". Longer
    // ids keep all their digits, and 16 characters have room for a 32-bit number with its sign and
    // colon.
    std::snprintf(text, sizeof text, "%.4d:", Current()->Id);
    Label1->setText(QString::fromLatin1(text));
}

// The flag is not taken back when an edit is undone by hand, so it tells that something was
// edited, not that the copy differs from the settings.
void TFormSelBattleCMD::DataChanged() {
    Changed = true;
    TEntryListPage::DataChanged();
}

// The single place where the copy reaches the battle settings. It assigns without looking at
// Changed, and the list position is remembered even if nothing was edited.
void TFormSelBattleCMD::ButtonOkClick() {
    DBBattle().Commands.Assign(*FCommands);
    DataBaseMemory().BattleCommand = {ListTopIndex(*DataList), DataList->currentRow()};
}

void TFormSelBattleCMD::Step(int delta) {
    const int count = DataList->count();
    if (count == 0) return;
    // In C++ the remainder of a negative number is negative, hence the added count: with 5 rows,
    // going back from row 0 gives -1, then 4, and going on from row 4 gives 0. The empty list has
    // returned above, before it could divide by zero.
    DataList->setCurrentRow(((DataList->currentRow() + delta) % count + count) % count);
    DataListClick();
}

void TFormSelBattleCMD::SelectPrevious() { Step(-1); }

void TFormSelBattleCMD::SelectNext() { Step(1); }

void PlaceBattleCommandDialog(TFormSelBattleCMD& dialog, QWidget& window) {
    PlaceDialogNearOwner(dialog, window, 412, 48);
}

TCommandSlotView ShowCommandSlots(const std::array<QComboBox*, TBattleCommandSlots::UsedSlots>& boxes,
                                  TBattleCommandSlots& slots) {
    const TNoxBattleCMD& commands = DBBattle().Commands;
    // This comes before the boxes are filled because it may change the slots, and the selection
    // below reads them with GetCommand.
    TCommandSlotView view = RebuildCommandSlots(slots, commands.Count());
    for (size_t s = 0; s < boxes.size(); ++s) {
        QComboBox& box = *boxes[s];
        const QSignalBlocker blocker(box);
        box.clear();
        box.setEnabled(view.Enabled[s]);
        const std::vector<int>& candidates = view.Candidates[s];
        for (int id : candidates) {
            const TNoxBattleCMDItem* command = id > 0 ? commands.Find(id) : nullptr;
            // Each candidate gets a line, even an id with no command, which shows as empty text;
            // Choose relies on line numbers being candidate indexes.
            box.addItem(id == 0 ? QStringLiteral("(无)") : FromCp936(command ? command->Name : std::string()));
        }
        const auto own = std::find(candidates.begin(), candidates.end(), slots.GetCommand(int(s)));
        box.setCurrentIndex(own == candidates.end() ? (candidates.empty() ? -1 : 0) : int(own - candidates.begin()));
    }
    return view;
}

TCommandSlotBoxes::TCommandSlotBoxes(TFormDataBaseBase& page, const TBoxes& boxes, TSlotsOf slots,
                                     TWithoutRecord withoutRecord)
    : FPage(page), FBoxes(boxes), FSlots(std::move(slots)), FWithoutRecord(withoutRecord) {
    for (int s = 0; s < TBattleCommandSlots::UsedSlots; ++s) {
        QComboBox* box = FBoxes[size_t(s)];
        box->setProperty("Tag", s);
        // QComboBox emits activated for a user's choice and not for changes made by code, so
        // refilling does not lead back into Choose. The connection keeps this object's address, so
        // the object must not move or end before the page or the boxes do.
        QObject::connect(box, &QComboBox::activated, &page, [this, s] { FPage.Dispatch([this, s] { Choose(s); }); });
    }
}

void TCommandSlotBoxes::Rebuild() {
    TBattleCommandSlots* slots = FSlots();
    if (!slots && FWithoutRecord == TWithoutRecord::Kept) return;
    TUpdating updating(FPage);
    if (!slots) {
        // The old candidates go together with the boxes' lines, so View() does not go on
        // describing the previous record.
        FView = {};
        for (QComboBox* box : FBoxes) {
            box->clear();
            box->setEnabled(false);
        }
        return;
    }
    FView = ShowCommandSlots(FBoxes, *slots);
}

// Turns the chosen line into a command id through the candidates of the last Rebuild, so the box
// and FView must stem from the same refill.
void TCommandSlotBoxes::Choose(int slot) {
    TBattleCommandSlots* slots = FSlots();
    if (FPage.Updating || !slots || slot < 0 || slot >= TBattleCommandSlots::UsedSlots) return;
    const std::vector<int>& candidates = FView.Candidates[size_t(slot)];
    const int index = FBoxes[size_t(slot)]->currentIndex();
    if (index < 0 || index >= int(candidates.size())) return;
    // The slot is stored first because Rebuild works from the slots. Rebuild also replaces FView,
    // to which candidates refers, so the list must not be read after that call.
    slots->SetCommand(slot, candidates[size_t(index)]);
    Rebuild();
    FPage.DataChanged();
}

void TCommandSlotBoxes::RunDialog() {
    TFormSelBattleCMD dialog(FPage.window());
    PlaceBattleCommandDialog(dialog, *FPage.window());
    // Cancel ends here even after edits, since they stayed in the copy. After OK the settings hold
    // the new commands, and Rebuild brings slots and names into line with them before the page
    // hears of the change.
    if (dialog.ShowModal() != mrOk || !dialog.Changed) return;
    Rebuild();
    FPage.DataChanged();
}

} // namespace zev
