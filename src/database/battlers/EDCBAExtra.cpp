/*
 * Edits one pose of the selected battler set and previews it in two ways, as a picture strip and
 * as a battle animation. The chosen pose number lives in DataBaseMemory, so Pose, CurrentPose and
 * the bound controls follow it without a copy of their own. Picking a pose or editing its values
 * leads back to PageShown, which refills the controls, loads the strip, binds the animation and
 * redraws. The owning page's timers repaint both previews, and a timer of this sub-page advances
 * the animation in between.
 */
#include "database/battlers/EDCBAExtra.h"

#include "database/core/BattlerPreviewRules.h"

#include "controls/BoardImage.h"
#include "controls/OpaquePaint.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <span>

namespace zev {

namespace {

using F = TFormEDCBAExtra;
using namespace bind;

constexpr int kCell = 48;

// The shown pose's kind and animation (0 without a pose). The animation combo lists
// every battle animation in table order: an id it lacks shows none and is kept.
enum TValue { vKind, vAnimation, kValueCount };

// A kind other than 0 and 1 checks neither button; the animation is chosen for an
// animation pose, and shows disabled for the others.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",    "战斗动作", {  4,   4, 160, 374}},
    {TKind::ListBox,     "ListBox1",     "",         {  8,  18, 144, 348}, "GroupBox1", {.Handler = &Call<&F::ListBox1Click>}},
    {TKind::GroupBox,    "GroupBox2",    "战斗类型", {172,   4, 240,  96}},
    {TKind::RadioButton, "RadioButton1", "一般",     {  8,  20, 100,  18}, "GroupBox2", {.Bind = Radio, .Value = vKind, .Tag = 0, .Handler = &Call<&F::PoseEdited>}},
    {TKind::RadioButton, "RadioButton2", "战斗扩张", {  8,  42, 100,  18}, "GroupBox2", {.Bind = Radio, .Value = vKind, .Tag = 1, .Handler = &Call<&F::PoseEdited>}},
    {TKind::ComboBox,    "ComboBox1",    "",         {  8,  66, 224,  20}, "GroupBox2", {.Bind = WordCombo, .Value = vAnimation, .Tag = 1, .Enabled = When(vKind, 1), .Flags = efPlainEnable, .Handler = &Call<&F::PoseEdited>}},
    {TKind::GroupBox,    "GroupBox3",    "",         {420,   4,  72,  96}},
    {TKind::PaintBox,    "PaintBox1",    "",         { 12,  28, kCell, kCell}, "GroupBox3"},
    {TKind::PaintBox,    "PaintBox2",    "",         {172, 112, TFormEDCBAExtra::kPreviewWidth, TFormEDCBAExtra::kPreviewHeight}},
};
// clang-format on

} // namespace

TFormEDCBAExtra::TFormEDCBAExtra(QWidget* owner) : TFormEDCBASubPage(owner) {
    // Makes an accessor for one member of the pose. It looks up CurrentPose at each call, so the
    // controls stay right when the set or pose changes. Without a pose it reads 0 and drops
    // writes.
    const auto pose = [this](int32_t TNoxBattleMyCharacterItem::*member) {
        return TValueAccess{.Int = {[this, member] {
                                        const TNoxBattleMyCharacterItem* p = CurrentPose();
                                        return p ? p->*member : 0;
                                    },
                                    [this, member](int32_t v) {
                                        if (TNoxBattleMyCharacterItem* p = CurrentPose()) p->*member = v;
                                    }}};
    };
    // The order has to match TValue, because the rows refer to these accessors by index: vKind is
    // 0 and vAnimation is 1.
    FStore.SetValues({pose(&TNoxBattleMyCharacterItem::PoseKind), pose(&TNoxBattleMyCharacterItem::Animation)});
    FStore.Build(*this, {"", kSubPageWidth, kSubPageHeight}, std::span<const TRow<F>>(kRows));
    FStore.StoreControl(RowNamed(kRows, "ListBox1"), ListBox1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton1"), RadioButton1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton2"), RadioButton2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    FStore.StoreControl(RowNamed(kRows, "PaintBox1"), PaintBox1);
    FStore.StoreControl(RowNamed(kRows, "PaintBox2"), PaintBox2);
    RadioButton1->setProperty("Tag", 0);
    RadioButton2->setProperty("Tag", 1);
    Strip.Transparent = true;
    PictureBoard.SetSize(kCell, kCell);
    AnimationBoard.SetSize(kPreviewWidth, kPreviewHeight);
    connect(PaintBox1, &TOpaquePaintBox::OnPaint, this, [this] {
        if (QPainter* canvas = PaintBox1->Canvas()) canvas->drawImage(0, 0, BoardImage(PictureBoard));
    });
    connect(PaintBox2, &TOpaquePaintBox::OnPaint, this, [this] {
        if (QPainter* canvas = PaintBox2->Canvas()) canvas->drawImage(0, 0, BoardImage(AnimationBoard));
    });

    {
        // Adding the first item to an empty combo box makes it current, which counts as a change;
        // the updating mark covers that. The pose rows start blank and get their names in
        // PageShown.
        const TUpdating updating(*this);
        // The poses' names, and every battle animation in table order.
        for (int pose = 0; pose < kBattlerPoses; ++pose) ListBox1->addItem(QString());
        for (const auto& animation : DBAnimation()) ComboBox1->addItem(FromCp936(animation->Name));
    }
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
}

