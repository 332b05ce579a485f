// The editor's small pictures, drawn as character grids: one letter per pixel,
// '.' the transparent background. A picture is a stack of layers; a layer is a
// grid placed at an offset, optionally with one letter (or all, '*') repainted,
// or faded ('~': outlines dark grey, the rest light grey).
#include "art/ArtLibrary.h"

#include "platform/Exceptions.h"

#include <cstring>
#include <string>
#include <vector>

namespace zev::art {

namespace {

using TGrid = std::vector<const char*>;

// One grid placed in a picture. Grid is borrowed and Paint dereferences it without a test, so it
// must point to a grid that outlives the layer, as the constants below do.
struct TLayer {
    const TGrid* Grid;
    // Offset of the grid's top-left letter inside the picture's square. It may be negative: the
    // part that falls outside is cut off.
    int X = 0, Y = 0;
    // From selects what is repainted and To is the new letter; '~' ignores To. The default 0
    // matches no letter, since a grid row ends before its terminating zero, so such a layer keeps
    // its own colours.
    char From = 0, To = 0;
};

// One picture of the tool strip. Index decides which square of the strip it fills, and Layers are
// painted from first to last, so the last one lies on top.
struct TGlyph {
    int Index;
    std::vector<TLayer> Layers;
};

// A grid letter and its colour. The palette index comes from the entry's place in kInks, so
// inserting an ink in the middle shifts the index of those after it. Letters are case-sensitive:
// 'b' and 'B' are two blues.
struct TInk {
    char Letter;
    uint8_t Red, Green, Blue;
};

// Palette index 1 onwards, in this order.
constexpr TInk kInks[] = {
    {'k', 0, 0, 0},       {'w', 255, 255, 255}, {'l', 192, 192, 192}, {'d', 128, 128, 128},
    {'r', 224, 32, 32},   {'R', 128, 0, 0},     {'y', 248, 208, 64},  {'Y', 176, 120, 24},
    {'o', 255, 240, 168}, {'b', 32, 96, 208},   {'B', 0, 0, 128},     {'c', 120, 200, 248},
    {'g', 48, 168, 48},   {'G', 0, 96, 0},      {'n', 128, 72, 16},   {'s', 248, 200, 152},
};

// Searches kInks from the front and returns the position plus one, because index 0 is the
// background: 'k' gives 1, 'b' gives 10 and 's', the last entry, gives 16.
uint8_t InkIndex(char letter) {
    // The dot has no entry in kInks, so without this line it would end in the exception below.
    // Paint skips dots in a grid, so one arrives here only as the To of a repainted layer, where
    // it would erase pixels back to the background.
    if (letter == '.') return 0;
    for (size_t i = 0; i < std::size(kInks); ++i)
        if (kInks[i].Letter == letter) return uint8_t(i + 1);
    // A mistyped letter shows up when its picture is painted, not when the program is built.
    // Clipped pixels never get here, and under '~' or '*' the replacement is looked up instead, so
    // a typo can stay hidden there.
    throw Exception(std::string("unknown ink '") + letter + "'");
}

// Makes an empty picture ready for Paint: colour 0 is the caller's background, colours 1 to 16 are
// the inks and each pixel starts as 0.
TBitmap Canvas(int width, int height, TPaletteEntry background) {
    TBitmap b(width, height, TPixelFormat::pf8bit);
    b.Palette.assign(256, TPaletteEntry{});
    b.Palette[0] = background;
    // The shift by one must match InkIndex, or letters would be drawn in a neighbouring ink's
    // colour.
    for (size_t i = 0; i < std::size(kInks); ++i) b.Palette[i + 1] = {kInks[i].Red, kInks[i].Green, kInks[i].Blue, 0};
    // Paint writes nothing for a dot and reads the bottom-left pixel at its end, so both rely on
    // the rows being zero beforehand.
    for (int y = 0; y < height; ++y) std::memset(b.ScanLine(y), 0, b.BytesPerLine());
    return b;
}

// Gives the letter to draw in place of the grid's own. Paint calls it for inked pixels, so a
// repaint changes colours but leaves the shape as it is.
char Repaint(const TLayer& layer, char letter) {
    // Fading needs two results to keep the outline visible: 'k' becomes 'd' and any other letter
    // 'l', so a green sheet with a black border turns light grey with a dark grey border.
    if (layer.From == '~') return letter == 'k' ? 'd' : 'l';
    // With '*' the whole shape takes one colour; with a single letter the rest is kept. From 'b'
    // and To 'g' turns the blue disc green while its 'k' outline stays black.
    if (layer.From == '*' || layer.From == letter) return layer.To;
    return letter;
}

// Paints the layers into the Size x Size square at (0, Top); pixels outside are clipped.
void Paint(TBitmap& b, int top, int size, const std::vector<TLayer>& layers) {
    // Later layers overwrite earlier ones pixel by pixel, and dots let the lower ones show
    // through. The corner test after the loop looks at the finished stack, so it catches ink from
    // whichever layer put it there.
    for (const TLayer& layer : layers) {
        const TGrid& grid = *layer.Grid;
        // The first row sets the width for the whole grid, so a grid needs at least one row.
        const size_t width = std::strlen(grid[0]);
        for (size_t row = 0; row < grid.size(); ++row) {
            // Rows are checked as they are reached, so earlier rows are already painted when this
            // throws. The callers paint into a local bitmap, which is dropped with the exception.
            if (std::strlen(grid[row]) != width) throw Exception("ragged glyph row: " + std::string(grid[row]));
            for (size_t col = 0; col < width; ++col) {
                const char letter = grid[row][col];
                // Coordinates count from the square's own corner, and Top is added only for the
                // write. The limits below therefore keep a layer from running into the picture
                // above or beneath it in the strip.
                const int x = layer.X + int(col), y = layer.Y + int(row);
                // The dot is tested before Repaint is called; otherwise a '*' or '~' layer would
                // fill its whole bounding box instead of its shape.
                if (letter == '.' || x < 0 || y < 0 || x >= size || y >= size) continue;
                b.ScanLine(top + y)[x] = InkIndex(Repaint(layer, letter));
            }
        }
    }
    // The bottom-left pixel gives the mask colour of a picture list.
    if (b.ScanLine(top + size - 1)[0] != 0) throw Exception("glyph covers its bottom-left pixel");
}

// clang-format off
const TGrid kPage = {
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwklk....",
    "..kwwwwwwkllk...",
    "..kwwwwwwkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
};
const TGrid kTextLines = {
    "dddddddd",
    "........",
    "dddddd..",
    "........",
    "dddddddd",
    "........",
    "ddddd...",
};
// Placed at (11, 0) it covers columns 11 to 15 and rows 0 to 6, the upper right corner of a
// 16-pixel square. Glyphs 0, 41, 42 and 50 share it, so a change here alters all four.
const TGrid kStar = {
    "..y..",
    "y.y.y",
    ".yyy.",
    "yyyyy",
    ".yyy.",
    "y.y.y",
    "..y..",
};
// Its last row, row 13, has ink in column 0. At offset 0 it therefore needs a square taller than
// 14 pixels, or it would cover the bottom-left pixel and Paint would throw.
const TGrid kFolderOpen = {
    "................",
    "................",
    ".kkkk...........",
    "kyyyyk..........",
    "kyyyyykkkkkk....",
    "kyyyyyyyyyyyk...",
    "kyyykkkkkkkkkkkk",
    "kyykoooooooooook",
    "kyykooooooooook.",
    "kykoooooooooook.",
    "kykooooooooook..",
    "kkoooooooooook..",
    "kkooooooooook...",
    "kkkkkkkkkkkkk...",
};
const TGrid kFolderClosed = {
    "................",
    "................",
    ".kkkk...........",
    "kooook..........",
    "kooooykkkkkkkkk.",
    "koyyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "koyyyyyyyyyyyyk.",
    "kYYYYYYYYYYYYYk.",
    "kkkkkkkkkkkkkkk.",
};
// At (9, 9) it takes columns 9 to 15 and rows 9 to 13, so it hangs one pixel over the right and
// lower edges of the closed folder.
const TGrid kSmallX = {
    "rr...rr",
    ".rr.rr.",
    "..rrr..",
    ".rr.rr.",
    "rr...rr",
};
const TGrid kBigX = {
    "rr........rr",
    "rrr......rrr",
    ".rrr....rrr.",
    "..rrr..rrr..",
    "...rrrrrr...",
    "....rrrr....",
    "...rrrrrr...",
    "..rrr..rrr..",
    ".rrr....rrr.",
    "rrr......rrr",
    "rr........rr",
};
// The four dots in the middle are a real hole through which the background shows; 'w' there would
// give an opaque white hub.
const TGrid kDisc = {
    "................",
    ".....kkkkkk.....",
    "...kkllllllkk...",
    "..kllllllwwllk..",
    ".kcllllllwwlllk.",
    ".kccllllwwllllk.",
    ".kcclllddlllllk.",
    ".kcclld..dlllck.",
    ".kcllld..dllcck.",
    ".kllllldddllcck.",
    ".klllllllllccck.",
    ".kllllllllcccck.",
    "..klllllllccck..",
    "...kkllllccckk..",
    ".....kkkkkk.....",
};
const TGrid kFloppy = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwddddddwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwddddddwkbk.",
    ".kbkkkkkkkkkkbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbkkkkkkkkbbk.",
    ".kbbkllllBBkbbk.",
    ".kbbkllllBBkbbk.",
    ".kbbkllllBBkbbk.",
    ".kbbkllllllkbbk.",
    ".kkkkkkkkkkkkkk.",
};
// Drawn in a single ink, so glyph 5 can turn it red with '*' while glyph 24 uses it in its own
// blue.
const TGrid kUndo = {
    "....b.......",
    "...bb.......",
    "..bbbbbbbbb.",
    ".bbbbbbbbbbb",
    "..bbbbbbbbbb",
    "...bb.....bb",
    "....b......b",
    "...........b",
    "..........bb",
    ".....bbbbbb.",
    ".....bbbbb..",
};
const TGrid kDoor = {
    "................",
    "..kkkkkkkk......",
    "..knnnnnnk......",
    "..knYYYYnk......",
    "..knYYYYnk..r...",
    "..knYYYYnk..rr..",
    "..knYYYYnrrrrrr.",
    "..knYYkYnrrrrrrr",
    "..knYYYYnrrrrrr.",
    "..knYYYYnk..rr..",
    "..knYYYYnk..r...",
    "..knYYYYnk......",
    "..knYYYYnk......",
    "..knnnnnnk......",
    "..kkkkkkkk......",
};
// Outline and filling use separate letters so that they can be repainted apart. Glyphs 7 and 8
// stack two copies, at (5, 2) and (1, 7), which overlap in columns 5 to 10 and rows 7 and 8; the
// coloured copy comes last so that it covers the faded one.
const TGrid kLayerTop = {
    "kkkkkkkkkk",
    "kggggggggk",
    "kggggggggk",
    "kggggggggk",
    "kggggggggk",
    "kggggggggk",
    "kkkkkkkkkk",
};
// The ink spans columns 3 to 12. Glyphs 52 and 57 move it by -3, which clips three empty columns,
// puts the figure in columns 0 to 9 and frees column 10 onwards for a badge.
const TGrid kPerson = {
    "................",
    "......kkkk......",
    ".....knnnnk.....",
    ".....knsssk.....",
    ".....kskssk.....",
    "......kssk......",
    ".....kbbbbk.....",
    "....kbbbbbbk....",
    "...ksbbbbbbsk...",
    "...ksbbbbbbsk...",
    "....kbbbbbbk....",
    ".....kBk.kBk....",
    ".....kBk.kBk....",
    ".....kkk.kkk....",
};
// The glass is opaque white ink over columns 1 to 11 and rows 1 to 11, centred on (6, 6). The
// marks laid on it are placed to share that centre.
const TGrid kLens = {
    "....kkkkk.......",
    "..kkwwwwwkk.....",
    ".kwwwwwwwwwk....",
    ".kwwwwwwwwwk....",
    "kwwwwwwwwwwwk...",
    "kwwwwwwwwwwwk...",
    "kwwwwwwwwwwwk...",
    "kwwwwwwwwwwwk...",
    "kwwwwwwwwwwwk...",
    ".kwwwwwwwwwk....",
    ".kwwwwwwwwwk....",
    "..kkwwwwwkkYn...",
    "....kkkkk..nYn..",
    "............nYn.",
    ".............nYn",
    "..............n.",
};
const TGrid kSmallLens = {
    "..kkkk....",
    ".kwwcck...",
    "kwwwwcck..",
    "kwwwwwck..",
    "kcwwwwwk..",
    "kccwwwwk..",
    ".kccwwk...",
    "..kkkknn..",
    "......nYn.",
    ".......nYn",
    "........n.",
};
// The four digits are 5 x 7, so the offset (4, 3) puts each in columns 4 to 8 and rows 3 to 9,
// centred in the glass. A digit of another size would need its own offset.
const TGrid kDigit1 = {"..b..", ".bb..", "..b..", "..b..", "..b..", "..b..", ".bbb."};
const TGrid kDigit2 = {".bbb.", "b...b", "....b", "...b.", "..b..", ".b...", "bbbbb"};
const TGrid kDigit4 = {"...b.", "..bb.", ".b.b.", "b..b.", "bbbbb", "...b.", "...b."};
const TGrid kDigit8 = {".bbb.", "b...b", "b...b", ".bbb.", "b...b", "b...b", ".bbb."};
// Two rows shorter than the digits, hence its offset (4, 4) instead of (4, 3) for the same centre.
const TGrid kPlus = {"..b..", "..b..", "bbbbb", "..b..", "..b.."};
const TGrid kCylinders = {
    "................",
    "....kkkkkkkk....",
    "..kkcccccccckk..",
    ".kcccccccccccck.",
    ".kkcccccccccckk.",
    ".kbkkkkkkkkkkbk.",
    ".kbbbbbbbbbbbbk.",
    ".kBbbbbbbbbbbBk.",
    ".kkBbbbbbbbbBkk.",
    ".kbkkBBBBBBkkbk.",
    ".kbbbkkkkkkbbbk.",
    ".kBbbbbbbbbbbBk.",
    ".kkBbbbbbbbbBkk.",
    "..kkBBBBBBBBkk..",
    "....kkkkkkkk....",
};
const TGrid kLandscape = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kccccccccccyyk.",
    ".kccccccccccyyk.",
    ".kcccccccccccck.",
    ".kccccGccccccck.",
    ".kcccGGGcccccck.",
    ".kccGGGGGcccGck.",
    ".kcGGGGGGGcGGGk.",
    ".kGGGGGGGGGGGGk.",
    ".kggggggggggggk.",
    ".kggggggggggggk.",
    ".kkkkkkkkkkkkkk.",
};
const TGrid kNotes = {
    "................",
    ".....BBBBBBBBB..",
    ".....BBBBBBBBB..",
    ".....B.......B..",
    ".....B.......B..",
    ".....B.......B..",
    ".....B.......B..",
    ".....B.......B..",
    ".....B.......B..",
    "..BBBB....BBBB..",
    ".BBBBB...BBBBB..",
    ".BBBBB...BBBBB..",
    "..BBB.....BBB...",
};
const TGrid kPlay = {
    "................",
    "................",
    ".....k..........",
    ".....kk.........",
    ".....kgk........",
    ".....kggk.......",
    ".....kgggk......",
    ".....kggggk.....",
    ".....kgggggk....",
    ".....kggggk.....",
    ".....kgggk......",
    ".....kggk.......",
    ".....kgk........",
    ".....kk.........",
    ".....k..........",
};
const TGrid kMonitor = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kddddddddddddk.",
    ".kdbbbbbbbbbbdk.",
    ".kdbwwbbbbwwbdk.",
    ".kdbwbbbbbbwbdk.",
    ".kdbbbbbbbbbbdk.",
    ".kdbbbbbbbbbbdk.",
    ".kdbwbbbbbbwbdk.",
    ".kdbwwbbbbwwbdk.",
    ".kdbbbbbbbbbbdk.",
    ".kddddddddddddk.",
    ".kkkkkkkkkkkkkk.",
    "......kddk......",
    "....kkkkkkkk....",
};
// The filling is 'b' alone, so one repaint recolours the disc: green in glyph 20, light blue for
// the tree's globe.
const TGrid kCircle = {
    "................",
    ".....kkkkkk.....",
    "...kkbbbbbbkk...",
    "..kbbbbbbbbbbk..",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    "kbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbk",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    "..kbbbbbbbbbbk..",
    "...kkbbbbbbkk...",
    ".....kkkkkk.....",
};
const TGrid kQuestion = {
    ".wwww.",
    "ww..ww",
    "....ww",
    "...ww.",
    "..ww..",
    "..ww..",
    "......",
    "..ww..",
    "..ww..",
};
const TGrid kInfo = {
    ".ww.",
    ".ww.",
    "....",
    "www.",
    ".ww.",
    ".ww.",
    ".ww.",
    ".ww.",
    "wwww",
};
// At (3, 3) the green patches stay inside the disc's outline. They keep their colour because the
// disc's repaint belongs to its own layer.
const TGrid kContinents = {
    ".gg.......",
    "gggg...g..",
    "ggggg.ggg.",
    ".ggg..gggg",
    "..gg...gg.",
    "...g....g.",
    "........g.",
    ".....g....",
    "....ggg...",
};
const TGrid kDashedRect = {
    "................",
    "................",
    ".kk.kk.kk.kk.kk.",
    ".k............k.",
    "................",
    ".k............k.",
    ".k............k.",
    "................",
    ".k............k.",
    ".k............k.",
    "................",
    ".k............k.",
    ".k............k.",
    ".kk.kk.kk.kk.kk.",
};
// Fits the inside of kDashedRect exactly: at (2, 3) it fills columns 2 to 13 and rows 3 to 12,
// while the dashes lie in columns 1 and 14 and rows 2 and 13.
const TGrid kFill12x10 = {
    "cccccccccccc", "cccccccccccc", "cccccccccccc", "cccccccccccc", "cccccccccccc",
    "cccccccccccc", "cccccccccccc", "cccccccccccc", "cccccccccccc", "cccccccccccc",
};
const TGrid kPencil = {
    "................",
    "...........kkk..",
    "..........krrrk.",
    ".........kyrrrk.",
    "........kyyykk..",
    ".......kyyyyk...",
    "......kyyyyk....",
    ".....kyyyyk.....",
    "....kyyyyk......",
    "...kyyyyk.......",
    "...ksyyk........",
    "..kssk..........",
    "..kkk...........",
    "..k.............",
};
const TGrid kSmallPencil = {
    "......kk",
    ".....krk",
    "....kyk.",
    "...kyk..",
    "..kyk...",
    ".ksk....",
    ".kk.....",
};
const TGrid kRectangle = {
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kkkkkkkkkkkkkk.",
};
const TGrid kEllipse = {
    "................",
    "................",
    "................",
    ".....kkkkkk.....",
    "...kkcccccckk...",
    "..kcccccccccck..",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    ".kcccccccccccck.",
    "..kcccccccccck..",
    "...kkcccccckk...",
    ".....kkkkkk.....",
};
const TGrid kBucket = {
    "................",
    ".....kkk........",
    "....k...k.......",
    "....k..kkkk.....",
    "....k.kllllk....",
    "...kkkllllllk...",
    "..krkllllllllk..",
    ".krrklllllllllk.",
    ".krrrklllllllk..",
    ".krrr.klllllk...",
    ".krrr..klllk....",
    ".krr....klk.....",
    "..kr.....k......",
    "...k............",
};
const TGrid kScissors = {
    "................",
    "....d.....d.....",
    "....d.....d.....",
    ".....d...d......",
    ".....d...d......",
    "......d.d.......",
    "......d.d.......",
    ".......k........",
    "......r.r.......",
    "..rrrr...rrrr...",
    ".r...r...r...r..",
    ".r...r...r...r..",
    ".r...r...r...r..",
    "..rrr.....rrr...",
};
// Two copies at (1, 1) and (6, 4) make the copy pictures. The white paper is ink, so the second
// sheet hides the part of the first that lies under it.
const TGrid kSmallPage = {
    "kkkkkkk..",
    "kwwwwwkk.",
    "kwwwwwkwk",
    "kwddddkkk",
    "kwwwwwwwk",
    "kwddddddk",
    "kwwwwwwwk",
    "kwddddwwk",
    "kwwwwwwwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
};
const TGrid kClipboard = {
    "......kkkk......",
    "..nnnkllllknnn..",
    ".nnnnkkkkkknnnn.",
    ".nnwwwwwwwwwwnn.",
    ".nnwddddddddwnn.",
    ".nnwwwwwwwwwwnn.",
    ".nnwddddddwwwnn.",
    ".nnwwwwwwwwwwnn.",
    ".nnwddddddddwnn.",
    ".nnwwwwwwwwwwnn.",
    ".nnwddddwwwwwnn.",
    ".nnwwwwwwwwwwnn.",
    ".nnnnnnnnnnnnnn.",
};
// The border runs along columns 1 and 14 and rows 1 and 12, leaving column 0 free for the
// bottom-left rule and the map inside it for overlays.
const TGrid kMap = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kccccggggcccck.",
    ".kcccgggggggcck.",
    ".kccgggGggggcck.",
    ".kccggGGGgggcck.",
    ".kcccgggggcccck.",
    ".kccccgggcccggk.",
    ".kcccccccccgggk.",
    ".kcggcccccggggk.",
    ".kgggggccccgggk.",
    ".kggggggcccccck.",
    ".kkkkkkkkkkkkkk.",
};
// At (3, 3) it covers columns 3 to 12 and rows 3 to 10, one pixel inside the map's border. Its
// gaps are dots, so the map shows between the dashes.
const TGrid kAreaFrame = {
    "rrr.rrr.rr",
    "r........r",
    "..........",
    "r........r",
    "r........r",
    "..........",
    "r........r",
    "rr.rrr.rrr",
};
const TGrid kArrows = {
    "....k....",
    "...kkk...",
    "....k....",
    ".k..k..k.",
    "kkkkkkkkk",
    ".k..k..k.",
    "....k....",
    "...kkk...",
    "....k....",
};
const TGrid kRedraw = {
    "..rrrr..",
    ".r....rr",
    "r....rrr",
    "r.......",
    ".......r",
    "rrr....r",
    "rr....r.",
    "..rrrr..",
};
// Six columns wide, as kFlag is, so at column 10 it ends at column 15 and just clears the shifted
// figure.
const TGrid kArrowBadge = {
    "...r..",
    "...rr.",
    "rrrrrr",
    "...rr.",
    "...r..",
};
const TGrid kFlag = {
    "kgg...",
    "kgggg.",
    "kggg..",
    "k.....",
    "k.....",
    "k.....",
    "kk....",
};
const TGrid kBoat = {
    "................",
    "................",
    "................",
    ".......k........",
    ".......ko.......",
    ".......koo......",
    ".......kooo.....",
    ".......koooo....",
    ".......kooooo...",
    ".......k........",
    "..nnnnnnnnnnnn..",
    "...nYYYYYYYYn...",
    "....nnnnnnnn....",
    "bbbbbbbbbbbbbbbb",
    ".bb..bb..bb..bb.",
};
const TGrid kTitleScreen = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kBBBBBBBBBBBBk.",
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwrrrrrrrrwwk.",
    ".kwwrrrrrrrrwwk.",
    ".kwwwwwrrwwwwwk.",
    ".kwwwwwrrwwwwwk.",
    ".kwwwwwrrwwwwwk.",
    ".kwwwwwrrwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
};
// Fourteen pixels square for a picture of its own rather than the strip. The frame reaches column
// 0, so the empty last row is what keeps the bottom-left pixel clear.
const TGrid kPanoramaLine = {
    "..............",
    "kkkkkkkkkkkkkk",
    "kccccccccccyyk",
    "kccccccccccyyk",
    "kcccccccccccck",
    "kccccwccccccck",
    "kcccdwdcccwcck",
    "kccddddcddddck",
    "kcdddddddddddk",
    "kddddddddddddk",
    "kGGGGGGGGGGGGk",
    "kggggggggggggk",
    "kkkkkkkkkkkkkk",
    "..............",
};
const TGrid kBackdropLine = {
    "..............",
    "kkkkkkkkkkkkkk",
    "kbbbbbbbbbbbbk",
    "kcccccccccccck",
    "kcccccccccccck",
    "kGGGcccccGGGGk",
    "kGGGGGGGGGGGGk",
    "kggggggggggggk",
    "knggggggggggnk",
    "kYYYYYYYYYYYYk",
    "kYnYYYnYYYYnYk",
    "kYYYYYYYYYYYYk",
    "kkkkkkkkkkkkkk",
    "..............",
};
// A framed picture: a red star on white inside a wooden frame.
const TGrid kPictureLine = {
    "..............",
    "nnnnnnnnnnnnnn",
    "nYYYYYYYYYYYYn",
    "nYwwwwwwwwwwYn",
    "nYwwwwrrwwwwYn",
    "nYwwwwrrwwwwYn",
    "nYwrrrrrrrrwYn",
    "nYwwrrrrrrwwYn",
    "nYwwwrrrrwwwYn",
    "nYwwrrwwrrwwYn",
    "nYwwwwwwwwwwYn",
    "nYYYYYYYYYYYYn",
    "nnnnnnnnnnnnnn",
    "..............",
};
// clang-format on

