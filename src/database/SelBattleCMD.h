#pragma once
// The battle command dialog: the battle settings' commands (name and kind) edited on a
// working copy in an entry list, run modally from the class and battle screen pages.
// OK replaces the commands by the copy's entries; Cancel leaves them as they were.
#include "database/EntryListPage.h"
#include "database/core/ActorRules.h"

#include "ZEV_RT/ND_Battle.h"

#include <array>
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

} // namespace zev
