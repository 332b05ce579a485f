/*
 * Checks how animations are written, read, reloaded, edited and copied, first as single records
 * through the RecordBytes suite and then as whole tables through memory streams. An animation
 * keeps the bytes it was read from in RawRecord, and an unmarked one is written back from them, so
 * Changed decides whether a save uses the old bytes or the fields. Most table tests probe that
 * rule: they load a table, edit or renumber it, load or save again, and compare names, object
 * addresses or bytes.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Animation.h"
#include "platform/Clipboard.h"
#include "support/PlatformDoubles.h"

using namespace zev;
using namespace zevtest;

namespace {

std::string NewFrames() {
    // The length 65 is 101: one count byte and 20 frames of five bytes, each an id, a chunk 1 with
    // the single data byte 00, and an end mark.
    std::string s = "0C 65 14 ";
    char buf[8];
    for (int id = 1; id <= 20; ++id) {
        std::snprintf(buf, sizeof buf, "%02X ", id);
        s += std::string(buf) + "01 01 00 00 ";
    }
    return s;
}

const std::string kNewAnimation = "06 01 00 09 01 00 0A 01 02 " + NewFrames() + "00";

const TRecordBytesCase kRows[] = {
    {"AnimationNew", [] { return std::make_unique<TNoxAnimationItem>(); }, kNewAnimation},
    {"AnimationNamedLargeAllFeet",
     [] {
         auto a = std::make_unique<TNoxAnimationItem>();
         a->Name = "N", a->AnimFile = "F", a->LargePicture = 1, a->Scope = 1, a->YBase = 0;
         a->SetFrameCount(1);
         return a;
     },
     "01 01 4E 02 01 46 03 01 01 06 01 00 09 01 01 0A 01 00 0C 06 01 01 01 01 00 00 00"},
    {"AnimationPatternNew", [] { return std::make_unique<TNoxAnimationPatternItem>(); }, "01 01 00 00"},
    {"AnimationCellNew", [] { return std::make_unique<TNoxAnimationCellItem>(); }, "00"},
    {"AnimationCellEveryField",
     [] {
         auto c = std::make_unique<TNoxAnimationCellItem>();
         // Numbers above 127 take several bytes of seven bits, highest group first: 200 is 81 48
         // (1 times 128 plus 72), and -1 needs five bytes, 8F FF FF FF 7F.
         c->Visible = 0, c->CellIndex = 3, c->X = -1, c->Y = 2, c->Zoom = 20, c->ToneR = 0, c->ToneG = 200;
         c->ToneB = 1, c->ToneS = 2, c->Transparency = 100;
         return c;
     },
     "01 01 00 02 01 03 03 05 8F FF FF FF 7F 04 01 02 05 01 14 06 01 00 07 02 81 48 08 01 01 09 01 02 0A 01 64 00"},
    {"AnimationTimingNew", [] { return std::make_unique<TNoxAnimationTimingItem>(); },
     "02 08 01 05 28 4F 46 46 29 00 03 01 00 00"},
    {"AnimationTimingEveryField",
     [] {
         auto t = std::make_unique<TNoxAnimationTimingItem>();
         t->Frame = 4, t->FlashScope = 2, t->FlashR = 0, t->FlashG = 1, t->FlashB = 2, t->FlashV = 3, t->Shake = 1;
         return t;
     },
     "01 01 04 02 08 01 05 28 4F 46 46 29 00 03 01 02 04 01 00 05 01 01 06 01 02 07 01 03 08 01 01 00"},
};

// A table of count animations named "A1", "A2", ... (prefix + id), as bytes.
Bytes TableBytes(int count, const char* prefix = "A") {
    TNoxAnimation t;
    t.Reset(count);
    for (int id = 1; id <= count; ++id) t.Find(id)->Name = prefix + std::to_string(id);
    TMemoryStream s;
    t.SaveToStream(s);
    return s.TakeBytes();
}

void Load(TNoxAnimation& t, const Bytes& bytes) {
    TMemoryStream s(bytes);
    t.LoadFromStream(s);
    // Leftover bytes would mean that the read stopped early, even if the names came out right.
    EXPECT_EQ(s.Remaining(), 0u);
}

Bytes Save(const TNoxAnimation& t) {
    TMemoryStream s;
    t.SaveToStream(s);
    return s.TakeBytes();
}

std::vector<std::string> Names(const TNoxAnimation& t) {
    std::vector<std::string> names;
    for (const auto& item : t) names.push_back(item->Name);
    return names;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Animation, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Animation, AnUnchangedRecordWritesTheBytesItWasReadFrom) {
    // A new animation with an unknown chunk 50 in front of the end mark.
    Bytes known = FromHex(kNewAnimation);
    Bytes withUnknown = known;
    // The chunk has to go in front of the last byte, because that 00 ends the record and a reader
    // would not look behind it.
    withUnknown.insert(withUnknown.end() - 1, {0x32, 0x01, 0x07});
    TNoxAnimationItem a;
    a.LoadFromBytes(withUnknown);
    EXPECT_FALSE(a.Changed);
    EXPECT_EQ(a.RawRecord, withUnknown);
    EXPECT_EQ(ToHex(a.SaveToBytes()), ToHex(withUnknown));
    // The mark makes the save build the record from its fields. They do not hold chunk 50, so it
    // drops out, and the newly written bytes become RawRecord.
    a.Changed = true;
    EXPECT_EQ(ToHex(a.SaveToBytes()), ToHex(known));
    EXPECT_FALSE(a.Changed);
    EXPECT_EQ(a.RawRecord, known);
}

TEST(Animation, ReloadingTheSameDataKeepsUneditedEntriesAndRevertsEditedOnes) {
    TNoxAnimation t;
    Load(t, TableBytes(10));
    std::vector<TNoxAnimationItem*> before;
    for (int i = 0; i < 10; ++i) before.push_back(t.Items(i));
    // Entry 2 changes a field without marking it (so a skipped record shows), entry 3 is edited.
    t.Find(2)->Name = "unparsed";
    t.Find(3)->Name = "edited";
    t.Find(3)->Changed = true;

    // The shorter data removes entries 9 and 10, while the first eight keep their objects, so
    // pointers to those stay usable. Only the first eight addresses are compared.
    Load(t, TableBytes(8));
    ASSERT_EQ(t.Count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.Items(i), before[static_cast<size_t>(i)]) << i;
    // Entry 2 is unmarked and its kept bytes equal the data, so its fields are left alone; the
    // mark on entry 3 forces a new parse, which brings back A3 and clears the mark.
    EXPECT_EQ(t.Find(2)->Name, "unparsed");
    EXPECT_EQ(t.Find(3)->Name, "A3");
    EXPECT_FALSE(t.Find(3)->Changed);
}

TEST(Animation, AReadTableHoldsExactlyTheIdsOfTheData) {
    TNoxAnimation gapped;
    Load(gapped, TableBytes(3));
    gapped.Delete(2);
    TBytes ids13 = Save(gapped);

    TNoxAnimation t;
    Load(t, TableBytes(3));
    // The table holds entry 2 but the data does not, so the read must drop it and not just refresh
    // entries 1 and 3.
    Load(t, ids13);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Items(0)->Id, 1);
    EXPECT_EQ(t.Items(1)->Id, 3);
    EXPECT_EQ(ToHex(Save(t)), ToHex(ids13));
}

TEST(Animation, KeptBytesAreTrustedOnlyWhereTheDataHoldsThem) {
    // Entries renumbered since the last read.
    TNoxAnimation renumbered;
    Load(renumbered, TableBytes(3));
    renumbered.InsertAt(1);
    // An unmarked entry is not proof enough here: the bytes it keeps must also equal those the
    // data holds for its present id.
    Load(renumbered, TableBytes(3));
    EXPECT_EQ(Names(renumbered), (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(ToHex(Save(renumbered)), ToHex(TableBytes(3)));

    // Different data of the same size.
    TNoxAnimation replaced;
    Load(replaced, TableBytes(3, "A"));
    // The records for A1 and B1 have the same length, so a comparison of sizes alone would keep
    // the old names.
    Load(replaced, TableBytes(3, "B"));
    EXPECT_EQ(Names(replaced), (std::vector<std::string>{"B1", "B2", "B3"}));
    EXPECT_EQ(ToHex(Save(replaced)), ToHex(TableBytes(3, "B")));
}

TEST(Animation, ClipboardCopiesAndPastesFromTheFields) {
    TScopedMemoryClipboard board;
    const int format = 570;
    TNoxAnimation source;
    Load(source, TableBytes(2, "S"));
    source.Find(1)->Name = "Fresh"; // an edit nobody marked: the copy still takes the fields
    // Copying marks the entries it takes. Left unmarked, entry 1 would be written from its
    // RawRecord and arrive as S1 instead of Fresh.
    source.CopyToClipboard(format, 0, 2);
    EXPECT_TRUE(source.Find(1)->Changed);
    EXPECT_TRUE(source.Find(2)->Changed);

    TNoxAnimation target;
    Load(target, TableBytes(2, "S"));
    // The paste at index 0 overwrites the two entries there, so the table still holds two, and the
    // result is the number pasted.
    EXPECT_EQ(target.PasteFromClipboard(format, 0), 2);
    EXPECT_EQ(Names(target), (std::vector<std::string>{"Fresh", "S2"}));
    EXPECT_TRUE(target.Find(1)->Changed);
    EXPECT_TRUE(target.Find(2)->Changed);
    EXPECT_EQ(ToHex(Save(target)), ToHex(Save(source)));
}

TEST(Animation, SetFrameCountAddsOrDeletesFramesAndMarksTheRecord) {
    TNoxAnimationItem a;
    a.LoadFromBytes(FromHex(kNewAnimation));
    a.SetFrameCount(3);
    EXPECT_TRUE(a.Changed);
    EXPECT_EQ(a.FrameCount(), 3);
    a.SetFrameCount(5);
    // Frames added at the end carry on the numbering, so index 4 has id 5.
    EXPECT_EQ(a.Frames[4].Id, 5);
    // A negative count is taken as 0.
    a.SetFrameCount(-1);
    EXPECT_EQ(a.FrameCount(), 0);
    TNoxAnimationItem reread;
    reread.LoadFromBytes(a.SaveToBytes());
    // A new animation starts with 20 frames, so 0 here shows that the empty frame list was saved
    // and replaced them.
    EXPECT_EQ(reread.FrameCount(), 0);
}

TEST(Animation, DamagedTablesAreRefusedAndLeaveTheTableEmpty) {
    // The first byte of each row is the entry count. In the last row entry 1 is an empty record,
    // and entry 2 announces 4E, or 78, bytes of text with none behind it.
    const char* damaged[] = {
        "05 01 00",          // five entries claimed, room for one
        "01 01 0C 05 02",    // the frame list is cut off
        "02 01 00 02 01 4E", // the second record is cut off
    };
    for (const char* hex : damaged) {
        SCOPED_TRACE(hex);
        TNoxAnimation t;
        // The table is filled first, so a count of 0 afterwards shows that a failed read drops the
        // earlier entries too.
        Load(t, TableBytes(2));
        TMemoryStream s(FromHex(hex));
        EXPECT_THROW(t.LoadFromStream(s), EReadError);
        EXPECT_EQ(t.Count(), 0);
    }
}

TEST(Animation, LookupNamesTheTable) {
    TNoxAnimation t;
    try {
        t.GetById(1);
        ADD_FAILURE() << "no exception";
    } catch (const ECatalogLookupError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的战斗动画。");
    }
}
