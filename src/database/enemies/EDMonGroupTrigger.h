#pragma once
// The start conditions of a troop's battle event page "开始条件": ten conditions, each a
// check box and the controls it enables, declared as one table of rows over the
// dialog's working record. OK checks the ranges of the set conditions; the page
// assigns the record back.
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ND_MonGroup.h"

#include <array>

class QComboBox;

namespace zev {

class TFormEDMonGroupBattleEventTrigger : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDMonGroupBattleEventTrigger(QWidget* owner = nullptr);

    TNoxBattleEventTrigger Trigger;          // the working record
    const TNoxMonGroupItem* Troop = nullptr; // whose members the member choices list
    bool DbChanged = false;                  // a picker changed switch or variable names or counts

    void FormShow();
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Corrects the choices of the set conditions the lists cannot show.
    void RepairMembers();
    // Repairs the members, then shows the record: values of set conditions, the
    // others' controls disabled.
    void ShowRecord();

    TRowStore FStore{*this, "TFormEDMonGroupBattleEventTrigger"};
    std::array<QComboBox*, 2> FMemberCombos{}; // the lists of the troop's members
};

} // namespace zev
