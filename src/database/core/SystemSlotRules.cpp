/*
 * Works out what each slot of an ordered id list may offer, and shortens the list where a member
 * cannot stand. BuildSlots asks SlotCandidates about one slot at a time against the whole current
 * list, and starts again after each cut because the removed members free their ids for earlier
 * slots.
 */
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
        // Only one use is taken back: with members 3, 1, 3 and four ids, slot 0 still finds 3 used
        // by slot 2 and gets 2 and 4.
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
    // Ends because each cut leaves fewer members than before.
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
                // A stored 0 would match the "(无)" line, so it is not taken as a selection and
                // leads to a cut.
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
    // Members beyond slotCount are not checked but still count here, and they block their ids in
    // the slots.
    build.Count = int64_t(list.size());
    return build;
}

} // namespace zev
