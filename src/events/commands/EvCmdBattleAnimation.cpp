/*
 * Plays the chosen animation inside the dialog. The timer advances the preview, and a tick that
 * answers true requests a repaint, which renders into FBoard and draws that on the area's canvas.
 * Choosing an animation restarts the lead-in, while AfterUpdate looks up the id and binds the
 * record.
 */
#include "EvCmdBattleAnimation.h"

#include "controls/BoardImage.h"
#include "controls/ScrollFrame.h"
#include "platform/qt/ClassicLook.h"

#include <QComboBox>
#include <QPainter>

namespace zev {

namespace {

// At 33 ms a frame, 10 frames last about 330 ms and 2 about 66 ms.
constexpr int kLeadIn = 10;      // frames of black when the dialog opens
constexpr int kChangeLeadIn = 2; // when another animation is chosen
constexpr int kVisibleRows = 12;

// The rows every such dialog has, at the indexes BattleAnimationRows gives them.
constexpr auto kRows = BattleAnimationRows({0, 0, nullptr, 0, 0});

} // namespace

TFormEvCmdBattleAnimation::TFormEvCmdBattleAnimation(QWidget* owner, const TEvCmdDecl& decl)
    : TFormEvCmdDecl(owner, decl) {
    // The row numbers come from kRows, so a declaration must put BattleAnimationRows first and add
    // its own rows after them.
    StoreControl(RowNamed(kRows, "AnimationArea"), AnimationArea);
    QComboBox* animations = nullptr;
    StoreControl(RowNamed(kRows, "ComboBox1"), animations);
    animations->setMaxVisibleItems(kVisibleRows);
    AnimationArea->HorzScrollBar().SetVisible(false);
    AnimationArea->VertScrollBar().SetVisible(false);
    AnimationArea->SetColor(SysColor(TSysColor::AppWorkSpace));
    connect(AnimationArea, &TScrollFrame::OnPaint, this, [this] { AnimationAreaPaint(); });
    AnimationTimer.setInterval(TAnimationClock::kFrameMs);
    connect(&AnimationTimer, &QTimer::timeout, this, [this] { AnimationTimerTimer(); });
    AnimationTimer.start();
}

void TFormEvCmdBattleAnimation::AnimationTimerTimer() {
    if (Preview.Tick()) AnimationArea->viewport()->update();
}

void TFormEvCmdBattleAnimation::AnimationAreaPaint() {
    const QSize size = AnimationArea->viewport()->size();
    Preview.Paint(size.width(), size.height(), FBoard);
    if (QPainter* canvas = AnimationArea->Canvas(); canvas && FBoard.Width() > 0)
        canvas->drawImage(0, 0, BoardImage(FBoard));
}

void TFormEvCmdBattleAnimation::AnimationChanged() { Preview.Restart(kChangeLeadIn); }

void TFormEvCmdBattleAnimation::AfterLoad() { Preview.Restart(kLeadIn); }

void TFormEvCmdBattleAnimation::AfterUpdate() {
    TNoxAnimationItem* animation = DBAnimation().Find(Values[battleanimation::Animation]);
    // Binds only when the record differs, so a refresh for another reason does not bind the same
    // animation again.
    if (animation != Preview.Animation()) Preview.Bind(animation);
    AnimationArea->viewport()->update();
}

} // namespace zev
