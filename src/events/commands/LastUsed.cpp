/*
 * Keeps each shared value in a function-local static, built when its accessor is first called.
 * Construction enters the slot in one list, which a reset walks; a slot not yet built needs no
 * reset, as it begins at its initial value. Records of single dialogs sit apart, in a map by code.
 */
#include "LastUsed.h"

#include <map>

namespace zev {

namespace {

// Every slot made so far; slots live until the program ends.
std::vector<TLastUsedSlot*>& Slots() {
    static std::vector<TLastUsedSlot*> slots;
    return slots;
}

std::map<int32_t, TLastUsedRecord>& Records() {
    static std::map<int32_t, TLastUsedRecord> records;
    return records;
}

} // namespace

TLastUsedSlot::TLastUsedSlot() { Slots().push_back(this); }

TLastUsedValue& LastWaitOption() {
    static TLastUsedValue value(1);
    return value;
}

TLastUsedValue& LastEnemyIndex() {
    static TLastUsedValue value(0);
    return value;
}

TLastUsedValue& LastScreenTransition() {
    static TLastUsedValue value(-1);
    return value;
}

TLastUsedValue& LastPlaceMapVariable() {
    static TLastUsedValue value(1);
    return value;
}

TLastUsedValue& LastPlaceXVariable() {
    static TLastUsedValue value(1);
    return value;
}

TLastUsedValue& LastPlaceYVariable() {
    static TLastUsedValue value(1);
    return value;
}

TLastUsedValue& LastLabelNumber() {
    static TLastUsedValue value(1);
    return value;
}

TLastPicture& LastPicture() {
    static TLastPicture picture;
    return picture;
}

TLastIf2& LastIf2() {
    static TLastIf2 values;
    return values;
}

// A code not seen before gets an empty record with Stored false. References stay valid as other
// codes are added, but not past ResetAllLastUsed, which clears the map.
TLastUsedRecord& LastUsedRecord(int32_t code) { return Records()[code]; }

void ResetAllLastUsed() {
    for (TLastUsedSlot* slot : Slots()) slot->Reset();
    Records().clear();
}

} // namespace zev
