#pragma once
// A project for a weapon's battle animation: a battler picture whose cell k of row r
// holds 3r + k + 1, a weapon picture whose cell k of row r holds 20 + 3r + k, and one
// battler set whose attack pose is row 2 of the battler picture and whose weapon 0 is
// the weapon picture.
#include "database/DataBaseFixture.h"

#include <cstdint>
#include <functional>

namespace zevtest {

class TWeaponWorld : public TDataBaseFixture {
protected:
    TWeaponWorld();

    // The colour a sheet loaded from the pictures shows for a pixel value.
    static uint16_t Colour(int value);

    // Writes a weapon picture whose bytes after the signature are no picture, and
    // answers a drawing that loads it as a preview loads its picture: every call throws
    // the decode error.
    std::function<void()> DamagedPictureDrawing() const;
};

} // namespace zevtest
