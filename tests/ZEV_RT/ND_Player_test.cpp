/*
 * Checks the stored form of a player record, with its fixed-size arrays for starting equipment and
 * battle commands. The rows compare whole records, and the tests look at array limits, 16-bit
 * wrapping and a command slot that the normal accessors do not reach. Both arrays are stored
 * little-endian, in 2 and 4 bytes per slot.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Player.h"

using namespace zev;
using namespace zevtest;

namespace {

// Chunk 33 is five 2-byte slots of 0, and chunk 50 is 7 * 4 = 28 bytes of FF, which is -1 in every
// command slot.
const TRecordBytesCase kRows[] = {
    {"PlayerNew", [] { return std::make_unique<TNoxPlayerItem>(); },
     NewParameterCurvesHex() + "33 0A " + RepeatHex("00", 10) + "3F 01 00 48 00 4A 00 50 1C " + RepeatHex("FF", 28) +
         "00"},
    {"PlayerLearningNew", [] { return std::make_unique<TNoxPlayerLearningItem>(); }, "00"},
    {"PlayerEdited",
     [] {
         auto p = std::make_unique<TNoxPlayerItem>();
         p->Name = "A", p->Title = "T", p->CharName = "C", p->CharIndex = 2, p->Translucent = 1;
         p->InitialLevel = 3, p->MaxLevel = 50, p->CanCritical = 0, p->CriticalRate = 7;
         p->FaceName = "F", p->FaceIndex = 15, p->AiControl = 1;
         // Stored low byte first, as 34 12. FFFF in slot 4 fills the last two of the ten bytes.
         p->SetInitialEquip(0, 0x1234);
         p->SetInitialEquip(4, 0xFFFF);
         p->UnarmedAnimation = 4, p->ClassId = 2, p->Reserved58 = 1, p->BattleX = 0, p->BattleY = 5;
         p->BattlerAnimation = 6, p->Reserved64 = 9, p->Reserved66 = 1, p->Reserved67 = "R";
         // Slot 5 starts after 5 * 4 = 20 bytes of FF; slot 6 behind it stays -1.
         p->SetBattleCommand(5, 2);
         return p;
     },
     "01 01 41 02 01 54 03 01 43 04 01 02 05 01 01 07 01 03 08 01 32 09 01 00 0A 01 07 0F 01 46 10 01 0F 17 01 01 " +
         NewParameterCurvesHex() +
         "33 0A 34 12 00 00 00 00 00 00 FF FF 38 01 04 39 01 02 3A 01 01 3B 01 00 3C 01 05 3E 01 06 " +
         "3F 01 00 40 01 09 42 01 01 43 01 52 48 00 4A 00 50 1C " + RepeatHex("FF", 20) + "02 00 00 00 FF FF FF FF 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Player, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

// Pins the total independently of NewParameterCurvesHex: the chunks after the curves and the
// closing 0 take 50 bytes, which leaves 1191 for the curves.
TEST(Player, NewActorIs1241Bytes) { EXPECT_EQ(TNoxPlayerItem().SaveToBytes().size(), 1241u); }

TEST(Player, InitialEquipmentIsFiveUnsigned16BitSlots) {
    TNoxPlayerItem p;
    // Only the low 16 bits are kept, so this stores 5. 40000 must come back positive, which a
    // signed 16-bit slot could not do.
    p.SetInitialEquip(0, 65536 + 5);
    p.SetInitialEquip(3, 40000);
    p.SetInitialEquip(5, 1);  // ignored
    p.SetInitialEquip(-1, 1); // ignored
    EXPECT_EQ(
        (std::vector<int>{p.GetInitialEquip(0), p.GetInitialEquip(3), p.GetInitialEquip(5), p.GetInitialEquip(-1)}),
        (std::vector<int>{5, 40000, 0, 0}));
    TNoxPlayerItem reread;
    reread.LoadFromBytes(p.SaveToBytes());
    EXPECT_EQ(reread.GetInitialEquip(3), 40000);
}

TEST(Player, CommandSlotSixIsCarriedAndClearSwitchesOffAllSeven) {
    TNoxPlayerItem p;
    // Written through the array itself, since GetBattleCommand answers -1 for slot 6 whatever it
    // holds. The value must still survive loading and saving.
    p.BattleCommands.Set(6, 5); // as a file holds it
    TNoxPlayerItem reread;
    reread.LoadFromBytes(p.SaveToBytes());
    EXPECT_EQ(reread.GetBattleCommand(6), -1);
    EXPECT_EQ(reread.BattleCommands.Get(6), 5);
    EXPECT_EQ(ToHex(reread.SaveToBytes()), ToHex(p.SaveToBytes()));
    reread.Clear();
    EXPECT_EQ(reread.BattleCommands.Get(6), -1);
}
