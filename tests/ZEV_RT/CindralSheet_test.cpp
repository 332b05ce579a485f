// Sheets and boards: the colour table rules, blending, clipping against a naive
// reference, stretching, zoomed drawing, hue rotation, loading and the picture
// file dispatch.
#include "ZEV_RT/CindralSheet.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/CindralXyz.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zev;
using zevtest::Bytes;

namespace {

// The pattern depends on the seed alone, so a failure repeats exactly. With zeroEvery = 3 each
// pixel where x + y is a multiple of 3 gets index 0, which gives the transparent draws something
// to skip; the generator still advances for those pixels, so the others keep the values they would
// have had. Zero switches this off and also keeps the modulo from dividing by zero.
void Fill(TCindralSheet& s, unsigned seed, int zeroEvery = 0) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            uint8_t v = uint8_t(rng());
            if (zeroEvery && (x + y) % zeroEvery == 0) v = 0;
            s.ScanLine(y)[x] = v;
        }
    // The three channels step by 1, 7 and 13 and wrap at 256, so neighbouring indexes differ and a
    // wrongly sampled pixel shows up as another colour.
    for (size_t i = 0; i < 256; ++i) s.Palette[i] = {uint8_t(i), uint8_t(i * 7), uint8_t(i * 13), 0};
    // Writing to Palette does not touch ColorTable, which is what the draws and the expected
    // values use, so the rebuild has to follow the loop.
    s.UpdatePalette();
}

// Gives the board a known background, so a pixel the draw should have left alone can be told from
// one painted black.
void FillBoard(TCindralBoard& b, uint16_t v) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.ScanLine(y)[x] = v;
}

// Only the size of a is walked and the sizes are not compared, so b must be at least as large as
// a; the callers give both boards the same size.
bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    return true;
}

// Runs one palette entry through the colour rules and returns its 16 bit result. The setup runs
// before the single UpdatePalette, so the cases can pass false for the setters' update argument
// and still have their tones, flashes and brightness counted.
uint16_t OneColour(TPaletteEntry colour, auto&& setup) {
    TCindralSheet s;
    s.Palette[1] = colour;
    setup(s);
    s.UpdatePalette();
    return s.ColorTable[1];
}

} // namespace

