#include "database/battlers/EDCBAExtra.h"

#include "database/core/BattlerPreviewRules.h"

#include "controls/BoardImage.h"
#include "controls/FormBuilder.h"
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

namespace zev {

namespace {

constexpr int kCell = 48;

} // namespace

TFormEDCBAExtra::TFormEDCBAExtra(QWidget* owner) : TFormEDCBASubPage(owner) {
    using F = TFormEDCBAExtra;
    // clang-format off
    BuildForm<F>(*this, {"", kSubPageWidth, kSubPageHeight}, {
        // kind              name                                   caption     left top  w    h
        {TKind::GroupBox,    "GroupBox1",                           "战斗动作",   4,   4, 160, 374},
        {TKind::ListBox,     Stored("ListBox1", &F::ListBox1),      "",           8,  18, 144, 348, 0, &F::ListBox1Click, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",                           "战斗类型", 172,   4, 240,  96},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButton1), "一般",    8,  20, 100,  18, 0, nullptr, "GroupBox2"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButton2), "战斗扩张", 8, 42, 100,  18, 0, nullptr, "GroupBox2"},
        {TKind::ComboBox,    Stored("ComboBox1", &F::ComboBox1),    "",           8,  66, 224,  20, 0, &F::ComboBox1Change, "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",                           "",         420,   4,  72,  96},
        {TKind::PaintBox,    Stored("PaintBox1", &F::PaintBox1),    "",          12,  28, kCell, kCell, 0, nullptr, "GroupBox3"},
        {TKind::PaintBox,    Stored("PaintBox2", &F::PaintBox2),    "",         172, 112, kPreviewWidth, kPreviewHeight},
    });
    // clang-format on
    RadioButton1->setProperty("Tag", 0);
    RadioButton2->setProperty("Tag", 1);
    for (const auto& entry : {std::pair{RadioButton1, 0}, std::pair{RadioButton2, 1}})
        ConnectChange(*this, entry.first, TKind::RadioButton, [this, radio = entry.first, kind = entry.second] {
            if (radio->isChecked()) RadioButtonClick(kind);
        });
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
        const TUpdating updating(*this);
        // The poses' names, and every battle animation in table order.
        for (int pose = 0; pose < kBattlerPoses; ++pose) ListBox1->addItem(QString());
        for (const auto& animation : DBAnimation()) ComboBox1->addItem(FromCp936(animation->Name));
    }
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
}

int TFormEDCBAExtra::Pose() const {
    const int pose = DataBaseMemory().CbaExtraPose;
    return pose >= 0 && pose < kBattlerPoses ? pose : 0;
}

TNoxBattleMyCharacterItem* TFormEDCBAExtra::CurrentPose() const {
    const TNoxAnimation2Item* set = Set();
    return set ? set->Poses.Items(Pose()) : nullptr;
}

void TFormEDCBAExtra::PageShown() {
    const TNoxAnimation2Item* set = Set();
    const TNoxBattleMyCharacterItem* pose = CurrentPose();
    {
        const TUpdating updating(*this);
        std::unique_ptr<TUpdating> owner;
        if (Owner()) {
            owner = std::make_unique<TUpdating>(*Owner());
            Owner()->Counter1 = 0;
        }
        Preview.Restart(0);
        // The names follow the set shown.
        for (int k = 0; k < kBattlerPoses; ++k) {
            const TNoxBattleMyCharacterItem* item = set ? set->Poses.Items(k) : nullptr;
            ListBox1->item(k)->setText(item ? FromCp936(item->Name) : QString());
        }
        ListBox1->setCurrentRow(Pose());
        // A kind other than 0 and 1 checks neither button.
        const int kind = pose ? pose->PoseKind : 0;
        for (auto [radio, on] : {std::pair{RadioButton1, kind == 0}, std::pair{RadioButton2, kind == 1}}) {
            radio->setAutoExclusive(false);
            radio->setChecked(on);
            radio->setAutoExclusive(true);
        }
        ComboBox1->setEnabled(kind == 1);
        const int animation = pose ? pose->Animation - 1 : -1;
        ComboBox1->setCurrentIndex(animation >= 0 && animation < ComboBox1->count() ? animation : -1);
    }
    LoadPoseStrip(Strip, set, Pose());
    Strip.Transparent = true;
    Preview.Bind(pose ? DBAnimation().Find(pose->Animation) : nullptr);
    if (Preview.Animation()) AnimationTimer->start();
    else AnimationTimer->stop();
    Repaint();
}

void TFormEDCBAExtra::Repaint() {
    if (GuardedDraw(PictureGuard, [this] { DrawPicture(); })) PaintBox1->update();
    if (GuardedDraw(AnimationGuard, [this] { DrawAnimation(); })) PaintBox2->update();
}

void TFormEDCBAExtra::DrawPicture() { DrawPoseCell(PictureBoard, Strip, CurrentPose(), Pose()); }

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

void TFormEDCBAExtra::ListBox1Click() {
    if (Loading() || ListBox1->currentRow() < 0) return;
    DataBaseMemory().CbaExtraPose = ListBox1->currentRow();
    PageShown();
}

void TFormEDCBAExtra::RadioButtonClick(int kind) {
    TNoxBattleMyCharacterItem* pose = CurrentPose();
    if (Loading() || !pose) return;
    pose->PoseKind = kind;
    DataChanged();
    PageShown();
}

void TFormEDCBAExtra::ComboBox1Change() {
    TNoxBattleMyCharacterItem* pose = CurrentPose();
    if (Loading() || !pose || ComboBox1->currentIndex() < 0) return;
    pose->Animation = ComboBox1->currentIndex() + 1;
    DataChanged();
    PageShown();
}

void TFormEDCBAExtra::AnimationTimerTimer() {
    if (Preview.Tick() && GuardedDraw(AnimationGuard, [this] { DrawAnimation(); })) PaintBox2->update();
}

} // namespace zev
