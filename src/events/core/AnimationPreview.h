#pragma once
// The battle-animation preview of the editor's windows: a clock that tells the frame
// to show from the milliseconds passed, and a painter that draws that frame of an
// animation into a board the window shows. A window forwards its 33 ms timer to Tick
// and its paint to Paint; the frame comes from the clock, never from counting ticks,
// so a slow paint skips frames instead of slowing the animation down.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

#include <cstdint>
#include <functional>

namespace zev {

// What a clock does once an animation has played its last frame.
struct TAnimationEnd {
    enum class TRule {
        Pause, // a pause of Max(5, Min(FrameCount, 20)) frames, then frame 0 again
        Loop,  // frame 0 again at once
        Hold,  // HoldFrames frames without a frame, then the last frame for good
    };
    TRule Rule = TRule::Pause;
    int HoldFrames = 0;

    static constexpr TAnimationEnd Pause() { return {}; }
    static constexpr TAnimationEnd Loop() { return {TRule::Loop, 0}; }
    static constexpr TAnimationEnd Hold(int frames) { return {TRule::Hold, frames}; }
};

// The frame of an animation playing from a start time, on a millisecond clock that
// may wrap (the difference is taken as signed 32 bits).
class TAnimationClock {
public:
    using TNow = std::function<uint32_t()>;
    static constexpr int kFrameMs = 33;

    // Milliseconds of the steady clock.
    static uint32_t SteadyNow();

    // Now: the clock (tests set their own); empty: the steady clock.
    explicit TAnimationClock(TNow now = {});

    TNow Now;
    // Waits one millisecond of the clock: the thread sleeps, unless a test installed
    // its own (which advances its clock).
    std::function<void()> Sleep;
    void SleepOneMs() const;
    int32_t Frame = 0;
    uint32_t Start = 0;
    // The rule past the last frame (a pause unless the window chooses another).
    TAnimationEnd End;

    // Frame -Lead now; frame 0 begins Lead frames later.
    void Restart(int lead);
    // Frame := the frames passed since Start, truncated toward zero (so a lead-in of
    // 10 frames lasts about 300 ms, not 330). Past the last frame End decides: a
    // restart begins frame 0 now; a hold shows no frame for HoldFrames frames, then
    // the last frame until the next Restart.
    void Tick(int frameCount);
};

// The preview of one battle animation: its renderer and its clock. It plays no
// sounds.
class TBattleAnimationPreview {
public:
    explicit TBattleAnimationPreview(TAnimationClock::TNow now = {}) : Clock(std::move(now)) {}
    TBattleAnimationPreview(const TBattleAnimationPreview&) = delete;
    TBattleAnimationPreview& operator=(const TBattleAnimationPreview&) = delete;

    TAnimationClock Clock;
    TNoxAnimationGraphic Graphic;

    // The animation shown (or none): the renderer bound, not mirrored, with its flash
    // tables. An animation whose picture cannot be loaded is not bound: the preview
    // stays black, without a message.
    void Bind(TNoxAnimationItem* animation);
    TNoxAnimationItem* Animation() const { return Graphic.Animation; }
    void Restart(int lead) { Clock.Restart(lead); }
    // Advances the frame; answers whether the window is to be painted again (not
    // without an animation).
    bool Tick();
    // Draws the frame into a board of W x H: black, unless an animation is bound and
    // the frame is one of its frames. The frame is drawn on a board of twice the size
    // around (W, H) (moved by the animation's base line when it has one target) with
    // the frame's screen flash behind it, and shown at half size.
    void Paint(int w, int h, TCindralBoard& board);
    // The same frame at full size: the screen flash fills the W x H board and the
    // frame's cells are drawn around Origin; black as Paint is.
    void PaintAt(int w, int h, TPoint origin, TCindralBoard& board);
    // The point of a W x H board a full-size frame is drawn around: the centre, moved
    // to the top edge when the bound animation has one target and stands on its head,
    // and to the bottom edge when it stands on its feet.
    TPoint BaseLineOrigin(int w, int h) const;
    // What a square frame is drawn over.
    enum class TUnder {
        ScreenFlash, // the frame's screen flash fills the square first
        Board,       // what the window drew there stays
    };
    // Draws the frame into the top-left Size x Size square of a board the window has
    // sized and drawn on: nothing before frame 0; else the frame, held at the bound
    // animation's last past its end, is drawn around the square's centre over Under.
    // Unbound, a square under the screen flash is only blacked out: the window decides
    // whether there is an animation to show.
    void PaintSquare(int size, TCindralBoard& board, TUnder under = TUnder::ScreenFlash);

private:
    // The frame's screen flash over the top-left W x H of Board, then its cells around
    // At, at full size.
    void DrawOverFlash(TCindralBoard& board, int w, int h, TPoint at, int frame);
    // Which way a one-target animation's base line moves its frame: -1 up (head),
    // 1 down (feet), 0 not at all.
    int BaseLineStep() const;
};

} // namespace zev
