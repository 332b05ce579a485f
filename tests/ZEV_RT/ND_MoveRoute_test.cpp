/*
 * Checks move routes: lists of commands that are packed into one byte string inside a stored
 * record. Small factories build single commands, RouteOf joins them into a route for the table
 * rows, and the tests go through GetBytes and SetBytes directly or through a whole record. In a
 * record, chunk 0B gives the size of the packed commands and chunk 0C the commands themselves. The
 * tests also cover command names, damaged input and list edits.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_MoveRoute.h"

#include <vector>

using namespace zev;
using namespace zevtest;

namespace {

// Leaves the operands at their initial values; the factories below call it and then fill in the
// operands their code needs.
std::unique_ptr<TNoxMoveRouteItem> Command(int32_t code) {
    auto c = std::make_unique<TNoxMoveRouteItem>();
    c->Code = code;
    return c;
}

std::unique_ptr<TNoxMoveRouteItem> SwitchOn(int32_t id) {
    auto c = Command(mcSwitchOn);
    c->SwitchId = id;
    return c;
}

std::unique_ptr<TNoxMoveRouteItem> Graphic(const char* name, int32_t index) {
    auto c = Command(mcChangeGraphic);
    c->CharName = name;
    c->CharIndex = index;
    return c;
}

std::unique_ptr<TNoxMoveRouteItem> Sound(const char* name, int32_t volume, int32_t tempo, int32_t balance) {
    auto c = Command(mcPlaySound);
    c->SoundName = name;
    c->Volume = volume, c->Tempo = tempo, c->Balance = balance;
    return c;
}

// Takes a function rather than a list because commands are held by unique_ptr and can be moved
// only once; each call of make builds fresh ones. The returned vector lives until the loop ends,
// so its elements can be moved out one at a time.
std::unique_ptr<TNoxMoveRoute> RouteOf(std::vector<std::unique_ptr<TNoxMoveRouteItem>> (*make)()) {
    auto r = std::make_unique<TNoxMoveRoute>();
    for (auto& c : make()) r->Add(std::move(c));
    return r;
}

std::vector<std::unique_ptr<TNoxMoveRouteItem>> SwitchAndFaceDown() {
    std::vector<std::unique_ptr<TNoxMoveRouteItem>> v;
    v.push_back(SwitchOn(5));
    v.push_back(Command(14));
    return v;
}

std::vector<std::unique_ptr<TNoxMoveRouteItem>> OneSound() {
    std::vector<std::unique_ptr<TNoxMoveRouteItem>> v;
    v.push_back(Sound("(OFF)", 100, 100, 50));
    return v;
}

// An empty route still writes chunk 0C but no 0B. In the sound row, 0A = 10 bytes are the code,
// the name length, 5 letters and the three values 64 64 32. Repeat is written here because it is
// 0; its cleared value 1 leaves no chunk.
const TRecordBytesCase kRows[] = {
    {"MoveRouteEmpty", [] { return std::make_unique<TNoxMoveRoute>(); }, "0C 00 00"},
    {"MoveRouteSwitchOnAndFaceDown", [] { return RouteOf(SwitchAndFaceDown); }, "0B 01 03  0C 03 20 05 0E  00"},
    {"MoveRouteSoundCommand", [] { return RouteOf(OneSound); }, "0B 01 0A  0C 0A 23 05 28 4F 46 46 29 64 64 32  00"},
    {"MoveRouteFlags",
     [] {
         auto r = std::make_unique<TNoxMoveRoute>();
         r->Repeat = 0;
         r->Skip = 1;
         return r;
     },
     "0C 00  15 01 00  16 01 01  00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(MoveRoutes, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

// Packs each command behind a plain command 11, so the expected bytes start with 0B and the
// command under test does not sit at the start. It then unpacks the same bytes and compares every
// operand. Codes and operands are variable-length numbers: 300 = 2 * 128 + 44 gives 82 2C, and
// code 200 gives 81 48.
TEST(MoveRoute, CommandBytesAndCommandsAgree) {
    struct Case {
        const char* Name;
        std::unique_ptr<TNoxMoveRouteItem> Command;
        const char* Hex;
    };
    Case cases[] = {
        {"switch on", SwitchOn(5), "20 05"},
        {"switch off",
         [] {
             auto c = Command(mcSwitchOff);
             c->SwitchId = 300;
             return c;
         }(),
         "21 82 2C"},
        {"graphic", Graphic("A", 3), "22 01 41 03"},
        {"sound", Sound("(OFF)", 100, 100, 50), "23 05 28 4F 46 46 29 64 64 32"},
        {"plain", Command(41), "29"},
        {"code 42 has no operands", Command(42), "2A"},
        {"code 200 has no operands", Command(200), "81 48"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxMoveRoute route;
        route.Add(Command(11));
        // This empties c.Command, so the comparison below reads the command back from the route
        // instead.
        route.Add(std::move(c.Command));
        // Filled with more bytes than any case needs, to show that GetBytes replaces the old
        // content and size rather than appending or leaving a tail.
        std::vector<uint8_t> buffer{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
        int32_t n = route.GetBytes(buffer);
        Bytes expected = FromHex(std::string("0B ") + c.Hex);
        EXPECT_EQ(ToHex(buffer), ToHex(expected));
        EXPECT_EQ(n, static_cast<int32_t>(expected.size()));

        TNoxMoveRoute back;
        back.SetBytes(expected.data(), expected.size());
        ASSERT_EQ(back.Count(), 2);
        EXPECT_EQ(back.ByteCount, n);
        const TNoxMoveRouteItem &a = route.Commands(1), &b = back.Commands(1);
        EXPECT_EQ(b.Code, a.Code);
        EXPECT_EQ(b.SwitchId, a.SwitchId);
        EXPECT_EQ(b.CharName, a.CharName);
        EXPECT_EQ(b.CharIndex, a.CharIndex);
        EXPECT_EQ(b.SoundName, a.SoundName);
        EXPECT_EQ(b.Volume, a.Volume);
        EXPECT_EQ(b.Tempo, a.Tempo);
        EXPECT_EQ(b.Balance, a.Balance);
    }
}

// Names are compared as hex, so the expectations do not depend on this source file's encoding. For
// code 32 the two Chinese characters take four bytes and the letters one each. A code outside the
// named range, negative ones included, gives an empty name and no error.
TEST(MoveRoute, CommandNames) {
    EXPECT_EQ(ToHex(ToBytes(MoveCommandName(0))), "CF F2 C9 CF D2 C6 B6 AF");        // 向上移动
    EXPECT_EQ(ToHex(ToBytes(MoveCommandName(32))), "BF AA B9 D8 4F 4E");             // 开关ON
    EXPECT_EQ(ToHex(ToBytes(MoveCommandName(41))), "CD B8 C3 F7 B6 C8 CF C2 BD B5"); // 透明度下降
    for (int32_t code : {-1, 42, 200}) EXPECT_EQ(MoveCommandName(code), "") << code;
    for (int32_t code = 0; code < kMoveCommandCount; ++code) EXPECT_NE(MoveCommandName(code), "") << code;
}

// Every string starts with the intact command 20 05, and what follows breaks off. SetBytes must
// throw, yet keep that first command and add nothing for the broken one. The length 87 FF FF FF 7F
// decodes to 2147483647, the largest int32_t, so it has to be checked against the bytes that
// remain.
TEST(MoveRoute, DamagedBytesKeepTheCommandsBeforeThem) {
    const char* damaged[] = {
        "20 05 22 01",             // a graphic command cut inside its name
        "20 05 23 05 28 4F 46",    // a sound command cut inside its name
        "20 05 22 87 FF FF FF 7F", // a name length far beyond the bytes
        "20 05 20",                // a switch command without its id
    };
    for (const char* hex : damaged) {
        SCOPED_TRACE(hex);
        Bytes b = FromHex(hex);
        TNoxMoveRoute route;
        EXPECT_THROW(route.SetBytes(b.data(), b.size()), EReadError);
        ASSERT_EQ(route.Count(), 1);
        EXPECT_EQ(route.Commands(0).SwitchId, 5);

        // The same bytes in a stored record: the record's reader raises the error.
        TMemoryStream rec;
        rec.WriteByte(0x0C);
        // The chunk length matches the damaged bytes, so the record around them is well formed and
        // the error can come only from unpacking the commands.
        WriteVarInt(rec, static_cast<int32_t>(b.size()));
        rec.WriteBytes(b);
        rec.WriteByte(0);
        TNoxMoveRoute stored;
        EXPECT_THROW(stored.LoadFromBytes(rec.Bytes()), EReadError);
        EXPECT_EQ(stored.Count(), 1);
    }
}

TEST(MoveRoute, StoredCountIsTakenFromTheBytes) {
    // Chunk 11 claims 40 bytes, chunk 12 holds 2.
    TNoxMoveRoute route;
    // 10 and 0E are two commands without operands. The claimed 28 (40) is dropped in favour of the
    // real size, and saving writes 02 in its place.
    route.LoadFromBytes(FromHex("0B 01 28  0C 02 10 0E  00"));
    EXPECT_EQ(route.Count(), 2);
    EXPECT_EQ(route.ByteCount, 2);
    EXPECT_EQ(ToHex(route.SaveToBytes()), "0B 01 02 0C 02 10 0E 00");
}

TEST(MoveRoute, ListEditsAndAssign) {
    TNoxMoveRoute route;
    route.Add(Command(1));
    route.Add(Command(3));
    // The list goes from 1, 3 to 1, 2, 3 and then to 0, 1, 2, 3, so each code equals its index.
    // Index 5 lies beyond the four entries, and after Delete(3) index 3 is gone as well.
    route.Insert(1, Command(2));
    route.Insert(0, Command(0));
    EXPECT_THROW(route.Insert(5, Command(9)), EListError);
    route.Delete(3);
    EXPECT_THROW(route.Delete(3), EListError);
    EXPECT_THROW(route.Commands(-1), EListError);
    route.Repeat = 0;
    route.Skip = 1;

    TNoxMoveRoute copy;
    // Assign must replace this command, not add to it: the copy ends with three commands, not
    // four.
    copy.Add(Command(7));
    copy.Assign(route);
    ASSERT_EQ(copy.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.Commands(i).Code, i);
    EXPECT_EQ(copy.Repeat, 0);
    EXPECT_EQ(copy.Skip, 1);

    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.Repeat, 1);
    EXPECT_TRUE(copy.Bytes.empty());
}