// Each case starts from 8 bit channels and ends in 5, 6 and 5 bits. With the defaults 255, 128, 64
// become 31, 32, 8, packed as 0xFC08. Gray 0 brings them to one level of 19, with green stored as
// 38 because it has one bit more. Brightness 50 halves to 15, 16, 4, while 150 goes half of the
// way to white: green 32 + 31 / 2 gives 47 and blue 8 + 23 / 2 gives 19.
TEST(CindralSheet, ColorTableRules) {
    struct TCase {
        const char* Name;
        TPaletteEntry Colour;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*Setup)(TCindralSheet&);
        uint16_t Expected;
    } cases[] = {
        {"defaults", {255, 128, 64, 0}, [](TCindralSheet&) {}, 0xFC08},
        {"gray 0",
         {255, 128, 64, 0},
         [](TCindralSheet& s) { s.ColorControl1.SetTone(100, 100, 100, 0, false); },
         0x9CD3},
        {"red tones 150 + 150",
         {128, 128, 128, 0},
         [](TCindralSheet& s) {
             // The distances from 100 add up: 150 and 150 act as 200, which takes red from 16 to
             // 32 and then down to the limit of 31. Green 32 and blue 16 keep their values.
             s.ColorControl1.SetTone(150, 100, 100, 100, false);
             s.ColorControl2.SetTone(150, 100, 100, 100, false);
         },
         0xFC10},
        {"red tones 30 + 30",
         {128, 128, 128, 0},
         [](TCindralSheet& s) {
             // Here the sum is 100 - 70 - 70 = -40, held at 0, so red disappears. Scaling twice
             // instead would leave 16 x 0.3 x 0.3, which is 1 and not the expected 0.
             s.ColorControl1.SetTone(30, 100, 100, 100, false);
             s.ColorControl2.SetTone(30, 100, 100, 100, false);
         },
         0x0410},
        {"full white flash on black",
         {0, 0, 0, 0},
         [](TCindralSheet& s) { s.ColorControl1.SetFlash(31, 31, 31, 31, false); },
         Rgb565(30, 60, 30)},
        {"brightness 50", {255, 128, 64, 0}, [](TCindralSheet& s) { s.Brightness = 50; }, Rgb565(15, 16, 4)},
        {"brightness 150", {255, 128, 64, 0}, [](TCindralSheet& s) { s.Brightness = 150; }, Rgb565(31, 47, 19)},
        {"dim tone",
         {255, 128, 64, 0},
         [](TCindralSheet& s) { s.ColorControl1.SetTone(90, 90, 90, 60, false); },
         0xBBCA},
        // Saturation 200: L = 19, r2 = 55, g2 = 20, b2 = -14 -> clamped (31, 20, 0)
        {"gray 200",
         {255, 128, 64, 0},
         [](TCindralSheet& s) { s.ColorControl1.SetTone(100, 100, 100, 200, false); },
         Rgb565(31, 20, 0)},
        // Two flashes apply one after the other: red 16 at 16 gives 8, then green 31 at 16 gives 31.
        {"two flashes",
         {0, 0, 0, 0},
         [](TCindralSheet& s) {
             // A strength of 16 is half. The second flash also halves the red that the first one
             // left, 8 to 4, so swapping the two controls would give another colour.
             s.ColorControl1.SetFlash(16, 0, 0, 16, false);
             s.ColorControl2.SetFlash(0, 31, 0, 16, false);
         },
         Rgb565(4, 31, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(OneColour(c.Colour, c.Setup), c.Expected) << c.Name;
    // Several expected values above are built with Rgb565 itself, so its packing is pinned here
    // against a literal: 30 << 11 is 0xF000, 60 << 5 is 0x0780 and 30 is 0x001E.
    EXPECT_EQ(0xF79E, Rgb565(30, 60, 30));
}

// The colour table is a cache of the palette and the tone. This test follows when it goes stale
// and which calls bring it up to date; the palette is edited directly in between because such
// edits are not noticed by themselves.
TEST(CindralSheet, SettersRebuildOnlyWhenAskedAndChanged) {
    TCindralSheet s;
    s.Palette[1] = {255, 255, 255, 0};
    s.UpdatePalette();
    // The red tone of 0 is stored but the table still shows white. Because the next call repeats
    // the same values, its true has no effect either: values stored with false are not published
    // by sending them again.
    s.ColorControl1.SetTone(0, 100, 100, 100, false);
    EXPECT_EQ(s.ColorTable[1], 0xFFFF);
    s.ColorControl1.SetTone(0, 100, 100, 100, true); // same values: nothing happens
    EXPECT_EQ(s.ColorTable[1], 0xFFFF);
    // Only the gray changes, from 100 to 99, yet the rebuild covers the whole tone, so the red of
    // 0 stored earlier takes effect now and the top five bits become 0.
    s.ColorControl1.SetTone(0, 100, 100, 99, true);
    EXPECT_EQ(s.ColorTable[1] >> 11, 0);
    s.ColorControl1.Reset(true);
    EXPECT_EQ(s.ColorTable[1], 0xFFFF);
    s.Palette[1] = {0, 0, 0, 0};
    s.ColorControl1.Reset(true); // already neutral: a reset with Update still rebuilds
    EXPECT_EQ(s.ColorTable[1], 0);
    // The palette is white again, but a reset without the update leaves the black entry from the
    // last rebuild in the table.
    s.Palette[1] = {255, 255, 255, 0};
    s.ColorControl1.Reset(false);
    EXPECT_EQ(s.ColorTable[1], 0);
}

// White is laid over the pixel below at each opacity and fractions are dropped. At 127 the
// channels 31, 63, 31 become 15, 31, 15, which is 0x7BEF; at 254 they end one step short of white,
// 0xF7DE. The limits are exact: 255 replaces the pixel and 0 leaves 0x1234 as it was.
TEST(CindralBoard, BlendTable) {
    struct TCase {
        int Opacity;
        uint16_t Under, Expected;
    } cases[] = {{127, 0, 0x7BEF},      {160, 0, 0x9CF3},    {254, 0, 0xF7DE},
                 {255, 0x1234, 0xFFFF}, {0, 0x1234, 0x1234}, {0, 0, 0}};
    for (const auto& c : cases) {
        TCindralSheet s;
        s.SetSize(1, 1);
        s.ScanLine(0)[0] = 1;
        s.Palette[1] = {255, 255, 255, 0};
        s.UpdatePalette();
        s.Opacity = c.Opacity;
        TCindralBoard b;
        b.SetSize(1, 1);
        b.ScanLine(0)[0] = c.Under;
        b.DrawSheet(0, 0, s.GetBounds(), s);
        EXPECT_EQ(b.ScanLine(0)[0], c.Expected) << c.Opacity;
    }
}

// A newly sized sheet holds index 0 everywhere, so the plain, the stretched and the translucent
// draw must all leave the board unchanged. Entry 0 is white so that a pixel written by mistake
// stands out from 0x1357.
TEST(CindralBoard, TransparentIndexZeroIsSkipped) {
    TCindralSheet s;
    s.SetSize(4, 4);
    s.Palette[0] = {255, 255, 255, 0};
    s.UpdatePalette();
    s.Transparent = true;
    TCindralBoard b, before;
    b.SetSize(6, 6);
    FillBoard(b, 0x1357);
    before.SetSize(6, 6);
    FillBoard(before, 0x1357);
    b.DrawSheet(1, 1, s.GetBounds(), s);
    b.StretchDrawSheet({0, 0, 6, 6}, s, s.GetBounds());
    s.Opacity = 100;
    b.DrawSheet(0, 0, s.GetBounds(), s);
    EXPECT_TRUE(SameBoard(b, before));
    // The counter-check: the same sheet does draw once Transparent is off, so the equality above
    // comes from skipping index 0 and not from draws that do nothing at all.
    s.Transparent = false;
    b.DrawSheet(0, 0, s.GetBounds(), s);
    EXPECT_NE(b.ScanLine(0)[0], 0x1357);
}

// The positions run from wholly off the left and top to wholly off the right and bottom of the 8 x
// 6 board, and two of the source rectangles reach outside the 7 x 5 sheet. The reference visits
// every source pixel and tests it alone, so it shares no clipping arithmetic with the code it
// checks.
TEST(CindralBoard, ClippedDrawsMatchANaiveReference) {
    TCindralSheet s;
    s.SetSize(7, 5);
    Fill(s, 11, 3);
    for (bool transparent : {false, true})
        for (int x = -9; x <= 12; x += 3)
            for (int y = -7; y <= 9; y += 4)
                for (TRect src : {TRect{0, 0, 7, 5}, TRect{2, 1, 6, 5}, TRect{-2, -1, 4, 3}, TRect{5, 3, 9, 8}}) {
                    s.Transparent = transparent;
                    TCindralBoard got, want, stretched;
                    for (auto* b : {&got, &want, &stretched}) {
                        b->SetSize(8, 6);
                        FillBoard(*b, 0xAAAA);
                    }
                    got.DrawSheet(x, y, src, s);
                    // The destination has the size of the source, so the stretch runs at 1 : 1 and
                    // has to match the same reference as the plain draw.
                    stretched.StretchDrawSheet(Bounds(x, y, src.Width(), src.Height()), s, src);
                    for (int sy = src.Top; sy < src.Bottom; ++sy)
                        for (int sx = src.Left; sx < src.Right; ++sx) {
                            // The destination counts from src.Left even where that is negative:
                            // with Left = -2 and x = 0, sheet column 0 lands on board column 2.
                            // Clipping the source must therefore move the destination too, or the
                            // picture would slide to the left.
                            int dx = x + sx - src.Left, dy = y + sy - src.Top;
                            if (sx < 0 || sy < 0 || sx >= 7 || sy >= 5 || dx < 0 || dy < 0 || dx >= 8 || dy >= 6)
                                continue;
                            uint8_t v = s.ScanLine(sy)[sx];
                            if (transparent && v == 0) continue;
                            want.ScanLine(dy)[dx] = s.ColorTable[v];
                        }
                    EXPECT_TRUE(SameBoard(got, want)) << x << "," << y << " src " << src.Left << "," << src.Top;
                    EXPECT_TRUE(SameBoard(stretched, want)) << x << "," << y;
                }
}

// Clipping must only hide pixels, not change which source pixel the remaining ones take. Each
// stretch is drawn once without clipping and then at offsets that cut it, and the visible parts
// are compared. The 5 x 4 destination covers shrinking from 9 x 7.
TEST(CindralBoard, ClippedStretchSamplesLikeTheUnclippedRun) {
    TCindralSheet s;
    s.SetSize(9, 7);
    Fill(s, 5);
    // Reference: the whole 2x and 3/2x stretches on a board large enough for them.
    for (TRect dest : {TRect{0, 0, 18, 14}, TRect{0, 0, 13, 10}, TRect{0, 0, 5, 4}}) {
        TCindralBoard big;
        big.SetSize(40, 40);
        // Starting at (10, 10), the largest stretch ends at (28, 24), well inside 40 x 40, so the
        // reference run is not clipped.
        big.StretchDrawSheet({10, 10, 10 + dest.Right, 10 + dest.Bottom}, s, s.GetBounds());
        for (int ox : {-11, -8, -5, -2, 1, 4})
            for (int oy : {-8, -3, 2, 5}) {
                TCindralBoard small;
                small.SetSize(8, 7);
                FillBoard(small, 0x5555);
                small.StretchDrawSheet({ox, oy, ox + dest.Right, oy + dest.Bottom}, s, s.GetBounds());
                for (int y = 0; y < 7; ++y)
                    for (int x = 0; x < 8; ++x) {
                        // Converts a pixel of the small board to its offset within the stretch. At
                        // ox = -11 the 18 wide stretch ends after column 6, so column 7 must still
                        // hold 0x5555.
                        int u = x - ox, v = y - oy;
                        uint16_t want = (u >= 0 && v >= 0 && u < dest.Right && v < dest.Bottom)
                                            ? big.ScanLine(10 + v)[10 + u]
                                            : 0x5555;
                        // An assert ends the test at the first wrong pixel, since one slip in the
                        // sampling would otherwise be reported for a large part of the board.
                        ASSERT_EQ(small.ScanLine(y)[x], want) << ox << "," << oy << " at " << x << "," << y;
                    }
            }
    }
    // The mapping itself: destination offset u takes source u x SrcW div DestW.
    TCindralBoard b;
    // A single row isolates the horizontal mapping. With 9 columns onto 18, offset 5 takes column
    // 5 x 9 div 18 = 2, so each source column appears twice.
    b.SetSize(18, 1);
    b.StretchDrawSheet({0, 0, 18, 1}, s, {0, 0, 9, 1});
    for (int u = 0; u < 18; ++u) EXPECT_EQ(b.ScanLine(0)[u], s.ColorTable[s.ScanLine(0)[u / 2]]);
}

TEST(CindralBoard, StretchWithSourceOutsideTheSheetReadsOnlyTheSheet) {
    TCindralSheet s;
    s.SetSize(3, 3);
    Fill(s, 2);
    TCindralBoard b;
    b.SetSize(8, 8);
    FillBoard(b, 0x0F0F);
    // Three source columns from -1 onto four: clipping leaves destination 1..2, and
    // destination 1 would sample column -1, which does not exist: only (2, 2) is drawn.
    b.StretchDrawSheet({0, 0, 4, 4}, s, {-1, -1, 2, 2});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Offset 2 takes source column -1 + 2 x 3 div 4 = 0, while offset 1 takes -1 + 1 x 3
            // div 4 = -1. The rows follow the same arithmetic.
            uint16_t want = (x == 2 && y == 2) ? s.ColorTable[s.ScanLine(0)[0]] : 0x0F0F;
            EXPECT_EQ(b.ScanLine(y)[x], want) << x << "," << y;
        }
}

// The two edges round differently: a cut at the left may leave no source column, while a cut at
// the right keeps at least one. Code that treats both edges alike fails one of the two
// expectations.
TEST(CindralBoard, StretchSliverWhoseSourceShrinksToNothingIsNotDrawn) {
    TCindralSheet s;
    s.SetSize(9, 7);
    Fill(s, 4);
    TCindralBoard b;
    b.SetSize(8, 7);
    FillBoard(b, 0x5555);
    // 13 destination columns from -12: one column left, 9 x 1 div 13 = 0 source columns.
    b.StretchDrawSheet({-12, 0, 1, 10}, s, s.GetBounds());
    EXPECT_EQ(b.ScanLine(0)[0], 0x5555);
    // Past the right edge the source length is raised to 1 and the column is drawn.
    b.StretchDrawSheet({7, 0, 20, 10}, s, s.GetBounds());
    EXPECT_EQ(b.ScanLine(0)[7], s.ColorTable[s.ScanLine(0)[0]]);
}

// Each zoomed draw is compared with a plain or stretched draw whose rectangle was worked out by
// hand.
TEST(CindralBoard, ZoomedDrawing) {
    TCindralSheet s;
    s.SetSize(96, 96);
    Fill(s, 8);
    TCindralBoard a, b;
    a.SetSize(200, 200);
    b.SetSize(200, 200);
    // The two sizes before the zoom are half extents, laid off on both sides of the point: 100 -
    // 48 x 2 = 4 and 100 + 48 x 2 = 196.
    a.DrawSheetZoomed(100, 100, s, s.GetBounds(), 48, 48, 2.0);
    b.StretchDrawSheet({4, 4, 196, 196}, s, s.GetBounds());
    EXPECT_TRUE(SameBoard(a, b));

    a.Clear(), b.Clear();
    // Halves go to the even neighbour, so the 5 x 5 source ends up on 4 x 4 pixels. Rounding
    // halves upwards would make the right edge 13 and the picture one pixel wider.
    a.DrawSheetZoomed(10, 10, s, {0, 0, 5, 5}, 5, 5, 0.5); // 7.5 and 12.5 round to 8 and 12
    b.StretchDrawSheet({8, 8, 12, 12}, s, {0, 0, 5, 5});
    EXPECT_TRUE(SameBoard(a, b));

    a.Clear(), b.Clear();
    // At zoom 1 the result must equal a plain draw whose corner is the point less the half
    // extents: 50 - 5 = 45 and 60 - 5 = 55.
    a.DrawSheetZoomed(50, 60, s, {0, 0, 10, 10}, 5, 5, 1.0);
    b.DrawSheet(45, 55, {0, 0, 10, 10}, s);
    EXPECT_TRUE(SameBoard(a, b));

    // Zoom 0 right of the board: an empty rectangle past the edge draws nothing.
    a.Clear();
    // Both edges fall on 300, so the length is 0 and there is nothing to scale the source by; the
    // clipping has to stop before it divides by that length.
    a.DrawSheetZoomed(300, 100, s, {0, 0, 10, 10}, 5, 5, 0.0);
    a.StretchDrawSheet({250, 10, 250, 10}, s, {0, 0, 10, 10});
    b.Clear();
    EXPECT_TRUE(SameBoard(a, b));
}

// The function clips one axis and shrinks the partner axis in proportion. In the first case 10 of
// 40 pixels are cut, so the partner moves by 10 x 20 / 40 = 5 and keeps 30 x 20 / 40 = 15. A
// length of zero or less reports that nothing is left; the partner values are then unscaled, so a
// caller has to test the length before using them.
TEST(CindralBoard, ClipScaledAxisCases) {
    struct TCase {
        int Pos, PartnerPos, Length, Limit, PartnerLength;
        int WantPos, WantPartnerPos, WantLength, WantPartnerLength;
    } cases[] = {
        {-10, 0, 40, 100, 20, 0, 5, 30, 15},    // left clip of a 2x stretch
        {90, 0, 20, 100, 10, 90, 0, 10, 5},     // right clip
        {95, 0, 20, 100, 1, 95, 0, 5, 1},       // partner raised to 1
        {-30, 0, 20, 100, 10, -30, 0, -10, 10}, // wholly left: stays negative
        {120, 0, 0, 100, 10, 120, 0, -20, 10},  // empty beyond the limit: no division
    };
    for (const auto& c : cases) {
        // Four of the arguments are changed in place, so each case works on copies and the table
        // stays constant.
        int pos = c.Pos, pp = c.PartnerPos, len = c.Length, pl = c.PartnerLength;
        ClipScaledAxis(pos, pp, len, c.Limit, pl);
        EXPECT_EQ(pos, c.WantPos);
        EXPECT_EQ(pp, c.WantPartnerPos);
        EXPECT_EQ(len, c.WantLength);
        EXPECT_EQ(pl, c.WantPartnerLength);
    }
}

// A board clears itself on each SetSize, and the copies to surfaces and to other boards cut off
// what falls outside the target.
TEST(CindralBoard, SizeClearAndCopies) {
    TCindralBoard b;
    b.SetSize(3, 1);
    // Three pixels take 6 bytes, and the row is filled up to a multiple of 4.
    EXPECT_EQ(b.Pitch(), 8);
    FillBoard(b, 0x1111);
    b.Clear(); // one row boards clear too
    EXPECT_EQ(b.ScanLine(0)[2], 0);
    FillBoard(b, 0x2222);
    b.SetSize(3, 1); // same size: cleared all the same
    EXPECT_EQ(b.ScanLine(0)[0], 0);

    TCindralBoard src;
    src.SetSize(4, 3);
    // The value spells out its own origin: 23 is row 2, column 3. The expected numbers below can
    // be read that way.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) src.ScanLine(y)[x] = uint16_t(y * 10 + x);
    std::vector<uint16_t> window(5 * 4, 0xFFFF);
    // The second member is the row length in bytes, 5 pixels x 2, not in pixels.
    TSurface16 canvas{window.data(), 10, 5, 4};
    src.DrawTo(canvas, 1, 0); // extent (4 - 1) x 3
    EXPECT_EQ(window[1], 0);
    EXPECT_EQ(window[3], 2);
    // The canvas has a fifth column, but the offset is taken off the extent, so the copy ends
    // after three columns and the last source column is not drawn.
    EXPECT_EQ(window[4], 0xFFFF);
    EXPECT_EQ(window[3 * 5 + 1], 0xFFFF);
    src.DrawTo(canvas, -1, -1);
    // Drawn at (-1, -1) the first source row and column fall away, so the corner of the canvas
    // receives 11, from row 1, column 1.
    EXPECT_EQ(window[0], 11);
    EXPECT_EQ(window[5 + 2], 23);

    std::vector<uint16_t> big(8 * 6, 0);
    src.StretchDrawTo({big.data(), 16, 8, 6}, {0, 0, 8, 6});
    EXPECT_EQ(big[0], 0);
    EXPECT_EQ(big[1], 0);
    EXPECT_EQ(big[2], 1);
    // At twice the size the last pixel, offset (7, 5), takes column 3 and row 2.
    EXPECT_EQ(big[5 * 8 + 7], 23);

    TCindralBoard dst;
    dst.SetSize(3, 3);
    // One column is cut at the left, so target (0, 1) receives source (1, 0) and target (2, 2)
    // receives source (3, 1) = 13. Row 0 lies above the drawing and keeps its 0.
    dst.DrawBoard(-1, 1, {0, 0, 4, 3}, src);
    EXPECT_EQ(dst.ScanLine(1)[0], 1);
    EXPECT_EQ(dst.ScanLine(2)[2], 13);
    EXPECT_EQ(dst.ScanLine(0)[0], 0);
}

// DrawSheet writes the board's brightness into the sheet and draws with a table rebuilt for it:
// 31, 32, 8 become 15, 16, 4. The sheet stays changed after the draw, although no UpdatePalette is
// called for it here.
TEST(CindralBoard, SheetTakesTheBoardsBrightness) {
    TCindralSheet s;
    s.SetSize(1, 1);
    s.ScanLine(0)[0] = 1;
    s.Palette[1] = {255, 128, 64, 0};
    s.UpdatePalette();
    TCindralBoard b;
    b.SetSize(1, 1);
    b.Brightness = 50;
    b.DrawSheet(0, 0, s.GetBounds(), s);
    EXPECT_EQ(s.Brightness, 50);
    EXPECT_EQ(b.ScanLine(0)[0], Rgb565(15, 16, 4));
}

// The hue turns while the largest and smallest channel keep their values. (200, 100, 50) lies at
// 20 degrees; at 200 degrees blue is the largest, red the smallest and green lies two thirds of
// the way up, 50 + 100 = 150. Grays and black have no hue and stay as they are.
TEST(CindralSheet, RotateHue) {
    struct TCase {
        TPaletteEntry From;
        int Degrees;
        TPaletteEntry To;
    } cases[] = {
        {{255, 0, 0, 0}, 120, {0, 255, 0, 0}},       {{255, 0, 0, 0}, 60, {255, 255, 0, 0}},
        {{200, 100, 50, 0}, 180, {50, 150, 200, 0}}, {{90, 90, 90, 0}, 77, {90, 90, 90, 0}},
        {{0, 0, 0, 0}, 200, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TCindralSheet s;
        s.Palette[0] = c.From;
        // The same colour goes into entries 0 and 5 to show that the rotation passes over entry 0,
        // the one transparent draws skip.
        s.Palette[5] = c.From;
        s.RotateHue(c.Degrees);
        EXPECT_EQ(s.Palette[5], c.To) << c.Degrees;
        EXPECT_EQ(s.Palette[0], c.From);
    }
    TCindralSheet s;
    Fill(s, 3);
    auto before = s.Palette;
    // A turn by 0 must return the palette exactly, without the small shifts a conversion to hue
    // and back could leave.
    s.RotateHue(0);
    EXPECT_EQ(s.Palette, before);
}

// The steps build on each other: the mirrored pixels are the source of the transparent draw, and
// the resizing checks look for values left by it.
TEST(CindralSheet, PixelRoutines) {
    TCindralSheet s;
    s.SetSize(4, 2);
    const uint8_t rows[2][4] = {{1, 2, 0, 4}, {1, 2, 5, 6}};
    for (int y = 0; y < 2; ++y) std::copy(rows[y], rows[y] + 4, s.ScanLine(y));
    EXPECT_TRUE(s.SameContent({0, 0, 2, 2}, {0, 0, 2, 2}));
    EXPECT_TRUE(s.SameContent({0, 0, 2, 1}, {0, 1, 2, 2}));
    EXPECT_FALSE(s.SameContent({0, 0, 3, 1}, {0, 1, 3, 2}));
    // Rectangles of different size are not equal, even though the first pixel matches.
    EXPECT_FALSE(s.SameContent({0, 0, 2, 1}, {0, 0, 1, 1}));
    // Two empty rectangles of the same size count as equal wherever they lie.
    EXPECT_TRUE(s.SameContent({0, 0, 2, 0}, {1, 1, 3, 1}));
    EXPECT_TRUE(s.IsRectBlank({2, 0, 3, 1}));
    EXPECT_FALSE(s.IsRectBlank({2, 0, 4, 1}));
    // Solid means that no pixel has index 0; differing indexes such as 1, 2, 5, 6 are fine.
    EXPECT_TRUE(s.IsRectSolid({0, 1, 4, 2}));
    EXPECT_FALSE(s.IsRectSolid({0, 0, 4, 2}));
    // An empty rectangle is both blank and solid, so neither answer can be had by negating the
    // other.
    EXPECT_TRUE(s.IsRectBlank({1, 1, 1, 1}));
    EXPECT_TRUE(s.IsRectSolid({1, 1, 1, 1}));

    s.MirrorHorizontal();
    EXPECT_EQ(s.ScanLine(0)[0], 4);
    EXPECT_EQ(s.ScanLine(0)[1], 0);
    EXPECT_EQ(s.ScanLine(1)[3], 1);

    TCindralSheet d;
    d.SetSize(3, 3);
    s.Transparent = true;
    std::fill(d.Pixels(), d.Pixels() + 9, 9);
    // The Transparent flag of the source decides, not that of the target. One column is cut at the
    // left, so target (0, 1) meets source (1, 0), which is the 0.
    d.Draw(-1, 1, {0, 0, 4, 2}, s); // row 0 of s = 4 0 2 1
    EXPECT_EQ(d.ScanLine(1)[0], 9); // the 0 is skipped
    EXPECT_EQ(d.ScanLine(1)[1], 2);
    EXPECT_EQ(d.ScanLine(2)[2], 1);
    EXPECT_EQ(d.ScanLine(0)[0], 9);

    // Unlike a board, which clears even when its size stays the same, a sheet clears only when the
    // size really changes.
    s.SetSize(4, 2); // same size keeps the pixels
    EXPECT_EQ(s.ScanLine(0)[0], 4);
    s.SetSize(2, 2);
    EXPECT_EQ(s.ScanLine(0)[0], 0);
    s.FreeBuffer();
    EXPECT_EQ(s.Width(), 0);
}

// The pixel value y x 6 + x tells where it came from: with origin (2, 1) the first pixel is 8, and
// sheet pixel (2, 2) comes from (4, 3), which is 22.
TEST(CindralSheet, LoadingFromBitmapsAndFiles) {
    zevtest::TTempFolder dir;
    TBitmap pic(6, 4, TPixelFormat::pf8bit);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) pic.ScanLine(y)[x] = uint8_t(y * 6 + x);
    pic.Palette = {{0, 0, 0, 0}, {255, 128, 64, 0}};
    const std::string png = (dir / "p.png").string();
    SavePngFile(pic, png);

    TCindralSheet s;
    s.SetSize(3, 3);
    s.LoadFromFileAt(png, {2, 1}, true);
    EXPECT_EQ(s.ScanLine(0)[0], 8);
    EXPECT_EQ(s.ScanLine(2)[2], 22);
    // The load takes over the palette and rebuilds the colour table by itself; no UpdatePalette is
    // called here.
    EXPECT_EQ(s.ColorTable[1], 0xFC08);

    // Origin past the picture: nothing is copied (no negative count).
    s.LoadFromBitmap(pic, {7, 5});
    s.LoadFromFileAt(png, {5, 0}, true);
    // Only column 5 of the picture lies right of the origin. The neighbouring 0 shows that the
    // sheet is cleared before copying, because the first load had filled that place.
    EXPECT_EQ(s.ScanLine(0)[0], 5);
    EXPECT_EQ(s.ScanLine(0)[1], 0);
    EXPECT_EQ(s.ScanLine(3 - 1)[0], 17);

    // With AutoSize the sheet takes the size of the picture; before, it stayed 3 x 3 and showed a
    // cut-out.
    s.AutoSize = true;
    s.LoadFromFile(png, true);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.Height(), 4);

    // With false a missing file raises nothing, but the old picture does not survive: pixels and
    // palette are cleared and only the size stays. The same call with true raises.
    s.LoadFromFile((dir / "missing.png").string(), false);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_TRUE(s.IsRectBlank(s.GetBounds()));
    EXPECT_EQ(s.Palette[1], TPaletteEntry{});
    EXPECT_THROW(s.LoadFromFile((dir / "missing.png").string(), true), EFOpenError);

    // Sheets hold palette indexes, so a 24 bit picture is refused even though the file itself is
    // readable.
    TBitmap rgb(2, 2, TPixelFormat::pf24bit);
    SavePngFile(rgb, (dir / "rgb.png").string());
    try {
        s.LoadFromFile((dir / "rgb.png").string(), true);
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE();
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "图像格式不正确");
    }
    s.LoadFromFile("", true); // an empty name only clears
    EXPECT_TRUE(s.IsRectBlank(s.GetBounds()));
}

