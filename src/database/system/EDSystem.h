#pragma once
// The first system page: vehicle graphics (walking previews), the title, game-over
// and system pictures, the initial party, the eight system music pieces, the twelve
// system sounds and the six screen transitions of the one system record. No entry
// list: F4 and F5 do nothing here.
#include "database/DataBaseBase.h"
#include "database/system/SystemParts.h"

#include "controls/RowStore.h"

#include <array>
#include <cstdint>

class QComboBox;
class QPushButton;
class QTimer;

namespace zev {

class TDashBox;

class TFormEDSystem : public TFormDataBaseBase {
    Q_OBJECT
public:
    explicit TFormEDSystem(QWidget* owner = nullptr);
    ~TFormEDSystem() override;

    std::array<QPushButton*, 3> ButtonA{}; // vehicles
    QPushButton* ButtonB = nullptr;        // title
    QPushButton* ButtonC = nullptr;        // game over
    QPushButton* ButtonG = nullptr;        // system graphic
    std::array<QComboBox*, 4> ComboBoxD{}; // the party
    std::array<TDashBox*, 8> DashBoxE{};   // music
    std::array<TDashBox*, 12> DashBoxF{};  // sounds
    std::array<QComboBox*, 6> ComboBoxH{}; // transitions
    QTimer* Timer1 = nullptr;

    std::array<TSystemPreview, 3> Vehicles{TSystemPreview{72, 128, 64, 64}, TSystemPreview{72, 128, 64, 64},
                                           TSystemPreview{72, 128, 64, 64}};
    TSystemPreview Title{320, 240, 160, 120};
    TSystemPreview GameOver{320, 240, 160, 120};
    TSystemPreview System{160, 80, 160, 80};

    // The animation counter of the vehicle previews.
    uint32_t Counter() const { return FCounter; }
    // The slots as last built.
    const TSlotBuild& PartySlots() const { return FPartySlots; }

    void UpdateView() override;
    void RebuildPartySlots();
    void LoadPictures();

    void ComboBoxDChange(int slot);
    void DashBoxEClick(int slot);
    void DashBoxFClick(int slot);
    void ButtonAClick(int vehicle);
    void ButtonBClick();
    void ButtonCClick();
    void ButtonGClick();
    void Timer1Timer();

private:
    void DrawVehicles();
    void DrawPictures();

    TRowStore FStore{*this, "TFormEDSystem"};
    TSlotBuild FPartySlots;
    uint32_t FCounter = 0;
};

} // namespace zev
