/*
 * Tests how records and lists are stored, edited, copied and looked up. Small classes declared
 * here, chiefly TSample with a field of every type, describe themselves through field tables, and
 * the tests save them, load them and compare the exact bytes. Hand-written hex streams add
 * unknown, misplaced and damaged chunks. The list tests follow ids through edits and loading, and
 * the clipboard tests use an in-memory board to check the block layout and that a refused paste
 * changes nothing.
 */
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Variable.h"
#include "ZEV_RT/StreamUtils.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace zev;
using namespace zevtest;

namespace {

// A nested record: one integer.
class TInner : public TCatalogBaseItem {
public:
    int32_t Value = 0;
    // Clear is called from this class's own constructor because Fields is virtual: while a base
    // constructor runs, the call would not reach this table. Value therefore starts at 7, not at
    // the 0 of its initializer.
    TInner() { Clear(); }
    TFieldTable Fields() const override;
};
using FI = TFields<TInner>;
// The first number is the chunk id and the second the default, which is both the cleared value and
// the value left out when saving.
constexpr TFieldDef kInnerFields[] = {FI::Int<&TInner::Value>(1, 7)};
TFieldTable TInner::Fields() const { return kInnerFields; }

class TInnerItem : public TCatalogNamedItem {};
class TInnerList : public TCatalogOf<TInnerItem> {};

// A record with a field of every type.
class TSample : public TCatalogItem {
public:
    int32_t Number = 0;
    std::array<uint8_t, 3> Fixed{};
    std::vector<uint8_t> Buffer;
    std::string Text;
    std::string Always;
    TInnerList List;
    TInner Nested;
    uint8_t Small = 0;
    double Ratio = 0;
    int32_t Forced = 0;
    TByteArray Flags{1};

    TSample() { Clear(); }
    TFieldTable Fields() const override;
};
using FS = TFields<TSample>;
// Ids order the chunks in the stream. Str with false is written even when empty, and IntAlways is
// written whatever it holds, its 3 being just the cleared value. The count (12) and the bytes (13)
// of Flags are separate chunks of one array.
constexpr TFieldDef kSampleFields[] = {
    FS::Str<&TSample::Name>(1),
    FS::Int<&TSample::Number>(2, 0),
    FS::Fixed<&TSample::Fixed>(3),
    FS::Sized<&TSample::Buffer>(4),
    FS::Str<&TSample::Text>(5),
    FS::Str<&TSample::Always>(6, false),
    FS::List<&TSample::List>(7),
    FS::Record<&TSample::Nested>(8),
    FS::Byte<&TSample::Small>(9, 2),
    FS::Double<&TSample::Ratio>(10, 1.5),
    FS::IntAlways<&TSample::Forced>(11, 3),
    FS::ArrayCount<&TSample::Flags>(12),
    FS::ArrayBytes<&TSample::Flags>(13),
};
TFieldTable TSample::Fields() const { return kSampleFields; }

// Another class sharing one id with TSample.
class TOther : public TCatalogItem {
public:
    std::string Text; // id 5, a string in both classes: taken
    int32_t Own = 0;  // id 20, unknown to TSample: keeps its cleared value
    TOther() { Clear(); }
    TFieldTable Fields() const override;
};
using FO = TFields<TOther>;
// Id 5 has the same type as in TSample and is exchanged by Assign; id 20 exists only here.
constexpr TFieldDef kOtherFields[] = {FO::Str<&TOther::Text>(5), FO::Int<&TOther::Own>(20, 4)};
TFieldTable TOther::Fields() const { return kOtherFields; }

class TSampleList : public TCatalogOf<TSample> {};

// Always-written chunks of a cleared TSample: 3 fixed, 4 sized, 6 string, 7 list,
// 8 record, 11 the always-written integer, 13 the array bytes.
const char* kClearedSample = "03 03 00 00 00  04 00  06 00  07 01 00  08 01 00  0B 01 03  0D 00  00";

// Collects the ids in position order, so one comparison checks both the order and the numbering.
std::vector<int> Ids(const TCatalog& list) {
    std::vector<int> ids;
    for (auto& item : list) ids.push_back(item->Id);
    return ids;
}

} // namespace

