#pragma once
// Battler animation sets: the battle graphics of actors, each set with 32 poses (a row
// of a battler picture or a battle animation) and 32 weapon graphics (a row of a weapon
// picture). The sets are read and written through the record reader and writer like
// every other record (no copy of their stored bytes is kept).
#include "ZEV_RT/Catalog.h"

namespace zev {

// One pose.
class TNoxBattleMyCharacterItem : public TCatalogItem {
public:
    std::string PictureName; // "BattleCharSet" material (144 x 384 pixels)
    int32_t Row = 0;         // cells start at y = 48 * Row
    int32_t PoseKind = 0;    // 0 the picture row, 1 a battle animation
    int32_t Animation = 0;   // battle animation id when PoseKind is 1

    TNoxBattleMyCharacterItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxBattleMyCharacter : public TCatalogOf<TNoxBattleMyCharacterItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的 battle my char。"; }
};

// One weapon graphic.
class TNoxCBAWeaponItem : public TCatalogItem {
public:
    std::string PictureName; // "BattleWeapon" material (192 x 512 pixels)
    int32_t Row = 0;         // cells start at y = 64 * Row

    TNoxCBAWeaponItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxCBAWeapon : public TCatalogOf<TNoxCBAWeaponItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的 CBAWeapon。"; }
};

// One battler animation set.
class TNoxAnimation2Item : public TCatalogItem {
public:
    static constexpr int PoseCount = 32;
    static constexpr int WeaponCount = 32;
    // Positions of the standard poses in Poses.
    enum : int {
        poseIdle = 0,
        poseRightAttack,
        poseLeftAttack,
        poseSkill,
        poseDead,
        poseDamaged,
        poseAbnormal,
        poseDefend,
        poseWalkLeft,
        poseWalkRight,
        poseVictory,
        poseItem,
        StandardPoseCount
    };

    TNoxBattleMyCharacter Poses;
    TNoxCBAWeapon Weapons;
    int32_t Speed = 0; // 20 slow, 14 normal, 8 fast

    TNoxAnimation2Item() { Clear(); }
    TFieldTable Fields() const override;
    // 32 poses (the first twelve named), 32 weapon graphics, speed 20.
    void Clear() override;
};

// The names of the standard poses as code page 936 text.
const std::string& StandardPoseName(int index);

class TNoxAnimation2 : public TCatalogOf<TNoxAnimation2Item> {
public:
    const char* LookupMessage() const override { return "指定了无效的战斗动画。"; }
};

} // namespace zev
