/*
 * Describes the stored fields of poses, weapons and the sets that contain them, and fills a
 * cleared set with named standard poses. Clear takes the names from StandardPoseName, which
 * converts the UTF-8 literals to code page 936.
 */
#include "ZEV_RT/ND_Animation2.h"

#include "platform/Cp936.h"

#include <array>

namespace zev {

namespace {
using P = TNoxBattleMyCharacterItem;
using FP = TFields<P>;
constexpr TFieldDef kPoseFields[] = {
    FP::Str<&P::Name>(1),     FP::Str<&P::PictureName>(2),  FP::Int<&P::Row>(3),
    FP::Int<&P::PoseKind>(4), FP::Int<&P::Animation>(5, 1),
};

using W = TNoxCBAWeaponItem;
using FW = TFields<W>;
constexpr TFieldDef kWeaponFields[] = {FW::Str<&W::Name>(1), FW::Str<&W::PictureName>(2), FW::Int<&W::Row>(3)};

using S = TNoxAnimation2Item;
using FS = TFields<S>;
constexpr TFieldDef kSetFields[] = {
    FS::Str<&S::Name>(1),
    FS::Int<&S::Speed>(2, 20),
    FS::List<&S::Poses>(10),
    FS::List<&S::Weapons>(11),
};

// The order is the pose index used by StandardPoseName and Clear. A missing entry would leave a
// null pointer for the conversion.
const char* const kStandardPoseNames[TNoxAnimation2Item::StandardPoseCount] = {
    "基本动作(待机)", "右手攻击", "左手攻击", "特殊技能", "死亡", "损害",
    "异常状态",       "防御",     "步行(左)", "步行(右)", "胜利", "道具",
};
} // namespace

TFieldTable TNoxBattleMyCharacterItem::Fields() const { return kPoseFields; }
TFieldTable TNoxCBAWeaponItem::Fields() const { return kWeaponFields; }
TFieldTable TNoxAnimation2Item::Fields() const { return kSetFields; }

const std::string& StandardPoseName(int index) {
    // Converted once, on the first call; the returned references stay valid afterwards. An index
    // out of range yields a shared empty string.
    static const auto names = [] {
        std::array<std::string, TNoxAnimation2Item::StandardPoseCount> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = Utf8ToCp936(kStandardPoseNames[i]);
        return a;
    }();
    static const std::string none;
    if (index < 0 || index >= TNoxAnimation2Item::StandardPoseCount) return none;
    return names[static_cast<size_t>(index)];
}

void TNoxAnimation2Item::Clear() {
    TCatalogItem::Clear();
    // Reset has to come before the loop, which names poses by index.
    Poses.Reset(PoseCount);
    for (int i = 0; i < StandardPoseCount; ++i) Poses[i].Name = StandardPoseName(i);
    Weapons.Reset(WeaponCount);
}

} // namespace zev