TEST(Record, ClearedRecordWritesOnlyAlwaysWrittenChunks) {
    TSample s;
    EXPECT_EQ(s.Small, 2);
    EXPECT_EQ(s.Ratio, 1.5);
    EXPECT_EQ(s.Forced, 3);
    EXPECT_EQ(s.Nested.Value, 7);
    // The expected text passes through FromHex and ToHex to lose the double spaces that group its
    // chunks.
    EXPECT_EQ(ToHex(s.SaveToBytes()), ToHex(FromHex(kClearedSample)));
}

TEST(Record, EveryTypeRoundTrips) {
    TSample s;
    s.Name = "N";
    s.Number = -1;
    s.Fixed = {1, 2, 3};
    s.Buffer = {9, 8};
    s.Text = "abc";
    s.List.GetOrAdd(2).Name = "x";
    s.Nested.Value = 300;
    // Zero differs from the default of 2, so it has to be written; leaving it out would bring back
    // 2.
    s.Small = 0;
    s.Ratio = 0.25;
    // Both entries become 0, although the array's own default is 1; that default answers only for
    // positions outside the array, as the check of Get(3) shows.
    s.Flags.Resize(2, 0);
    s.Flags.Set(2, 5);
    TBytes bytes = s.SaveToBytes();
    // The integer -1 is its id and the six bytes of the length-prefixed varint.
    EXPECT_NE(ToHex(bytes).find("02 05 8F FF FF FF 7F"), std::string::npos);

    TSample t;
    t.LoadFromBytes(bytes);
    EXPECT_EQ(t.Name, "N");
    EXPECT_EQ(t.Number, -1);
    EXPECT_EQ(t.Fixed, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(t.Buffer, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(t.Text, "abc");
    ASSERT_EQ(t.List.Count(), 1);
    EXPECT_EQ(t.List[0].Id, 2);
    EXPECT_EQ(t.List[0].Name, "x");
    EXPECT_EQ(t.Nested.Value, 300);
    EXPECT_EQ(t.Small, 0);
    EXPECT_EQ(t.Ratio, 0.25);
    EXPECT_EQ(t.Flags.Count(), 2);
    EXPECT_EQ(t.Flags.Get(2), 5);
    EXPECT_EQ(t.Flags.Get(3), 1); // outside the array: its default
    // Saving again also covers the fields without a check of their own, such as Always and Forced.
    EXPECT_EQ(ToHex(t.SaveToBytes()), ToHex(bytes));
}

TEST(Record, ReaderSkipsUnknownAndMismatchedChunksAndLastChunkWins) {
    TSample s;
    // unknown id 50 (3 bytes), fixed chunk 3 of the wrong length, byte 9 of wrong length,
    // then id 5 twice (last wins) and id 2 before them (any order).
    s.LoadFromBytes(FromHex("32 03 AA BB CC  03 02 01 02  09 02 05 05  05 01 61  02 01 2A  05 01 62  00"));
    // A chunk of the wrong length is skipped whole, not copied in part: Fixed does not become 1,
    // 2, 0.
    EXPECT_EQ(s.Fixed, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(s.Small, 2);
    EXPECT_EQ(s.Number, 42);
    EXPECT_EQ(s.Text, "b");
}

TEST(Record, NestedChunkReadShortOrLongDoesNotShiftTheOuterRecord) {
    TSample s;
    // Chunk 8 holds the inner record "01 01 05 00" plus two trailing bytes; chunk 5 follows.
    s.LoadFromBytes(FromHex("08 06 01 01 05 00 EE EE  05 01 7A  00"));
    // The inner record ends at its own 00. If the outer reader went on from there, it would take
    // the first EE for a chunk id; it has to jump to the end given by the length 6.
    EXPECT_EQ(s.Nested.Value, 5);
    EXPECT_EQ(s.Text, "z");
    // Chunk 8 whose body ends before the inner terminator: the inner reader runs on into
    // the next chunk's bytes, the outer record still continues at the chunk's end.
    TSample t;
    // The inner reader takes 05 01 7A for an unknown chunk and stops at the 00. The outer one
    // returns to the byte after the three-byte body and reads the same 05 01 7A as Text.
    t.LoadFromBytes(FromHex("08 03 01 01 05  05 01 7A 00"));
    EXPECT_EQ(t.Text, "z");
}

TEST(Record, DamagedLengthsRaiseReadErrorWithoutHugeAllocation) {
    struct Case {
        const char* Name;
        const char* Hex;
    };
    // A set high bit means that another varint byte follows, so 81 alone is incomplete. 87 FF FF
    // FF 7F is 2147483647, 8F FF FF FF 7F is -1, and the list count 87 7F is 1023 with no entry
    // behind it.
    const Case cases[] = {
        {"truncated id", "81"},
        {"no terminator", "02 01 05"},
        {"length past the end", "04 87 FF FF FF 7F 01"},
        {"negative length", "04 8F FF FF FF 7F"},
        {"string past the end", "05 05 61"},
        {"list count past the end", "07 02 87 7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSample s;
        EXPECT_THROW(s.LoadFromBytes(FromHex(c.Hex)), EReadError);
    }
}

TEST(Record, CountedArrayIsClampedToItsBuffer) {
    TSample s;
    // count 5 but only 2 bytes
    s.LoadFromBytes(FromHex("0C 01 05  0D 02 03 04  00"));
    // The count of 5 is cut to the two bytes present, so position 5 answers the default 1 instead
    // of reading past the buffer.
    EXPECT_EQ(s.Flags.Count(), 2);
    EXPECT_EQ(s.Flags.Get(2), 4);
    EXPECT_EQ(s.Flags.Get(5), 1);
    // count 1 but 3 bytes: the array holds one entry
    s.LoadFromBytes(FromHex("0C 01 01  0D 03 03 04 05  00"));
    EXPECT_EQ(s.Flags.Count(), 1);
    // The surplus bytes are dropped too, which keeps the count and the buffer in step.
    EXPECT_EQ(s.Flags.Bytes().size(), 1u);
}

TEST(Record, TrimmedCountCutsTrailingDefaultsAndAtTheLimit) {
    TByteArray a(1);
    a.Resize(6, 1);
    // Position 2 is now the only entry that differs from the default 1, so trimming keeps two of
    // the six; once it is set back to 1, nothing is left to keep.
    a.Set(2, 0);
    EXPECT_EQ(a.TrimmedCount(10), 2);
    EXPECT_EQ(a.TrimmedCount(1), 1); // the limit wins over the last non-default position
    a.Set(2, 1);
    EXPECT_EQ(a.TrimmedCount(10), 0);
    TInt16Array w(0);
    w.Resize(2, 0);
    // SetAt counts from 0, unlike Set above, so this fills the second element. As 16-bit
    // little-endian, -2 is FE FF.
    w.SetAt(1, -2);
    EXPECT_EQ(ToHex(w.Bytes()), "00 00 FE FF");
    EXPECT_EQ(w.GetAt(1), -2);
}

TEST(Record, AssignBetweenClassesTakesOnlyMatchingIdsAndTypes) {
    TSample s;
    s.Number = 12;
    s.Text = "shared";
    TOther o;
    o.Own = 9;
    o.Assign(s);
    EXPECT_EQ(o.Text, "shared");
    // Own goes from 9 to its cleared 4: Assign resets the target before it takes the matching
    // fields, so nothing of the old content stays. Number falls from 5 to 0 below for the same
    // reason.
    EXPECT_EQ(o.Own, 4);
    TSample back;
    back.Number = 5;
    back.Assign(o);
    EXPECT_EQ(back.Text, "shared");
    EXPECT_EQ(back.Number, 0);
}

TEST(List, EditsKeepIdsAsDocumented) {
    TSampleList list;
    list.Reset(3);
    for (int i = 0; i < 3; ++i) list[i].Text = std::to_string(i + 1);
    // The new item takes id 2, and the old items 2 and 3 move up to 3 and 4.
    list.InsertAt(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list[1].Text, "");
    EXPECT_EQ(list[2].Text, "2");
    list.RemoveAt(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list[1].Text, "2");
    EXPECT_EQ(list[2].Text, "3");
    // Unlike RemoveAt, which closes the gap by renumbering, Delete leaves the other ids alone.
    // From here on ids and positions differ: id 3 is at position 1.
    list.Delete(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Find(3)->Text, "3");
    EXPECT_EQ(list.Find(2), nullptr);
    EXPECT_EQ(list.Find(4), nullptr);
    list.InsertAt(9); // beyond every id: appended, nothing renumbered
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 9}));
    // Append continues from the highest id, 9, and not from the count of three.
    EXPECT_EQ(list.Append().Id, 10);

    list.Reset(5);
    // Shrinking drops the items at the end; growing to 7 later adds cleared ones and must not
    // disturb those already there.
    EXPECT_TRUE(list.Resize(3));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    list[2].Text = "kept";
    list.Resize(7);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list[2].Text, "kept");
    EXPECT_EQ(list[5].Number, 0);
    // A depth of zero means that the edits left no busy cursor switched on.
    EXPECT_EQ(BusyCursorDepth(), 0);
}

