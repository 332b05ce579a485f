/*
 * Covers the battle settings record, its command list, the names of command kinds and the
 * arithmetic that places battlers on the screen. The record rows go through the RecordBytes suite,
 * and the other tests read short streams or call the functions directly. Placement needs no battle
 * object: its functions are static and take the terrain table as an argument, so one table built
 * at the start serves every case.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Battle.h"
#include "platform/Cp936.h"

using namespace zev;
using namespace zevtest;

namespace {

// In a new battle chunk 10 holds five bytes: the count 1, the id 1, and a command record of 01 00
// 00, since a command writes its name even when empty. A DefeatAction of 1 is written twice, as
// chunk 4 and as chunk 15.
const TRecordBytesCase kRows[] = {
    {"BattleNew", [] { return std::make_unique<TNoxBattle>(); }, "0A 05 01 01 01 00 00 00"},
    {"BattleCommandNew", [] { return std::make_unique<TNoxBattleCMDItem>(); }, "01 00 00"},
    {"BattleDefeatEvent",
     [] {
         auto b = std::make_unique<TNoxBattle>();
         b->DefeatAction = 1;
         return b;
     },
     "04 01 01 0A 05 01 01 01 00 00 0F 01 01 00"},
    {"BattleEveryField",
     [] {
         auto b = std::make_unique<TNoxBattle>();
         b->AutoPlacement = 1, b->PartyRow = 1, b->WindowLayout = 2, b->ShowNormalState = 0;
         b->ResetCommands(2);
         // The second command takes seven bytes after its id, with kind 6 in chunk 2. With the
         // count, two ids and the three bytes of the first command, chunk 10 is 0D, or 13, bytes
         // long.
         b->Commands[1].Name = "X", b->Commands[1].Kind = bckSpecial;
         b->DefeatEvent = 3, b->WindowSize = 1, b->Translucent = 1, b->DefeatTeleport = 1, b->DefeatMapId = 2;
         b->DefeatX = 4, b->DefeatY = 5, b->DefeatFacing = 4;
         return b;
     },
     "02 01 01 06 01 01 07 01 02 09 01 00 0A 0D 02 01 01 00 00 02 01 01 58 02 01 06 00 10 01 03 14 01 01 18 01 01 "
     "19 01 01 1A 01 02 1B 01 04 1C 01 05 1D 01 04 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Battle, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Battle, TheLaterOfChunks4And15Decides) {
    // Both chunks set DefeatAction, so the order in the stream matters: after 04 01 01 a chunk 15
    // holding 0 turns it back to 0. A chunk that is absent leaves the other one's value.
    struct Case {
        const char* Hex;
        int32_t Want;
    } cases[] = {
        {"0F 01 01 00", 1},
        {"04 01 01 0F 01 00 00", 0},
        {"04 01 01 00", 1},
        {"0F 01 01 04 01 00 00", 0}, // out of order: still the later one
    };
    for (const Case& k : cases) {
        TNoxBattle b;
        b.LoadFromBytes(FromHex(k.Hex));
        EXPECT_EQ(b.DefeatAction, k.Want) << k.Hex;
    }
}

TEST(Battle, ClearAndResetCommands) {
    TNoxBattle b;
    b.ResetCommands(3);
    b.Commands[2].Kind = bckEscape;
    EXPECT_EQ(b.Commands[2].Id, 3);
    // Clear does not leave the list empty: it goes back to a single command of kind 0, which is
    // why id 2 is missing below.
    b.Clear();
    ASSERT_EQ(b.Commands.Count(), 1);
    EXPECT_EQ(b.Commands[0].Kind, 0);
    try {
        b.Commands.GetById(2);
        ADD_FAILURE() << "no exception";
    } catch (const ECatalogLookupError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的战斗指令。");
    }
}

TEST(Battle, CommandKindNamesAreCodePage936) {
    EXPECT_EQ(BattleCommandKindName(bckAttack), Utf8ToCp936("攻击"));
    EXPECT_EQ(BattleCommandKindName(bckSkillSubset), Utf8ToCp936("特殊技能(细分用)"));
    EXPECT_EQ(BattleCommandKindName(bckSpecial), Utf8ToCp936("特殊(事件用)"));
    // Valid kinds run from 0 to the count minus 1; one step outside at either end answers an empty
    // name.
    EXPECT_EQ(BattleCommandKindName(BattleCommandKindCount), "");
    EXPECT_EQ(BattleCommandKindName(-1), "");
}

TEST(Battle, Placement) {
    TNoxGround terrains;
    // Terrain 1 differs from the preset only in its first number, 120 against 112, so a Y of 142
    // instead of 134 shows which grid was used. Id 0 stands for no terrain, and 9 is not in the
    // table.
    terrains.Reset(2); // terrain 1 in its new state: 120, 392, 16000
    terrains.Find(2)->LayoutA = 100;
    // The negative value makes the rounding visible: 100 plus Trunc(-22.92) is 78, while rounding
    // down would give 77.
    terrains.Find(2)->LayoutB = -392;
    terrains.Find(2)->LayoutC = 32000;
    enum Fn { X, Y, PreviewX, PreviewY };
    struct Case {
        Fn Function;
        int Formation, LayoutKind, Offset, Index, Count, Terrain;
        // For X the third grid number counts in thousandths: a lone battler stands at half of it,
        // so 16000 gives 8, 24000 gives 12 and 32000 gives 16. PreviewX falls as the offset or
        // that number grows.
        int32_t Want;
    } cases[] = {
        // No terrain: the preset of layout kind 1 (112, 392, 16000).
        {X, 0, 1, 0, 0, 1, 0, 8},
        {Y, 0, 1, 0, 0, 1, 0, 134},
        {X, 0, 1, 10, 0, 4, 0, 74},
        {X, 0, 1, 10, 3, 4, 0, 10},
        {X, 0, 1, 0, 2, 7, 0, 74},  // Trunc(16 * 0.67) + 64
        {Y, 0, 1, 0, 1, 3, 0, 157}, // 112 + Trunc(45.84)
        {PreviewX, 0, 1, 24, 0, 1, 0, 264},
        {PreviewY, 0, 1, 0, 0, 1, 0, 134},
        {PreviewY, 0, 1, 0, 1, 3, 0, 134}, // the x fraction 0.5, not the y fraction 1
        // Layout kind 2 without a terrain: 132, 196, 24000.
        {X, 0, 2, 0, 0, 1, 0, 12},
        {Y, 0, 2, 0, 0, 1, 0, 143},
        // A terrain's grid, whatever the layout kind; the preset's 112 does not leak in.
        {Y, 0, 1, 0, 0, 1, 1, 142},
        {Y, 0, 2, 0, 0, 1, 1, 142},
        {X, 0, 1, 0, 0, 1, 2, 16},
        {Y, 0, 1, 0, 0, 1, 2, 78}, // 100 + Trunc(-22.92): toward zero
        {PreviewX, 0, 1, 0, 0, 1, 2, 280},
        // A terrain the table does not hold places like no terrain.
        {Y, 0, 1, 0, 0, 1, 9, 134},
        // Formations 1 to 4 place like formation 0.
        {X, 3, 1, 10, 0, 4, 0, 74},
        {Y, 4, 1, 0, 1, 3, 0, 157},
        // Places outside the formation tables read their entries as 0.
        {X, 0, 1, 10, 0, 9, 0, 26},
        {X, 0, 1, 10, 8, 8, 0, 26},
        {Y, 0, 1, 0, -1, 2, 0, 112},
        {PreviewX, 0, 1, 0, 0, 0, 0, 280},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "fn " << k.Function << " formation " << k.Formation << " kind "
                                        << k.LayoutKind << " offset " << k.Offset << " index " << k.Index << " count "
                                        << k.Count << " terrain " << k.Terrain);
        int32_t got = 0;
        // Y takes no offset, and the preview functions take neither formation nor layout kind, so
        // those columns have no effect in their rows.
        switch (k.Function) {
        case X:
            got = TNoxBattle::PositionX(k.Formation, k.LayoutKind, k.Offset, k.Index, k.Count, k.Terrain, terrains);
            break;
        case Y: got = TNoxBattle::PositionY(k.Formation, k.LayoutKind, k.Index, k.Count, k.Terrain, terrains); break;
        case PreviewX: got = TNoxBattle::PreviewPositionX(k.Offset, k.Index, k.Count, k.Terrain, terrains); break;
        case PreviewY: got = TNoxBattle::PreviewPositionY(k.Index, k.Count, k.Terrain, terrains); break;
        }
        EXPECT_EQ(got, k.Want);
    }
}
