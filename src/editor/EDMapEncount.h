#pragma once
// The encounter dialog "战斗遭遇": one troop of an encounter list, chosen from the
// troop names of the database. The troop last chosen (also when the dialog was
// cancelled) is kept for the rest of the run and is what a new entry starts with.
#include "controls/NoxBase.h"

class QComboBox;

namespace zev {

// The troop the encounter dialog showed last; 1 at the start of the run.
int LastEncountTroop();
void SetLastEncountTroop(int troop);

class TFormEDMapEncount : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDMapEncount(QWidget* owner = nullptr);

    // The troop id (1-based), in and out; starts at the last troop chosen.
    int Troop = 1;

    QComboBox* ComboBox1 = nullptr;

    // Fills the troop names; a troop beyond the table becomes 1 and is selected.
    void FormShow();
    // OK or Cancel: Troop and the remembered troop take the selection.
    void FormHide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace zev
