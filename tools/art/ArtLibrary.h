#pragma once
// The art library: pictures and sample materials drawn and written by our own
// code, for the gallery, the screens and the benchmarks. Every picture is an
// 8-bit bitmap with a palette whose index 0 is the transparent background.
#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/TinyPicture.h"

#include <cstdint>
#include <vector>

namespace zev::art {

// The system graphic, 160 x 80: the window background (a 32 x 32 gradient at
// (0, 0)), the window frame of 8 x 8 pieces at (32, 0) (every piece with its own
// palette indexes), the selection cursor at (64, 0) and the text colours below.
TBitmap SystemGraphic();
// The battle system graphic, 80 x 96: gauges, the target cursor and small marks,
// each piece with its own palette indexes.
TBitmap BattleSystemGraphic();
// A battle animation picture of 5 x 5 cells of CellSize pixels (96 or 128): a
// burst growing from cell 0 to cell 24; every cell is asymmetric (a comet tail to
// the left), so that mirroring shows.
TBitmap BattleAnimationPicture(int cellSize);
// The 48 x 48 picture of the third battle layout.
inline TBitmap BattlePicture() { return MakeTinyBattlePicture(); }

// The chip set, 480 x 256 in the layout the chip-set renderer reads: water with its
// shores and three frames, deep water, three animated tiles of four frames, twelve
// autotiles, 144 single lower tiles (the last one empty) and 144 upper tiles (the
// first one empty) whose empty parts are palette index 0.
TBitmap ChipSetPicture();

// A character set, 288 x 256: eight walkers of 72 x 128 (character K at column
// K mod 4, row K div 4), each three step patterns (columns of 24: left foot,
// standing, right foot) by four facings (rows of 32: up, right, down, left),
// outlined, on the transparent index 0. Variant 0 draws travellers, 1 town folk.
inline constexpr int kCharSetWidth = 288, kCharSetHeight = 256;
TBitmap CharSetPicture(int variant);
// A face set, 192 x 192: sixteen faces of 48 x 48 (face K at column K mod 4, row
// K div 4): the walkers of variant 0 then variant 1, each with one of four
// expressions, on the transparent index 0.
inline constexpr int kFaceSetSize = 192;
TBitmap FaceSetPicture();

// A battle character set, 144 x 384: eight poses (rows of 48: waiting, right-hand
// attack, left-hand attack, skill, fallen, hurt, ailing, guarding) of three 48 x 48
// frames, drawn from walker Slot (0..7) of character set variant 0.
inline constexpr int kBattleCharSetWidth = 144, kBattleCharSetHeight = 384;
TBitmap BattleCharSetPicture(int slot);
// A weapon sheet, 192 x 512: eight weapons (rows of 64) swung in three 64 x 64 frames.
inline constexpr int kBattleWeaponWidth = 192, kBattleWeaponHeight = 512;
TBitmap BattleWeaponPicture();
// A monster, 120 x 96: a green jelly on the transparent index 0.
inline constexpr int kMonsterWidth = 120, kMonsterHeight = 96;
TBitmap MonsterPicture();

// Pictures of the whole 320 x 240 game screen: a title (a castle at dusk under an
// empty banner), a game-over picture (a grave stone), and a frame (a gilt border
// of twelve pixels round a transparent inside).
TBitmap TitlePicture();
TBitmap GameOverPicture();
TBitmap FramePicture();
// A 160 x 120 shield with a star, on the transparent index 0.
inline constexpr int kEmblemWidth = 160, kEmblemHeight = 120;
TBitmap EmblemPicture();
// The sample panorama at half size, 320 x 240: exactly under a 20 x 15 map.
TBitmap SmallPanoramaPicture();

// An AVI movie of Frames uncompressed 24-bit frames (Width a multiple of 4): a
// ball bouncing over a moving floor.
std::vector<uint8_t> BounceMovie(int width, int height, int frames, int framesPerSecond);

// The editor's menu and tool-bar pictures: 16 x 16 each, stacked from the top in
// the order of the shared image list (index k at rows 16k .. 16k + 15); indexes
// without a picture are blank. Palette index 0 (magenta) is the background and
// the bottom-left pixel of every picture, the mask colour of a picture list.
inline constexpr int kToolImageSize = 16;
inline constexpr int kToolImageCount = 66;
TBitmap ToolImageStrip();
// The indexes that have a picture, ascending.
std::vector<int> ToolImageIndexes();
// The map tree's node pictures (0 root, 1 map, 2 area), 16 x 16 on white, the
// colour the tree's picture list leaves transparent.
TBitmap TreeNodePicture(int nodeType);
// The line glyphs of the panorama, the backdrop and the picture picker, 14 x 14,
// on the magenta background that is also their bottom-left pixel.
TBitmap PanoramaLineGlyph();
TBitmap BackdropLineGlyph();
TBitmap PictureLineGlyph();

// The splash picture, 512 x 256 (a tiled floor under a night sky, the program's
// name), and the program icon, 32 x 32. Neither has a transparent colour.
TBitmap SplashPicture();
TBitmap ProgramIconPicture();

// Sample materials: a 640 x 480 panorama (sky, sun, two mountain ranges, a lake)
// and a 320 x 240 battle backdrop (sky, a forest line and a dirt field).
TBitmap PanoramaPicture();
TBitmap BackdropPicture();
// A 320 x 240 front far view: bands of drifting clouds, white over a grey
// underside, on the transparent index 0, so the rear view shows between them.
TBitmap CloudPicture();

// A mono 16-bit PCM wave file of a decaying tone.
std::vector<uint8_t> ToneWave(int frequency, int milliseconds, int sampleRate = 22050);
// A one-track Standard MIDI File playing the given notes one after the other
// (quarter notes at 120 beats per minute) on the given programme.
std::vector<uint8_t> TuneMidi(const std::vector<int>& notes, int programme);

} // namespace zev::art
