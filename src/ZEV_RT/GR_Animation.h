#pragma once
// The battle-animation renderer: draws the frames of a battle animation record for
// the previews of the database and event editors. The animation picture is a grid
// of 5 x 5 cells, 96 pixels square (128 when the animation is large); each frame
// is a list of cells placed around the animation's centre, zoomed, tinted and
// translucent. Timing rows flash the target or the screen, shake, and play sounds.
// A mirrored copy of the picture serves animations shown facing the other way.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Animation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

// Plays a sound effect file with volume, tempo and balance percentages. The sound
// layer installs it while its sound object is open; without it nothing plays.
using TSoundEffectPlayHook = bool (*)(const std::string& fileName, int volume, int tempo, int balance);
// Installs the hook (nullptr removes it) and answers the previous one.
TSoundEffectPlayHook SetSoundEffectPlayHook(TSoundEffectPlayHook hook);

class TNoxAnimationGraphic {
public:
    // One flash entry: colour 0..31 per channel and level 0..31.
    struct TFlash {
        int32_t Red = 0, Green = 0, Blue = 0, Level = 0;
        bool operator==(const TFlash&) const = default;
    };

    // Both sheets with AutoSize and Transparent set.
    TNoxAnimationGraphic();
    TNoxAnimationGraphic(const TNoxAnimationGraphic&) = delete;
    TNoxAnimationGraphic& operator=(const TNoxAnimationGraphic&) = delete;

    TNoxAnimationItem* Animation = nullptr;
    std::string FileName;
    TCindralSheet Sheets[2]; // the picture and its mirrored copy
    std::vector<TFlash> TargetFlash;
    std::vector<TFlash> ScreenFlash;
    std::vector<int16_t> Shake;
    int Mirrored = 0; // 0 or 1: the sheet drawn

    // Binds the item (or nil), loads its picture when the name changed and builds
    // the flash and shake tables.
    void SetAnimation(TNoxAnimationItem* item, int mirrored, bool noTimings);
    // Only when Name or its folder ("Battle2" for a large animation, else "Battle")
    // differs from what was loaded: clears both sheets; with an animation bound, loads
    // the picture from that folder into both and builds the mirror in sheet 1. A
    // picture not found loads nothing (and raises outside the editor mode); a name
    // that is not found is never opened as a path.
    void SetFileName(const std::string& name);
    // Tables of frame count + 10 entries, zero; unless NoTimings each timing row
    // sets the six entries from its frame on (a later row overwrites).
    void BuildTiming(bool noTimings);
    // Palette entry 0 of the picture as a colour value (red in the low byte).
    uint32_t TransparentColor() const;
    // Opacity 255 and both colour controls reset on both sheets.
    void ResetEffects();
    // The whole cell, unscaled, from the current sheet to (X, Y).
    void DrawCell(TCindralBoard& board, int x, int y, int cell, bool large);
    // A 128-pixel cell stretched into the 96 x 96 square at (X, Y).
    void DrawCellScaled(TCindralBoard& board, int x, int y, int cell);
    // Colour control 1 of the sheet takes the frame's target flash (reset outside the table).
    void ApplyTargetFlash(TCindralSheet& sheet, int frame);
    // Colour control 2 of the sheet takes the frame's screen flash (reset outside the table).
    void ApplyScreenFlash(TCindralSheet& sheet, int frame);
    // Cell Cell of frame Frame around the animation centre (X, Y): zoomed, tinted,
    // translucent, with the screen flash when asked. A frame or cell the animation
    // does not have draws nothing.
    void DrawCellPart(TCindralBoard& board, int x, int y, int frame, int cell, bool withScreenFlash, bool large);
    void DrawCellPart(TCindralBoard& board, int x, int y, int frame, int cell, bool large) {
        DrawCellPart(board, x, y, frame, cell, true, large);
    }
    // Every visible cell of the frame in list order, with the screen flash.
    void DrawFrame(TCindralBoard& board, int x, int y, int frame, bool large);
    // The sounds of the timing rows at frame number Frame + 1 ("(OFF)" plays nothing).
    void PlayFrameSounds(int frame);

private:
    std::string FFolder; // the folder FileName was loaded from
    TCindralSheet& Current() { return Sheets[Mirrored != 0 ? 1 : 0]; }
    void BuildMirror(int cellSize);
};

} // namespace zev
