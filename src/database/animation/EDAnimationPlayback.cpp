// The battle animation page's playback: the animation played in the edit view, step
// by step on the page's clock.
#include "database/animation/EDAnimation.h"

#include "controls/ScrollFrame.h"
#include "platform/BusyCursor.h"

#include "ZEV_RT/ND_Animation.h"

#include <QApplication>
#include <QEvent>

namespace zev {

// Plays the animation to its end inside the click handler, so the event loop does not run between
// steps.
void TFormEDAnimation::Button5Click() {
    TNoxAnimationItem* a = Animation();
    if (!a) return;
    TBusyCursor busy;
    // Input given during the steps is dropped afterwards, never delivered.
    struct TInputEater : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride: return true;
            default: return false;
            }
        }
    } eater;
    // A step is composed on this off-screen board and reaches FViewBoard once finished, so
    // half-drawn steps are not shown.
    TCindralBoard board;
    board.SetSize(kAnimViewWidth, kAnimViewHeight);
    TCindralSheet blank;
    blank.SetSize(kAnimViewWidth, kAnimViewHeight);
    // Binding builds the flash and shake tables, which only the playback reads.
    Graphic.SetAnimation(a, 0, false);
    const bool large = a->LargePicture != 0;
    // Drawing comes before the wait for step.Deadline, so drawing time counts towards the step.
    // The wait tests the sign of a 32-bit difference, which stays right when the clock's count
    // wraps.
    for (const TPlaybackStep& step : PlaybackSteps(a->FrameCount(), PlaybackClock.Now())) {
        const int i = step.Index;
        Graphic.ApplyScreenFlash(blank, i);
        board.DrawSheet(0, 0, blank.GetBounds(), blank);
        // The colour controls are reset first, so a flash from the step before does not carry over
        // to this one.
        if (Target.Width() > 0) {
            Target.ColorControl1.Reset(false);
            Target.ColorControl2.Reset(false);
            Graphic.ApplyTargetFlash(Target, i);
            Graphic.ApplyScreenFlash(Target, i);
            board.DrawSheet(X0 - Target.Width() / 2, Y0 - Target.Height() / 2, Target.GetBounds(), Target);
        }
        if (step.PlaysFrame) {
            Graphic.PlayFrameSounds(i);
            Graphic.DrawFrame(board, X0, OriginY, i, large);
        }
        while (int32_t(PlaybackClock.Now() - step.Deadline) < 0) PlaybackClock.SleepOneMs();
        FViewBoard.SetSize(kAnimViewWidth, kAnimViewHeight);
        FViewBoard.DrawBoard(0, 0, Bounds(0, 0, kAnimViewWidth, kAnimViewHeight), board);
        FPlaying = true;
        // repaint() paints at once, where update() would wait for an event loop that is blocked
        // here. FPlaying is set just around that call.
        AnimationArea->viewport()->repaint();
        FPlaying = false;
        if (PlaybackProbe) PlaybackProbe(i);
    }
    Target.ColorControl1.Reset(false);
    Target.ColorControl2.Reset(true);
    // Input that queued up during the steps is delivered by processEvents below, so the filter
    // needs to be in place by then and gone straight after.
    qApp->installEventFilter(&eater);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    qApp->removeEventFilter(&eater);
    RepaintView();
}

} // namespace zev
