/*
 * Builds a project on disk with a battler and a weapon picture whose pixel values tell their cells
 * apart, points the first battler set at both, and lets tests read a colour back or provoke a
 * decoding failure.
 */
#include "database/items-skills/WeaponWorld.h"

#include "database/core/BattlerPreviewRules.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Animation2.h"

#include <string>

namespace zevtest {

TWeaponWorld::TWeaponWorld() {
    // The pixel at (50, 100) lies in row 2, cell 1, so it holds 3 * 2 + 1 + 1 = 8.
    SavePicture(Project / "BattleCharSet" / "Hero.png", 144, 384,
                [](int x, int y) { return uint8_t(3 * (y / 48) + x / 48 + 1); });
    SavePicture(Project / "BattleWeapon" / "Sword.png", 192, 512,
                [](int x, int y) { return uint8_t(20 + 3 * (y / 64) + x / 64); });
    auto& sets = zev::DBAnimation2();
    sets.Reset(1);
    sets[0].Poses[1].PictureName = "Hero";
    sets[0].Poses[1].Row = 2;
    sets[0].Weapons[0].PictureName = "Sword";
}

uint16_t TWeaponWorld::Colour(int value) {
    zev::TCindralSheet sheet;
    zev::LoadWeaponStrip(sheet, zev::DBAnimation2().Items(0), 0);
    return sheet.ColorTable[size_t(value)];
}

std::function<void()> TWeaponWorld::DamagedPictureDrawing() const {
    const std::string file = (Project / "BattleWeapon" / "Damaged.png").string();
    WriteText(file, "\x89PNG\r\n\x1a\nthe rest of the file was lost");
    return [file] {
        zev::TCindralSheet sheet;
        sheet.LoadFromFileAt(file, {0, 0}, true);
    };
}

} // namespace zevtest
