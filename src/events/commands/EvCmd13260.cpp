// Show a battle animation in a battle event: the animation with a playing preview,
// its target (all enemies, a member of the troop, the whole party or one actor) and
// whether the event waits for it. A party-side target is re-read from the actor the
// line names, so a troop whose members changed keeps it.
#include "EvCmd13260.h"

#include "EvCmdGroups.h"
#include "LastUsed.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/BoardImage.h"
#include "controls/ScrollFrame.h"
#include "events/core/SceneCommandRules.h"
#include "platform/qt/ClassicLook.h"

#include <QComboBox>
#include <QPainter>

namespace zev {

namespace {

using namespace evbind;

enum { Animation, Target, Wait, ValueCount };

constexpr TEvValue kValues[] = {
    {.Start = 1},                            // Animation
    {.Start = -1},                           // Target
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
};
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "战斗动画", {8, 6, 281, 150}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {10, 16, 261, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = Animation, .Flags = efRefresh, .Table = &TableOf<&DBAnimation>,
      .Handler = &Call<&TFormEvCmd13260::AnimationChanged>}},
    {TKind::ScrollFrame, "AnimationArea", "", {10, 42, 261, 100}, "GroupBox1"},
    {TKind::GroupBox, "GroupBox2", "操作目标", {8, 160, 281, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "", {10, 16, 261, 20}, "GroupBox2",
     {.Bind = IdCombo, .Value = Target, .Tag = 0, .Rows = &AnimationTargetRows}},
    {TKind::GroupBox, "GroupBox3", "选项", {8, 210, 281, 40}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "等待完成", {10, 16, 150, 18}, "GroupBox3", {.Bind = Check, .Value = Wait}},
});
// clang-format on

constexpr int kClientWidth = 313, kClientHeight = 305;
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

// The target is read and written by the hooks (p1, p3, p4).
constexpr TEvParam kReading[] = {{0, Animation}, {2, Wait, {}, LowByte}};
constexpr TEvParam kWriting[] = {{0, Animation}, {2, Wait, {}, Bool}};

constexpr TEvCmdDecl kDecl{
    13260, {"显示战斗动画", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kReading, kWriting};

constexpr int kLeadIn = 10;      // frames of black when the dialog opens
constexpr int kChangeLeadIn = 2; // when another animation is chosen
constexpr int kVisibleRows = 12;

int32_t MemberCount(const TEventContext& context) {
    return context.Troop ? int32_t(context.Troop->Members.Count()) : 0;
}

} // namespace

TFormEvCmd13260::TFormEvCmd13260(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "AnimationArea"), AnimationArea);
    QComboBox* animations = nullptr;
    StoreControl(RowNamed(kControls, "ComboBox1"), animations);
    animations->setMaxVisibleItems(kVisibleRows);
    AnimationArea->HorzScrollBar().SetVisible(false);
    AnimationArea->VertScrollBar().SetVisible(false);
    AnimationArea->SetColor(SysColor(TSysColor::AppWorkSpace));
    connect(AnimationArea, &TScrollFrame::OnPaint, this, [this] { AnimationAreaPaint(); });
    AnimationTimer.setInterval(TAnimationClock::kFrameMs);
    connect(&AnimationTimer, &QTimer::timeout, this, [this] { AnimationTimerTimer(); });
    AnimationTimer.start();
}

void TFormEvCmd13260::AnimationTimerTimer() {
    if (Preview.Tick()) AnimationArea->viewport()->update();
}

void TFormEvCmd13260::AnimationAreaPaint() {
    const QSize size = AnimationArea->viewport()->size();
    Preview.Paint(size.width(), size.height(), FBoard);
    if (QPainter* canvas = AnimationArea->Canvas(); canvas && FBoard.Width() > 0)
        canvas->drawImage(0, 0, BoardImage(FBoard));
}

void TFormEvCmd13260::AnimationChanged() { Preview.Restart(kChangeLeadIn); }

void TFormEvCmd13260::AfterLoad() {
    if (Script && Script->Count() > 0)
        Values[Target] = ReadAnimationTarget(Script->Lines(0), MemberCount(Context), int32_t(DBPlayer().Count()));
    Preview.Restart(kLeadIn);
}

// After the combo's fallback: the animation of the id, none when the table has none.
void TFormEvCmd13260::AfterUpdate() {
    TNoxAnimationItem* animation = DBAnimation().Find(Values[Animation]);
    if (animation != Preview.Animation()) Preview.Bind(animation);
    AnimationArea->viewport()->update();
}

void TFormEvCmd13260::AfterWrite(TNoxEventScriptLine& line) {
    const TAnimationTargetParams p = WriteAnimationTarget(Values[Target], MemberCount(Context));
    line.SetParam(1, p.P1);
    line.SetParam(3, p.P3);
    line.SetParam(4, p.P4);
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd13260(QWidget* owner) { return std::make_unique<TFormEvCmd13260>(owner); }

} // namespace zev
