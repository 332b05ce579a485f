#pragma once
// The battle animation shown by an event, on the map (11210) and in a battle
// (13260): the animation with a playing preview, its target and the options. Both
// declare their tables through BattleAnimationRows with the target's rows and the
// options group's height, and add their options below; the preview, its clock and
// its lead-ins are this class's.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "events/core/AnimationPreview.h"

#include <QTimer>

namespace zev {

class TScrollFrame;

namespace battleanimation {
// The working values both dialogs begin with; the map's adds its own after them.
enum { Animation, Target, Wait, CommonCount };
} // namespace battleanimation

class TFormEvCmdBattleAnimation : public TFormEvCmdDecl {
    Q_OBJECT
public:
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
    // Controls: the declaration's, laid out by BattleAnimationRows.
    TFormEvCmdBattleAnimation(QWidget* owner, const TEvCmdDecl& decl);

    // Every showing starts with the long lead-in.
    void AfterLoad() override;
    // After the combo's fallback (an id above the count became 1): the animation of
    // the id, none when the table has none, so the preview stays black.
    void AfterUpdate() override;

private:
    TCindralBoard FBoard;
};

// The animation (GroupBox1: ComboBox1 over the preview AnimationArea), the target
// (GroupBox2: ComboBox2, the rows of Targets, Fallback for an id no row has) and the
// options group GroupBox3 of the given height, on TabControl1 of a dialog of the
// given client size; the options' rows follow.
struct TBattleAnimation {
    int ClientWidth, ClientHeight;
    TEvIdRowsFn Targets;
    int32_t Fallback;
    int OptionsHeight;
};

// clang-format off
constexpr auto BattleAnimationRows(const TBattleAnimation& p) {
    using namespace bind;
    using namespace battleanimation;
    return Concat(TabFrame(p.ClientWidth, p.ClientHeight), std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "战斗动画", {8, 6, 281, 150}, "TabControl1"},
        {TKind::ComboBox, "ComboBox1", "", {10, 16, 261, 20}, "GroupBox1",
         {.Bind = TableCombo, .Value = Animation, .Flags = efRefresh, .Table = &TableOf<&DBAnimation>,
          .Handler = &Call<&TFormEvCmdBattleAnimation::AnimationChanged>}},
        {TKind::ScrollFrame, "AnimationArea", "", {10, 42, 261, 100}, "GroupBox1"},
        {TKind::GroupBox, "GroupBox2", "操作目标", {8, 160, 281, 46}, "TabControl1"},
        {TKind::ComboBox, "ComboBox2", "", {10, 16, 261, 20}, "GroupBox2",
         {.Bind = IdCombo, .Value = Target, .Tag = p.Fallback, .Rows = p.Targets}},
        {TKind::GroupBox, "GroupBox3", "选项", {8, 210, 281, p.OptionsHeight}, "TabControl1"},
    }));
}
// clang-format on

} // namespace zev
