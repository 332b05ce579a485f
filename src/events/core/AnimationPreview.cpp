/*
 * Turns elapsed milliseconds into a frame number and draws that frame with its screen flash. Bind
 * picks the animation, Restart sets the start time, Tick moves Clock.Frame, and the paint methods
 * only read that frame, so painting twice without a Tick shows the same picture.
 */
#include "events/core/AnimationPreview.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace zev {

namespace {

// Whether the bound animation has the frame a W x H board shows.
bool ShowsFrame(const TNoxAnimationItem* animation, int frame, int w, int h) {
    return animation && frame >= 0 && frame < animation->FrameCount() && w > 0 && h > 0;
}

} // namespace

// The cut to 32 bits wraps after about 49.7 days; the unsigned subtraction in Tick still gives the
// right difference across the wrap.
uint32_t TAnimationClock::SteadyNow() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

TAnimationClock::TAnimationClock(TNow now) : Now(now ? std::move(now) : TNow(&SteadyNow)) {}

void TAnimationClock::SleepOneMs() const {
    if (Sleep) Sleep();
    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Start lies in the future during a lead-in, so Tick finds negative frames: a lead of 10 puts it
// 330 ms ahead.
void TAnimationClock::Restart(int lead) {
    Frame = -lead;
    Start = Now() + uint32_t(lead) * uint32_t(kFrameMs);
}

void TAnimationClock::Tick(int frameCount) {
    const uint32_t now = Now();
    // The signed cast makes a time before Start negative. Division truncates toward zero, so frame
    // 0 already shows 32 ms before Start.
    Frame = int32_t(now - Start) / kFrameMs;
    switch (End.Rule) {
    case TAnimationEnd::TRule::Hold:
        // Start stays as it was, so later ticks land here again. With 20 frames and HoldFrames 10,
        // frames 20 to 29 draw nothing and from 30 on Frame is 19.
        if (Frame >= int64_t(frameCount) + End.HoldFrames) Frame = frameCount - 1;
        return;
    case TAnimationEnd::TRule::Loop:
    case TAnimationEnd::TRule::Pause: {
        // 3 frames pause for 5, 12 for 12 and 50 for 20; an animation of 12 frames thus restarts
        // at frame 24.
        const int64_t pause = End.Rule == TAnimationEnd::TRule::Loop ? 0 : std::max(5, std::min(frameCount, 20));
        if (Frame >= int64_t(frameCount) + pause) {
            Frame = 0;
            Start = now;
        }
        return;
    }
    }
}

void TBattleAnimationPreview::Bind(TNoxAnimationItem* animation) {
    try {
        Graphic.SetAnimation(animation, 0, false);
    } catch (const std::exception&) {
        // Unbinding after a failed load makes Tick answer false and ShowsFrame refuse, so neither
        // works on a half-bound animation.
        Graphic.SetAnimation(nullptr, 0, false);
    }
}

bool TBattleAnimationPreview::Tick() {
    if (!Graphic.Animation) return false;
    Clock.Tick(Graphic.Animation->FrameCount());
    return true;
}

int TBattleAnimationPreview::BaseLineStep() const {
    const TNoxAnimationItem* animation = Graphic.Animation;
    if (!animation || animation->Scope != 0) return 0;
    if (animation->YBase == 0) return -1;
    if (animation->YBase == 2) return 1;
    return 0;
}

TPoint TBattleAnimationPreview::BaseLineOrigin(int w, int h) const {
    const int step = BaseLineStep();
    return {w / 2, step < 0 ? 0 : step > 0 ? h : h / 2};
}

void TBattleAnimationPreview::DrawOverFlash(TCindralBoard& board, int w, int h, TPoint at, int frame) {
    const TNoxAnimationItem* animation = Graphic.Animation;
    TCindralSheet flash;
    flash.SetSize(w, h);
    Graphic.ApplyScreenFlash(flash, frame);
    // The flash goes down first, as the cells must lie over it.
    board.DrawSheet(0, 0, flash.GetBounds(), flash);
    Graphic.DrawFrame(board, at.X, at.Y, frame, animation && animation->LargePicture != 0);
}

void TBattleAnimationPreview::Paint(int w, int h, TCindralBoard& board) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    board.SetSize(w, h);
    if (!ShowsFrame(Graphic.Animation, Clock.Frame, w, h)) return;
    TCindralBoard doubled;
    doubled.SetSize(2 * w, 2 * h);
    // For 100 x 80 the doubled board is 200 x 160 and its centre (100, 80). A base line at the
    // feet moves y to 120, which is 60 once halved.
    DrawOverFlash(doubled, 2 * w, 2 * h, {w, h + BaseLineStep() * (h / 2)}, Clock.Frame);
    doubled.StretchDrawTo(board.Surface(), TRect{0, 0, w, h});
}

void TBattleAnimationPreview::PaintAt(int w, int h, TPoint origin, TCindralBoard& board) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    board.SetSize(w, h);
    if (ShowsFrame(Graphic.Animation, Clock.Frame, w, h)) DrawOverFlash(board, w, h, origin, Clock.Frame);
}

void TBattleAnimationPreview::PaintSquare(int size, TCindralBoard& board, TUnder under) {
    // Returns without touching the board, so what the window drew there stays during a lead-in.
    if (Clock.Frame < 0 || size <= 0) return;
    const TNoxAnimationItem* animation = Graphic.Animation;
    // During the pause the clock runs past the end: frame 15 of a 12-frame animation is drawn as
    // 11.
    const int frame = animation ? std::min<int>(Clock.Frame, animation->FrameCount() - 1) : Clock.Frame;
    if (under == TUnder::ScreenFlash) DrawOverFlash(board, size, size, {size / 2, size / 2}, frame);
    else Graphic.DrawFrame(board, size / 2, size / 2, frame, animation && animation->LargePicture != 0);
}

} // namespace zev
