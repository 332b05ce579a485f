#pragma once
// TFormMapSetPlace: the place picker. The map tree in selector mode on the left, the
// cell setter beside it, and below them the chosen place as text, the zoom buttons,
// the facing and OK and Cancel. The caller sets the public fields before the modal
// run and reads MapId, CellX, CellY and Facing after OK.
#include "ZEV_RT/CindralSheet.h"
#include "controls/NoxBase.h"

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zev {

class TFormMapPosSetter;
class TFormMapTree;
class TMenuButton;
class TNoxMap;
class TNoxMapTree;

class TFormMapSetPlace : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapSetPlace(QWidget* owner = nullptr);
    ~TFormMapSetPlace() override;

    TFormMapTree* TreeForm = nullptr;
    TFormMapPosSetter* PosSetter = nullptr;
    bool AllowAreas = false;
    bool NeedCell = true;
    int32_t MapId = 0;
    int32_t CellX = -1;
    int32_t CellY = -1;
    TNoxMapTree* MapTree = nullptr;
    std::unique_ptr<TNoxMap> ViewMap;
    TNoxMap* EditedMap = nullptr;
    std::string MapName;
    int32_t SavedCurrentMap = 0;
    bool MapLocked = false;
    int32_t Facing = 0;

    // The names the event commands use for the same fields.
    TPoint Position() const { return {CellX, CellY}; }
    void SetPosition(TPoint cell) {
        CellX = cell.X;
        CellY = cell.Y;
    }
    int32_t Direction() const { return Facing; }
    void SetDirection(int32_t facing) { Facing = facing; }
    bool RequireCell() const { return NeedCell; }
    void SetRequireCell(bool need) { NeedCell = need; }
    TNoxMap* Map() const { return EditedMap; }
    void SetMap(TNoxMap* map) { EditedMap = map; }

    QLabel* Label1 = nullptr;
    TMenuButton* MenuButton1 = nullptr;
    TMenuButton* MenuButton2 = nullptr;
    TMenuButton* MenuButton3 = nullptr;
    QRadioButton* RadioButtons[5] = {};
    QPushButton* ButtonOk = nullptr;

    void SetMapLocked(bool locked);
    void FormShow();
    void FormHide();
    void PlaceMapChanged();
    void UpdateOk();
    void UpdateLabel();
    void ConfirmByDoubleClick();
    void ButtonOkClick();
    void MenuButtonClick(int tag);
    void MenuButton1Click() { MenuButtonClick(1); }
    void MenuButton2Click() { MenuButtonClick(2); }
    void MenuButton3Click() { MenuButtonClick(3); }
    void RadioButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace zev
