// Show a battle animation on the map: the animation with a playing preview (the
// battle event's preview, its area of the same size), its target among the hero,
// the vehicles, this event and the map's events, whether the event waits for it and
// whether it covers the whole screen.
#include "EvCmd11210.h"

#include "LastUsed.h"

namespace zev {

namespace {

using namespace bind;
using namespace battleanimation;

enum { WholeScreen = CommonCount, ValueCount };

constexpr int32_t kHero = 10001;

constexpr TEvValue kValues[] = {
    {.Start = 1},                            // Animation
    {.Start = kHero},                        // Target
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
    {.Start = 0},                            // WholeScreen
};
static_assert(std::size(kValues) == ValueCount);

constexpr int kClientWidth = 313, kClientHeight = 329;

// clang-format off
constexpr auto kControls = Concat(
    BattleAnimationRows({kClientWidth, kClientHeight, &EventTargetRows, kHero, 64}),
    std::to_array<TEvControl>({
        {TKind::CheckBox, "CheckBox1", "等待动画结束", {10, 18, 200, 18}, "GroupBox3", {.Bind = Check, .Value = Wait}},
        {TKind::CheckBox, "CheckBox2", "全屏幕显示", {10, 40, 200, 18}, "GroupBox3",
         {.Bind = Check, .Value = WholeScreen}},
    }));
// clang-format on

constexpr TEvParam kReading[] = {{0, Animation}, {1, Target}, {2, Wait, {}, LowByte}, {3, WholeScreen}};
constexpr TEvParam kWriting[] = {{0, Animation}, {1, Target}, {2, Wait, {}, Bool}, {3, WholeScreen}};

constexpr TEvCmdDecl kDecl{
    11210, {"显示战斗动画", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

TFormEvCmd11210::TFormEvCmd11210(QWidget* owner) : TFormEvCmdBattleAnimation(owner, kDecl) {}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11210(QWidget* owner) { return std::make_unique<TFormEvCmd11210>(owner); }

} // namespace zev