// Every menu and tool-bar picture of the shared image list by its index.
const std::vector<TGlyph>& ToolGlyphs() {
    // Built on the first call and kept until the program ends. Numbers 21 to 23, 25, 32, 33, 39,
    // 47 and 60 to 63 have no entry, and their squares stay background. An index must be below
    // kToolImageCount, because Paint clips within a square but does not check where the square
    // lies; a repeated index would paint over the earlier picture. Commands that look alike, such
    // as 35, 43 and 54, repeat their layers, so changing one entry leaves the others as they are.
    static const std::vector<TGlyph> glyphs = {
        {0, {{&kPage}, {&kStar, 11, 0}}},                                      // new project
        {1, {{&kFolderOpen}}},                                                 // open project
        {2, {{&kFolderClosed}, {&kSmallX, 9, 9}}},                             // close project
        {3, {{&kDisc}}},                                                       // game disk
        {4, {{&kFloppy}}},                                                     // save maps
        {5, {{&kPage}, {&kUndo, 2, 3, '*', 'r'}}},                             // revert maps
        {6, {{&kDoor}}},                                                       // exit
        {7, {{&kLayerTop, 5, 2, '~'}, {&kLayerTop, 1, 7}}},                    // lower layer
        {8, {{&kLayerTop, 1, 7, '~'}, {&kLayerTop, 5, 2, 'g', 'c'}}},          // upper layer
        {9, {{&kPerson}}},                                                     // events
        {10, {{&kLens}, {&kDigit1, 4, 3}}},                                    // scale 1
        {11, {{&kLens}, {&kDigit2, 4, 3}}},                                    // scale 1/2
        {12, {{&kLens}, {&kDigit4, 4, 3}}},                                    // scale 1/4
        {13, {{&kLens}, {&kDigit8, 4, 3}}},                                    // scale 1/8
        {14, {{&kCylinders}}},                                                 // database
        {15, {{&kLandscape}}},                                                 // materials
        {16, {{&kNotes}}},                                                     // background music
        {17, {{&kPlay}}},                                                      // test play
        {18, {{&kMonitor}}},                                                   // full screen
        {19, {{&kCircle}, {&kQuestion, 5, 3}}},                                // help contents
        {20, {{&kCircle, 0, 0, 'b', 'g'}, {&kInfo, 6, 3}}},                    // about
        {24, {{&kUndo, 2, 3}}},                                                // undo
        {26, {{&kDashedRect}}},                                                // select
        {27, {{&kLens}, {&kPlus, 4, 4}}},                                      // zoom
        {28, {{&kPencil}}},                                                    // pen
        {29, {{&kRectangle}}},                                                 // rectangle
        {30, {{&kEllipse}}},                                                   // ellipse
        {31, {{&kBucket}}},                                                    // fill
        {34, {{&kScissors}}},                                                  // cut
        {35, {{&kSmallPage, 1, 1}, {&kSmallPage, 6, 4}}},                      // copy
        {36, {{&kClipboard, 0, 1}}},                                           // paste
        {37, {{&kBigX, 2, 2}}},                                                // delete
        {38, {{&kDashedRect}, {&kFill12x10, 2, 3}}},                           // select all
        {40, {{&kMap}, {&kSmallPencil, 8, 8}}},                                // map properties
        {41, {{&kMap}, {&kStar, 11, 0}}},                                      // new map
        {42, {{&kMap}, {&kAreaFrame, 3, 3}, {&kStar, 11, 0}}},                 // new area
        {43, {{&kSmallPage, 1, 1}, {&kSmallPage, 6, 4}}},                      // copy map
        {44, {{&kClipboard, 0, 1}}},                                           // paste map
        {45, {{&kBigX, 2, 2}}},                                                // delete map
        {46, {{&kMap}, {&kArrows, 4, 2}}},                                     // shift map
        {48, {{&kMap}, {&kAreaFrame, 3, 3}, {&kSmallPencil, 8, 8}}},           // area properties
        {49, {{&kMap}, {&kAreaFrame, 3, 3}, {&kSmallX, 9, 9}}},                // delete area
        {50, {{&kPerson}, {&kStar, 11, 0}}},                                   // new event
        {51, {{&kPerson}, {&kSmallPencil, 8, 8}}},                             // edit event
        {52, {{&kPerson, -3, 0}, {&kArrowBadge, 10, 8}}},                      // teleport event
        {53, {{&kScissors}}},                                                  // cut event
        {54, {{&kSmallPage, 1, 1}, {&kSmallPage, 6, 4}}},                      // copy event
        {55, {{&kClipboard, 0, 1}}},                                           // paste event
        {56, {{&kBigX, 2, 2}}},                                                // delete event
        {57, {{&kPerson, -3, 0}, {&kFlag, 10, 6}}},                            // party start
        {58, {{&kBoat}}},                                                      // vehicle start
        {59, {{&kTitleScreen}}},                                               // show title
        {64, {{&kSmallPage, 1, 1}, {&kTextLines, 3, 4}, {&kSmallLens, 6, 5}}}, // find
        {65, {{&kMap}, {&kRedraw, 8, 8}}},                                     // redraw map
    };
    return glyphs;
}

} // namespace