TEST(List, ItemsAndSort) {
    TSampleList list;
    list.Reset(3);
    // One past the end is answered with null, while a negative position raises an error.
    EXPECT_EQ(list.Items(3), nullptr);
    EXPECT_THROW(list.Items(-1), EListError);
    list[0].Text = "c";
    list[1].Text = "a";
    list[2].Text = "b";
    // The comparator receives base items. The cast is valid because this list holds TSample items,
    // and the sign of compare gives the order.
    list.Sort([](const TCatalogItem& a, const TCatalogItem& b) {
        return static_cast<const TSample&>(a).Text.compare(static_cast<const TSample&>(b).Text);
    });
    EXPECT_EQ(list[0].Text, "a");
    // Ids are dealt out again by position after sorting: "a" had id 2 and now has id 1.
    EXPECT_EQ(list[0].Id, 1);
    EXPECT_EQ(list[2].Text, "c");
    EXPECT_EQ(list[2].Id, 3);
}

TEST(List, ExchangeSwapsItemsButNotTheIdsOfPositions) {
    TSampleList list;
    list.Reset(3);
    for (int i = 0; i < 3; ++i) list[i].Text = std::to_string(i + 1);
    list.Exchange(0, 2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list[0].Text, "3");
    EXPECT_EQ(list[2].Text, "1");
    list.Exchange(1, 1);
    EXPECT_EQ(list[1].Text, "2");
    EXPECT_EQ(list.Find(1)->Text, "3");
    // A list read back orders its items by id: the exchange survives the round trip.
    TMemoryStream s;
    list.SaveToStream(s);
    // Writing leaves the position at the end of the stream, so it must be rewound before loading.
    s.Seek(0);
    TSampleList back;
    back.LoadFromStream(s);
    EXPECT_EQ(back[0].Text, "3");
    EXPECT_EQ(back[2].Text, "1");
    // Positions just outside both ends are tried as either argument; the check after the loop
    // shows that the refused calls swapped nothing.
    for (long bad : {-1L, 3L}) {
        EXPECT_THROW(list.Exchange(bad, 0), EListError) << bad;
        EXPECT_THROW(list.Exchange(0, bad), EListError) << bad;
    }
    EXPECT_EQ(list[0].Text, "3");
}

