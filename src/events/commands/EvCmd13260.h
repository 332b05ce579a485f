#pragma once
// The battle-animation command of battle events, with its playing preview. The class
// is visible so that the preview's clock can be set (tests, screens).
#include "EvCmdDecl.h"
#include "events/core/AnimationPreview.h"

#include <QTimer>

namespace zev {

class TScrollFrame;

class TFormEvCmd13260 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13260(QWidget* owner);

    TScrollFrame* AnimationArea = nullptr;
    // Every 33 ms from creation: AnimationTimerTimer.
    QTimer AnimationTimer;
    TBattleAnimationPreview Preview;
    // The board last painted (the area's client size).
    const TCindralBoard& Board() const { return FBoard; }

    // Advances the preview and repaints the area when an animation plays.
    void AnimationTimerTimer();
    // Paints the preview at the area's client size.
    void AnimationAreaPaint();
    // Another animation chosen: a short lead-in.
    void AnimationChanged();

protected:
    void AfterLoad() override;
    void AfterUpdate() override;
    void AfterWrite(TNoxEventScriptLine& line) override;

private:
    TCindralBoard FBoard;
};

} // namespace zev
