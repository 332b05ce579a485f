#include "database/core/BattleScene.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/RuntimeData.h"

#include <algorithm>

namespace zev {

void SortTroopMembers(std::vector<TMonsterOrder>& members) {
    std::sort(members.begin(), members.end(), [](const TMonsterOrder& a, const TMonsterOrder& b) {
        if (a.Bottom != b.Bottom) return a.Bottom < b.Bottom;
        return a.Member > b.Member;
    });
}

TMemberPlace PlaceTroopMember(const TMemberInput& member, bool automatic, int span, int terrain,
                              const TNoxGround& terrains) {
    TMemberPlace place;
    constexpr int kLayoutKind = 1;
    if (automatic) {
        place.CentreX =
            TNoxBattle::PositionX(0, kLayoutKind, member.Width / 2, member.Index, member.Count, terrain, terrains);
        place.Bottom = TNoxBattle::PositionY(0, kLayoutKind, member.Index, member.Count, terrain, terrains);
    } else {
        place.CentreX = member.X;
        place.Bottom = member.Y + member.Height / 2;
    }
    place.Bottom = std::max(span, std::min(230, place.Bottom));
    place.Left = place.CentreX - member.Width / 2;
    place.Top = place.Bottom - span;
    place.Opacity = member.Hidden ? 80 : member.Translucent ? 160 : 255;
    return place;
}

void StepDrag(int pointer, int& kept, int& value, int step, int lo, int hi) {
    if (step < 1) return;
    const int half = step / 2;
    while (pointer > kept + half && value < hi) kept += step, value += step;
    while (pointer < kept - half && value > lo) kept -= step, value -= step;
}

int SnapToStep(int value, int step, int lo, int hi) {
    if (step < 1) return std::max(lo, std::min(hi, value));
    int r = value % step;
    if (r > step / 2) r -= step;
    return std::max(lo, std::min(hi, value - r));
}

void LoadMonsterSheet(TCindralSheet& sheet, int monsterId) {
    constexpr int kEmptySize = 64;
    auto empty = [&sheet] {
        sheet.AutoSize = false;
        sheet.SetSize(kEmptySize, kEmptySize);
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
