// The battle-animation preview: the frame told by a clock the test sets (lead-in,
// loop, wrap of the millisecond counter) and the frame painted from the art
// library's battle animation picture.
#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

using namespace zev;

namespace {

// A clock the test moves by hand.
struct TFakeClock {
    uint32_t Ms = 0;
    TAnimationClock::TNow Now() {
        return [this] { return Ms; };
    }
};

TEST(AnimationClock, TheLeadInTruncatesTowardZero) {
    TFakeClock time;
    TAnimationClock clock(time.Now());
    clock.Restart(10);
    EXPECT_EQ(clock.Frame, -10);
    const struct {
        uint32_t Ms;
        int Frame;
    } ticks[] = {{0, -10}, {32, -9}, {33, -9}, {34, -8}, {297, -1}, {298, 0},
                 {330, 0}, {362, 0}, {363, 1}, {395, 1}, {396, 2}};
    for (const auto& tick : ticks) {
        time.Ms = tick.Ms;
        clock.Tick(30);
        EXPECT_EQ(clock.Frame, tick.Frame) << tick.Ms << " ms";
    }
    // A short restart, as when another animation is chosen.
    time.Ms = 1000;
    clock.Restart(2);
    EXPECT_EQ(clock.Frame, -2);
    time.Ms = 1033;
    clock.Tick(30);
    EXPECT_EQ(clock.Frame, -1);
    time.Ms = 1034;
    clock.Tick(30);
    EXPECT_EQ(clock.Frame, 0);
}

TEST(AnimationClock, ThePauseAfterTheLastFrameIsFiveToTwentyFrames) {
    const struct { int FrameCount, RestartAt; } cases[] = {{0, 5}, {3, 8}, {10, 20}, {30, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FrameCount);
        TFakeClock time{5000};
        TAnimationClock clock(time.Now());
        clock.Restart(0);
        time.Ms += uint32_t(c.RestartAt - 1) * 33;
        clock.Tick(c.FrameCount);
        EXPECT_EQ(clock.Frame, c.RestartAt - 1);
        time.Ms += 33;
        clock.Tick(c.FrameCount);
        EXPECT_EQ(clock.Frame, 0);
        EXPECT_EQ(clock.Start, time.Ms); // frame 0 begins now
        time.Ms += 33;
        clock.Tick(c.FrameCount);
        EXPECT_EQ(clock.Frame, 1);
    }
}

// Each end rule on a 4-frame animation started at 1000 ms, ticked at rising times
// (milliseconds after that start): the frame shown, and whether frame 0 began again
// at that tick.
TEST(AnimationClock, TheEndRuleDecidesWhatFollowsTheLastFrame) {
    struct TTick {
        uint32_t Ms;
        int Frame;
        bool Restarted;
    };
    const struct {
        const char* Name;
        TAnimationEnd End;
        std::vector<TTick> Ticks;
    } cases[] = {
        // A pause of five frames (the least), then frame 0 from that tick on.
        {"pause",
         TAnimationEnd::Pause(),
         {{99, 3, false}, {132, 4, false}, {296, 8, false}, {297, 0, true}, {330, 1, false}}},
        // Frame 0 again right after the last frame; a late tick starts from itself.
        {"loop",
         TAnimationEnd::Loop(),
         {{98, 2, false}, {131, 3, false}, {132, 0, true}, {200, 2, false}, {400, 0, true}}},
        // No frame for three frames, then the last frame for good.
        {"hold 3",
         TAnimationEnd::Hold(3),
         {{131, 3, false}, {132, 4, false}, {230, 6, false}, {231, 3, false}, {5000, 3, false}}},
        // Without a hold the last frame stays at once.
        {"hold 0", TAnimationEnd::Hold(0), {{131, 3, false}, {132, 3, false}, {999, 3, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeClock time{1000};
        TAnimationClock clock(time.Now());
        clock.End = c.End;
        clock.Restart(0);
        for (const TTick& tick : c.Ticks) {
            time.Ms = 1000 + tick.Ms;
            clock.Tick(4);
            EXPECT_EQ(clock.Frame, tick.Frame) << tick.Ms << " ms";
            EXPECT_EQ(clock.Start == time.Ms, tick.Restarted) << tick.Ms << " ms";
        }
    }
}

// A hold on an animation without frames leaves no frame to show.
TEST(AnimationClock, AHoldWithoutFramesShowsNone) {
    TFakeClock time{0};
    TAnimationClock clock(time.Now());
    clock.End = TAnimationEnd::Hold(20);
    clock.Restart(0);
    time.Ms = 19 * 33;
    clock.Tick(0);
    EXPECT_EQ(clock.Frame, 19);
    time.Ms = 20 * 33;
    clock.Tick(0);
    EXPECT_EQ(clock.Frame, -1);
}

TEST(AnimationClock, TheCounterWrapsWithoutAJump) {
    TFakeClock time{0xFFFFFFF0u};
    TAnimationClock clock(time.Now());
    clock.Restart(3); // frame 0 begins past the wrap
    time.Ms = 0x10;   // 32 ms later, 67 before frame 0
    clock.Tick(20);
    EXPECT_EQ(clock.Frame, -2);
    time.Ms = 0xFFFFFFF0u;
    clock.Restart(0);
    time.Ms = 0x52; // 98 ms later
    clock.Tick(20);
    EXPECT_EQ(clock.Frame, 2);
}

TEST(AnimationClock, WithoutAClockTheSteadyClockCounts) {
    TAnimationClock clock;
    clock.Restart(1000);
    clock.Tick(10);
    EXPECT_LE(clock.Frame, 0);
    EXPECT_GE(clock.Frame, -1000);
}

// A project whose Battle/burst and Battle2/burst are the art library's picture at
// 96 and 128 pixels, and an animation of three frames on it.
class BattleAnimationPreview : public ::testing::Test {
protected:
    static constexpr int W = 160, H = 120;
    TScopedEditorMode Editor;
    zevtest::TTempFolder Dir;
    std::string OldFolder = ProjectFolder();
    TFakeClock Time;
    TNoxAnimationItem Anim;
    TBattleAnimationPreview Preview{Time.Now()};

    void SetUp() override {
        std::filesystem::create_directories(Dir / "Battle");
        std::filesystem::create_directories(Dir / "Battle2");
        SavePngFile(art::BattleAnimationPicture(96), (Dir / "Battle" / "burst.png").string());
        SavePngFile(art::BattleAnimationPicture(128), (Dir / "Battle2" / "burst.png").string());
        SetProjectFolder(Dir.Dir());
        Anim.AnimFile = "burst";
        Anim.SetFrameCount(3);
        for (int frame = 0; frame < 3; ++frame) AddCell(frame, 12 + frame);
        Anim.YBase = 1;
    }
    void TearDown() override { SetProjectFolder(OldFolder); }

    void AddCell(int frame, int cellIndex) {
        TNoxAnimationCell& cells = Anim.Frames[frame].Cells;
        TNoxAnimationCellItem& c = cells.GetOrAdd(cells.Count() + 1);
        c.Visible = 1;
        c.CellIndex = cellIndex;
        c.Zoom = 100;
        c.ToneR = c.ToneG = c.ToneB = c.ToneS = 100;
    }

    // The preview's board at frame Frame (the clock moved there).
    TCindralBoard PaintAt(int frame) {
        Preview.Restart(-frame);
        TCindralBoard board;
        Preview.Paint(W, H, board);
        return board;
    }

    // What the renderer draws for the frame around (X, Y) of a doubled board, shown
    // at half size.
    static TCindralBoard HalfOfRenderer(TNoxAnimationItem& anim, int frame, int x, int y) {
        TNoxAnimationGraphic graphic;
        graphic.SetAnimation(&anim, 0, false);
        TCindralBoard doubled;
        doubled.SetSize(2 * W, 2 * H);
        graphic.DrawFrame(doubled, x, y, frame, anim.LargePicture != 0);
        TCindralBoard board;
        board.SetSize(W, H);
        doubled.StretchDrawTo(board.Surface(), Bounds(0, 0, W, H));
        return board;
    }
};

bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    return true;
}

bool AllBlack(const TCindralBoard& board) {
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (board.ScanLine(y)[x] != 0) return false;
    return true;
}

// The first row holding a pixel that is not black, if any.
std::optional<int> TopRow(const TCindralBoard& board) {
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (board.ScanLine(y)[x] != 0) return y;
    return std::nullopt;
}

} // namespace

TEST_F(BattleAnimationPreview, OnlyAFrameOfTheBoundAnimationIsDrawn) {
    TCindralBoard unbound = PaintAt(0);
    EXPECT_EQ(unbound.Width(), W);
    EXPECT_EQ(unbound.Height(), H);
    EXPECT_TRUE(AllBlack(unbound));
    EXPECT_FALSE(Preview.Tick()); // nothing to repaint without an animation

    Preview.Bind(&Anim);
    EXPECT_TRUE(Preview.Tick());
    for (int frame : {-1, 3, 40}) EXPECT_TRUE(AllBlack(PaintAt(frame))) << frame;
    for (int frame : {0, 2}) {
        const TCindralBoard board = PaintAt(frame);
        EXPECT_FALSE(AllBlack(board)) << frame;
        EXPECT_EQ(board.ScanLine(0)[0], 0) << frame; // no flash: a black background
        EXPECT_TRUE(SameBoard(board, HalfOfRenderer(Anim, frame, W, H))) << frame;
    }
    Preview.Bind(nullptr);
    EXPECT_TRUE(AllBlack(PaintAt(0)));
}

// Where a missing picture raises (outside the editor), binding its animation leaves
// the preview unbound and black; a good animation binds again afterwards.
TEST_F(BattleAnimationPreview, AnAnimationWhosePictureCannotBeLoadedIsNotBound) {
    TScopedApplicationTag outsideTheEditor(0);
    TNoxAnimationItem missing;
    missing.AnimFile = "Nowhere";
    missing.SetFrameCount(1);
    Preview.Bind(&Anim);
    Preview.Bind(&missing);
    EXPECT_EQ(Preview.Animation(), nullptr);
    EXPECT_FALSE(Preview.Tick());
    EXPECT_TRUE(AllBlack(PaintAt(0)));
    Preview.Bind(&Anim);
    EXPECT_EQ(Preview.Animation(), &Anim);
}

TEST_F(BattleAnimationPreview, TheBaseLineMovesOnlyASingleTargetAnimation) {
    Preview.Bind(&Anim);
    const std::optional<int> centre = TopRow(PaintAt(0));
    ASSERT_TRUE(centre.has_value());
    const struct {
        int Scope, YBase, Moved; // rows of the shown board: the doubled board moves by H div 2
    } cases[] = {{0, 0, -H / 4}, {0, 2, H / 4}, {1, 0, 0}, {1, 2, 0}, {0, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scope " << c.Scope << ", base " << c.YBase);
        Anim.Scope = uint8_t(c.Scope);
        Anim.YBase = uint8_t(c.YBase);
        const TCindralBoard board = PaintAt(0);
        const std::optional<int> top = TopRow(board);
        ASSERT_TRUE(top.has_value());
        if (c.Moved >= 0) {
            EXPECT_EQ(*top, *centre + c.Moved);
        } else {
            EXPECT_EQ(*top, std::max(0, *centre + c.Moved)); // clipped at the top edge
        }
        EXPECT_TRUE(SameBoard(board, HalfOfRenderer(Anim, 0, W, H + 2 * c.Moved)));
    }
}

// At full size the frame is the renderer's, drawn on the preview's own board around the
// origin the window gives, with nothing stretched; outside the frames the board is black.
TEST_F(BattleAnimationPreview, AFullSizeFrameIsTheRenderersAroundTheOrigin) {
    auto paintAt = [this](int frame, zev::TPoint origin) {
        Preview.Restart(-frame);
        TCindralBoard board;
        Preview.PaintAt(W, H, origin, board);
        return board;
    };
    auto renderer = [this](int frame, zev::TPoint origin) {
        TNoxAnimationGraphic graphic;
        graphic.SetAnimation(&Anim, 0, false);
        TCindralBoard board;
        board.SetSize(W, H);
        graphic.DrawFrame(board, origin.X, origin.Y, frame, false);
        return board;
    };
    EXPECT_TRUE(AllBlack(paintAt(0, {W / 2, H / 2}))); // unbound
    Preview.Bind(&Anim);
    for (const zev::TPoint origin : {zev::TPoint{W / 2, H / 2}, zev::TPoint{24, 24}, zev::TPoint{W / 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << origin.X << ", " << origin.Y);
        for (int frame : {-1, 3}) EXPECT_TRUE(AllBlack(paintAt(frame, origin))) << frame;
        for (int frame : {0, 2}) {
            const TCindralBoard board = paintAt(frame, origin);
            EXPECT_EQ(board.Width(), W);
            EXPECT_EQ(board.Height(), H);
            EXPECT_FALSE(AllBlack(board)) << frame;
            EXPECT_TRUE(SameBoard(board, renderer(frame, origin))) << frame;
            EXPECT_FALSE(SameBoard(board, HalfOfRenderer(Anim, frame, 2 * origin.X, 2 * origin.Y))) << frame;
        }
    }
}

// The origin of a full-size frame: the centre, on the top edge for a one-target
// animation on the head and on the bottom edge for one on the feet.
TEST_F(BattleAnimationPreview, TheBaseLineOriginIsAnEdgeOnlyForASingleTarget) {
    EXPECT_EQ(Preview.BaseLineOrigin(W, H).Y, H / 2); // unbound
    Preview.Bind(&Anim);
    const struct {
        int Scope, YBase, Y;
    } cases[] = {{0, 0, 0}, {0, 1, H / 2}, {0, 2, H}, {1, 0, H / 2}, {1, 2, H / 2}, {0, 7, H / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scope " << c.Scope << ", base " << c.YBase);
        Anim.Scope = uint8_t(c.Scope);
        Anim.YBase = uint8_t(c.YBase);
        EXPECT_EQ(Preview.BaseLineOrigin(W, H).X, W / 2);
        EXPECT_EQ(Preview.BaseLineOrigin(W, H).Y, c.Y);
    }
}

TEST_F(BattleAnimationPreview, ALargeAnimationDrawsItsLargePicture) {
    Anim.LargePicture = 1;
    Preview.Bind(&Anim);
    const TCindralBoard board = PaintAt(1);
    EXPECT_FALSE(AllBlack(board));
    EXPECT_TRUE(SameBoard(board, HalfOfRenderer(Anim, 1, W, H)));
    EXPECT_EQ(Preview.Graphic.Sheets[0].Width(), 640);
}

TEST_F(BattleAnimationPreview, TheScreenFlashTintsTheBackground) {
    TNoxAnimationTimingItem& flash = Anim.Timings.GetOrAdd(1);
    flash.Frame = 1;
    flash.FlashScope = 2;
    flash.FlashR = 31;
    flash.FlashG = 0;
    flash.FlashB = 0;
    flash.FlashV = 31;
    Preview.Bind(&Anim);
    const TCindralBoard board = PaintAt(0);
    const uint16_t corner = board.ScanLine(0)[0];
    EXPECT_NE(corner, 0);
    EXPECT_EQ(corner & 0x7FF, 0); // red only
}

// The square preview draws over what the window drew: the renderer's frame around
// the centre, the last frame past the end, nothing before frame 0.
TEST_F(BattleAnimationPreview, TheSquarePreviewHoldsTheLastFrameAtItsCentre) {
    constexpr int N = 48;
    constexpr uint16_t kUnder = 0x1234;
    auto paintSquareAt = [this](int frame) {
        TCindralBoard board;
        board.SetSize(N, N);
        board.Fill(kUnder);
        Preview.Restart(-frame);
        Preview.PaintSquare(N, board);
        return board;
    };
    auto renderer = [this](int frame) {
        TNoxAnimationGraphic graphic;
        graphic.SetAnimation(&Anim, 0, false);
        TCindralBoard board;
        board.SetSize(N, N);
        graphic.DrawFrame(board, N / 2, N / 2, frame, false);
        return board;
    };
    Preview.Bind(&Anim);
    const struct { int Frame, Shown; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {40, 2}};
    for (const auto& c : cases) {
        const TCindralBoard board = paintSquareAt(c.Frame);
        EXPECT_FALSE(AllBlack(board)) << c.Frame;
        EXPECT_TRUE(SameBoard(board, renderer(c.Shown))) << c.Frame;
    }
    const TCindralBoard before = paintSquareAt(-1);
    EXPECT_EQ(before.ScanLine(0)[0], kUnder);
    EXPECT_EQ(before.ScanLine(N - 1)[N - 1], kUnder);
    // Unbound, a frame's square is blacked out and nothing is drawn in it.
    Preview.Bind(nullptr);
    EXPECT_TRUE(AllBlack(paintSquareAt(0)));
}

TEST_F(BattleAnimationPreview, TheSquarePreviewShowsTheScreenFlash) {
    TNoxAnimationTimingItem& flash = Anim.Timings.GetOrAdd(1);
    flash.Frame = 1;
    flash.FlashScope = 2;
    flash.FlashR = 31;
    flash.FlashG = 0;
    flash.FlashB = 0;
    flash.FlashV = 31;
    Preview.Bind(&Anim);
    Preview.Restart(0);
    TCindralBoard board;
    board.SetSize(48, 48);
    Preview.PaintSquare(48, board);
    const uint16_t corner = board.ScanLine(47)[0];
    EXPECT_NE(corner, 0);
    EXPECT_EQ(corner & 0x7FF, 0); // red only
}

// Over the board, the square keeps what the window drew around the frame, even in a
// frame with a screen flash; the frame is the renderer's around the centre.
TEST_F(BattleAnimationPreview, ASquareOverTheBoardKeepsWhatTheWindowDrew) {
    constexpr int N = 64;
    constexpr uint16_t kUnder = 0x1234;
    TNoxAnimationTimingItem& flash = Anim.Timings.GetOrAdd(1);
    flash.Frame = 1;
    flash.FlashScope = 2;
    flash.FlashR = 31;
    flash.FlashV = 31;
    Preview.Bind(&Anim);
    TNoxAnimationGraphic graphic;
    graphic.SetAnimation(&Anim, 0, false);
    for (int frame : {0, 2}) {
        SCOPED_TRACE(frame);
        TCindralBoard board, expected;
        for (TCindralBoard* b : {&board, &expected}) {
            b->SetSize(N, N);
            b->Fill(kUnder);
        }
        Preview.Restart(-frame);
        Preview.PaintSquare(N, board, TBattleAnimationPreview::TUnder::Board);
        graphic.DrawFrame(expected, N / 2, N / 2, frame, false);
        EXPECT_EQ(board.ScanLine(0)[0], kUnder);
        EXPECT_EQ(board.ScanLine(N - 1)[N - 1], kUnder);
        EXPECT_TRUE(SameBoard(board, expected));
    }
}

TEST_F(BattleAnimationPreview, DamagedSizesDrawNothing) {
    Preview.Bind(&Anim);
    Preview.Restart(0);
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{-5, 10}, std::pair{10, -5}}) {
        TCindralBoard board;
        Preview.Paint(w, h, board);
        EXPECT_EQ(board.Width() * board.Height(), 0) << w << " x " << h;
    }
}
