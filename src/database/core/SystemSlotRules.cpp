#include "database/core/SystemSlotRules.h"

#include "ZEV_RT/ND_System.h"

#include <algorithm>

namespace zev {

std::vector<int32_t> SlotCandidates(std::span<const int32_t> members, int64_t slot, int32_t idCount) {
    std::vector<int32_t> candidates;
    if (idCount <= 0) return candidates;
    // Uses of each id 1..idCount among all members; the slot's own use is taken back.
    std::vector<int64_t> uses(size_t(idCount) + 1, 0);
    for (const int32_t id : members)
        if (id >= 1 && id <= idCount) ++uses[size_t(id)];
    if (slot >= 0 && slot < int64_t(members.size())) {
        const int32_t own = members[size_t(slot)];
        if (own >= 1 && own <= idCount) --uses[size_t(own)];
    }
    for (int32_t id = 1; id <= idCount; ++id)
        if (uses[size_t(id)] == 0) candidates.push_back(id);
    return candidates;
}

TSlotBuild BuildSlots(std::span<const int32_t> members, int slotCount, int32_t idCount) {
    std::vector<int32_t> list(members.begin(), members.end());
    TSlotBuild build;
    bool cut = true;
    while (cut) {
        cut = false;
        const int64_t n = int64_t(list.size());
        build.Slots.assign(size_t(std::max(slotCount, 0)), {});
        for (int s = 0; s < slotCount; ++s) {
            TSlotState& slot = build.Slots[size_t(s)];
            if (s > n) continue;
            slot.Enabled = true;
            slot.Candidates.push_back(0);
            const std::vector<int32_t> ids = SlotCandidates(list, s, idCount);
            slot.Candidates.insert(slot.Candidates.end(), ids.begin(), ids.end());
            slot.Selected = 0;
            if (s < n) {
                const auto at = std::find(slot.Candidates.begin(), slot.Candidates.end(), list[size_t(s)]);
                if (at != slot.Candidates.end() && *at != 0) slot.Selected = int(at - slot.Candidates.begin());
            }
            if (slot.Selected == 0 && s < n) {
                // The member is not among the slot's candidates: the list ends before it.
                list.resize(size_t(s));
                cut = true;
                break;
            }
        }
    }
    build.Count = int64_t(list.size());
    return build;
}

namespace {

// clang-format off
const char* const kEraseNames[] = {
    "淡出画面", "全体随机关闭", "从上随机关闭", "从下随机关闭", "随机线状关闭", "上下线状关闭", "左右线状关闭",
    "由外至内", "由内至外", "向上卷动", "向下卷动", "向左卷动", "向右卷动", "上下分割", "左右分割",
    "上下左右分割", "拉近画面", "马赛克", "不规则画面", "瞬间关闭", "光泽画面",
};
const char* const kShowNames[] = {
    "淡入画面", "全体随机画面", "从下随机画面", "从上随机画面", "随机线状画面", "左右线状画面", "上下线状画面",
    "由内至外", "由外至内", "向上卷动", "向下卷动", "向左卷动", "向右卷动", "上下分割", "左右分割",
    "上下结合画面", "左右结合画面", "上下左右结合画面", "上下不规则", "没有变化",
};
// clang-format on

} // namespace

std::span<const char* const> EraseTransitionNames() { return kEraseNames; }
std::span<const char* const> ShowTransitionNames() { return kShowNames; }

TWalkCell VehicleWalkCell(uint32_t tick) {
    static constexpr int kSteps[4] = {24, 0, 24, 48};
    static constexpr int kRows[4] = {96, 0, 32, 64};
    return {kSteps[tick % 4], kRows[(tick / 16) % 4]};
}

TNoxMusic* MusicSlot(TNoxSystem& system, int k) {
    TNoxMusic* const slots[] = {&system.TitleMusic, &system.BattleMusic, &system.BattleEndMusic, &system.InnMusic,
                                &system.BoatMusic,  &system.ShipMusic,   &system.AirshipMusic,   &system.GameOverMusic};
    return k >= 0 && k < int(std::size(slots)) ? slots[k] : nullptr;
}

TNoxSound* SoundSlot(TNoxSystem& system, int k) {
    TNoxSound* const slots[] = {&system.CursorSound,      &system.DecisionSound,      &system.CancelSound,
                                &system.BuzzerSound,      &system.BattleStartSound,   &system.EscapeSound,
                                &system.EnemyAttackSound, &system.EnemyDamagedSound,  &system.ActorDamagedSound,
                                &system.EvasionSound,     &system.EnemyDefeatedSound, &system.ItemUseSound};
    return k >= 0 && k < int(std::size(slots)) ? slots[k] : nullptr;
}

uint8_t* TransitionSlot(TNoxSystem& system, int t) {
    uint8_t* const slots[] = {&system.TeleportErase,   &system.TeleportShow,   &system.BattleStartErase,
                              &system.BattleStartShow, &system.BattleEndErase, &system.BattleEndShow};
    return t >= 0 && t < int(std::size(slots)) ? slots[t] : nullptr;
}

TVehicleGraphic VehicleGraphic(TNoxSystem& system, int v) {
    switch (v) {
    case 0: return {&system.BoatName, &system.BoatIndex};
    case 1: return {&system.ShipName, &system.ShipIndex};
    case 2: return {&system.AirshipName, &system.AirshipIndex};
    default: return {};
    }
}

} // namespace zev
