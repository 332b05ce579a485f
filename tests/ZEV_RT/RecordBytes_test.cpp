/*
 * Runs one parameterised check over a table of records: a row's factory builds the record, and its
 * bytes are compared with the row's hex after a direct save, after a reload and after Assign. The
 * rows here cover named and unnamed switches and variables.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/ND_Variable.h"

using namespace zev;
using namespace zevtest;

// The record writes exactly the expected bytes, reads them back to the same bytes, and
// a copy made with Assign writes them too.
TEST_P(RecordBytes, WritesReadsAndAssignsExactBytes) {
    const TRecordBytesCase& c = GetParam();
    std::unique_ptr<TCatalogBaseItem> record = c.Make();
    EXPECT_EQ(ToHex(record->SaveToBytes()), ToHex(FromHex(c.Hex)));

    std::unique_ptr<TCatalogBaseItem> reread = c.Make();
    // Clearing first empties what the factory filled in, so a field that LoadFromBytes skips shows
    // up as a difference.
    reread->Clear();
    reread->LoadFromBytes(FromHex(c.Hex));
    EXPECT_EQ(ToHex(reread->SaveToBytes()), ToHex(FromHex(c.Hex)));

    std::unique_ptr<TCatalogBaseItem> copy = c.Make();
    copy->Clear();
    copy->Assign(*record);
    EXPECT_EQ(ToHex(copy->SaveToBytes()), ToHex(FromHex(c.Hex)));
}

namespace {

template <class T>
std::unique_ptr<TCatalogBaseItem> Named(const char* name) {
    auto r = std::make_unique<T>();
    r->Name = name;
    return r;
}

// A name is stored as 01, its length and its bytes, and 00 ends the record; an unnamed record is
// the 00 alone.
const TRecordBytesCase kSwitchRows[] = {
    {"SwitchUnnamed", [] { return std::make_unique<TNoxSwitchItem>(); }, "00"},
    {"SwitchNamedA", [] { return Named<TNoxSwitchItem>("A"); }, "01 01 41 00"},
    {"VariableUnnamed", [] { return std::make_unique<TNoxVariableItem>(); }, "00"},
    {"VariableNamedAB", [] { return Named<TNoxVariableItem>("AB"); }, "01 02 41 42 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Switches, RecordBytes, testing::ValuesIn(kSwitchRows), RecordBytesName);
