#pragma once
// Terrain: what chip-set tiles are assigned to; gives damage, encounter rate, vehicle
// passage, the footstep sound, the battle background and the battle positions.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_System.h"

namespace zev {

// Bits of SpecialBattles.
enum : int32_t { sbFirstStrike1 = 1, sbFirstStrike2 = 2, sbPincer1 = 4, sbPincer2 = 8 };

class TNoxGroundItem : public TCatalogItem {
public:
    int32_t Damage = 0;        // per step, -10..10
    int32_t EncounterRate = 0; // percent
    std::string BackdropName;
    uint8_t BoatPass = 0;
    uint8_t ShipPass = 0;
    uint8_t AirshipPass = 0;
    uint8_t AirshipLand = 0;
    uint8_t CharDisplay = 0; // 0 normal, 1 lower half, 2 lower third, 3 wholly translucent
    TNoxSound StepSound;
    uint8_t StepSoundOnDamage = 0;
    int32_t BackdropKind = 0; // 0 the backdrop picture, 1 the two scrolling layers
    std::string BackLayerName;
    uint8_t BackScrollH = 0;
    uint8_t BackScrollV = 0;
    int32_t BackSpeedH = 0;
    int32_t BackSpeedV = 0;
    uint8_t FrontLayerOn = 0;
    std::string FrontLayerName;
    uint8_t FrontScrollH = 0;
    uint8_t FrontScrollV = 0;
    int32_t FrontSpeedH = 0;
    int32_t FrontSpeedV = 0;
    int32_t SpecialBattles = 0; // bit set of sbFirstStrike1 .. sbPincer2
    int32_t SpecialRate1 = 0;   // chance in percent of each special battle kind
    int32_t SpecialRate2 = 0;
    int32_t SpecialRate4 = 0;
    int32_t SpecialRate8 = 0;
    int32_t LayoutMode = 0; // 0 as set by LayoutA..C, 1 high-middle, 2 low
    int32_t LayoutA = 0;    // battle position parameters
    int32_t LayoutB = 0;
    int32_t LayoutC = 0;

    TNoxGroundItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxGround : public TCatalogOf<TNoxGroundItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的地型。"; }
};

} // namespace zev
