// The battle scene of the previews: a troop member's painted place with the two spans
// the pages use, and the battle window, which a project without system pictures
// leaves out instead of stopping the page.
#include "database/core/BattleScene.h"

#include "support/TestSupport.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace zev;

// The expected rectangles can be worked out by hand. The lower edge starts at Y + span div 2 and
// is then limited, the top is that edge minus the span, and Bottom is the top plus the true
// height. For Y 100 and height 31 the even span is 30: edge 115, top 85, Bottom 116. The full span
// of 31 also gives edge 115, but top 84 and Bottom 115.
TEST(BattleScene, MemberPlaceWithEitherSpan) {
    TNoxMonster monsters;
    monsters.Reset(2);
    // Only enemy 2 is translucent, which gives opacity 160. A hidden member with the same enemy
    // expects 80, so being hidden takes precedence over translucency.
    monsters.GetById(2)->Translucent = 1;
    TNoxGround terrains;
    struct TCase {
        int32_t Y, Height;
        TMemberSpan Span;
        uint8_t Invisible;
        int32_t Monster;
        TMemberRect Expected;
        int Opacity;
    };
    // The limits in numbers: Y 2 puts the edge at 17, which is raised to the span so that the top
    // is 0; Y 500 puts it at 515, which is cut to 230.
    const TCase cases[] = {
        // An odd height: the battle screen stands on 2 * (h div 2), the troop page on h.
        {100, 31, TMemberSpan::EvenHalves, 0, 1, {80, 85, 120, 116}, 255},
        {100, 31, TMemberSpan::FullHeight, 0, 1, {80, 84, 120, 115}, 255},
        {100, 30, TMemberSpan::EvenHalves, 0, 1, {80, 85, 120, 115}, 255},
        // The bottom edge is kept in span..230.
        {2, 31, TMemberSpan::EvenHalves, 0, 1, {80, 0, 120, 31}, 255},
        {2, 31, TMemberSpan::FullHeight, 0, 1, {80, 0, 120, 31}, 255},
        {500, 31, TMemberSpan::EvenHalves, 0, 1, {80, 200, 120, 231}, 255},
        {500, 31, TMemberSpan::FullHeight, 0, 1, {80, 199, 120, 230}, 255},
        // Hidden at the start, a translucent enemy, an enemy that does not exist.
        {100, 30, TMemberSpan::EvenHalves, 1, 2, {80, 85, 120, 115}, 80},
        {100, 30, TMemberSpan::EvenHalves, 0, 2, {80, 85, 120, 115}, 160},
        {100, 30, TMemberSpan::EvenHalves, 0, 9, {80, 85, 120, 115}, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.Y << " h " << c.Height << " monster " << c.Monster);
        TNoxMonGroupItem troop;
        auto& member = troop.Members.Append();
        member.MonsterId = c.Monster;
        member.X = 100;
        member.Y = c.Y;
        member.Invisible = c.Invisible;
        // The picture is 40 wide and the member stands at X 100, so every case expects Left 80 and
        // Right 120.
        const TTroopScene scene{troop, monsters, terrains, 0, {{40, c.Height}}};
        const TPlacedMember placed = PlaceTroopMember(scene, 0, MemberSpan(c.Span, c.Height));
        EXPECT_EQ(placed.Rect.Left, c.Expected.Left);
        EXPECT_EQ(placed.Rect.Top, c.Expected.Top);
        EXPECT_EQ(placed.Rect.Right, c.Expected.Right);
        EXPECT_EQ(placed.Rect.Bottom, c.Expected.Bottom);
        EXPECT_EQ(placed.Opacity, c.Opacity);
    }
}

TBitmap Plain(int w, int h, uint8_t index) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    b.Palette.resize(256);
    // No entry is all zero: even entry 0 has 255 in its third component. A picture filled with a
    // single index therefore still has a colour to draw.
    for (int i = 0; i < 256; ++i) b.Palette[size_t(i)] = {uint8_t(i), uint8_t(i), uint8_t(255 - i), 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = index;
    return b;
}

// Stops at the first pixel that is not zero. A board without pixels counts as blank.
bool Blank(const TCindralBoard& board) {
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (board.ScanLine(y)[x] != 0) return false;
    return true;
}