TEST(List, TypedPositionBeyondTheEndRaisesTheListError) {
    TSampleList list;
    list.Reset(2);
    // The index operator raises an error at one past the end, where Items would answer null.
    EXPECT_THROW(list[2], EListError);
    EXPECT_THROW(list[-1], EListError);
    EXPECT_EQ(list[1].Id, 2);
}

TEST(List, StreamFormat) {
    TNoxSwitch switches;
    // An empty list is just its count of zero. The lambda keeps this stream apart from the one
    // used below.
    EXPECT_EQ(ToHex([&] {
                  TMemoryStream s;
                  switches.SaveToStream(s);
                  return s.Bytes();
              }()),
              "00");
    switches.Reset(3);
    TMemoryStream s;
    switches.SaveToStream(s);
    // The count 3 is followed by an id and an empty record, a lone 00, for each of the three
    // items.
    EXPECT_EQ(ToHex(s.Bytes()), "03 01 00 02 00 03 00");

    TNoxSwitch loaded;
    // The ids arrive as 3, 1, 2 with the names C, A, B; loading puts them in id order, so position
    // 0 holds A.
    TMemoryStream in(FromHex("03 03 01 01 43 00 01 01 01 41 00 02 01 01 42 00"));
    loaded.LoadFromStream(in);
    EXPECT_EQ(Ids(loaded), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(loaded[0].Name, "A");
    EXPECT_EQ(loaded[2].Name, "C");
}

// A list stream of empty records with the given ids in this order.
TBytes ListOfEmptyRecords(const std::vector<int32_t>& ids) {
    TMemoryStream s;
    WriteVarInt(s, static_cast<int32_t>(ids.size()));
    for (int32_t id : ids) {
        WriteVarInt(s, id);
        // The zero is the record's terminator; with no chunks before it, the record is empty.
        WriteVarInt(s, 0);
    }
    return s.TakeBytes();
}

std::vector<int32_t> IdsFromTo(int32_t first, int32_t last) {
    std::vector<int32_t> ids;
    // Both ends are included and the direction follows from the arguments: 3 to 1 gives 3, 2, 1.
    for (int32_t id = first; first <= last ? id <= last : id >= last; id += first <= last ? 1 : -1) ids.push_back(id);
    return ids;
}

TEST(List, IdsInAnyOrderLoadIntoIdOrderAndARepeatedIdLoadsItsItemAgain) {
    TNoxSwitch descending;
    TMemoryStream in(ListOfEmptyRecords(IdsFromTo(3000, 1)));
    descending.LoadFromStream(in);
    EXPECT_EQ(Ids(descending), IdsFromTo(1, 3000));

    // 2 arrives three times: its item is read again each time, so the last record wins
    // whole (the earlier name does not survive a record without one).
    TNoxSwitch repeated;
    TMemoryStream mixed(FromHex("05  02 01 01 41 00  04 00  02 01 01 42 00  01 01 01 43 00  02 00"));
    repeated.LoadFromStream(mixed);
    EXPECT_EQ(Ids(repeated), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(repeated[0].Name, "C");
    EXPECT_EQ(repeated[1].Name, "");
}

TEST(List, ACountAboveTheListsLimitIsDamageBeforeAnythingIsRead) {
    struct Case {
        const char* Name;
        // A factory gives every case a fresh list behind the common base class, so one loop can
        // test them all.
        std::function<std::unique_ptr<TCatalog>()> Make;
        int32_t Limit;
    };
    const Case cases[] = {
        {"database table", [] { return std::unique_ptr<TCatalog>(new TNoxSwitch); }, 5000},
        {"battle animations", [] { return std::unique_ptr<TCatalog>(new TNoxAnimation); }, 5000},
        {"map events", [] { return std::unique_ptr<TCatalog>(new TNoxEvent); }, 5000},
        {"event pages", [] { return std::unique_ptr<TCatalog>(new TNoxEventPage); }, 100},
        {"troop members", [] { return std::unique_ptr<TCatalog>(new TNoxMonGroupMonster); }, 8},
        {"battle event pages", [] { return std::unique_ptr<TCatalog>(new TNoxBattleEventPage); }, 100},
        {"test party", [] { return std::unique_ptr<TCatalog>(new TNoxTestPlayer); }, 4},
        {"encounters", [] { return std::unique_ptr<TCatalog>(new TNoxEncount); }, 500},
        {"actor skills", [] { return std::unique_ptr<TCatalog>(new TNoxPlayerLearning); }, 500},
        {"class skills", [] { return std::unique_ptr<TCatalog>(new TNoxJobLearning); }, 500},
        {"enemy actions", [] { return std::unique_ptr<TCatalog>(new TNoxMonsterAct); }, 500},
        {"animation frames", [] { return std::unique_ptr<TCatalog>(new TNoxAnimationPattern); }, 500},
        {"frame cells", [] { return std::unique_ptr<TCatalog>(new TNoxAnimationCell); }, 8},
        {"animation timings", [] { return std::unique_ptr<TCatalog>(new TNoxAnimationTiming); }, 500},
        {"map tree (root and ids 1..9999)", [] { return std::unique_ptr<TCatalog>(new TNoxMapTree); }, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TCatalog> list = c.Make();
        EXPECT_EQ(list->MaxCount(), c.Limit);
        // Exactly the limit must still load, so that the refusal below is due to the one extra
        // entry and not to the size in general.
        TMemoryStream full(ListOfEmptyRecords(IdsFromTo(1, c.Limit)));
        list->LoadFromStream(full);
        EXPECT_EQ(list->Count(), c.Limit);
        // One more entry, written in full: refused as a whole.
        TMemoryStream over(ListOfEmptyRecords(IdsFromTo(1, c.Limit + 1)));
        EXPECT_THROW(list->LoadFromStream(over), EReadError);
        // The list was full from the load before; the refused load must not leave those entries
        // behind.
        EXPECT_EQ(list->Count(), 0);
    }
    // A count far beyond the limit is refused although the bytes seem to hold it.
    TBytes huge = FromHex("87 FF FF FF 7F");
    huge.resize(huge.size() + 100000, 0);
    TNoxEventPage pages;
    TMemoryStream in(huge);
    EXPECT_THROW(pages.LoadFromStream(in), EReadError);
}

TEST(List, FailedLoadLeavesTheListEmptyAndReraises) {
    TNoxSwitch list;
    list.Reset(4);
    // The first of three entries is complete, but the second breaks off inside its name. Neither
    // the four old items nor the entry already read may remain.
    TMemoryStream in(FromHex("03 01 01 01 41 00 02 01 01"));
    EXPECT_THROW(list.LoadFromStream(in), EReadError);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Clipboard, RecordCopyAndPasteUseOneRecordBlock) {
    TScopedMemoryClipboard board;
    TNoxSwitchItem a;
    a.Name = "A";
    a.CopyToClipboard(574);
    // A block is the size of the record bytes (4) and the record count (1), both 32-bit
    // little-endian, then the records. The size does not include the eight header bytes.
    EXPECT_EQ(ToHex(*board.Board().Get(574)), "04 00 00 00 01 00 00 00 01 01 41 00");
    TNoxSwitchItem b;
    // Nothing was copied under 575, so the paste answers false.
    EXPECT_FALSE(b.PasteFromClipboard(575));
    EXPECT_TRUE(b.PasteFromClipboard(574));
    EXPECT_EQ(b.Name, "A");
}

TEST(Clipboard, RecordPasteReadsOnlyTheFirstRecordOfARun) {
    TScopedMemoryClipboard board;
    TNoxSwitch list;
    list.Reset(3);
    list[0].Name = "X";
    list[1].Name = "Y";
    list[2].Name = "Z";
    // The arguments after the format are the first position and the number of items.
    list.CopyToClipboard(574, 0, 3);
    TNoxSwitchItem one;
    EXPECT_TRUE(one.PasteFromClipboard(574));
    EXPECT_EQ(one.Name, "X");
}

TEST(Clipboard, RunPasteStopsAtId5000) {
    TScopedMemoryClipboard board;
    TNoxSwitch source;
    source.Reset(3);
    source[0].Name = "P";
    source[1].Name = "Q";
    source[2].Name = "R";
    source.CopyToClipboard(574, 0, 3);

    TNoxSwitch table;
    table.Reset(4999);
    // Position 4998 is id 4999: P overwrites that entry, Q is added as 5000 and R is dropped,
    // hence the answer 2.
    EXPECT_EQ(table.PasteFromClipboard(574, 4998), 2);
    EXPECT_EQ(table.Count(), 5000);
    EXPECT_EQ(table.Find(4999)->Name, "P");
    EXPECT_EQ(table.Find(5000)->Name, "Q");
    EXPECT_EQ(table.PasteFromClipboard(575, 0), 0);
    // Two items from position 2 would reach past the third and last one.
    EXPECT_THROW(source.CopyToClipboard(574, 2, 2), EListError);
}

TEST(Clipboard, ABlockWithADamagedRecordPastesNothing) {
    // Two records: a good one, then one whose name chunk claims more bytes than remain.
    const char* kDamaged = "08 00 00 00 02 00 00 00 01 01 50 00 01 09 51 00";
    TScopedMemoryClipboard board;
    // The second record claims a nine-byte name with two bytes left. The first record is intact,
    // so a paste that wrote as it read would already have replaced "first".
    board.Board().Put(574, FromHex(kDamaged));
    TNoxSwitch table;
    table.Reset(2);
    table[0].Name = "first";
    table[1].Name = "second";
    EXPECT_EQ(table.PasteFromClipboard(574, 0), 0);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table[0].Name, "first");
    EXPECT_EQ(table[1].Name, "second");
    // Past the end: no entry is added either.
    EXPECT_EQ(table.PasteFromClipboard(574, 1), 0);
    EXPECT_EQ(table.Count(), 2);

    // The one-record paste reads the first record only: a damaged first record leaves
    // the record as it was.
    board.Board().Put(575, FromHex("06 00 00 00 01 00 00 00 02 01 01 09 51 00"));
    TSample one;
    one.Number = 12;
    one.Text = "kept";
    // The damaged record begins with a valid Number of 1, so a paste that read straight into the
    // target would leave 1 here instead of 12.
    EXPECT_FALSE(one.PasteFromClipboard(575));
    EXPECT_EQ(one.Number, 12);
    EXPECT_EQ(one.Text, "kept");
}

TEST(Clipboard, BlocksThatLieAboutTheirSizeAreRejected) {
    struct Case {
        const char* Name;
        const char* Hex;
    };
    // The size and count are checked against the bytes really present. In the last case five
    // records cannot fit in one byte, since even an empty record needs its terminator.
    const Case cases[] = {
        {"shorter than the header", "04 00 00"},
        {"size beyond the block", "FF 00 00 00 01 00 00 00 01 01 41 00"},
        {"negative size", "FF FF FF FF 01 00 00 00 00"},
        {"negative count", "01 00 00 00 FF FF FF FF 00"},
        {"more records than bytes", "01 00 00 00 05 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TScopedMemoryClipboard board;
        board.Board().Put(574, FromHex(c.Hex));
        TNoxSwitchItem item;
        EXPECT_FALSE(item.PasteFromClipboard(574));
        TNoxSwitch list;
        EXPECT_EQ(list.PasteFromClipboard(574, 0), 0);
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST(Lookup, MissingEntriesRaiseTheTableTextOutsideTheEditorMode) {
    TNoxSwitch switches;
    switches.Reset(2);
    TNoxVariable variables;
    variables.Reset(2);
    // GetById takes an id and GetItem a position from 0, so id 2 is the item at position 1.
    EXPECT_EQ(switches.GetById(2), &switches[1]);
    EXPECT_EQ(switches.GetItem(0), &switches[0]);
    struct Case {
        std::function<void()> Call;
        const char* Message;
    };
    const Case cases[] = {
        {[&] { switches.GetById(0); }, "指定了无效的开关。"},
        {[&] { switches.GetItem(2); }, "指定了无效的开关。"},
        {[&] { variables.GetById(3); }, "指定了无效的变量。"},
    };
    for (const Case& c : cases) {
        try {
            c.Call();
            // A call that returned normally would otherwise pass unnoticed.
            ADD_FAILURE() << "no exception for " << c.Message;
        } catch (const ECatalogLookupError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // From here to the end of the test, missing entries answer null instead of raising an error.
    TScopedEditorMode editor;
    EXPECT_EQ(switches.GetById(0), nullptr);
    EXPECT_EQ(variables.GetItem(5), nullptr);
}

TEST(Caption, IdAndName) {
    TNoxSwitchItem s;
    s.SetId(7);
    s.Name = "Door";
    // The id is padded to four digits; without a name the colon is left out as well.
    EXPECT_EQ(s.Caption(), "0007:Door");
    s.Name.clear();
    EXPECT_EQ(s.Caption(), "0007");
}

TEST(Record, FieldWhoseInitialValueDiffersFromItsDefaultSurvivesHoldingTheDefault) {
    // Forced has no default (always written) and the initial value 3: holding 2147483647
    // it is still written, so it does not come back as 3.
    TSample s;
    s.Forced = INT32_MAX;
    TSample t;
    t.LoadFromBytes(s.SaveToBytes());
    EXPECT_EQ(t.Forced, INT32_MAX);
}
