/*
 * Edits how a chosen actor attacks with one weapon and plays the result on a small battle scene.
 * Setup takes the item, tops up its settings and fills the list; DataListClick then picks the
 * actor, and from there Setting() is the record the table's rows read and write. Two timers drive
 * the view: Timer1 repaints the boards and ticks the attack state, AnimationTimer ticks the
 * animation clock, and RenderScene joins the two through State.Step. Drawing is split in two: the
 * Render methods fill boards under guards, and the paint boxes just copy those boards.
 */
#include "database/items-skills/SelCBA.h"

#include "database/DataBaseMemory.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ItemSkillRules.h"

#include "controls/BoardImage.h"
#include "controls/DataBaseLists.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace zev {

namespace {

// The actor stands with its cell's top-left here; its animations play around the
// centre; the weapon's cell lies 8 pixels up and left of the actor's.
constexpr int kActorX = 216, kActorY = 96, kWeaponX = 208, kWeaponY = 88;
// The actor's cell is 48 pixels and the weapon's is 64, so the offset of 8 leaves an equal margin
// all round and both share a centre: 216 + 48 / 2 = 240 = 208 + 64 / 2.
constexpr int kCell = 48;
// An animation past its frames shows nothing for this many frames, then holds its
// last frame.
constexpr int kHoldFrames = 20;
// Stands in for an empty weapon name, so that the weapon still has a visible line in the combos.
const char kUnnamedWeapon[] = "------------------";

// Copies a finished board to the box at its top-left, unscaled. A board that was not given a size
// yet has width 0 and is skipped.
void Blit(TOpaquePaintBox& box, TCindralBoard& board) {
    QPainter* canvas = box.Canvas();
    if (!canvas || board.Width() == 0) return;
    canvas->drawImage(0, 0, BoardImage(board));
}

// Cell k of a strip of cells of the given size side by side.
TRect CellOf(int k, int size) { return Bounds(k * size, 0, size, size); }

} // namespace

// The name is stored before the scene loads it, so the system data and the preview agree. Any
// answer but OK returns before either is touched.
bool ChangeTestBackdrop(QWidget& dialog, TBattleScene& scene) {
    TFormSelBackdrop picker(&dialog);
    PlaceDialogNearOwner(picker, dialog, 212, 44);
    picker.PictureName = DBSystem().TestBackdrop;
    if (picker.ShowModal() != mrOk) return false;
    DBSystem().TestBackdrop = picker.PictureName;
    scene.LoadBackdrop(DBSystem().TestBackdrop);
    return true;
}

// Lines are appended in catalog order, so a combo line is the troop's index; the combo must come
// in empty for that to hold. Without troops the combo selects -1 while the returned index still
// comes from TroopIndexOrFirst.
int FillTroopCombo(QComboBox& combo, int remembered) {
    QStringList troops;
    for (long k = 0; k < DBMonGroup().Count(); ++k) troops << FromCp936(DBMonGroup().Items(k)->Name);
    combo.addItems(troops);
    const int index = TroopIndexOrFirst(remembered, combo.count());
    combo.setCurrentIndex(combo.count() > 0 ? index : -1);
    return index;
}

namespace {

using F = TFormSelCBA;
using C = TNoxCBADataItem;
using namespace bind;

// Gives the constant row table a function to call, so the catalog is reached at run time and not
// while the table is being built.
TCatalog& Animations() { return DBAnimation(); }

// The item's members of a thrown weapon, beside the actor's setting.
enum TValue { vPath, vTarget, kValueCount };

// The afterimage is chosen while the actor moves with a weapon picture.
constexpr TMemberKey kAfterImage{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // The cast relies on the store handing over the record from Setting(). Kind 0 with movement 2
    // gives 1 and enables the two buttons; kind 1, or movement 0, gives 0.
    const auto& setting = static_cast<const C&>(r);
    return setting.AnimationKind != 1 && setting.Movement > 0 ? 1 : 0;
}};

