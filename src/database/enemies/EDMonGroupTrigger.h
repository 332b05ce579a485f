#pragma once
// The start conditions of a troop's battle event page "开始条件": ten conditions, each a
// check box and the controls it enables, declared as one table and bound to the
// dialog's working record through the binding core. OK checks the ranges of the set
// conditions; the page assigns the record back.
#include "controls/FieldBinding.h"
#include "controls/NoxBase.h"

#include "ZEV_RT/ND_MonGroup.h"

#include <vector>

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
    // Corrects the choices of the set conditions the lists cannot show, then shows the
    // record: values of set conditions, the others' controls disabled.
    void ShowRecord();

    TFieldBinder FBinder{*this};
    std::vector<QWidget*> FControls;            // the conditions' check boxes and controls, in row order
    std::vector<std::vector<QWidget*>> FLabels; // each condition's labels
    std::vector<QComboBox*> FMemberCombos;      // the lists of the troop's members
};

} // namespace zev
