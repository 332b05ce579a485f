// Show a battle animation in a battle event: the animation with a playing preview,
// its target (all enemies, a member of the troop, the whole party or one actor) and
// whether the event waits for it. A party-side target is re-read from the actor the
// line names, so a troop whose members changed keeps it.
#include "EvCmd13260.h"

#include "LastUsed.h"
#include "events/core/SceneCommandRules.h"

namespace zev {

namespace {

using namespace bind;
using namespace battleanimation;

enum { ValueCount = CommonCount };

constexpr TEvValue kValues[] = {
    {.Start = 1},                            // Animation
    {.Start = -1},                           // Target
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
};
static_assert(std::size(kValues) == ValueCount);

constexpr int kClientWidth = 313, kClientHeight = 305;

// clang-format off
constexpr auto kControls = Concat(
    BattleAnimationRows({kClientWidth, kClientHeight, &AnimationTargetRows, 0, 40}),
    std::to_array<TEvControl>({
        {TKind::CheckBox, "CheckBox1", "等待完成", {10, 16, 150, 18}, "GroupBox3", {.Bind = Check, .Value = Wait}},
    }));
// clang-format on

// The target is read and written by the hooks (p1, p3, p4).
constexpr TEvParam kReading[] = {{0, Animation}, {2, Wait, {}, LowByte}};
constexpr TEvParam kWriting[] = {{0, Animation}, {2, Wait, {}, Bool}};

constexpr TEvCmdDecl kDecl{
    13260, {"显示战斗动画", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kReading, kWriting};

int32_t MemberCount(const TEventContext& context) {
    return context.Troop ? int32_t(context.Troop->Members.Count()) : 0;
}

} // namespace

TFormEvCmd13260::TFormEvCmd13260(QWidget* owner) : TFormEvCmdBattleAnimation(owner, kDecl) {}

void TFormEvCmd13260::AfterLoad() {
    if (Script && Script->Count() > 0)
        Values[Target] = ReadAnimationTarget(Script->Lines(0), MemberCount(Context), int32_t(DBPlayer().Count()));
    TFormEvCmdBattleAnimation::AfterLoad();
}

void TFormEvCmd13260::AfterWrite(TNoxEventScriptLine& line) {
    const TAnimationTargetParams p = WriteAnimationTarget(Values[Target], MemberCount(Context));
    line.SetParam(1, p.P1);
    line.SetParam(3, p.P3);
    line.SetParam(4, p.P4);
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd13260(QWidget* owner) { return std::make_unique<TFormEvCmd13260>(owner); }

} // namespace zev
