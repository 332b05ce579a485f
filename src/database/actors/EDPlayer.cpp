/*
 * Edits one actor record through a form built from a table of rows, where bound rows carry their
 * own field and the code here handles what spans several fields. On each load, BeforeLoad repairs
 * the record and widens the level edits, then AfterLoad narrows them again and fills the equipment
 * boxes, the skill list and the previews. Handlers that write the record themselves finish by
 * calling DataChanged, and repaint the thumbnails when the "Now" values may have moved. Changes
 * made to controls by code run inside a TUpdating scope, apart from the user's own edits. One
 * timer animates both the walking figure and the battler.
 */
#include "database/actors/EDPlayer.h"

#include "database/core/GrowthRules.h"
#include "database/core/ItemSkillRules.h"

#include "controls/BoardImage.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "events/commands/AppearancePreview.h"
#include "events/pickers/SelChar.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zev {

namespace {

using R = TNoxPlayerItem;
using F = TFormEDPlayer;

// The upper bound used for both level edits; it has to agree with the "1..99" of their rows in the
// table below.
constexpr int kMaxLevel = 99;
// The two hands. Only these slots affect each other when an item is chosen, and the second one
// holds a weapon instead of a shield while the actor uses two weapons.
constexpr int kWeaponSlot = 0, kSecondSlot = 1;

// Read anew at each call, so a rebuild of the equipment lists uses the setting as it stands at
// that moment.
bool EquipByClass() { return DBSystem().EquipByClass != 0; }

// The constexpr row table can hold the address of a function but not a catalog obtained at run
// time, so the table combos get their catalogs through these two.
TCatalog& Animations() { return DBAnimation(); }
TCatalog& BattlerSets() { return DBAnimation2(); }

// Whether the actor's class is one of the class table: only such a class is copied.
constexpr TMemberKey kClassOfTable{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // With five classes, ids 1 to 5 give 1, while 0 (no class) and 6 give 0. The row of
    // ButtonJobReflect compares this result with 1 to enable the button.
    const int32_t id = static_cast<const R&>(r).ClassId;
    return id >= 1 && id <= DBJob().Count() ? 1 : 0;
}};

// The boxes take their size from TCurveThumbs, so a change there carries over to the layout here.
constexpr int kThumbWidth = TCurveThumbs::kWidth, kThumbHeight = TCurveThumbs::kHeight;

