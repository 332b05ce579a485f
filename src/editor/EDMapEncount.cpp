/*
 * Lets the user pick one troop: showing the dialog fills the combo box from the troop table and
 * selects Troop, and hiding it reads the selection back into Troop and the remembered value. A
 * caller may therefore set Troop between construction and showing. Because hiding writes Troop on
 * Cancel too, the caller has to look at the modal result before using it.
 */
#include "editor/EDMapEncount.h"

#include "ZEV_RT/DataBaseObj.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QShowEvent>

namespace zev {

namespace {
int gLastEncountTroop = 1;
} // namespace

int LastEncountTroop() { return gLastEncountTroop; }
void SetLastEncountTroop(int troop) { gLastEncountTroop = troop; }

TFormEDMapEncount::TFormEDMapEncount(QWidget* owner) : TFormNoxBase(owner), Troop(gLastEncountTroop) {
    // clang-format off
    BuildForm<TFormEDMapEncount>(*this, {"战斗遭遇", 209, 97}, {
        // kind             name            caption     left top   w   h  flags
        {TKind::GroupBox, "GroupBox1",     "敌方群体",    8,   6, 193, 50},
        {TKind::ComboBox, Stored("ComboBox1", &TFormEDMapEncount::ComboBox1), "",           12,  20, 169, 20, 0, nullptr, "GroupBox1"},
        {TKind::Button,   "ButtonOk",      "确定(&O)",   26,  64,  75, 25, cfDefault | cfModalOk},
        {TKind::Button,   "ButtonCancel",  "取消",      108,  64,  75, 25, cfCancel | cfModalCancel},
    });
    // clang-format on
    ComboBox1->setMaxVisibleItems(12);
}

void TFormEDMapEncount::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, as after minimising. Refilling then would
    // drop a selection not yet read back into Troop.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormEDMapEncount::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) FormHide();
    TFormNoxBase::hideEvent(event);
}

void TFormEDMapEncount::FormShow() {
    TUpdating updating(*this);
    ComboBox1->clear();
    const TNoxMonGroup& troops = DBMonGroup();
    for (int i = 0; i < troops.Count(); ++i) ComboBox1->addItem(FromCp936(troops.Items(i)->Name));
    // With 5 troops, 0 and 6 both become 1. An empty table also gives 1, but the box stays at
    // index -1, which FormHide turns into 0 and then 1.
    if (Troop > ComboBox1->count() || Troop < 1) Troop = 1;
    ComboBox1->setCurrentIndex(Troop - 1);
}

void TFormEDMapEncount::FormHide() {
    Troop = ComboBox1->currentIndex() + 1;
    if (Troop < 1) Troop = 1; // no troops listed
    gLastEncountTroop = Troop;
}

} // namespace zev
