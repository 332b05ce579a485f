#include "database/core/BattleScene.h"
#include "database/core/TroopLayout.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"

#include <algorithm>

namespace zev {

void LoadMonsterSheet(TCindralSheet& sheet, int monsterId) {
    auto empty = [&sheet] {
        sheet.AutoSize = false;
        sheet.SetSize(kTroopPlaceholderSize, kTroopPlaceholderSize);
        sheet.Clear();
    };
    empty();
    const TNoxMonsterItem* enemy = monsterId > 0 ? DBMonster().Find(monsterId) : nullptr;
    if (!enemy) return;
    // Only a material found on disk is opened, never a bare name from the file.
    const std::string file = LocateMaterialFile(enemy->PictureName, "Monster", kPictureExtensions);
    if (file.empty()) return;
    try {
        TBitmap bitmap;
        LoadGraphicFile(bitmap, file);
        sheet.AutoSize = true;
        sheet.LoadFromBitmap(bitmap);
        sheet.AutoSize = false;
        sheet.RotateHue(enemy->Hue);
    } catch (const std::exception&) {
        empty();
    }
}

int RowMove(int x, bool back) { return std::max(24, std::min(296, x + (back ? 24 : -24))); }

} // namespace zev
