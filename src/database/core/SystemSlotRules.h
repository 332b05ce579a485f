#pragma once
// The rules of the two system pages, free of Qt: the slot lists of the initial party
// and of the main-menu order, the names of the screen transitions, the cell a
// vehicle preview shows at a tick, and the system record's slots reached by index.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev {

class TNoxMusic;
class TNoxSound;
class TNoxSystem;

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

// The 21 erase transitions and the 20 show transitions of the system record, in the
// order of their stored values.
std::span<const char* const> EraseTransitionNames();
std::span<const char* const> ShowTransitionNames();

// The 24 x 32 cell a vehicle preview shows after tick timer ticks: the walking step
// every tick, the facing every 16 ticks (down, up, right, left... as the sheet's rows
// 96, 0, 32, 64).
struct TWalkCell {
    int X = 0, Y = 0;
};
TWalkCell VehicleWalkCell(uint32_t tick);

// The system record's slots by index, in field order; nullptr outside the range.
TNoxMusic* MusicSlot(TNoxSystem& system, int k);    // 0..7, title .. game over
TNoxSound* SoundSlot(TNoxSystem& system, int k);    // 0..11, cursor .. item use
uint8_t* TransitionSlot(TNoxSystem& system, int t); // 0..5, teleport erase .. battle end show
struct TVehicleGraphic {
    std::string* Name = nullptr;
    int32_t* Index = nullptr;
};
TVehicleGraphic VehicleGraphic(TNoxSystem& system, int v); // 0 boat, 1 ship, 2 airship

} // namespace zev
