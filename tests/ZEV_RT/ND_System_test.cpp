/*
 * Checks the system record and the small records used with it: music, sounds and test players. The
 * rows fix the bytes of the small records, and the tests compare a whole cleared system record
 * with an expected string built chunk by chunk. The others cover the save counter, the party and
 * menu lists, 16-bit equipment, the edition, and what loading and assigning do to old content.
 * Saving is not a neutral step here: every SaveToBytes raises the record's SaveCount.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_System.h"

using namespace zev;
using namespace zevtest;

namespace {

const char* kOff = "01 05 28 4F 46 46 29"; // name chunk "(OFF)"

// The row lambdas may go on to change the other fields, which are still at their cleared values.
std::unique_ptr<TNoxMusic> Music(const char* name, int32_t tempo) {
    auto m = std::make_unique<TNoxMusic>();
    m->Name = name;
    m->Tempo = tempo;
    return m;
}

// The name is written even when it is empty or still "(OFF)"; other fields leave no chunk at their
// cleared value. 3000 = 23 * 128 + 56 gives 97 38, and 150 gives 81 16. A sound uses the same
// chunk ids as music but has no chunk 02.
const TRecordBytesCase kRows[] = {
    {"MusicCleared", [] { return std::make_unique<TNoxMusic>(); }, std::string(kOff) + " 00"},
    {"MusicAbcTempo50", [] { return Music("abc", 50); }, "01 03 61 62 63  04 01 32  00"},
    {"MusicAllFields",
     [] {
         auto m = Music("", 150);
         m->FadeIn = 3000, m->Volume = 0, m->Balance = 100;
         return m;
     },
     "01 00  02 02 97 38  03 01 00  04 02 81 16  05 01 64  00"},
    {"SoundCleared", [] { return std::make_unique<TNoxSound>(); }, std::string(kOff) + " 00"},
    {"SoundAllFields",
     [] {
         auto s = std::make_unique<TNoxSound>();
         s->Name = "A", s->Volume = 80, s->Tempo = 120, s->Balance = 0;
         return s;
     },
     "01 01 41  03 01 50  04 01 78  05 01 00  00"},
    {"TestPlayerCleared", [] { return std::make_unique<TNoxTestPlayerItem>(); }, "00"},
    {"TestPlayerWeaponAndShield",
     [] {
         auto p = std::make_unique<TNoxTestPlayerItem>();
         // Equipment slot i is stored in chunk 11 + i, so slot 0 goes to 0B and slot 1 to 0C.
         p->SetEquip(0, 3);
         p->SetEquip(1, 7);
         p->ActorId = 2, p->Level = 50;
         return p;
     },
     "01 01 02  02 01 32  0B 01 03  0C 01 07  00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(System, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(System, ClearedRecordBytes) {
    // 08 is the length of the nested record: 7 bytes of name chunk and the closing 0.
    std::string music = "08 " + std::string(kOff) + " 00";
    // Chunks 22 and 27 each hold one 2-byte entry with the value 1.
    std::string expected = "16 02 01 00  1B 02 01 00";
    for (int id = 31; id <= 38; ++id) expected += " " + ToHex({static_cast<uint8_t>(id)}) + " " + music;
    for (int id = 41; id <= 52; ++id) expected += " " + ToHex({static_cast<uint8_t>(id)}) + " " + music;
    for (int id = 61; id <= 66; ++id) expected += " " + ToHex({static_cast<uint8_t>(id)}) + " 01 00";
    expected += " 52 01 01  55 01 00  5B 01 01  00"; // grid on, no test party, first save
    TNoxSystem s;
    // Passing the expected text through FromHex and ToHex evens out its spacing.
    EXPECT_EQ(ToHex(s.SaveToBytes()), ToHex(FromHex(expected)));
    EXPECT_EQ(s.Edition, kEarlierEdition);
    EXPECT_EQ(s.GetMenuCommand(0), TNoxSystem::kInitialMenuCommand);
}

TEST(System, EveryWriteRaisesTheSaveCount) {
    TNoxSystem s;
    s.SaveToBytes();
    // The count is raised before the bytes are written, so the second save already stores 2 and a
    // reader sees 2.
    TBytes second = s.SaveToBytes();
    EXPECT_EQ(s.SaveCount, 2);
    TNoxSystem back;
    back.LoadFromBytes(second);
    EXPECT_EQ(back.SaveCount, 2);

    // Copying goes through the source's stored form, which counts as a write.
    TNoxSystem copy;
    // Assign changes its source as well: s goes from 2 to 3, and the copy reads that same 3.
    copy.Assign(s);
    EXPECT_EQ(s.SaveCount, 3);
    EXPECT_EQ(copy.SaveCount, 3);
}

// Runs the same steps on the party and the menu list through member pointers, because both must
// follow the same rules. Writes outside the list are ignored and reads there give 0.
TEST(System, PartyAndMenuArrays) {
    struct Access {
        const char* Name;
        void (TNoxSystem::*SetCount)(int32_t);
        int32_t (TNoxSystem::*Count)() const;
        int32_t (TNoxSystem::*Get)(int32_t) const;
        void (TNoxSystem::*Set)(int32_t, int32_t);
    };
    const Access kinds[] = {
        {"party", &TNoxSystem::SetPartyCount, &TNoxSystem::PartyCount, &TNoxSystem::GetPartyMember,
         &TNoxSystem::SetPartyMember},
        {"menu", &TNoxSystem::SetMenuCommandCount, &TNoxSystem::MenuCount, &TNoxSystem::GetMenuCommand,
         &TNoxSystem::SetMenuCommand},
    };
    for (const Access& k : kinds) {
        SCOPED_TRACE(k.Name);
        TNoxSystem s;
        (s.*k.SetCount)(4);
        for (int i = 0; i < 4; ++i) (s.*k.Set)(i, 5 + i);
        (s.*k.Set)(4, 9);
        (s.*k.Set)(-1, 9);
        EXPECT_EQ((s.*k.Get)(3), 8);
        EXPECT_EQ((s.*k.Get)(4), 0);
        EXPECT_EQ((s.*k.Get)(-1), 0);
        (s.*k.Set)(2, 0);
        EXPECT_EQ((s.*k.Count)(), 2);
        EXPECT_EQ((s.*k.Get)(1), 6);
        EXPECT_EQ((s.*k.Get)(2), 0);

        TNoxSystem back;
        back.LoadFromBytes(s.SaveToBytes());
        EXPECT_EQ((back.*k.Count)(), 2);
        EXPECT_EQ((back.*k.Get)(0), 5);
        EXPECT_EQ((back.*k.Get)(1), 6);
    }
}

TEST(System, PartyChunksThatDisagreeAreClampedToTheBytes) {
    TNoxSystem s;
    // Chunk 15 claims four members, but the 4 bytes of chunk 16 hold only two 16-bit entries, 3
    // and 4.
    s.LoadFromBytes(FromHex("15 01 04  16 04 03 00 04 00  00"));
    EXPECT_EQ(s.PartyCount(), 2);
    EXPECT_EQ(s.GetPartyMember(1), 4);
}

TEST(System, TestPartyEquipmentIsSixteenBits) {
    TNoxTestPlayerItem p;
    // 84 80 03 is 4 * 16384 + 3 = 65539, of which the low 16 bits leave 3. Chunk 0F is slot 4.
    p.LoadFromBytes(FromHex("0B 03 84 80 03  0F 01 09  00")); // weapon 65539, accessory 9
    EXPECT_EQ(p.GetEquip(0), 3);
    EXPECT_EQ(p.GetEquip(4), 9);
    EXPECT_EQ(p.GetEquip(5), 0);
    EXPECT_EQ(p.GetEquip(-1), 0);
    p.SetEquip(5, 1);
    p.SetEquip(2, 70000);
    // 70000 wraps to 4464.
    EXPECT_EQ(p.GetEquip(2), 70000 - 65536);

    TNoxTestPlayer party;
    party.Append();
    // GetItem counts from 0 and returns null past the end, so one appended entry answers for index
    // 0 only.
    EXPECT_NE(party.GetItem(0), nullptr);
    EXPECT_EQ(party.GetItem(1), nullptr);
}

TEST(System, LoadingStartsFromTheClearedRecord) {
    TNoxSystem s;
    s.TestFormation = 3;
    s.TitleMusic.Name = "x";
    s.TestParty.Append();
    s.AnimGrid = 0;
    // A lone 0 is a record without chunks. Each field checked below must return to its cleared
    // value, including the party with its single member 1.
    s.LoadFromBytes(FromHex("00"));
    EXPECT_EQ(s.TestFormation, 0);
    EXPECT_EQ(s.TitleMusic.Name, "(OFF)");
    EXPECT_EQ(s.TestParty.Count(), 0);
    EXPECT_EQ(s.AnimGrid, 1);
    EXPECT_EQ(s.PartyCount(), 1);
    EXPECT_EQ(s.GetPartyMember(0), 1);
}

TEST(System, TheOwnEditionIsTheLargerAndIsWrittenAsChunk10) {
    EXPECT_EQ(kEarlierEdition, 1);
    EXPECT_EQ(kOwnEdition, 2);
    TNoxSystem s;
    s.Edition = kOwnEdition;
    const std::string hex = ToHex(s.SaveToBytes());
    // The edition comes first in the record; eight characters cover its three bytes. For the
    // earlier edition the chunk is absent, as the bytes of the cleared record show.
    EXPECT_EQ(hex.substr(0, 8), "0A 01 02");
}

TEST(System, FieldsRoundTrip) {
    TNoxSystem s;
    s.Edition = kOwnEdition;
    s.ShipName = "S", s.AirshipIndex = 2, s.FrameName = "F", s.TestBackdrop = "B";
    s.BattleMusic.Name = "m", s.BattleMusic.FadeIn = 1000;
    s.ItemUseSound.Volume = 10;
    // AnimGrid is set to 0 because its cleared value is 1; a lost chunk would otherwise go
    // unnoticed.
    s.BattleEndShow = 20, s.WindowBackground = 1, s.AnimTarget = 3, s.AnimGrid = 0;
    s.TestParty.Append().SetEquip(4, 12);
    s.TestTerrain = 4, s.TestLayout = 2, s.EquipByClass = 1, s.TestBackdropTerrain = 5, s.UseFrame = 1;
    s.ReverseGraphics = 1;
    TNoxSystem t;
    t.LoadFromBytes(s.SaveToBytes());
    EXPECT_EQ(t.Edition, kOwnEdition);
    EXPECT_EQ(t.ShipName, "S");
    EXPECT_EQ(t.AirshipIndex, 2);
    EXPECT_EQ(t.FrameName, "F");
    EXPECT_EQ(t.TestBackdrop, "B");
    EXPECT_EQ(t.BattleMusic.Name, "m");
    EXPECT_EQ(t.BattleMusic.FadeIn, 1000);
    EXPECT_EQ(t.ItemUseSound.Volume, 10);
    EXPECT_EQ(t.BattleEndShow, 20);
    EXPECT_EQ(t.WindowBackground, 1);
    EXPECT_EQ(t.AnimTarget, 3);
    EXPECT_EQ(t.AnimGrid, 0);
    ASSERT_EQ(t.TestParty.Count(), 1);
    EXPECT_EQ(t.TestParty.GetItem(0)->GetEquip(4), 12);
    EXPECT_EQ(t.TestTerrain, 4);
    EXPECT_EQ(t.TestLayout, 2);
    EXPECT_EQ(t.EquipByClass, 1);
    EXPECT_EQ(t.TestBackdropTerrain, 5);
    EXPECT_EQ(t.UseFrame, 1);
    EXPECT_EQ(t.ReverseGraphics, 1);
}

TEST(System, MusicAndSoundCopyOnlyFromTheirOwnClass) {
    TNoxMusic music;
    music.Name = "a", music.FadeIn = 5, music.Volume = 1, music.Tempo = 2, music.Balance = 3;
    TNoxMusic other;
    other.Assign(music);
    EXPECT_EQ(ToHex(other.SaveToBytes()), ToHex(music.SaveToBytes()));

    TNoxSound sound;
    // Assigning from the other class does nothing and raises no error: the sound keeps its cleared
    // name and volume, and below the music keeps "a".
    sound.Assign(music);
    EXPECT_EQ(sound.Name, "(OFF)");
    EXPECT_EQ(sound.Volume, 100);
    sound.Name = "s";
    music.Assign(sound);
    EXPECT_EQ(music.Name, "a");
}
