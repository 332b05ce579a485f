// Show a battle animation on the map: the animation with a playing preview (the
// battle event's preview, its area of the same size), its target among the hero,
// the vehicles, this event and the map's events, whether the event waits for it and
// whether it covers the whole screen.
#include "EvCmd11210.h"

#include "EvCmdGroups.h"
#include "LastUsed.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/BoardImage.h"
#include "controls/ScrollFrame.h"
#include "platform/qt/ClassicLook.h"

#include <QComboBox>
#include <QPainter>

namespace zev {

namespace {

using namespace evbind;

enum { Animation, Target, Wait, WholeScreen, ValueCount };

constexpr int32_t kHero = 10001;

constexpr TEvValue kValues[] = {
    {.Start = 1},                            // Animation
    {.Start = kHero},                        // Target
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
    {.Start = 0},                            // WholeScreen
};
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "战斗动画", {8, 6, 281, 150}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {10, 16, 261, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = Animation, .Flags = efRefresh, .Table = &TableOf<&DBAnimation>,
      .Handler = &Call<&TFormEvCmd11210::ComboBox1Change>}},
    {TKind::ScrollFrame, "AnimationArea", "", {10, 42, 261, 100}, "GroupBox1"},
    {TKind::GroupBox, "GroupBox2", "操作目标", {8, 160, 281, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "", {10, 16, 261, 20}, "GroupBox2",
     {.Bind = IdCombo, .Value = Target, .Tag = kHero, .Rows = &EventTargetRows}},
    {TKind::GroupBox, "GroupBox3", "选项", {8, 210, 281, 64}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "等待动画结束", {10, 18, 200, 18}, "GroupBox3", {.Bind = Check, .Value = Wait}},
    {TKind::CheckBox, "CheckBox2", "全屏幕显示", {10, 40, 200, 18}, "GroupBox3", {.Bind = Check, .Value = WholeScreen}},
});
// clang-format on

constexpr int kClientWidth = 313, kClientHeight = 329;
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

constexpr TEvParam kReading[] = {{0, Animation}, {1, Target}, {2, Wait, {}, LowByte}, {3, WholeScreen}};
constexpr TEvParam kWriting[] = {{0, Animation}, {1, Target}, {2, Wait, {}, Bool}, {3, WholeScreen}};

constexpr TEvCmdDecl kDecl{
    11210, {"显示战斗动画", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kReading, kWriting};

constexpr int kLeadIn = 10;      // frames of black when the dialog opens
constexpr int kChangeLeadIn = 2; // when another animation is chosen
constexpr int kVisibleRows = 12;

} // namespace

TFormEvCmd11210::TFormEvCmd11210(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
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

void TFormEvCmd11210::AnimationTimerTimer() {
    if (Preview.Tick()) AnimationArea->viewport()->update();
}

void TFormEvCmd11210::AnimationAreaPaint() {
    const QSize size = AnimationArea->viewport()->size();
    Preview.Paint(size.width(), size.height(), FBoard);
    if (QPainter* canvas = AnimationArea->Canvas(); canvas && FBoard.Width() > 0)
        canvas->drawImage(0, 0, BoardImage(FBoard));
}

void TFormEvCmd11210::ComboBox1Change() { Preview.Restart(kChangeLeadIn); }

void TFormEvCmd11210::AfterLoad() { Preview.Restart(kLeadIn); }

// After the combo's fallback (an id above the count became 1): the animation of the
// id, none when the table has none, so the preview stays black.
void TFormEvCmd11210::AfterUpdate() {
    TNoxAnimationItem* animation = DBAnimation().Find(Values[Animation]);
    if (animation != Preview.Animation()) Preview.Bind(animation);
    AnimationArea->viewport()->update();
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11210(QWidget* owner) { return std::make_unique<TFormEvCmd11210>(owner); }

} // namespace zev