// Reads the same table as the strip, so the list names just the squares that have a drawing, in
// table order. A caller can use it to tell a drawn square from an empty one.
std::vector<int> ToolImageIndexes() {
    std::vector<int> indexes;
    for (const TGlyph& g : ToolGlyphs()) indexes.push_back(g.Index);
    return indexes;
}

// The strip is one picture wide with the squares stacked downwards by index. The magenta
// background matches none of the inks, so masking by colour cannot remove part of a drawing.
TBitmap ToolImageStrip() {
    TBitmap b = Canvas(kToolImageSize, kToolImageSize * kToolImageCount, {255, 0, 255, 0});
    // The index times the square size gives the top row: with 16-pixel squares, index 24 would
    // start at row 384. One faulty glyph throws and no strip is returned.
    for (const TGlyph& g : ToolGlyphs()) Paint(b, g.Index * kToolImageSize, kToolImageSize, g.Layers);
    return b;
}

// Type 0 gives the globe and type 1 the map; any other value, negative ones included, gives the
// map with the area frame.
TBitmap TreeNodePicture(int nodeType) {
    // White is also the colour of ink 'w', although their indexes differ (0 and 2). The grids used
    // here contain no 'w'; one that did would blend into the background.
    TBitmap b = Canvas(16, 16, {255, 255, 255, 0});
    if (nodeType == 0) Paint(b, 0, 16, {{&kCircle, 0, 0, 'b', 'c'}, {&kContinents, 3, 3}});
    else if (nodeType == 1) Paint(b, 0, 16, {{&kMap}});
    else Paint(b, 0, 16, {{&kMap}, {&kAreaFrame, 3, 3}});
    return b;
}

// The square is 14 pixels to match the grid; a smaller one would cut the frame off on the right
// and at the bottom.
TBitmap PanoramaLineGlyph() {
    TBitmap b = Canvas(14, 14, {255, 0, 255, 0});
    Paint(b, 0, 14, {{&kPanoramaLine}});
    return b;
}

TBitmap BackdropLineGlyph() {
    TBitmap b = Canvas(14, 14, {255, 0, 255, 0});
    Paint(b, 0, 14, {{&kBackdropLine}});
    return b;
}

TBitmap PictureLineGlyph() {
    TBitmap b = Canvas(14, 14, {255, 0, 255, 0});
    Paint(b, 0, 14, {{&kPictureLine}});
    return b;
}

} // namespace zev::art