// Saving picks the format by the extension, whatever its case, and falls back to a bitmap for one
// it does not know; loading looks at the first bytes only. The two bytes after BM are the low part
// of the file size: 14 + 40 + 1024 for headers and colour table plus two rows of 4 bytes make
// 1086, or 0x043E.
TEST(CindralSheet, PictureFilesByContentAndExtension) {
    zevtest::TTempFolder dir;
    TBitmap pic(2, 2, TPixelFormat::pf8bit);
    pic.ScanLine(1)[1] = 7;
    struct TCase {
        const char* Name;
        Bytes Head;
    } cases[] = {{"a.PNG", {0x89, 'P', 'N', 'G'}},
                 {"b.xyz", {'X', 'Y', 'Z', '1'}},
                 {"c.bmp", {'B', 'M', 0x3E, 0x04}},
                 {"d.pic", {'B', 'M', 0x3E, 0x04}}};
    for (const auto& c : cases) {
        const auto path = dir / c.Name;
        SaveGraphicFile(pic, path.string());
        Bytes f = zevtest::ReadFile(path);
        EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), c.Head) << c.Name;
        // Read back by content, whatever the name says.
        const auto other = dir / (std::string(c.Name) + ".dat");
        zevtest::WriteFile(other, f);
        TBitmap back;
        LoadGraphicFile(back, other.string());
        EXPECT_EQ(back.ScanLine(1)[1], 7) << c.Name;
    }
    TBitmap b;
    // Two bytes are too few to recognise any format, and that counts as a read error rather than
    // as an invalid picture.
    zevtest::WriteFile(dir / "short", {0x89, 'P'});
    EXPECT_THROW(LoadGraphicFile(b, (dir / "short").string()), EReadError);
    // An empty picture can be written, but loading it through the dispatcher is refused. ReadXyz
    // on its own accepts a picture without columns.
    TBitmap empty(0, 0, TPixelFormat::pf8bit);
    SaveGraphicFile(empty, (dir / "e.xyz").string());
    try {
        LoadGraphicFile(b, (dir / "e.xyz").string());
        ADD_FAILURE();
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "位元地图空白");
    }
}

// The tables divide a full turn into 256 steps, so 64 is a quarter turn, 32 is pi / 4 and step n
// stands for n x pi / 128.
TEST(CindralSheet, TrigTables) {
    EXPECT_DOUBLE_EQ(FastSin(0), 0.0);
    EXPECT_DOUBLE_EQ(FastSin(64), 1.0);
    EXPECT_DOUBLE_EQ(FastCos(128), -1.0);
    EXPECT_DOUBLE_EQ(FastSin(32), std::sin(M_PI / 4));
    EXPECT_DOUBLE_EQ(FastCos(255), std::cos(255 * M_PI / 128));
}
