#pragma once
// The rules of the two system pages, free of Qt: the slot lists of the initial party
// and of the main-menu order. The system record's slots by index and the names of
// the screen transitions are the record's own (ZEV_RT/ND_System.h); the cell a
// vehicle preview shows is WalkPreviewCell (events/core/AppearanceRules.h).
#include "ZEV_RT/ND_System.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev {

// The ids 1..idCount, ascending, that no slot other than slot holds among members.
// Each id's uses are counted once, so the cost is linear in the members whatever
// their number (a damaged array may hold hundreds of thousands).
std::vector<int32_t> SlotCandidates(std::span<const int32_t> members, int64_t slot, int32_t idCount);

// One combo box of a slot list.
struct TSlotState {
    bool Enabled = false;
    std::vector<int32_t> Candidates; // 0 ("(无)") first; empty while disabled
    int Selected = -1;               // index into Candidates; -1 while disabled
};

struct TSlotBuild {
    std::vector<TSlotState> Slots;
    // The count the list is cut to: the members' count when nothing was cut.
    int64_t Count = 0;
};

// Builds slotCount slots over members: every slot up to the member count lists
// "(无)" and its candidates and selects its member; a member that is not among its
// slot's candidates cuts the list there, and the slots are built again from the
// shortened list (so a cut never leaves slots behind it). The slot after the last
// member stays enabled on "(无)", the later ones are disabled and empty.
TSlotBuild BuildSlots(std::span<const int32_t> members, int slotCount, int32_t idCount);

} // namespace zev