// The weapon picture and the battle animation follow the kind; a thrown weapon's
// controls follow its check box.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::SmartListBox, "DataList",             "",                   {  8,   8, 160, 404}},
    {TKind::GroupBox,     "GroupBox1",            "选择武器ＣＢＡ",     {176,   8, 220,  76}},
    {TKind::RadioButton,  "RadioButton1",         "武器",               {  8,  20,  56,  20}, "GroupBox1", {.Bind = Radio, .Value = Member<&C::AnimationKind>(), .Tag = 0, .Handler = &Call<&F::KindChanged>}},
    {TKind::ComboBox,     "ComboBox2",            "",                   { 68,  19, 144,  22}, "GroupBox1", {.Bind = WordCombo, .Value = Member<&C::WeaponGraphic>(), .Tag = -1, .Enabled = WhenNot(Member<&C::AnimationKind>(), 1), .Handler = &Call<&F::WeaponChanged>}},
    {TKind::RadioButton,  "RadioButton2",         "扩张",               {  8,  48,  56,  20}, "GroupBox1", {.Bind = Radio, .Value = Member<&C::AnimationKind>(), .Tag = 1, .Handler = &Call<&F::KindChanged>}},
    {TKind::ComboBox,     "ComboBox4",            "",                   { 68,  47, 144,  22}, "GroupBox1", {.Bind = TableCombo, .Value = Member<&C::Animation>(), .Enabled = When(Member<&C::AnimationKind>(), 1), .Table = &Animations, .Handler = &Call<&F::AnimationChanged>}},
    {TKind::GroupBox,     "GroupBox2",            "择移动方式",         {176,  88, 220,  48}},
    {TKind::ComboBox,     "ComboBox3",            "不会移动\n移前一步\n跳前一步\n移动到目标前", {  8,  19, 204,  22}, "GroupBox2", {.Bind = WordCombo, .Value = Member<&C::Movement>(), .Handler = &Call<&F::SettingChanged>}},
    {TKind::GroupBox,     "GroupBox3",            "攻击次数",           {176, 140, 100,  48}},
    {TKind::ComboBox,     "ComboBox6",            "1次\n2次\n3次",      {  8,  19,  84,  22}, "GroupBox3", {.Bind = WordCombo, .Value = Member<&C::Attacks>(), .Handler = &Call<&F::SettingChanged>}},
    {TKind::GroupBox,     "GroupBox4",            "残像选择",           {284, 140, 112,  48}},
    {TKind::RadioButton,  "RadioButton3",         "显示",               {  6,  20,  44,  20}, "GroupBox4", {.Bind = Radio, .Value = Member<&C::AfterImage>(), .Tag = 1, .Enabled = When(&kAfterImage, 1), .Handler = &Call<&F::SettingChanged>}},
    {TKind::RadioButton,  "RadioButton4",         "不显示",             { 54,  20,  56,  20}, "GroupBox4", {.Bind = Radio, .Value = Member<&C::AfterImage>(), .Tag = 0, .Enabled = When(&kAfterImage, 1), .Handler = &Call<&F::SettingChanged>}},
    {TKind::GroupBox,     "GroupBox5",            "远距离武器",         {176, 192, 220, 220}},
    {TKind::CheckBox,     "CheckBox1",            "使用",               {  8,  20, 100,  20}, "GroupBox5", {.Bind = Check, .Value = Member<&C::Ranged>(), .Handler = &Call<&F::SettingChanged>}},
    {TKind::Label,        "Label1",               "选择飞行中的图片",   {  8,  46, 204,  16}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox7",            "",                   {  8,  62, 204,  22}, "GroupBox5", {.Bind = WordCombo, .Value = Member<&C::RangedGraphic>(), .Enabled = WhenNot(Member<&C::Ranged>(), 0), .Handler = &Call<&F::FlyingChanged>}},
    {TKind::Label,        "Label2",               "选择轨道",           {  8,  88, 204,  16}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox8",            "小刀型\n回力型",     {  8, 104, 204,  22}, "GroupBox5", {.Bind = WordCombo, .Value = vPath, .Enabled = WhenNot(Member<&C::Ranged>(), 0), .Handler = &Call<&F::SettingChanged>}},
    {TKind::Label,        "Label3",               "单体／全体攻击",     {  8, 130, 204,  16}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox9",            "攻击敌方单体\n攻击敌方全体的中心\n同时攻击敌方全体\n顺序攻击敌方全体", {  8, 146, 204,  22}, "GroupBox5", {.Bind = WordCombo, .Value = vTarget, .Enabled = WhenNot(Member<&C::Ranged>(), 0), .Handler = &Call<&F::SettingChanged>}},
    {TKind::Label,        "Label4",               "速度",               {  8, 172, 204,  16}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox10",           "快速\n普通\n慢速",   {  8, 188, 204,  22}, "GroupBox5", {.Bind = WordCombo, .Value = Member<&C::RangedSpeed>(), .Enabled = WhenNot(Member<&C::Ranged>(), 0), .Handler = &Call<&F::SettingChanged>}},
    {TKind::PaintBox,     "MainArea",             "",                   {408,   8, 320, 240}},
    {TKind::GroupBox,     "GroupBox6",            "敌方群体",           {408, 252, 200,  48}},
    {TKind::ComboBox,     "ComboBox5",            "",                   {  8,  19, 184,  22}, "GroupBox6"},
    {TKind::Button,       "ButtonChangeBackdrop", "更换背景",           {616, 266, 112,  24}, nullptr,     {.Handler = &Call<&F::ButtonChangeBackdropClick>}},
    {TKind::PaintBox,     "ScrollFrame1",         "",                   {408, 308,  64,  64}},
    {TKind::PaintBox,     "ScrollFrame2",         "",                   {480, 308,  64,  64}},
    {TKind::PaintBox,     "AnimationArea",        "",                   {552, 308, 176,  96}},
    {TKind::Button,       "ButtonOk",             "确定(&O)",           {560, 420,  80,  24}, nullptr,     {.Flags = cfDefault | cfModalOk}},
    {TKind::Button,       "ButtonCancel",         "取消",               {648, 420,  80,  24}, nullptr,     {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

} // namespace

// The record and values are set before Build because the rows refer to them, and the control
// pointers are stored before the connections below use them. No item is known yet: the dialog is
// empty until Setup.
TFormSelCBA::TFormSelCBA(QWidget* owner) : TFormDataBaseBase(owner) {
    // The item's members reach it while there is one; before a selection there is
    // no setting and nothing is written.
    const auto item = [this](int32_t TNoxItemItem::*member) {
        // Both accessors look at FItem when they are called, not when they are made, so a later
        // Setup with another item needs no new binding. Without an item they read 0.
        return TValueAccess{.Int = {[this, member] { return FItem ? FItem->*member : 0; },
                                    [this, member](int32_t v) {
                                        if (FItem) FItem->*member = v;
                                    }}};
    };
    // Asked for through a function, so the rows follow the selected actor without being bound
    // again.
    FStore.SetRecord([this] { return Setting(); });
    // The order must match TValue: vPath is the trajectory, vTarget the target. Swapping them
    // would make ComboBox8 and ComboBox9 write each other's member.
    FStore.SetValues({item(&TNoxItemItem::RangedTrajectory), item(&TNoxItemItem::RangedTarget)});
    FStore.Build(*this, {"战斗武器图", 736, 452}, std::span<const TRow<F>>(kRows));
    FStore.StoreControl(RowNamed(kRows, "DataList"), DataList);
    FStore.StoreControl(RowNamed(kRows, "RadioButton1"), RadioButton1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton2"), RadioButton2);
    FStore.StoreControl(RowNamed(kRows, "RadioButton3"), RadioButton3);
    FStore.StoreControl(RowNamed(kRows, "RadioButton4"), RadioButton4);
    FStore.StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox3"), ComboBox3);
    FStore.StoreControl(RowNamed(kRows, "ComboBox4"), ComboBox4);
    FStore.StoreControl(RowNamed(kRows, "ComboBox5"), ComboBox5);
    FStore.StoreControl(RowNamed(kRows, "ComboBox6"), ComboBox6);
    FStore.StoreControl(RowNamed(kRows, "ComboBox7"), ComboBox7);
    FStore.StoreControl(RowNamed(kRows, "ComboBox8"), ComboBox8);
    FStore.StoreControl(RowNamed(kRows, "ComboBox9"), ComboBox9);
    FStore.StoreControl(RowNamed(kRows, "ComboBox10"), ComboBox10);
    FStore.StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    FStore.StoreControl(RowNamed(kRows, "ButtonChangeBackdrop"), ButtonChangeBackdrop);
    FStore.StoreControl(RowNamed(kRows, "MainArea"), MainArea);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame2"), ScrollFrame2);
    FStore.StoreControl(RowNamed(kRows, "AnimationArea"), AnimationArea);
    FStore.FillTables();
    for (TOpaquePaintBox* box : {MainArea, ScrollFrame1, ScrollFrame2, AnimationArea}) box->SetOpaque(true);
    // The paints copy boards and must not call the Render methods: RenderScene steps the attack,
    // so a mere repaint of the window would otherwise push the preview forward.
    connect(MainArea, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*MainArea, FSceneBoard); });
    connect(ScrollFrame1, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*ScrollFrame1, FWeaponBoard); });
    connect(ScrollFrame2, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*ScrollFrame2, FFlyingBoard); });
    connect(AnimationArea, &TOpaquePaintBox::OnPaint, this, [this] { Blit(*AnimationArea, FAnimationBoard); });
    // DataList and ComboBox5 have no handler in the table, so they are connected here.
    connect(DataList, &TSmartListBox::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    // Qt emits activated for the user's choice alone, so filling the combo from code does not
    // reach ComboBox5Change.
    connect(ComboBox5, &QComboBox::activated, this, [this] { Dispatch([this] { ComboBox5Change(); }); });

    FBattler.Transparent = true;
    FFlying.Transparent = true;
    // Sized ahead of the first drawing, so that Blit does not skip the scene's board for having no
    // width.
    FSceneBoard.SetSize(kSceneWidth, kSceneHeight);
    // Past its frames the animation holds its last one until the attack restarts it.
    Preview.Clock.End = TAnimationEnd::Hold(kHoldFrames);

    // The troops, at the index the dialogs remember (the first when it lies beyond).
    {
        TUpdating updating(*this);
        // A reference, so the corrected index goes back into the memory too: if 9 is remembered
        // and there are three troops, 0 is stored.
        int& remembered = DataBaseMemory().CBATroopIndex;
        remembered = FillTroopCombo(*ComboBox5, remembered);
        FTroop = remembered;
    }

    Timer1.setInterval(20);
    connect(&Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    AnimationTimer.setInterval(TAnimationClock::kFrameMs);
    connect(&AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    // Runs before any item is set. The Render methods accept a missing setting, and the scene then
    // shows the backdrop, the troop and the window. AnimationTimer waits for DataListClick.
    Timer1.start();
}

// The list is a child widget, which Qt deletes in the base destructor, so its position can still
// be read here. The position and troop are remembered whichever button closed the dialog.
TFormSelCBA::~TFormSelCBA() {
    Timer1.stop();
    AnimationTimer.stop();
    DataBaseMemory().CBAWeaponList = {ListTopIndex(*DataList), DataList->currentRow()};
    DataBaseMemory().CBATroopIndex = FTroop;
}

// FActorIndex is an index into the player catalog, not a line of DataList, because the entries of
// BattleAnimations are kept by player. Callers must expect null.
TNoxCBADataItem* TFormSelCBA::Setting() const {
    if (!FItem || FActorIndex < 0) return nullptr;
    return FItem->BattleAnimations.Items(FActorIndex);
}

// Clearing the afterimage loses the choice: going from movement 2 to 0 and back to 2 leaves it not
// shown.
void TFormSelCBA::SettingChanged() {
    // Standing still leaves nothing behind the actor.
    if (TNoxCBADataItem* s = Setting(); s && s->Movement == 0) s->AfterImage = 0;
    // Reported last, so whatever reacts to the change finds the setting already corrected.
    DataChanged();
}

// Runs both timer handlers at once, so the switch shows without waiting for the next tick. They do
// their normal work as well: the counter, the attack state and the clock each move on by one.
void TFormSelCBA::KindChanged() {
    SettingChanged();
    Timer1Timer();
    AnimationTimerTimer();
}

// The strip is loaded before the change is reported, so a redraw caused by the report already has
// the new picture.
void TFormSelCBA::WeaponChanged() {
    LoadWeaponPicture();
    SettingChanged();
}

// The restart comes after the report and the tick after the restart, so the frame drawn here
// belongs to the restarted clock.
void TFormSelCBA::AnimationChanged() {
    SettingChanged();
    Preview.Restart(2);
    AnimationTimerTimer();
}

void TFormSelCBA::FlyingChanged() {
    // Only the picture changes: the running attack goes on.
    LoadFlyingPicture();
}

// Keeps a pointer to the item, which must stay alive while the dialog uses it. The order matters:
// the settings are topped up and the list filled before the position is restored and the line is
// read by DataListClick.
void TFormSelCBA::Setup(TNoxItemItem& item) {
    FItem = &item;
    // Has to come before Setting() is used: a listed actor's index is looked up in these entries,
    // which are topped up to the number of players.
    TopUpCBAData(item.BattleAnimations, DBPlayer().Count());
    FillSelCBAPlayer(FActors, item, DBPlayer(), DBSystem().EquipByClass != 0, DBJob().Count());
    FillListFromCatalog(*DataList, FActors);
    Scene.Window.Setup(DBBattle());
    Scene.LoadBackdrop(DBSystem().TestBackdrop);
    Scene.LoadTroop(Troop());
    RestoreListPosition(*DataList, DataBaseMemory().CBAWeaponList.TopIndex,
                        SelCBAPlayerLine(FActors, item.PreviewActor));
    // Drops the selection of an earlier item. When no actor can be listed, DataListClick returns
    // early, and the old index would otherwise be paired with the new item.
    FActorIndex = -1;
    DataListClick();
}

// Goes from the line to the FActors entry and on to the player. If any step finds nothing, the
// method returns with the selection as it was.
void TFormSelCBA::DataListClick() {
    if (!FItem) return;
    const int line = DataList->currentRow();
    const TNoxSelCBAPlayerItem* entry = FActors.Items(line);
    TNoxPlayerItem* actor = entry ? DBPlayer().Items(entry->ActorIndex) : nullptr;
    if (!actor) return;
    // Runs before the lookup, so GetById works with the id that the repair leaves.
    RepairBattlerSet(actor->BattlerAnimation, int(DBAnimation2().Count()));
    FSet = DBAnimation2().GetById(actor->BattlerAnimation);
    // From here on Setting() answers the new actor's entry, which the combos, pictures and view
    // below depend on.
    FActorIndex = entry->ActorIndex;
    // Selecting is enough to store the actor in the item; the next Setup opens on that line.
    FItem->PreviewActor = FActorIndex;
    // Starting a running QTimer begins its interval anew, so this serves the first selection and
    // later ones alike.
    AnimationTimer.start();
    {
        TUpdating updating(*this);
        // The lines must exist before ShowAll selects among them, and they differ from actor to
        // actor because they come from FSet.
        FillPictureCombos();
        FStore.ShowAll();
        // This comes after ShowAll, but the buttons still show the cleared value, since UpdateView
        // shows all rows again.
        if (TNoxCBADataItem* s = Setting(); s && s->Movement == 0) s->AfterImage = 0;
    }
    // Loaded ahead of UpdateView, which draws with these strips straight away.
    LoadPictures();
    FCounter = 0;
    UpdateView();
}

void TFormSelCBA::FillPictureCombos() {
    QStringList names;
    if (FSet)
        for (long k = 0; k < FSet->Weapons.Count(); ++k) {
            const std::string& name = FSet->Weapons.Items(k)->Name;
            names << (name.empty() ? QString::fromLatin1(kUnnamedWeapon) : FromCp936(name));
        }
    ComboBox7->clear();
    ComboBox7->addItems(names);
    ComboBox2->clear();
    ComboBox2->addItem(QStringLiteral("(无)"));
    ComboBox2->addItems(names);
}

void TFormSelCBA::LoadPictures() {
    LoadPoseStrip(FBattler, FSet, kAttackPose);
    LoadWeaponPicture();
    LoadFlyingPicture();
}

// Without a setting the loader gets -1, the same kind of negative index that a setting without a
// weapon picture holds.
void TFormSelCBA::LoadWeaponPicture() {
    const TNoxCBADataItem* s = Setting();
    LoadWeaponStrip(FWeapon, FSet, s ? s->WeaponGraphic : -1);
}

void TFormSelCBA::LoadFlyingPicture() {
    const TNoxCBADataItem* s = Setting();
    LoadWeaponStrip(FFlying, FSet, s ? s->RangedGraphic : -1);
    FFlying.Transparent = true;
}

const TNoxMonGroupItem* TFormSelCBA::Troop() const { return TroopAt(DBMonGroup(), FTroop); }

// An actor without a battler set passes a null pose, which counts as no animation.
bool TFormSelCBA::PoseIsAnimation() const {
    return PoseAnimationId(FSet ? PoseOf(*FSet, kAttackPose) : nullptr).has_value();
}

TNoxAnimationItem* TFormSelCBA::ActorAnimation() const {
    const std::optional<int32_t> id = AttackAnimationId(Setting(), FSet);
    return id ? DBAnimation().GetById(*id) : nullptr;
}

// Brings the item, the controls and the preview into line with the setting, then starts the attack
// from the beginning. Does nothing before a selection.
void TFormSelCBA::UpdateView() {
    TNoxCBADataItem* s = Setting();
    if (!s || !FItem) return;
    {
        TUpdating updating(*this);
        // AttackAll follows the thrown weapon's target, and must be set before ShowAll. For a
        // weapon that is not thrown the item's own value is left alone.
        if (s->Ranged != 0) FItem->AttackAll = AttackAllFromTarget(FItem->RangedTarget) ? 1 : 0;
        FStore.ShowAll();
    }
    // Kept in a field because RenderScene hands it to State.Step at each drawing; a new speed
    // takes effect here.
    FDuration = FlightDuration(s->RangedSpeed);
    State.Reset();
    // The state and the clock restart together, since Step is given the clock's frame and would
    // otherwise begin the attack in mid-animation.
    Preview.Clock.Restart(0);
    TNoxAnimationItem* animation = ActorAnimation();
    // Bound again only when the animation differs, so changing the hits or the movement does not
    // set up the same animation anew.
    if (animation != Preview.Animation()) Preview.Bind(animation);
    RepaintAll();
}

// The scene goes first because its Step may change State.Phase, which RenderAnimation reads. An
// area is updated on screen only if its guard reports a drawing.
void TFormSelCBA::RepaintAll() {
    if (SceneGuard.Draw([this] { RenderScene(FSceneBoard); })) MainArea->update();
    if (WeaponGuard.Draw([this] { RenderWeaponPicture(FWeaponBoard); })) ScrollFrame1->update();
    if (FlyingGuard.Draw([this] { RenderFlyingPicture(FFlyingBoard); })) ScrollFrame2->update();
    if (AnimationGuard.Draw([this] { RenderAnimation(FAnimationBoard); })) AnimationArea->update();
}

// Draws with the present values and advances afterwards, so the values set by a reset are drawn
// before they move on.
void TFormSelCBA::Timer1Timer() {
    RepaintAll();
    ++FCounter;
    State.Tick();
}

void TFormSelCBA::AnimationTimerTimer() {
    const TNoxAnimationItem* animation = ActorAnimation();
    const int count = animation ? animation->FrameCount() : 0;
    // The clock ticks even when there is no animation and the count is 0. Nothing is drawn then;
    // Timer1 keeps the areas up to date.
    Preview.Clock.Tick(count);
    if (count <= 0) return;
    if (AnimationGuard.Draw([this] { RenderAnimation(FAnimationBoard); })) AnimationArea->update();
    if (SceneGuard.Draw([this] { RenderScene(FSceneBoard); })) MainArea->update();
}

void TFormSelCBA::ComboBox5Change() {
    const int index = ComboBox5->currentIndex();
    // Choosing the same troop again must not disturb the running attack. An empty combo gives -1.
    if (index < 0 || index == FTroop) return;
    FTroop = index;
    // The new troop may have fewer members, so a target index kept from the old one could lie past
    // its end. The rest of the attack state carries on.
    State.TargetIndex = 0;
    Scene.LoadTroop(Troop());
    RepaintAll();
}

void TFormSelCBA::ButtonChangeBackdropClick() {
    if (ChangeTestBackdrop(*this, Scene)) DataChanged();
}

// Draws from back to front: backdrop, weapon, actor, troop, flying weapon, window. It also moves
// the attack on by one State.Step, so calling it has an effect beyond the board.
void TFormSelCBA::RenderScene(TCindralBoard& board) {
    board.SetSize(kSceneWidth, kSceneHeight);
    Scene.DrawBackdrop(board);
    const TNoxCBADataItem* s = Setting();
    const TNoxMonGroupItem* troop = Troop();
    const bool attacking = State.Phase == TWeaponPreviewPhase::Attacking;
    TNoxAnimationItem* animation = ActorAnimation();
    const int frames = animation ? animation->FrameCount() : 0;
    int frame = attacking ? Preview.Clock.Frame : 0;
    // With 12 frames the valid ones are 0 to 11, so a clock at 12 or at -1 draws frame 0. Outside
    // the attack the actor rests on frame 0 as well.
    if (frame < 0 || frame >= frames) frame = 0;
    if (s) {
        const bool poseAnimation = s->AnimationKind != 1 && PoseIsAnimation();
        // Drawn before the actor, whose picture then covers the weapon where they overlap. An
        // attack pose that is a battle animation still gets its weapon picture.
        if (s->AnimationKind != 1 && s->WeaponGraphic >= 0 && FWeapon.Width() > 0) {
            FWeapon.Transparent = true;
            // Weapon and actor use the same PoseCell, which keeps the swing in step with the body:
            // cell 2 starts at x = 128 in the weapon strip and at x = 96 in the actor's.
            board.DrawSheet(kWeaponX, kWeaponY, CellOf(State.PoseCell, kPicture), FWeapon);
        }
        if (s->AnimationKind == 1 || poseAnimation) {
            if (animation && frames > 0)
                Preview.Graphic.DrawFrame(board, kFlightStart.X, kFlightStart.Y, frame, animation->LargePicture != 0);
        } else if (FBattler.Width() > 0) {
            board.DrawSheet(kActorX, kActorY, CellOf(State.PoseCell, kCell), FBattler);
        }
    }
    Scene.DrawMembers(board, troop, TMemberSpan::FullHeight);
    if (s && FItem) {
        TWeaponPreviewInputs in;
        in.Kind = s->AnimationKind == 1 ? 1 : 0;
        in.Attacks = s->Attacks;
        in.Flying = s->Ranged != 0;
        // Target and path are read from the item, not from the actor's setting, so changing them
        // for one actor changes them for all who use the weapon.
        in.FlyingTarget = FItem->RangedTarget;
        in.Path = FItem->RangedTrajectory;
        in.Duration = FDuration;
        if (troop) in.Targets = FlightTargets(Scene.Scene(*troop));
        // At most one of the two counts is above 0. A 12-frame animation gives 12 and 0 for kind
        // 1, 0 and 12 for an animated attack pose; a picture pose gives 0 and 0.
        in.AnimationFrames = in.Kind == 1 ? frames : 0;
        in.PoseFrames = in.Kind == 0 && PoseIsAnimation() ? frames : 0;
        // The clock's own frame, not the corrected one used for drawing, so that Step can tell
        // when the animation has run past its end.
        in.Frame = Preview.Clock.Frame;
        const TWeaponPreviewStep step = State.Step(in);
        // The actor is already drawn at this point, so the restarted clock shows from the next
        // drawing on.
        if (step.RestartClock) Preview.Clock.Restart(0);
        if (FFlying.Width() > 0)
            for (const TPoint& at : step.Flights)
                board.DrawSheet(at.X - kPicture / 2, at.Y - kPicture / 2, CellOf(step.FlyingCell, kPicture), FFlying);
    }
    // Last, so that the window lies over the troop and any flying weapon.
    Scene.DrawWindow(board);
}

void TFormSelCBA::RenderWeaponPicture(TCindralBoard& board) {
    board.SetSize(kPicture, kPicture);
    const TNoxCBADataItem* s = Setting();
    // Kind 1 uses no weapon picture and a negative index means none was chosen; the frame then
    // gets no cell.
    if (!s || s->AnimationKind == 1 || s->WeaponGraphic < 0 || FWeapon.Width() == 0) return;
    // The strip's first palette colour serves as the ground, and the transparent cell is drawn
    // over it.
    board.Fill(FWeapon.ColorTable[0]);
    FWeapon.Transparent = true;
    board.DrawSheet(0, 0, CellOf(WeaponPictureCell(FCounter), kPicture), FWeapon);
}

void TFormSelCBA::RenderFlyingPicture(TCindralBoard& board) {
    board.SetSize(kPicture, kPicture);
    const TNoxCBADataItem* s = Setting();
    // The flying picture is shown only while the weapon is thrown, even if a picture is still
    // chosen in the setting.
    if (!s || s->Ranged == 0 || FFlying.Width() == 0) return;
    board.Fill(FFlying.ColorTable[0]);
    board.DrawSheet(0, 0, CellOf(FlyingPictureCell(FCounter), kPicture), FFlying);
}

void TFormSelCBA::RenderAnimation(TCindralBoard& board) {
    const TNoxCBADataItem* s = Setting();
    const int w = AnimationArea->width(), h = AnimationArea->height();
    // Plays the setting's own animation during the attack. An attack pose that is an animation
    // appears in the scene but not here, because its kind is not 1.
    if (s && s->AnimationKind == 1 && State.Phase == TWeaponPreviewPhase::Attacking) {
        Preview.Paint(w, h, board);
        return;
    }
    board.SetSize(w, h);
}

} // namespace zev