// A remembered number outside the pose range, such as -1, falls back to the first pose, so the
// result can be used as an index directly.
int TFormEDCBAExtra::Pose() const {
    const int pose = DataBaseMemory().CbaExtraPose;
    return pose >= 0 && pose < kBattlerPoses ? pose : 0;
}

// The pointer is writable although the method is const, since the edits are stored through it. It
// is null when no set is selected.
TNoxBattleMyCharacterItem* TFormEDCBAExtra::CurrentPose() const {
    const TNoxAnimation2Item* set = Set();
    return set ? set->Poses.Items(Pose()) : nullptr;
}

// Brings the whole sub-page in line with the current set and pose. It also runs after an edit, so
// the preview starts over from the beginning then.
void TFormEDCBAExtra::PageShown() {
    const TNoxAnimation2Item* set = Set();
    const TNoxBattleMyCharacterItem* pose = CurrentPose();
    {
        const TUpdating updating(*this);
        std::unique_ptr<TUpdating> owner;
        if (Owner()) {
            owner = std::make_unique<TUpdating>(*Owner());
            // Counter2 is left running, so an attack pose, which draws from it, goes on from the
            // frame reached.
            Owner()->Counter1 = 0;
        }
        Preview.Restart(0);
        // The names follow the set shown.
        for (int k = 0; k < kBattlerPoses; ++k) {
            const TNoxBattleMyCharacterItem* item = set ? set->Poses.Items(k) : nullptr;
            ListBox1->item(k)->setText(item ? FromCp936(item->Name) : QString());
        }
        // This moves the list's selection while loading is marked. ListBox1Click returns on that
        // mark; without it the two methods would call each other.
        ListBox1->setCurrentRow(Pose());
        FStore.ShowAll();
    }
    LoadPoseStrip(Strip, set, Pose());
    Strip.Transparent = true;
    // Without a pose nothing is bound. The timer runs only while the preview has an animation, so
    // other poses cause no ticks.
    Preview.Bind(pose ? DBAnimation().Find(pose->Animation) : nullptr);
    if (Preview.Animation()) AnimationTimer->start();
    else AnimationTimer->stop();
    Repaint();
}

// The two previews have separate guards, so a failure in one leaves the other drawing.
void TFormEDCBAExtra::Repaint() {
    if (GuardedDraw(PictureGuard, [this] { DrawPicture(); })) PaintBox1->update();
    if (GuardedDraw(AnimationGuard, [this] { DrawAnimation(); })) PaintBox2->update();
}

void TFormEDCBAExtra::DrawPicture() { DrawPoseCell(PictureBoard, Strip, CurrentPose(), Pose()); }

// Kind 0 returns before the animation is painted, even if the record carries an animation id.
// Kinds other than 1 are painted too, though neither radio button is checked for them.
void TFormEDCBAExtra::DrawAnimation() {
    const TNoxBattleMyCharacterItem* pose = CurrentPose();
    if (!pose || pose->PoseKind == 0) {
        AnimationBoard.SetSize(kPreviewWidth, kPreviewHeight);
        return;
    }
    // At full size, around the area's centre or, for one target, the edge its base line
    // names.
    Preview.PaintAt(kPreviewWidth, kPreviewHeight, Preview.BaseLineOrigin(kPreviewWidth, kPreviewHeight),
                    AnimationBoard);
}

// The row is stored before PageShown, which reads the pose back from that memory. A list without a
// current row gives -1 and is ignored.
void TFormEDCBAExtra::ListBox1Click() {
    if (Loading() || ListBox1->currentRow() < 0) return;
    DataBaseMemory().CbaExtraPose = ListBox1->currentRow();
    PageShown();
}

// Reports the edit, then shows the pose again, because its kind decides whether the combo box is
// enabled and what the previews draw.
void TFormEDCBAExtra::PoseEdited() {
    if (!CurrentPose()) return;
    DataChanged();
    PageShown();
}

// The preview is redrawn only when Tick answers true. This path shares AnimationGuard with
// Repaint, so a failure in either one turns the animation off for both, while the picture preview
// goes on.
void TFormEDCBAExtra::AnimationTimerTimer() {
    if (Preview.Tick() && GuardedDraw(AnimationGuard, [this] { DrawAnimation(); })) PaintBox2->update();
}

} // namespace zev
