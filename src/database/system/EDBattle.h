#pragma once
// The battle screen page: the battle settings record (layout, window, placement,
// party row, battle commands, what follows the defeat of the whole party) and each
// actor's battle position and command slots, with a 320 x 240 preview of the
// backdrop, the actor, a chosen troop and the battle window. The actor is dragged
// on the preview while actors are placed by hand. No entry-list base: the actor list
// only chooses whose position and slots are shown.
#include "database/DataBaseBase.h"
#include "database/core/ActorRules.h"
#include "database/core/BattleScene.h"

#include "controls/RowStore.h"

#include "ZEV_RT/CindralSheet.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zev {

class TCommandSlotBoxes;
class TNoxPlayerItem;
class TOpaquePaintBox;
class TSmartListBox;

class TFormEDBattle : public TFormDataBaseBase {
    Q_OBJECT
public:
    explicit TFormEDBattle(QWidget* owner = nullptr);
    ~TFormEDBattle() override;

    TSmartListBox* DataList = nullptr;
    std::array<QRadioButton*, 3> RadioButtonA{}; // layouts 0..2
    QWidget* GroupBoxWindow = nullptr;           // "视窗设定"
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr;
    QRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QWidget* GroupBoxTeleport = nullptr; // "移动场所"
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* StaticText2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;           // hidden
    std::array<QComboBox*, 6> ComboBoxSlot{}; // ComboBox1..ComboBox6, Tag 0..5
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBoxM = nullptr;
    QPushButton* ButtonChangeBackdrop = nullptr;
    TOpaquePaintBox* MainArea = nullptr;
    TOpaquePaintBox* DummyPaintBox1 = nullptr;

    TBattleScene Scene;
    TCindralSheet ActorSheet; // 144 x 384, transparent
    TCindralBoard Board;      // the preview as drawn last
    bool ActorGrabbed() const { return FGrabbed; }
    const TCommandSlotView& Slots() const;
    TNoxPlayerItem* Actor() const;

    void UpdateView() override;
    void RebuildCommandSlots();
    void DataListClick();
    void ComboBox1Change(int slot);
    void Button1Click();
    void ComboBoxMChange();
    void ButtonChangeBackdropClick();
    // After the party row was written: the shown actor moves with it.
    void RadioButton7Click();
    void Button2Click();
    // The preview's mouse in preview coordinates: a press, then while the actor is
    // held the moves, a further press (a right one puts it back) and the release.
    void MainAreaMouseDown(Qt::MouseButton button, QPoint at);
    void DummyPaintBox1MouseDown(Qt::MouseButton button);
    void DummyPaintBox1MouseMove(QPoint at, bool shift);
    void DummyPaintBox1MouseUp();
    void MainAreaPaint();
    // The place text of the teleport on defeat.
    void FormPaint();
    // Draws the board and repaints the preview.
    void Repaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The actor's drawn position: the centre x and the bottom edge.
    QPoint ActorPlace() const;
    void LoadActorSheet();
    void SetupWindow();

    TRowStore FStore{*this, "TFormEDBattle"};
    std::unique_ptr<TCommandSlotBoxes> CommandSlots;
    int FActor = -1; // the actor's index in the list
    int FTroop = -1;
    bool FGrabbed = false;
    bool FCaptured = false;
    bool FLeftDrag = false;
    QPoint FKept;
    QPoint FStart;
};

} // namespace zev
