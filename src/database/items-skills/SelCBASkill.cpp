/*
 * Edits the pose, movement and afterimage an actor uses with one skill, and previews the pose
 * before a troop. Setup must hand over the skill before there is an Entry() to edit; DataListClick
 * then sets FActor, and UpdateView reloads the controls, strip and animation from that entry. A
 * pose is either a picture strip, stepped by Counter on Timer1, or a battle animation, stepped by
 * Preview's clock on AnimationTimer, and Pose() settles which way the scene is drawn. Drawing goes
 * to boards, which the paint handlers copy to the screen.
 */
#include "database/items-skills/SelCBASkill.h"

#include "database/DataBaseMemory.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ItemSkillRules.h"
#include "database/items-skills/SelCBA.h"

#include "controls/BoardImage.h"
#include "controls/DataBaseLists.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <span>

namespace zev {

namespace {

// The actor's place in the scene: a picture pose's cell at (216, 96), an animation
// pose around (240, 120).
constexpr int kActorLeft = 216, kActorTop = 96, kActorCentreX = 240, kActorCentreY = 120;

using F = TFormSelCBASkill;
using namespace bind;

// The shown actor's entry, as the rows reach it: every value kept as it is until the
// user chooses; without an entry each reads -1 and shows nothing.
enum TValue { vPose, vMovement, vAfterImage, vMoving, kValueCount };

// The afterimage is chosen while the actor moves: its group still shows its choice
// disabled, the buttons are emptied.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::SmartListBox, "DataList",             "",           {  8,   8, 160, 304}},
    {TKind::GroupBox,     "GroupBox1",            "基本CBA",    {176,   4, 176,  48}},
    {TKind::ComboBox,     "ComboBox2",            "",           {  8,  20, 160,  22}, "GroupBox1", {.Bind = WordCombo, .Value = vPose}},
    {TKind::GroupBox,     "GroupBox2",            "选择移动方式", {176,  56, 176,  48}},
    {TKind::ComboBox,     "ComboBox3",            "",           {  8,  20, 160,  22}, "GroupBox2", {.Bind = WordCombo, .Value = vMovement}},
    {TKind::GroupBox,     "GroupBox3",            "残影",       {176, 108, 176,  48}, nullptr,     {.Enabled = When(vMoving, 1), .Flags = efPlainEnable}},
    {TKind::RadioButton,  "RadioButton3",         "要显示",     {  8,  20,  76,  18}, "GroupBox3", {.Bind = Radio, .Value = vAfterImage, .Tag = 1, .Enabled = When(vMoving, 1)}},
    {TKind::RadioButton,  "RadioButton4",         "不显示",     { 88,  20,  76,  18}, "GroupBox3", {.Bind = Radio, .Value = vAfterImage, .Tag = 0, .Enabled = When(vMoving, 1)}},
    {TKind::GroupBox,     "GroupBox4",            "动作",       {176, 160, 176,  80}},
    {TKind::ScrollFrame,  "ScrollFrame1",         "",           { 64,  20, kPoseCell, kPoseCell}, "GroupBox4", {.Handler = &Call<&F::ScrollFrame1Paint>}},
    {TKind::Label,        "Label1",               "敌方群体",   {360,  10,  56,  16}},
    {TKind::ComboBox,     "ComboBox5",            "",           {420,   6, 168,  22}, nullptr,     {.Handler = &Call<&F::ComboBox5Change>}},
    {TKind::Button,       "ButtonChangeBackdrop", "变更背景图", {596,   4,  84,  26}, nullptr,     {.Handler = &Call<&F::ButtonChangeBackdropClick>}},
    {TKind::PaintBox,     "MainArea",             "",           {360,  36, kPoseSceneWidth, kPoseSceneHeight}, nullptr, {.Handler = &Call<&F::MainAreaPaint>}},
    {TKind::Button,       "ButtonOk",             "确定",       {528, 287,  72,  25}, nullptr,     {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,       "ButtonCancel",         "取消",       {608, 287,  72,  25}, nullptr,     {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

} // namespace

// The time source is handed on to Preview, so a caller can supply its own. Values and events are
// set before Build, and the control pointers are stored before the lists are filled.
TFormSelCBASkill::TFormSelCBASkill(QWidget* owner, TAnimationClock::TNow now)
    : TFormDataBaseBase(owner), Preview(std::move(now)) {
    // Entry() is asked at each access, so the rows follow the actor and the skill without being
    // bound again. Without an entry a write is dropped.
    const auto field = [this](int32_t TNoxCBADataItem::*member) {
        return TValueAccess{.Int = {[this, member] { return Entry() ? Entry()->*member : -1; },
                                    [this, member](int32_t v) {
                                        if (TNoxCBADataItem* e = Entry()) e->*member = v;
                                    }}};
    };
    // The order must match TValue. The fourth value, vMoving, is derived and can only be read:
    // movement 2 gives 1, while 0, -1 or a missing entry gives 0 and disables the afterimage
    // group.
    FStore.SetValues({field(&TNoxCBADataItem::Pose),
                      field(&TNoxCBADataItem::Movement),
                      field(&TNoxCBADataItem::AfterImage),
                      {.Int = {.Get = [this] { return int32_t(Entry() && Entry()->Movement > 0); }}}});
    FStore.SetEvents({.Changed = [this] { DataChanged(); }});
    FStore.Build(*this, {"战斗图片(特殊技能)", 688, 320}, std::span<const TRow<F>>(kRows));
    FStore.StoreControl(RowNamed(kRows, "DataList"), DataList);
    FStore.StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox3"), ComboBox3);
    FStore.StoreControl(RowNamed(kRows, "GroupBox3"), GroupBox3);
    FStore.StoreControl(RowNamed(kRows, "RadioButton3"), RadioButton3);
    FStore.StoreControl(RowNamed(kRows, "RadioButton4"), RadioButton4);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    FStore.StoreControl(RowNamed(kRows, "ComboBox5"), ComboBox5);
    FStore.StoreControl(RowNamed(kRows, "ButtonChangeBackdrop"), ButtonChangeBackdrop);
    FStore.StoreControl(RowNamed(kRows, "MainArea"), MainArea);
    FStore.StoreControl(RowNamed(kRows, "ButtonOk"), ButtonOk);
    FStore.StoreControl(RowNamed(kRows, "ButtonCancel"), ButtonCancel);
    // The frame is exactly one pose cell in size, so scroll bars would cover part of the picture.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    // The list is the one control with a handler that the table does not name, so it is connected
    // here.
    connect(DataList, &TListBoxBase::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    // Both boards get their size here, ahead of the first paint.
    SceneBoard.SetSize(kPoseSceneWidth, kPoseSceneHeight);
    PoseBoard.SetSize(kPoseCell, kPoseCell);
    PoseStrip.Transparent = true;
    // The pose loops without a pause: past the last frame it starts again at 0 now.
    Preview.Clock.End = TAnimationEnd::Loop();

    TDataBaseMemory& memory = DataBaseMemory();
    {
        TUpdating updating(*this);
        // Lists the whole player catalog, so a line number is the player's index; Entry and
        // BattlerSet rely on that.
        FillListFromCatalog(*DataList, DBPlayer());
        RestoreListPosition(*DataList, memory.CBASkillList.TopIndex, memory.CBASkillList.ItemIndex);
        // A first set of movement names; Setup replaces them with those for the skill's scope.
        for (const char* name : PoseMovementNames(ssUser)) ComboBox3->addItem(Utf8(name));
        // The weapon dialog's remembered troop, left as it is.
        FTroop = FillTroopCombo(*ComboBox5, memory.CBATroopIndex);
    }

    // After a failed drawing the board is set to its proper size again, because RedrawScene
    // updates the area whether or not the drawing succeeded.
    FSceneGuard.OnFailure = [this](const std::exception&) { SceneBoard.SetSize(kPoseSceneWidth, kPoseSceneHeight); };
    FPictureGuard.OnFailure = [this](const std::exception&) { PoseBoard.SetSize(kPoseCell, kPoseCell); };
    // The timers are children of the dialog, so Qt deletes them with it. They run before Setup,
    // when there is no entry and the scene shows just the backdrop, troop and window.
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    Timer1->start();
    AnimationTimer->start();
}

// The list, a child widget, still exists here. The troop is not written back.
TFormSelCBASkill::~TFormSelCBASkill() {
    DataBaseMemory().CBASkillList = {ListTopIndex(*DataList), DataList->currentRow()};
}

// Null before Setup and while no line is selected, so callers must test it. FActor indexes the
// skill's entries directly.
TNoxCBADataItem* TFormSelCBASkill::Entry() const {
    return FSkill && FActor >= 0 ? FSkill->BattleAnimations.Items(FActor) : nullptr;
}

const TNoxMonGroupItem* TFormSelCBASkill::Troop() const { return TroopAt(DBMonGroup(), FTroop); }

// Looked up at each call, so it follows the selection and any repair of the actor's set id.
const TNoxAnimation2Item* TFormSelCBASkill::BattlerSet() const {
    const TNoxPlayerItem* actor = FActor >= 0 ? DBPlayer().Items(FActor) : nullptr;
    return actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr;
}

// The entry's pose is an index into the actor's own set, so the same number can mean different
// poses for two actors. Null when the actor, the set or the entry is missing.
const TNoxBattleMyCharacterItem* TFormSelCBASkill::Pose() const {
    const TNoxAnimation2Item* set = BattlerSet();
    const TNoxCBADataItem* entry = Entry();
    return set && entry ? PoseOf(*set, entry->Pose) : nullptr;
}

bool TFormSelCBASkill::AnimationPose() const { return PoseAnimationId(Pose()).has_value(); }

// Keeps a pointer to the skill, which must outlive its use here. The entries are topped up first,
// because the selection below reads the one of the chosen actor.
void TFormSelCBASkill::Setup(TNoxSkillItem& skill) {
    FSkill = &skill;
    // The page keeps one entry per actor; a skill handed over directly gets them too.
    TopUpCBAData(skill.BattleAnimations, int(DBPlayer().Count()));
    {
        TUpdating updating(*this);
        // The names depend on the skill's scope. Refilling loses the selection, which the ShowAll
        // in UpdateView sets again.
        ComboBox3->clear();
        for (const char* name : PoseMovementNames(skill.Scope)) ComboBox3->addItem(Utf8(name));
    }
    Scene.Window.Setup(DBBattle());
    Scene.LoadTroop(Troop());
    int line = skill.PreviewActor;
    if (line < 0 || line >= DataList->count()) {
        line = 0;
        DataList->scrollToTop();
    }
    {
        TUpdating updating(*this);
        DataList->setCurrentRow(DataList->count() > 0 ? line : -1);
    }
    // Makes DataListClick treat the line as new, even if its number is the same as for the
    // previous skill.
    FActor = -1;
    DataListClick();
    // With an empty list the row is -1 and equals FActor, so DataListClick returns early; this
    // call still refreshes the controls and the scene.
    UpdateView();
}

// A click on the line already shown changes nothing, so the preview runs on.
void TFormSelCBASkill::DataListClick() {
    const int row = DataList->currentRow();
    if (row == FActor) return;
    // Set before the test for a skill, and before the lookups below, since BattlerSet and Entry
    // both go by FActor.
    FActor = row;
    if (!FSkill) return;
    if (row >= 0) FSkill->PreviewActor = row;
    // The repair comes before BattlerSet is asked, so the poses listed below belong to the set id
    // it leaves.
    if (TNoxPlayerItem* actor = row >= 0 ? DBPlayer().Items(row) : nullptr)
        RepairBattlerSet(actor->BattlerAnimation, int(DBAnimation2().Count()));
    {
        TUpdating updating(*this);
        ComboBox2->clear();
        if (const TNoxAnimation2Item* set = BattlerSet())
            for (int k = 0; k < set->Poses.Count(); ++k) ComboBox2->addItem(FromCp936(set->Poses.Items(k)->Name));
        // An actor who does not move keeps no afterimage; a movement of -1 counts as standing
        // still too. Done before UpdateView, so the buttons show the cleared value.
        if (TNoxCBADataItem* entry = Entry(); entry && entry->Movement < 1) entry->AfterImage = 0;
    }
    UpdateView();
}

// Starts the preview over from the entry. The combos must be filled by now, because ShowAll
// selects their lines.
void TFormSelCBASkill::UpdateView() {
    FStore.ShowAll();
    Scene.LoadBackdrop(DBSystem().TestBackdrop);
    // The pose's row of its picture, and its animation when it is one.
    LoadPoseStrip(PoseStrip, BattlerSet(), Entry() ? Entry()->Pose : -1);
    PoseStrip.Transparent = true;
    Counter = 0;
    const std::optional<int32_t> id = PoseAnimationId(Pose());
    // A picture pose binds null, which also makes AnimationTimerTimer return without drawing.
    Preview.Bind(id ? DBAnimation().Find(*id) : nullptr);
    // After the bind, so the new animation starts with its clock at the beginning.
    Preview.Restart(0);
    Redraw();
}

void TFormSelCBASkill::ComboBox5Change() {
    const int index = ComboBox5->currentIndex();
    if (index == FTroop) return;
    // The troop is the preview's only: the weapon dialog's remembered choice stays.
    FTroop = index;
    Scene.LoadTroop(Troop());
    RedrawScene();
}

void TFormSelCBASkill::ButtonChangeBackdropClick() {
    // The weapon dialog's routine; this dialog only shows the new backdrop.
    ChangeTestBackdrop(*this, Scene);
    RedrawScene();
}

// Steps the picture every 200 ms. The small frame is redrawn for both kinds of pose, the scene
// only for a picture pose.
void TFormSelCBASkill::Timer1Timer() {
    ++Counter;
    // The scene shows the picture's cells too; an animation pose has its own timer.
    if (!AnimationPose()) RedrawScene();
    RedrawPicture();
}

void TFormSelCBASkill::AnimationTimerTimer() {
    // An id may name an animation that is not in the catalog, so the bound animation is tested as
    // well as the pose.
    if (!AnimationPose() || !Preview.Animation()) return;
    Preview.Tick();
    RedrawScene();
}

void TFormSelCBASkill::Redraw() {
    RedrawScene();
    RedrawPicture();
}

void TFormSelCBASkill::RedrawScene() {
    FSceneGuard.Draw([this] { RenderScene(SceneBoard); });
    MainArea->update();
}

void TFormSelCBASkill::RedrawPicture() {
    FPictureGuard.Draw([this] { RenderPosePicture(PoseBoard); });
    // A Qt scroll area paints its contents on the viewport, so that widget has to be updated, not
    // the frame itself.
    ScrollFrame1->viewport()->update();
}

// Draws the actor first, then the troop, and the window over both. Unlike the paint handlers it
// reads the live Counter and clock, but it changes neither.
void TFormSelCBASkill::RenderScene(TCindralBoard& board) {
    board.SetSize(kPoseSceneWidth, kPoseSceneHeight);
    Scene.DrawBackdrop(board);
    if (const TNoxBattleMyCharacterItem* pose = Pose()) {
        if (PoseAnimationId(pose)) {
            const TNoxAnimationItem* animation = Preview.Animation();
            const int frame = Preview.Clock.Frame;
            // A missing animation or a frame outside its range leaves the actor out of this
            // drawing.
            if (animation && frame >= 0 && frame < animation->FrameCount())
                Preview.Graphic.DrawFrame(board, kActorCentreX, kActorCentreY, frame, animation->LargePicture != 0);
        } else {
            // Runs through cells 0, 1, 2 and starts again: Counter 4 gives cell 1, cut from
            // kPoseCell to 2 * kPoseCell.
            const int cell = Counter % 3;
            board.DrawSheet(kActorLeft, kActorTop, {cell * kPoseCell, 0, (cell + 1) * kPoseCell, kPoseCell}, PoseStrip);
        }
    }
    Scene.DrawMembers(board, Troop(), TMemberSpan::FullHeight);
    Scene.DrawWindow(board);
}

void TFormSelCBASkill::RenderPosePicture(TCindralBoard& board) {
    // Resized only when the size is wrong, because phase 3 depends on the previous cell still
    // being on the board.
    if (board.Width() != kPoseCell || board.Height() != kPoseCell) board.SetSize(kPoseCell, kPoseCell);
    // Four steps for three cells: 0, 1, 2, then 2 again. The scene counts by three, so the two
    // drift apart: at Counter 3 the scene is back at cell 0 while this frame still shows cell 2.
    const int phase = Counter % 4;
    // Phase 3 draws nothing: the third cell stays one step longer.
    if (phase == 3) return;
    // Covers the previous cell, which would otherwise show through the transparent parts of the
    // new one.
    board.Fill(PoseStrip.ColorTable[0]);
    board.DrawSheet(0, 0, {phase * kPoseCell, 0, (phase + 1) * kPoseCell, kPoseCell}, PoseStrip);
}

// Copies the finished board, so an exposed window is repainted without advancing the pose.
void TFormSelCBASkill::MainAreaPaint() {
    if (QPainter* canvas = MainArea->Canvas()) canvas->drawImage(0, 0, BoardImage(SceneBoard));
}

void TFormSelCBASkill::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(PoseBoard));
}

} // namespace zev