TEST(BattleScene, WindowPreviewNeedsTheSystemPicturesAndNeverRaises) {
    zevtest::TTempFolder dir;
    TScopedGlobalDataBase db;
    // The project folder is shared by the whole process, so the old one is kept and put back at
    // the end of the test.
    const std::string old = ProjectFolder();
    SetProjectFolder(dir.Dir());
    DBSystem().SystemName = "sys";
    DBSystem().BattleSystemName = "bsys";
    TBattleWindowPreview preview;
    TCindralBoard board;
    board.SetSize(320, 240);
    // Without picture files each layout must report failure, and drawing afterwards must still be
    // allowed and leave the board untouched.
    for (int layout = 0; layout <= 2; ++layout) {
        SCOPED_TRACE(layout);
        board.Clear();
        EXPECT_FALSE(preview.Setup(layout, false, false));
        EXPECT_FALSE(preview.Ready());
        preview.DrawTo(board);
        EXPECT_TRUE(Blank(board));
    }
    std::filesystem::create_directories(dir / "System");
    std::filesystem::create_directories(dir / "System2");
    SavePngFile(Plain(160, 80, 5), (dir / "System" / "sys.png").string());
    SavePngFile(Plain(80, 96, 6), (dir / "System2" / "bsys.png").string());
    // The same preview object is used again, so a set-up that failed earlier must not prevent a
    // later one from succeeding.
    for (int layout = 0; layout <= 2; ++layout) {
        SCOPED_TRACE(layout);
        board.Clear();
        EXPECT_TRUE(preview.Setup(layout, false, false));
        preview.DrawTo(board);
        EXPECT_FALSE(Blank(board));
    }
    // A picture gone again: the next set-up drops the window it had.
    std::filesystem::remove(dir / "System2" / "bsys.png");
    // The preview still holds the window from layout 2 here. A failed set-up that kept it would
    // paint the old window over the cleared board.
    EXPECT_FALSE(preview.Setup(0, false, false));
    board.Clear();
    preview.DrawTo(board);
    EXPECT_TRUE(Blank(board));
    // Reached even after failed checks, because EXPECT macros do not leave the test. It runs
    // before the temporary folder object is destroyed.
    SetProjectFolder(old);
}

// The layout is passed on unchanged, even -1. Any size other than 0 in the cases means small,
// including 7 and -1. Translucency counts with layout 1 alone: layouts 0, 2 and -1 have the flag
// set to 1 and still expect false.
TEST(BattleScene, TheBattleSettingsChooseTheWindowsLook) {
    const struct {
        int32_t Layout, Size;
        uint8_t Translucent;
        TBattleWindowLook Want;
    } cases[] = {
        {0, 0, 0, {0, false, false}},   {0, 1, 1, {0, true, false}}, {1, 0, 1, {1, false, true}},
        {1, 1, 0, {1, true, false}},    {1, 7, 2, {1, true, true}},  {2, 0, 1, {2, false, false}},
        {-1, -1, 1, {-1, true, false}},
    };
    for (const auto& c : cases) {
        // The flag is a uint8_t, which a stream would print as a character, hence the cast to int.
        SCOPED_TRACE(::testing::Message()
                     << "layout " << c.Layout << ", size " << c.Size << ", translucent " << int(c.Translucent));
        TNoxBattle battle;
        battle.WindowLayout = c.Layout;
        battle.WindowSize = c.Size;
        battle.Translucent = c.Translucent;
        const TBattleWindowLook look = BattleWindowLook(battle);
        EXPECT_EQ(look.Layout, c.Want.Layout);
        EXPECT_EQ(look.Small, c.Want.Small);
        EXPECT_EQ(look.Translucent, c.Want.Translucent);
    }
}

// Indexes count from 0, so with three troops 2 is the last valid one and 3 the first outside.
// TroopIndexOrFirst turns an outside index into 0, while TroopAt answers null for it.
TEST(BattleScene, ARememberedTroopOutsideTheListFallsBackToTheFirst) {
    TNoxMonGroup troops;
    troops.Reset(3);
    troops.Items(2)->Name = "third";
    const struct {
        int Index, Kept;
        bool Found;
    } cases[] = {{0, 0, true}, {2, 2, true}, {3, 0, false}, {-1, 0, false}, {1000, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(TroopIndexOrFirst(c.Index, 3), c.Kept) << c.Index;
        EXPECT_EQ(TroopAt(troops, c.Index) != nullptr, c.Found) << c.Index;
    }
    EXPECT_EQ(TroopAt(troops, 2)->Name, "third");
    // Without troops even 0 names none.
    TNoxMonGroup none;
    // The fallback index 0 is returned for an empty list too, so it does not prove that a troop
    // exists; the pointer from TroopAt still has to be checked.
    EXPECT_EQ(TroopIndexOrFirst(0, 0), 0);
    EXPECT_EQ(TroopIndexOrFirst(5, 0), 0);
    EXPECT_EQ(TroopAt(none, 0), nullptr);
}

} // namespace
