#pragma once
// The battle command dialog: the battle settings' commands (name and kind) edited on a
// working copy in an entry list, run modally from the class and battle screen pages.
// OK replaces the commands by the copy's entries; Cancel leaves them as they were.
#include "database/EntryListPage.h"
#include "database/core/ActorRules.h"

#include "ZEV_RT/ND_Battle.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace zev {

class TFormSelBattleCMD : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormSelBattleCMD(QWidget* owner = nullptr);
    ~TFormSelBattleCMD() override;

    QLabel* Label1 = nullptr;
    // Set by every edit of the copy.
    bool Changed = false;

    TCatalog& Table() const override { return *FCommands; }
    void DataChanged() override;
    void ButtonOkClick();
    // F4 and F5: the previous and next command, round from the ends.
    void SelectPrevious() override;
    void SelectNext() override;

protected:
    void AfterLoad() override;

private:
    void Step(int delta);

    std::unique_ptr<TNoxBattleCMD> FCommands;
};

// Places the dialog at the openers' offset (412, 48) from the window's client origin.
void PlaceBattleCommandDialog(TFormSelBattleCMD& dialog, QWidget& window);

// The slot boxes of the dialog's openers: the slots made consistent with the command
// table (RebuildCommandSlots), then each box refilled, without signals, with its
// candidates ("(无)" and the commands' names) and the slot's command selected; a
// switched-off box is disabled and empty. Answers the slots' view.
TCommandSlotView ShowCommandSlots(const std::array<QComboBox*, TBattleCommandSlots::UsedSlots>& boxes,
                                  TBattleCommandSlots& slots);

// The six slot boxes of the class and battle screen pages (tags 0..5) over the slots of
// the page's current record. A choice in a box stores its candidate in the slot; the
// page's "设定" button runs the battle command dialog (RunDialog). Either edit refills the
// boxes (Rebuild) and ends in the page's DataChanged; a choice while the page is updating
// or without a record does nothing.
class TCommandSlotBoxes {
public:
    using TBoxes = std::array<QComboBox*, TBattleCommandSlots::UsedSlots>;
    // The slots of the page's current record; null without one.
    using TSlotsOf = std::function<TBattleCommandSlots*()>;
    // What Rebuild does without a record: leaves the boxes as they are, or empties and
    // disables every box.
    enum class TWithoutRecord { Kept, Emptied };

    TCommandSlotBoxes(TFormDataBaseBase& page, const TBoxes& boxes, TSlotsOf slots, TWithoutRecord withoutRecord);

    const TCommandSlotView& View() const { return FView; }
    // Shows the current record's slots made consistent (ShowCommandSlots), the page
    // updating meanwhile.
    void Rebuild();
    void Choose(int slot);
    // Runs the battle command dialog at its place; OK with a changed table refills the
    // boxes.
    void RunDialog();

private:
    TFormDataBaseBase& FPage;
    TBoxes FBoxes;
    TSlotsOf FSlots;
    TWithoutRecord FWithoutRecord;
    TCommandSlotView FView;
};

} // namespace zev