// The equipment boxes are unbound: the page fills them from the equipment rules and
// writes a choice itself. The critical chance shows while switched off, greyed.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",         "",                     {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",        "",                     {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",        "名称",                 {196,   4,  92,  44}},
    {TKind::Edit,         "OverEdit1",        "",                     {  6,  18,  80,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 12, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",        "称号",                 {292,   4,  92,  44}},
    {TKind::Edit,         "OverEdit2",        "",                     {  6,  18,  80,  20}, "GroupBox2", {.Bind = bind::TextEdit, .Value = Member<&R::Title>(), .Tag = 12}},
    {TKind::GroupBox,     "GroupBox3",        "步行图",               {196,  52,  72, 140}},
    {TKind::ScrollFrame,  "ScrollFrameChar",  "",                     {  8,  16,  56,  64}, "GroupBox3"},
    {TKind::Button,       "ButtonChar",       "设定",                 {  8,  86,  56,  22}, "GroupBox3", {.Handler = &Call<&F::ButtonCharClick>}},
    {TKind::CheckBox,     "CheckBox1",        "半透明",               {  6, 114,  62,  18}, "GroupBox3", {.Bind = bind::Check, .Value = Member<&R::Translucent>(), .Handler = &Call<&F::Timer1Repaint>}},
    {TKind::GroupBox,     "GroupBox4",        "脸谱图",               {272,  52, 112, 140}},
    {TKind::ScrollFrame,  "ScrollFrameFace",  "",                     {  8,  16,  96,  96}, "GroupBox4"},
    {TKind::Button,       "ButtonFace",       "设定",                 {  8, 114,  96,  22}, "GroupBox4", {.Handler = &Call<&F::ButtonFaceClick>}},
    {TKind::GroupBox,     "GroupBox5",        "初期等级",             {196, 196,  92,  44}},
    {TKind::DialEdit,     "DialEdit1",        "1..99",                {  6,  18,  80,  20}, "GroupBox5", {.Bind = bind::Dial, .Value = Member<&R::InitialLevel>(), .Handler = &Call<&F::InitialLevelChanged>}},
    {TKind::GroupBox,     "GroupBox6",        "最高等级",             {292, 196,  92,  44}},
    {TKind::DialEdit,     "DialEdit2",        "1..99",                {  6,  18,  80,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::MaxLevel>(), .Handler = &Call<&F::MaxLevelChanged>}},
    {TKind::GroupBox,     "GroupBox7",        "必杀机率",             {196, 244, 188,  44}},
    {TKind::CheckBox,     "CheckBox2",        "",                     {  8,  19,  18,  18}, "GroupBox7", {.Bind = bind::Check, .Value = Member<&R::CanCritical>()}},
    {TKind::DialEdit,     "DialEdit3",        "1..100",               { 28,  18,  64,  20}, "GroupBox7", {.Bind = bind::Dial, .Value = Member<&R::CriticalRate>(), .Enabled = WhenNot(Member<&R::CanCritical>(), 0), .Flags = efKeptEnable}},
    {TKind::Label,        "Label1",           "回中1回",              { 98,  21,  80,  14}, "GroupBox7", {.Enabled = WhenNot(Member<&R::CanCritical>(), 0), .Flags = efPlainEnable}},
    {TKind::GroupBox,     "GroupBox8",        "选项",                 {196, 292, 188,  64}},
    {TKind::CheckBox,     "CheckBox3",        "双刀流",               {  8,  18,  88,  18}, "GroupBox8", {.Bind = bind::Check, .Value = Member<&R::TwoWeapons>(), .Handler = &Call<&F::TwoWeaponsChanged>}},
    {TKind::CheckBox,     "CheckBox4",        "固定装备",             { 96,  18,  88,  18}, "GroupBox8", {.Bind = bind::Check, .Value = Member<&R::FixedEquipment>()}},
    {TKind::CheckBox,     "CheckBox5",        "AI控制行动",           {  8,  40,  88,  18}, "GroupBox8", {.Bind = bind::Check, .Value = Member<&R::AiControl>()}},
    {TKind::CheckBox,     "CheckBox6",        "加强防御",             { 96,  40,  88,  18}, "GroupBox8", {.Bind = bind::Check, .Value = Member<&R::StrongDefense>()}},
    {TKind::GroupBox,     "GroupBox9",        "经验值曲线",           {196, 360, 188, 100}},
    {TKind::Label,        "Panel2",           "",                     {  8,  18, 172,  44}, "GroupBox9"},
    {TKind::Button,       "ButtonExp",        "设定",                 {  8,  68,  80,  24}, "GroupBox9", {.Handler = &Call<&F::ButtonExpClick>}},
    {TKind::GroupBox,     "GroupBox10",       "初期装备",             {388,   4, 184, 140}},
    {TKind::Label,        "LabelEquip1",      "武器",                 {  8,  21,  40,  14}, "GroupBox10"},
    {TKind::ComboBox,     "ComboBox1",        "",                     { 50,  18, 126,  20}, "GroupBox10", {.Handler = &Call<&F::ComboBox1Change>}},
    {TKind::Label,        "LabelEquip2",      "盾牌:",                {  8,  45,  40,  14}, "GroupBox10"},
    {TKind::ComboBox,     "ComboBox2",        "",                     { 50,  42, 126,  20}, "GroupBox10", {.Handler = &Call<&F::ComboBox2Change>}},
    {TKind::Label,        "LabelEquip3",      "铠甲",                 {  8,  69,  40,  14}, "GroupBox10"},
    {TKind::ComboBox,     "ComboBox3",        "",                     { 50,  66, 126,  20}, "GroupBox10", {.Handler = &Call<&F::ComboBox3Change>}},
    {TKind::Label,        "LabelEquip4",      "头盔",                 {  8,  93,  40,  14}, "GroupBox10"},
    {TKind::ComboBox,     "ComboBox4",        "",                     { 50,  90, 126,  20}, "GroupBox10", {.Handler = &Call<&F::ComboBox4Change>}},
    {TKind::Label,        "LabelEquip5",      "装饰",                 {  8, 117,  40,  14}, "GroupBox10"},
    {TKind::ComboBox,     "ComboBox5",        "",                     { 50, 114, 126,  20}, "GroupBox10", {.Handler = &Call<&F::ComboBox5Change>}},
    {TKind::GroupBox,     "GroupBox11",       "空手攻击时的战斗动画", {388, 148, 184,  44}},
    {TKind::ComboBox,     "ComboBox6",        "",                     {  8,  18, 168,  20}, "GroupBox11", {.Bind = bind::TableCombo, .Value = Member<&R::UnarmedAnimation>(), .Table = &Animations}},
    {TKind::GroupBox,     "GroupBox12",       "职业",                 {388, 196, 184,  72}},
    {TKind::ComboBox,     "ComboBox7",        "",                     {  8,  18, 168,  20}, "GroupBox12", {.Bind = bind::IdCombo, .Value = Member<&R::ClassId>(), .Tag = 0, .Handler = &Call<&F::ClassChanged>, .Rows = &ClassOrNoneRows}},
    {TKind::Button,       "ButtonJobReflect", "职业反映",             {  8,  44, 168,  22}, "GroupBox12", {.Enabled = When(&kClassOfTable, 1), .Flags = efPlainEnable, .Handler = &Call<&F::ButtonJobReflectClick>}},
    {TKind::GroupBox,     "GroupBox13",       "战斗动画",             {388, 272, 184,  72}},
    {TKind::ComboBox,     "ComboBox9",        "",                     {  8,  18, 112,  20}, "GroupBox13", {.Bind = bind::TableCombo, .Value = Member<&R::BattlerAnimation>(), .Table = &BattlerSets, .Handler = &Call<&F::BattlerChanged>}},
    {TKind::PaintBox,     "PaintBoxBattler",  "",                     {128,  16,  48,  48}, "GroupBox13", {.Handler = &Call<&F::PaintBoxBattlerPaint>}},
    {TKind::GroupBox,     "GroupBox14",       "特殊技能",             {388, 348, 184, 112}},
    {TKind::RowList,      "ListView1",        "",                     {  8,  16, 168,  90}, "GroupBox14"},
    {TKind::GroupBox,     "GroupBoxCurve0",   "最大HP值",             {576,   4, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve0",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve0"},
    {TKind::GroupBox,     "GroupBoxCurve1",   "最大MP值",             {688,   4, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve1",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve1"},
    {TKind::GroupBox,     "GroupBoxCurve2",   "攻击力",               {576,  82, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve2",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve2"},
    {TKind::GroupBox,     "GroupBoxCurve3",   "防御力",               {688,  82, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve3",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve3"},
    {TKind::GroupBox,     "GroupBoxCurve4",   "精神力",               {576, 160, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve4",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve4"},
    {TKind::GroupBox,     "GroupBoxCurve5",   "敏捷力",               {688, 160, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve5",   "",                     {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve5"},
    {TKind::GroupBox,     "GroupBox15",       "状态有效度",           {576, 242, 108, 218}},
    {TKind::MarkListBox,  "MarkListBox1",     "",                     {  4,  16, 100, 198}, "GroupBox15"},
    {TKind::GroupBox,     "GroupBox16",       "属性有效度",           {688, 242, 108, 218}},
    {TKind::MarkListBox,  "MarkListBox2",     "",                     {  4,  16, 100, 198}, "GroupBox16"},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBPlayer(); },
                           .Format = 574,
                           .Memory = &DataBaseMemory().Player,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"主角", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// Order matters here: first the control pointers, then the helpers that use them, then Start, and
// the timer last.
TFormEDPlayer::TFormEDPlayer(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    // These members must be filled before the code further down, which dereferences the scroll
    // frames, the skill list and the mark lists and hands over the PaintBoxCurve array. The row
    // names are the only link to the table, so renaming a row means changing it here too.
    StoreControl(RowNamed(kRows, "ScrollFrameChar"), ScrollFrameChar);
    StoreControl(RowNamed(kRows, "ScrollFrameFace"), ScrollFrameFace);
    StoreControl(RowNamed(kRows, "DialEdit1"), DialEdit1);
    StoreControl(RowNamed(kRows, "DialEdit2"), DialEdit2);
    StoreControl(RowNamed(kRows, "DialEdit3"), DialEdit3);
    StoreControl(RowNamed(kRows, "Label1"), Label1);
    StoreControl(RowNamed(kRows, "Panel2"), Panel2);
    StoreControl(RowNamed(kRows, "ComboBox1"), EquipBoxes[0]);
    StoreControl(RowNamed(kRows, "ComboBox2"), EquipBoxes[1]);
    StoreControl(RowNamed(kRows, "ComboBox3"), EquipBoxes[2]);
    StoreControl(RowNamed(kRows, "ComboBox4"), EquipBoxes[3]);
    StoreControl(RowNamed(kRows, "ComboBox5"), EquipBoxes[4]);
    StoreControl(RowNamed(kRows, "LabelEquip2"), LabelEquip2);
    StoreControl(RowNamed(kRows, "ButtonJobReflect"), ButtonJobReflect);
    StoreControl(RowNamed(kRows, "PaintBoxBattler"), PaintBoxBattler);
    StoreControl(RowNamed(kRows, "ListView1"), ListView1);
    StoreControl(RowNamed(kRows, "PaintBoxCurve0"), PaintBoxCurve[0]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve1"), PaintBoxCurve[1]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve2"), PaintBoxCurve[2]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve3"), PaintBoxCurve[3]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve4"), PaintBoxCurve[4]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve5"), PaintBoxCurve[5]);
    StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    StoreControl(RowNamed(kRows, "MarkListBox2"), MarkListBox2);
    // The three experience values are set as one line of text, which can be wider than the 172
    // pixels of the label, so it wraps from the top left.
    Panel2->setWordWrap(true);
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Thumbs = std::make_unique<TCurveThumbs>(nullptr, PaintBoxCurve);
    // The callback looks the actor up on each call instead of keeping a pointer, so the thumbnails
    // follow the selection without being rebuilt.
    Thumbs->Curves = [this]() -> const TParamCurves* {
        const TNoxPlayerItem* actor = Actor();
        return actor ? &actor->Parameters : nullptr;
    };
    Thumbs->Text = [this](int param) { return NowText(param); };
    Thumbs->OnOpen = [this](int param) { Dispatch([this, param] { OpenCurves(param); }); };
    // The previews get the same action as the buttons beside them, so both ways lead to the same
    // picker and the same write to the record.
    Walk = std::make_unique<TWalkPreview>(*this, *ScrollFrameChar, kActorWalkShape, [this] { ButtonCharClick(); });
    Face = std::make_unique<TFacePreview>(*this, *ScrollFrameFace, [this] { ButtonFaceClick(); });

    SetUpLearningList(*ListView1);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list works directly on the actor's Learning entries, which AfterLoad hands to it, so a
    // change there only has to be reported.
    ListView1->Changed = [this] { DataChanged(); };

    SetUpRankLists(*this, *MarkListBox1, *MarkListBox2, [this] { return Actor(); });

    // At 200 ms there are five ticks a second, shared by the walking figure and the battler.
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    // By now everything that BeforeLoad, AfterLoad and UpdateView dereference exists. Moving this
    // call up would let a load meet null pointers.
    Start();
    Timer1->start();
}

// Defined here because the header only forward-declares TWalkPreview and TFacePreview, and
// unique_ptr needs the complete types to delete them.
TFormEDPlayer::~TFormEDPlayer() = default;

// The cast relies on kList naming DBPlayer as the table, so that its records are actors. A null
// current record stays null, and callers have to test for it.
TNoxPlayerItem* TFormEDPlayer::Actor() const { return static_cast<TNoxPlayerItem*>(Current()); }

void TFormEDPlayer::BeforeLoad() {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    // The stored repairs, written without DataChanged.
    TwoHandedCorrection(*actor, DBItem());
    // An id past the end of the table falls back to animation 1: with 20 animations, 25 becomes 1
    // and 20 stays. This runs before the fields are shown, so the combo gets the repaired id.
    if (actor->UnarmedAnimation > DBAnimation().Count()) actor->UnarmedAnimation = 1;
    RepairBattlerSet(actor->BattlerAnimation, DBAnimation2().Count());
    // The level edits open wide, so that each shows its own value before the limits
    // cross.
    DialEdit1->SetMaxValue(kMaxLevel);
    // After an actor with levels 10 and 50, the first edit still ends at 50 and the second still
    // starts at 10. Without this reset, a next actor starting at level 60 would be cut to 50 on
    // display.
    DialEdit2->SetMinValue(1);
}

// Completes a load with what the bindings do not cover. The level limits can cross only now, when
// both edits already hold this actor's values.
void TFormEDPlayer::AfterLoad() {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    {
        TUpdating updating(*this);
        SetLevelLimits();
        RebuildEquipment(false);
        // The list edits the vector in place, so the pointer must be replaced on each load;
        // otherwise it would go on changing the previous actor's skills.
        ListView1->Entries = &actor->Learning;
        ListView1->Fill();
    }
    ReloadSheets();
    Thumbs->Repaint();
}

// Both directions are needed only on loading. While the user types, just the limit of the other
// edit is moved.
void TFormEDPlayer::SetLevelLimits() {
    LimitInitialLevel();
    LimitMaxLevel();
}

// Each level edit limits the other, never itself: the limits of the edit the user
// types into would turn a partial number into another.
void TFormEDPlayer::LimitInitialLevel() {
    if (const TNoxPlayerItem* actor = Actor()) {
        TUpdating updating(*this);
        // A maximum level of 50 lets the initial level run from 1 to 50. The clamp keeps the limit
        // usable for odd stored values: 0 counts as 1 and 120 as 99.
        DialEdit1->SetMaxValue(std::clamp(actor->MaxLevel, 1, kMaxLevel));
    }
}

void TFormEDPlayer::LimitMaxLevel() {
    if (const TNoxPlayerItem* actor = Actor()) {
        TUpdating updating(*this);
        // The mirror case: an initial level of 10 lets the maximum run from 10 to 99.
        DialEdit2->SetMinValue(std::clamp(actor->InitialLevel, 1, kMaxLevel));
    }
}

// Refreshes only texts and ranks derived from the record. It writes nothing to the actor, so it
// can be repeated freely.
void TFormEDPlayer::UpdateView() {
    const TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    TUpdating updating(*this);
    // The casts are required: asprintf takes variable arguments and reads an int for each %d
    // without converting the field's own type.
    Panel2->setText(QString::asprintf("基本值 = %d ; 增加度 = %d ; 修正值 = %d", int(actor->ExpBase),
                                      int(actor->ExpIncrease), int(actor->ExpCorrection)));
    // The slot and its box stay the same in both modes; only the kind of item they stand for
    // changes, and with it the label.
    LabelEquip2->setText(actor->TwoWeapons ? QStringLiteral("武器 :") : QStringLiteral("盾牌:"));
    ShowRankLists();
}

void TFormEDPlayer::ShowRankLists() {
    if (const TNoxPlayerItem* actor = Actor()) ShowRanks(*actor, MarkListBox1, MarkListBox2);
}

// Gives the caption under a thumbnail. The value is computed from the whole actor together with
// the item table and the class rule, not from the curve alone, which is why changes of equipment,
// class or initial level repaint the thumbnails. Without an actor it reads "Now:0".
QString TFormEDPlayer::NowText(int param) const {
    const TNoxPlayerItem* actor = Actor();
    const int value = actor ? NowValue(*actor, param, DBItem(), EquipByClass(), DBJob().Count()) : 0;
    return QStringLiteral("Now:%1").arg(value);
}

void TFormEDPlayer::RebuildEquipment(bool clearMissingSecond) {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    // FEquip keeps the ids in the order of the box lines. EquipChosen later turns a line back into
    // an id through it, so the lists and the boxes must be rebuilt together.
    FEquip = EquipmentLists(*actor, DBItem(), EquipByClass(), DBJob().Count());
    if (clearMissingSecond) {
        const auto& second = FEquip[kSecondSlot];
        // Only the toggle of two weapons asks for this. On loading or a change of class an
        // unlisted id stays in the record, so merely looking at an actor does not strip its
        // equipment.
        if (std::find(second.begin(), second.end(), actor->GetInitialEquip(kSecondSlot)) == second.end())
            actor->SetInitialEquip(kSecondSlot, 0);
    }
    // Clearing and refilling a box moves its current index, which must not be taken for a choice
    // by the user and written back.
    TUpdating updating(*this);
    for (int slot = 0; slot < TNoxPlayerItem::EquipSlots; ++slot) {
        const auto& ids = FEquip[size_t(slot)];
        QStringList lines{QStringLiteral("(无)")};
        lines.reserve(qsizetype(ids.size()) + 1);
        // Find is dereferenced without a test because the ids were taken from this same item table
        // a moment ago. The stored names are in code page 936 and need converting for display.
        for (int id : ids) lines << FromCp936(DBItem().Find(id)->Name);
        QComboBox* box = EquipBoxes[size_t(slot)];
        box->clear();
        box->addItems(lines);
        const auto at = std::find(ids.begin(), ids.end(), actor->GetInitialEquip(slot));
        box->setCurrentIndex(at == ids.end() ? 0 : int(at - ids.begin()) + 1);
    }
}

// Stores the choice of one box, using the ids that the last RebuildEquipment left in FEquip.
void TFormEDPlayer::EquipChosen(int slot) {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    const auto& ids = FEquip[size_t(slot)];
    const int index = EquipBoxes[size_t(slot)]->currentIndex();
    const int id = index >= 1 && index <= int(ids.size()) ? ids[size_t(index - 1)] : 0;
    // A two-handed weapon in either hand empties the other box.
    int emptied = -1;
    // For the two hands the helpers update the record, and their result tells whether the opposite
    // hand was emptied. What is left to do here is to bring that hand's box into line.
    if (slot == kWeaponSlot) {
        if (WeaponChosen(*actor, id, DBItem())) emptied = kSecondSlot;
    } else if (slot == kSecondSlot) {
        if (ShieldChosen(*actor, id, DBItem())) emptied = kWeaponSlot;
    } else {
        // The remaining slots do not influence one another, so the id is stored directly.
        actor->SetInitialEquip(slot, id);
    }
    if (emptied >= 0) {
        TUpdating updating(*this);
        EquipBoxes[size_t(emptied)]->setCurrentIndex(0);
    }
    DataChanged();
    Thumbs->Repaint();
}

// Each handler fixes its slot number, one less than the number of its box, because the rows name a
// member function and pass no slot along.
void TFormEDPlayer::ComboBox1Change() { EquipChosen(0); }
void TFormEDPlayer::ComboBox2Change() { EquipChosen(1); }
void TFormEDPlayer::ComboBox3Change() { EquipChosen(2); }
void TFormEDPlayer::ComboBox4Change() { EquipChosen(3); }
void TFormEDPlayer::ComboBox5Change() { EquipChosen(4); }

// Runs after the binding has stored the new level, since both the limit and the "Now" values are
// read from the record and not from the edit.
void TFormEDPlayer::InitialLevelChanged() {
    LimitMaxLevel();
    Thumbs->Repaint();
}

void TFormEDPlayer::MaxLevelChanged() { LimitInitialLevel(); }

// The second hand now takes another kind of item. Passing true sets its id to 0 if the new list
// lacks it, so that no hidden item stays behind the "(无)" line.
void TFormEDPlayer::TwoWeaponsChanged() {
    RebuildEquipment(true);
    Thumbs->Repaint();
}

// Passing false keeps ids that the new class cannot equip. The box then shows "(无)", but going
// back to the former class brings the item into view again if nothing else was chosen meanwhile.
void TFormEDPlayer::ClassChanged() {
    RebuildEquipment(false);
    Thumbs->Repaint();
}

// Loads the set, renders it to the board and asks for a repaint; the board reaches the screen
// later, in PaintBoxBattlerPaint. Loading and the class copy call this too, so it must not mark
// the data as changed.
void TFormEDPlayer::BattlerChanged() {
    const TNoxPlayerItem* actor = Actor();
    Battler.Load(actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr);
    Battler.Paint();
    PaintBoxBattler->update();
}

void TFormEDPlayer::ReloadSheets() {
    const TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    Walk->Load(actor->CharName, actor->CharIndex);
    Face->Load(actor->FaceName, actor->FaceIndex);
    BattlerChanged();
    // The walk starts over for a new actor. The reset has to come before the repaint, which draws
    // the current tick.
    WalkTick = 0;
    Timer1Repaint();
}

// Leaves the tick alone, so it can also serve as the handler of the translucency box: the change
// shows at once instead of at the next tick, up to 200 ms later.
void TFormEDPlayer::Timer1Repaint() {
    const TNoxPlayerItem* actor = Actor();
    Walk->Paint(WalkTick, actor && actor->Translucent != 0);
}

// Advances both animations by one step. The tick is unsigned, so on overflow it wraps to 0 without
// undefined behaviour.
void TFormEDPlayer::Timer1Timer() {
    if (!Actor()) return;
    ++WalkTick;
    Timer1Repaint();
    Battler.Advance();
    Battler.Paint();
    PaintBoxBattler->update();
}

// Copies the board that Battler.Paint rendered earlier and does not advance anything, so extra
// paint events leave the animation's speed alone. Without a canvas nothing is drawn.
void TFormEDPlayer::PaintBoxBattlerPaint() {
    if (QPainter* canvas = PaintBoxBattler->Canvas()) canvas->drawImage(0, 0, BoardImage(Battler.Board()));
}

void TFormEDPlayer::ButtonCharClick() {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    TFormSelChar picker(window());
    PlaceDialogNearOwner(picker, *window(), 180, 44);
    picker.FileName = actor->CharName;
    picker.CharIndex = actor->CharIndex;
    // The picker works on its own copies of name and index, so leaving it in any way other than OK
    // keeps the actor as it was.
    if (picker.ShowModal() != mrOk) return;
    actor->CharName = picker.FileName;
    actor->CharIndex = picker.CharIndex;
    Walk->Load(actor->CharName, actor->CharIndex);
    // The new graphic starts from the first tick and is drawn right away instead of waiting for
    // the timer.
    WalkTick = 0;
    Timer1Repaint();
    DataChanged();
}

// Follows the same steps as ButtonCharClick, but the face does not move, so loading it is enough
// and no tick is reset.
void TFormEDPlayer::ButtonFaceClick() {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    TFormSelFace picker(window());
    PlaceDialogNearOwner(picker, *window(), 180, 44);
    picker.FileName = actor->FaceName;
    picker.FaceIndex = actor->FaceIndex;
    if (picker.ShowModal() != mrOk) return;
    actor->FaceName = picker.FileName;
    actor->FaceIndex = picker.FaceIndex;
    Face->Load(actor->FaceName, actor->FaceIndex);
    DataChanged();
}

void TFormEDPlayer::OpenCurves(int param) {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    // A false result ends the call before DataChanged, so a cancelled dialog does not mark the
    // actor as edited.
    if (!RunCurveDialog(window(), actor->Parameters, param)) return;
    DataChanged();
    Thumbs->Repaint();
}

void TFormEDPlayer::ButtonExpClick() {
    TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    // The dialog gets the same three fields that UpdateView prints in Panel2. The thumbnails show
    // the six parameters only, so they need no repaint.
    if (!RunExpDialog(window(), actor->ExpBase, actor->ExpIncrease, actor->ExpCorrection)) return;
    DataChanged();
}

// Copies the class into the actor and then brings the page into line: bound fields first, then
// equipment and skills, then the battler and the thumbnails, with one DataChanged for the whole
// copy.
void TFormEDPlayer::ButtonJobReflectClick() {
    TNoxPlayerItem* actor = Actor();
    // Only a class of the table is copied (the button is off otherwise).
    const TNoxJobItem* job = actor && actor->ClassId >= 1 ? DBJob().Find(actor->ClassId) : nullptr;
    // Covers a missing actor, class 0 and an id that the table does not have. The button's
    // enabling rule is thus not the only guard.
    if (!job) return;
    // The rank arrays take the lists' lengths.
    ReflectClass(*actor, *job, MarkListBox1->count(), MarkListBox2->count());
    // The controls follow; the equipment keeps its ids, as on loading.
    ShowFields();
    {
        TUpdating updating(*this);
        RebuildEquipment(false);
        // Entries still points at this actor's Learning from the last load, so refilling the rows
        // is enough.
        ListView1->Fill();
    }
    // The preview keeps what it loaded last, so it has to be loaded again from the actor's battler
    // id after the copy.
    BattlerChanged();
    Thumbs->Repaint();
    DataChanged();
}

} // namespace zev
