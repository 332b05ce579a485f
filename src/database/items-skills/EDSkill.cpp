/*
 * Builds the skill page from a constant table of control rows and keeps two moving previews in
 * step with the selected record. The rows tie fields of the skill record to their controls, while
 * the code here stores pointers to the controls it needs again, chooses panels by kind and
 * captions by scope, and runs two modal dialogs. On a selection BeforeLoad mends the record first,
 * then AfterLoad refreshes the slider numbers and restarts both previews. Two timers move the
 * pictures on: the animation timer drives the battle animation and poses that have an animation of
 * their own, and the slower one steps poses made of still cells. The battle animation is rendered
 * inside its paint handler, but the pose is rendered ahead into a board that its paint handler
 * copies.
 */
#include "database/items-skills/EDSkill.h"

#include "database/SwitchBox.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ItemSkillRules.h"
#include "database/items-skills/SelCBASkill.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "controls/SmartListBox.h"
#include "editor/SelSound.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace zev {

namespace {

using R = TNoxSkillItem;

// The lead-in of the battle animation preview: 10 frames after a selection, 2 after
// another animation is chosen.
constexpr int kLeadIn = 10, kChangeLeadIn = 2;

// The constant row table can hold the address of this function but not the catalog itself, which
// is reached at run time. The animation combo row refers to it.
TCatalog& Animations() { return DBAnimation(); }

// The sound's file name in its dash box; the box's click runs the picker.
constexpr TMemberKey kSoundName{
    .GetText = [](const TCatalogBaseItem& r) { return static_cast<const R&>(r).Sound.Name; },
    .SetText = [](TCatalogBaseItem& r, const std::string& v) { static_cast<R&>(r).Sound.Name = v; }};

// The scopes in the order of the scope combo's entries.
constexpr int32_t kScopes[] = {0, 1, 2, 3, 4};

// The kinds' panels stand each over a filler of the same place, shown while the panel
// is hidden. The kind combo's entries are filled when the page is made; the MP cost
// takes the dial edit its radio button chooses; each slider's number shows beside it.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",              "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",             "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",             "名称",               {196,   4, 140,  48}},
    {TKind::Edit,         "OverEdit1",             "",                   {  8,  20, 124,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",             "说明",               {340,   4, 300,  48}},
    {TKind::Edit,         "OverEdit2",             "",                   {  8,  20, 284,  20}, "GroupBox2", {.Bind = bind::TextEdit, .Value = Member<&R::Description>(), .Tag = 50}},
    {TKind::GroupBox,     "GroupBox3",             "种类",               {644,   4, 148,  48}},
    {TKind::ComboBox,     "ComboBox1",             "",                   {  8,  20, 132,  22}, "GroupBox3", {.Bind = bind::WordCombo, .Value = Member<&R::SkillType>()}},
    {TKind::GroupBox,     "GroupBox4",             "消耗MP值",           {196,  56, 240,  48}},
    {TKind::RadioButton,  "RadioButton1",          "指定",               {  8,  20,  48,  18}, "GroupBox4", {.Bind = bind::Radio, .Value = Member<&R::MpCostKind>(), .Tag = 0}},
    {TKind::DialEdit,     "DialEdit1",             "0..999",             { 56,  18,  64,  20}, "GroupBox4", {.Bind = bind::Dial, .Value = Member<&R::MpCost>(), .Enabled = When(Member<&R::MpCostKind>(), 0), .Flags = efPlainEnable}},
    {TKind::RadioButton,  "RadioButton2",          "% ",                 {128,  20,  40,  18}, "GroupBox4", {.Bind = bind::Radio, .Value = Member<&R::MpCostKind>(), .Tag = 1}},
    {TKind::DialEdit,     "DialEdit2",             "1..100",             {168,  18,  64,  20}, "GroupBox4", {.Bind = bind::Dial, .Value = Member<&R::MpCostPercent>(), .Enabled = When(Member<&R::MpCostKind>(), 1), .Flags = efPlainEnable}},
    // The sound (kinds 1..3), the switch and the places (kind 3), each over its filler.
    {TKind::GroupBox,     "FillerSound",           "",                   {440,  56, 172,  48}},
    {TKind::GroupBox,     "GroupSound",            "音效",               {440,  56, 172,  48}},
    {TKind::DashBox,      "DashBox1",              "",                   {  8,  20, 156,  20}, "GroupSound", {.Bind = bind::TextBox, .Value = &kSoundName, .Handler = &Call<&TFormEDSkill::DashBox1Click>}},
    {TKind::GroupBox,     "FillerSwitch",          "",                   {616,  56, 176,  48}},
    {TKind::GroupBox,     "GroupSwitch",           "名称",               {616,  56, 176,  48}},
    {TKind::DashBox,      "DashBox2",              "",                   {  8,  20, 160,  20}, "GroupSwitch", {.Bind = bind::RecordSwitchBox, .Value = Member<&R::SwitchId>(), .Place = {.Near = true, .Left = 412, .Top = 48}}},
    {TKind::GroupBox,     "FillerPlaces",          "",                   {616, 108, 176,  48}},
    {TKind::GroupBox,     "GroupPlaces",           "可使用的场所",       {616, 108, 176,  48}},
    {TKind::CheckBox,     "CheckBox10",            "原野中",             {  8,  20,  76,  18}, "GroupPlaces", {.Bind = bind::Check, .Value = Member<&R::UsableOnField>()}},
    {TKind::CheckBox,     "CheckBox11",            "战斗中",             { 88,  20,  76,  18}, "GroupPlaces", {.Bind = bind::Check, .Value = Member<&R::UsableInBattle>()}},
    // The effect of kinds 0 and 4 on.
    {TKind::GroupBox,     "FillerEffect",          "",                   {196, 108, 416, 352}},
    {TKind::GroupBox,     "GroupEffect",           "",                   {196, 108, 416, 352}},
    {TKind::Label,        "Label1",                "效果范围",           {  8,  20,  60,  14}, "GroupEffect"},
    {TKind::ComboBox,     "ComboBox2",             "敌方个人\n敌方全体\n使用者\n我方个人\n我方全体", { 70,  16, 120,  22}, "GroupEffect", {.Bind = bind::WordCombo, .Value = Member<&R::Scope>(), .Entries = kScopes}},
    {TKind::Label,        "Label2",                "基本效果量",         {208,  20,  64,  14}, "GroupEffect"},
    {TKind::DialEdit,     "DialEdit3",             "0..9999",            {276,  16,  80,  20}, "GroupEffect", {.Bind = bind::Dial, .Value = Member<&R::BaseEffect>()}},
    {TKind::Label,        "Label3",                "基本成功率",         {  8,  46,  60,  14}, "GroupEffect"},
    {TKind::DialEdit,     "DialEdit4",             "0..100",             { 70,  42,  64,  20}, "GroupEffect", {.Bind = bind::Dial, .Value = Member<&R::SuccessRate>()}},
    {TKind::Label,        "Label4",                "%",                  {138,  46,  16,  14}, "GroupEffect"},
    {TKind::Label,        "Label5",                "打击关系度",         {  8,  74,  64,  14}, "GroupEffect"},
    {TKind::Slider,       "Slider1",               "0..10",              { 74,  70, 140,  22}, "GroupEffect", {.Bind = bind::Slider, .Value = Member<&R::AttackInfluence>(), .Tag = 1, .Handler = &Call<&TFormEDSkill::ShowSliderTexts>}},
    {TKind::Label,        "SliderText1",           "",                   {218,  74,  24,  14}, "GroupEffect"},
    {TKind::Label,        "Label6",                "精神关系度",         {  8,  98,  64,  14}, "GroupEffect"},
    {TKind::Slider,       "Slider2",               "0..10",              { 74,  94, 140,  22}, "GroupEffect", {.Bind = bind::Slider, .Value = Member<&R::SpiritInfluence>(), .Tag = 1, .Handler = &Call<&TFormEDSkill::ShowSliderTexts>}},
    {TKind::Label,        "SliderText2",           "",                   {218,  98,  24,  14}, "GroupEffect"},
    {TKind::Label,        "Label7",                "数值分散度",         {  8, 122,  64,  14}, "GroupEffect"},
    {TKind::Slider,       "Slider3",               "0..10",              { 74, 118, 140,  22}, "GroupEffect", {.Bind = bind::Slider, .Value = Member<&R::Variance>(), .Tag = 1, .Handler = &Call<&TFormEDSkill::ShowSliderTexts>}},
    {TKind::Label,        "SliderText3",           "",                   {218, 122,  24,  14}, "GroupEffect"},
    {TKind::CheckBox,     "CheckBox7",             "吸收",               {  8, 148,  70,  18}, "GroupEffect", {.Bind = bind::Check, .Value = Member<&R::Absorb>()}},
    {TKind::CheckBox,     "CheckBox8",             "防御无效",           { 80, 148, 100,  18}, "GroupEffect", {.Bind = bind::Check, .Value = Member<&R::IgnoreDefense>()}},
    {TKind::GroupBox,     "GroupParams",           "",                   {248,  68, 160,  98}, "GroupEffect"},
    {TKind::CheckBox,     "CheckBox1",             "HP值",               {  8,  18,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectHp>()}},
    {TKind::CheckBox,     "CheckBox2",             "MP值",               { 80,  18,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectMp>()}},
    {TKind::CheckBox,     "CheckBox3",             "攻击力",             {  8,  44,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectAttack>()}},
    {TKind::CheckBox,     "CheckBox4",             "防御力",             { 80,  44,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectDefense>()}},
    {TKind::CheckBox,     "CheckBox5",             "精神力",             {  8,  70,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectSpirit>()}},
    {TKind::CheckBox,     "CheckBox6",             "敏捷力",             { 80,  70,  70,  18}, "GroupParams", {.Bind = bind::Check, .Value = Member<&R::AffectAgility>()}},
    {TKind::GroupBox,     "GroupState",            "变更状态",           {  8, 172, 196, 172}, "GroupEffect"},
    {TKind::RadioButton,  "RadioButton3",          "",                   {  8,  18,  80,  18}, "GroupState", {.Bind = bind::Radio, .Value = Member<&R::StateEffect>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton4",          "",                   { 96,  18,  80,  18}, "GroupState", {.Bind = bind::Radio, .Value = Member<&R::StateEffect>(), .Tag = 1}},
    {TKind::MarkListBox,  "MarkListBox1",          "",                   {  8,  40, 180, 124}, "GroupState", {.Bind = bind::Flags, .Value = Member<&R::StateFlags>()}},
    {TKind::GroupBox,     "GroupAttrib",           "",                   {212, 172, 196, 172}, "GroupEffect"},
    {TKind::MarkListBox,  "MarkListBox2",          "",                   {  8,  18, 180, 124}, "GroupAttrib", {.Bind = bind::Flags, .Value = Member<&R::AttribFlags>()}},
    {TKind::CheckBox,     "CheckBox9",             "",                   {  8, 146, 180,  18}, "GroupAttrib", {.Bind = bind::Check, .Value = Member<&R::AffectAttribDefense>()}},
    // The battle animation and the pose of kinds 0 and 4 on.
    {TKind::GroupBox,     "FillerBattleAnimation", "",                   {616, 160, 176, 176}},
    {TKind::GroupBox,     "GroupBattleAnimation",  "战斗动画",           {616, 160, 176, 176}},
    {TKind::ComboBox,     "ComboBox3",             "",                   {  8,  18, 160,  22}, "GroupBattleAnimation", {.Bind = bind::TableCombo, .Value = Member<&R::BattleAnimation>(), .Table = &Animations, .Handler = &Call<&TFormEDSkill::AnimationChanged>}},
    {TKind::ScrollFrame,  "AnimationArea",         "",                   {  8,  46, 160, 120}, "GroupBattleAnimation", {.Handler = &Call<&TFormEDSkill::AnimationAreaPaint>}},
    {TKind::GroupBox,     "FillerPose",            "",                   {616, 340, 176, 120}},
    {TKind::GroupBox,     "GroupPose",             "使用动画",           {616, 340, 176, 120}},
    {TKind::ScrollFrame,  "ScrollFrame1",          "",                   {  8,  24, kPoseCell, kPoseCell}, "GroupPose", {.Handler = &Call<&TFormEDSkill::ScrollFrame1Paint>}},
    {TKind::Button,       "Button4",               "设定",               { 72,  36,  88,  24}, "GroupPose", {.Handler = &Call<&TFormEDSkill::Button4Click>}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBSkill(); },
                           .Format = 575,
                           .Memory = &DataBaseMemory().Skill,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"特殊技能", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

// Appends one check row per catalog entry in index order, so list row k stands for Items(k).
// Nothing is cleared beforehand: a second call on the same list would double its rows. An empty
// catalog leaves the list without a current row.
void FillNames(TMarkListBox& list, const TCatalog& table) {
    list.SetMode(TMarkMode::mmCheck);
    for (long k = 0; k < table.Count(); ++k) list.addItem(FromCp936(table.Items(k)->Name));
    if (list.count() > 0) list.setCurrentRow(0);
}

} // namespace

// The order in this constructor matters. Control pointers come first, then the check of the panel
// order, the entries of the combo and lists, the timers and the guards' failure handlers. The load
// hooks, UpdateView and the paint handlers use these without testing the pointers.
TFormEDSkill::TFormEDSkill(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    StoreControl(RowNamed(kRows, "DialEdit1"), DialEdit1);
    StoreControl(RowNamed(kRows, "DialEdit2"), DialEdit2);
    // A filler and its panel share one index, and the indexes follow the kinds' table, not the
    // order of the rows: 0 pose, 1 effect, 2 battle animation, 3 sound, 4 switch, 5 places.
    // UpdateView relies on both arrays agreeing.
    StoreControl(RowNamed(kRows, "FillerSound"), Fillers[3]);
    StoreControl(RowNamed(kRows, "GroupSound"), Panels[3]);
    StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    StoreControl(RowNamed(kRows, "FillerSwitch"), Fillers[4]);
    StoreControl(RowNamed(kRows, "GroupSwitch"), Panels[4]);
    StoreControl(RowNamed(kRows, "FillerPlaces"), Fillers[5]);
    StoreControl(RowNamed(kRows, "GroupPlaces"), Panels[5]);
    StoreControl(RowNamed(kRows, "FillerEffect"), Fillers[1]);
    StoreControl(RowNamed(kRows, "GroupEffect"), Panels[1]);
    StoreControl(RowNamed(kRows, "Slider1"), Sliders[0]);
    StoreControl(RowNamed(kRows, "SliderText1"), SliderText[0]);
    StoreControl(RowNamed(kRows, "Slider2"), Sliders[1]);
    StoreControl(RowNamed(kRows, "SliderText2"), SliderText[1]);
    StoreControl(RowNamed(kRows, "Slider3"), Sliders[2]);
    StoreControl(RowNamed(kRows, "SliderText3"), SliderText[2]);
    StoreControl(RowNamed(kRows, "GroupParams"), GroupParams);
    StoreControl(RowNamed(kRows, "RadioButton3"), RadioButton3);
    StoreControl(RowNamed(kRows, "RadioButton4"), RadioButton4);
    StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    StoreControl(RowNamed(kRows, "GroupAttrib"), GroupAttrib);
    StoreControl(RowNamed(kRows, "MarkListBox2"), MarkListBox2);
    StoreControl(RowNamed(kRows, "CheckBox9"), CheckBox9);
    StoreControl(RowNamed(kRows, "FillerBattleAnimation"), Fillers[2]);
    StoreControl(RowNamed(kRows, "GroupBattleAnimation"), Panels[2]);
    StoreControl(RowNamed(kRows, "AnimationArea"), AnimationArea);
    StoreControl(RowNamed(kRows, "FillerPose"), Fillers[0]);
    StoreControl(RowNamed(kRows, "GroupPose"), Panels[0]);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    StoreControl(RowNamed(kRows, "Button4"), Button4);
    // UpdateView pairs Panels[i] with entry i of this table without looking at names, so a swapped
    // index would show the wrong panel for a kind. Comparing object names here stops the page from
    // being made in that state. The size test stands first so that a table that is too short is
    // never indexed past its end.
    const auto panels = SkillKindPanels();
    for (size_t i = 0; i < Panels.size(); ++i)
        if (i >= panels.size() || Panels[i]->objectName() != Utf8(panels[i].Component))
            throw std::logic_error("the skill page's panels differ from the kinds' table");
    // The previews are drawn to fit their frames and have nothing to scroll to.
    for (TScrollFrame* area : {AnimationArea, ScrollFrame1}) {
        area->HorzScrollBar().SetVisible(false);
        area->VertScrollBar().SetVisible(false);
    }
    // ScrollFrame1Paint copies this board without testing its width, so the board has its size
    // before a first paint can ask for it.
    PoseBoard.SetSize(kPoseCell, kPoseCell);
    PoseStrip.Transparent = false; // the pose preview draws its cell opaque
    {
        // The first entry added to an empty combo box becomes current and emits a change signal,
        // although the user chose nothing. The filling therefore runs inside an updating scope,
        // which ends with this block, before Start.
        TUpdating updating(*this);
        // The kind names come from the battle catalog, so the number of entries can differ between
        // projects. BeforeLoad later passes this combo's count as a limit for the repair, which is
        // why the combo has to be filled before a skill is loaded.
        for (const std::string& name : SkillKindNames(DBBattle())) ComboBox1->addItem(FromCp936(name));
        FillNames(*MarkListBox1, DBStatus());
        FillNames(*MarkListBox2, DBAttrib());
    }
    // The page is the timer's parent and also the context of the connection, so Qt deletes the
    // timer and drops the connection together with the page. The tick goes through the page's
    // Dispatch instead of calling the handler directly.
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    // Gives the board its full size again after a failed draw, the same call that begins
    // RenderPosePreview, so the paint handler still has a 48 x 48 board to copy.
    FPoseGuard.OnFailure = [this](const std::exception&) { PoseBoard.SetSize(kPoseCell, kPoseCell); };
    // The size is read when the failure happens, not captured here, because the viewport may have
    // another size by then.
    FAnimationGuard.OnFailure = [this](const std::exception&) {
        const QSize size = AnimationArea->viewport()->size();
        AnimationBoard.SetSize(size.width(), size.height());
    };
    // Start comes after the pointers, entries and failure handlers are in place, and the timers
    // start last, so that a tick finds a page that is ready.
    Start();
    AnimationTimer->start();
    Timer1->start();
}

TFormEDSkill::~TFormEDSkill() = default;

// The cast holds because the page's list declaration names DBSkill as its table. The result is
// null when no record is current, so callers test it before use.
TNoxSkillItem* TFormEDSkill::Skill() const { return static_cast<TNoxSkillItem*>(Current()); }

// Runs before the controls take their values, so they show the mended record. The per-actor
// settings are topped up first, to the number of actors, because they are looked up by actor
// index.
void TFormEDSkill::BeforeLoad() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    // Stale references are repaired on selection, without DataChanged.
    TopUpCBAData(skill->BattleAnimations, int(DBPlayer().Count()));
    // The three counts are the limits for the kind, the battle animation and the preview actor.
    // The kind's limit is the combo's entry count, so a project with more battle commands accepts
    // more kinds.
    RepairSkillOnSelect(*skill, ComboBox1->count(), int(DBAnimation().Count()), int(DBPlayer().Count()));
    // The preview actor is read only after the skill's repair, which is given the actor count, so
    // the index used here is the mended one. A negative index means that no actor is previewed.
    // This step changes the actor's record, not the skill's.
    if (TNoxPlayerItem* actor = skill->PreviewActor >= 0 ? DBPlayer().Items(skill->PreviewActor) : nullptr)
        RepairBattlerSet(actor->BattlerAnimation, int(DBAnimation2().Count()));
}

// The slider numbers are plain labels with no binding of their own, so they are written here after
// the sliders have been loaded.
void TFormEDSkill::AfterLoad() {
    ShowSliderTexts();
    const TNoxSkillItem* skill = Skill();
    // A selection gives the longer lead-in: 10 frames at 33 ms are about a third of a second
    // before the animation begins, against about 66 ms for the 2 frames in AnimationChanged. With
    // no current skill the preview is bound to null.
    Preview.Restart(kLeadIn);
    Preview.Bind(skill ? DBAnimation().Find(skill->BattleAnimation) : nullptr);
    LoadPose();
}

// Label k shows the position of slider k, so the two arrays must be stored in the same order. It
// serves both as the sliders' handler and as a step of AfterLoad, and rewrites the three labels
// whichever slider moved.
void TFormEDSkill::ShowSliderTexts() {
    for (size_t k = 0; k < Sliders.size(); ++k) SliderText[k]->setText(QString::number(Sliders[k]->Position()));
}

// Reads the animation from the record, not from the combo box, so the binding has to store the new
// choice before this handler runs. The viewport is updated at once, so the former animation does
// not stay on screen until a tick asks for a repaint.
void TFormEDSkill::AnimationChanged() {
    const TNoxSkillItem* skill = Skill();
    Preview.Restart(kChangeLeadIn);
    Preview.Bind(skill ? DBAnimation().Find(skill->BattleAnimation) : nullptr);
    AnimationArea->viewport()->update();
}

// Brings visibility and captions in line with the record and writes nothing back to it. With no
// current skill the page keeps the look it had.
void TFormEDSkill::UpdateView() {
    const TNoxSkillItem* skill = Skill();
    if (!skill) return;
    TUpdating updating(*this);
    const auto panels = SkillKindPanels();
    // One of each pair is visible and the other hidden, so the place never stands bare. For a kind
    // 3 skill, for example, the switch panel (index 4) is shown and its filler hidden, while the
    // effect panel (index 1) gives way to its filler.
    for (size_t i = 0; i < Panels.size(); ++i) {
        const bool shown = PanelShown(panels[i], skill->SkillType);
        Panels[i]->setVisible(shown);
        Fillers[i]->setVisible(!shown);
    }
    // The captions depend on the scope, so the controls whose rows leave the text empty, such as
    // CheckBox9 and the two state radio buttons, get their words here.
    const TSkillScopeCaptions captions = SkillScopeCaptions(skill->Scope);
    GroupParams->SetCaption(Utf8(captions.ParameterGroup));
    GroupAttrib->SetCaption(Utf8(captions.AttributeGroup));
    CheckBox9->setText(Utf8(captions.AttributeDefense));
    RadioButton3->setText(Utf8(captions.StateRadio0));
    RadioButton4->setText(Utf8(captions.StateRadio1));
}

// Follows a chain of references: the skill names the preview actor, the actor names a battler set,
// the skill's settings for that actor name a pose, and the pose is looked up in the set. A missing
// link gives null, which the callers take as nothing to show. The settings are indexed by the same
// number as the actors.
const TNoxBattleMyCharacterItem* TFormEDSkill::PreviewPose() const {
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return nullptr;
    const TNoxPlayerItem* actor = DBPlayer().Items(skill->PreviewActor);
    const TNoxCBADataItem* entry = skill->BattleAnimations.Items(skill->PreviewActor);
    const TNoxAnimation2Item* set = actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr;
    return set && entry ? PoseOf(*set, entry->Pose) : nullptr;
}

// Prepares one of two ways to show the pose. If the pose has an animation id, that animation is
// bound and the strip gets no row; otherwise the preview is bound to null and the strip is loaded
// for the still cells.
void TFormEDSkill::LoadPose() {
    const TNoxBattleMyCharacterItem* pose = PreviewPose();
    const std::optional<int32_t> id = PoseAnimationId(pose);
    PosePreview.Bind(id ? DBAnimation().Find(*id) : nullptr);
    // No lead-in here: the pose begins to move at once, unlike the battle animation.
    PosePreview.Restart(0);
    const TNoxSkillItem* skill = Skill();
    const TNoxPlayerItem* actor = skill && skill->PreviewActor >= 0 ? DBPlayer().Items(skill->PreviewActor) : nullptr;
    const TNoxCBADataItem* entry =
        skill && skill->PreviewActor >= 0 ? skill->BattleAnimations.Items(skill->PreviewActor) : nullptr;
    // The row passed on is the pose number from the skill's settings, but only for a pose without
    // an animation. Pose 3 with still cells gives 3; the same pose with an animation, or no pose
    // at all, gives -1.
    LoadPoseStrip(PoseStrip, actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr,
                  pose && !PoseAnimationId(pose) && entry ? entry->Pose : -1);
    // The cells start again from the first step. The reset has to precede the redraw, or the new
    // strip would first appear at the old strip's step.
    Counter = 0;
    RedrawPose();
}

// The picker works on its own copy of the sound. The record is written, and the change reported,
// only when the dialog ends with OK; after another result both the sound and the page's changed
// state stay as they were.
void TFormEDSkill::DashBox1Click() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    TFormSelSound picker(window());
    PlaceDialogNearOwner(picker, *window(), 360, 48);
    picker.Sound.Assign(skill->Sound);
    if (picker.ShowModal() != mrOk) return;
    skill->Sound.Assign(picker.Sound);
    DataChanged();
}

void TFormEDSkill::Button4Click() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    // While this flag is set RenderPosePreview leaves out animated poses; poses made of still
    // cells are still drawn.
    FDialogOpen = true;
    {
        // The dialog gets the time source of the page's pose preview, so a clock set for the page
        // also governs the dialog. The inner block destroys the dialog before the pose is read
        // again.
        TFormSelCBASkill dialog(window(), PosePreview.Clock.Now);
        dialog.Setup(*skill);
        dialog.setWindowTitle(QStringLiteral("CBA(特殊技能:%1 设定)").arg(FromCp936(skill->Name)));
        PlaceDialogNearOwner(dialog, *window(), 48, 48);
        if (DialogProbe) DialogProbe();
        dialog.ShowModal();
    }
    // The dialog edits the settings directly: Cancel keeps them too.
    LoadPose();
    // Reported whatever the dialog's result was, since its edits are already in the record when it
    // closes.
    DataChanged();
    // Cleared last, so the redraw inside LoadPose still leaves out an animated pose. The next
    // animation tick draws it again.
    FDialogOpen = false;
}

// Serves both previews. The battle animation is repainted only when its Tick reports a change; the
// tests after it concern the pose alone, so they must stay below that line.
void TFormEDSkill::AnimationTimerTimer() {
    if (Preview.Tick()) AnimationArea->viewport()->update();
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0 || !PosePreview.Animation()) return;
    // Poses without an animation belong to Timer1Timer, which makes the opposite test. A pose is
    // thus moved by one timer, not by both at different speeds.
    if (!PoseAnimationId(PreviewPose())) return;
    PosePreview.Tick();
    RedrawPose();
}

void TFormEDSkill::Timer1Timer() {
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return;
    if (PoseAnimationId(PreviewPose())) return;
    // One step every 200 ms. The counter just grows; RenderPosePreview turns it into a cell when
    // it draws.
    ++Counter;
    RedrawPose();
}

// Renders first and then asks for a paint, since ScrollFrame1Paint only copies what the board
// holds. A change to the pose that skips this call would not be seen until the next timer step.
void TFormEDSkill::RedrawPose() {
    FPoseGuard.Draw([this] { RenderPosePreview(PoseBoard); });
    ScrollFrame1->viewport()->update();
}

// The size is set before the tests, so an early return still leaves a 48 x 48 board for the paint
// handler. Nothing is drawn when there is no skill, no preview actor or no pose.
void TFormEDSkill::RenderPosePreview(TCindralBoard& board) {
    board.SetSize(kPoseCell, kPoseCell);
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return;
    const TNoxBattleMyCharacterItem* pose = PreviewPose();
    if (!pose) return;
    if (!PoseAnimationId(pose)) {
        // CellX turns the step counter into the left edge of a cell in the strip. If it gives 48,
        // for example, the source runs from 48 to 96, the second cell of the row.
        const int x = CellX(Counter, kCellsHold);
        board.DrawSheet(0, 0, {x, 0, x + kPoseCell, kPoseCell}, PoseStrip);
        return;
    }
    // This test comes after the still cells have returned, so an open dialog holds back only the
    // animated kind. An animation without frames has nothing to paint.
    const TNoxAnimationItem* animation = PosePreview.Animation();
    if (!animation || FDialogOpen || animation->FrameCount() <= 0) return;
    PosePreview.PaintSquare(kPoseCell, board);
}

// The board follows the viewport's size at each paint, so a resized frame needs no handler of its
// own. Rendering goes through the guard, which keeps an exception in the drawing from leaving the
// paint handler.
void TFormEDSkill::AnimationAreaPaint() {
    const QSize size = AnimationArea->viewport()->size();
    FAnimationGuard.Draw([this, size] { Preview.Paint(size.width(), size.height(), AnimationBoard); });
    // A board of zero width, as when nothing has been rendered yet, is not turned into an image.
    if (QPainter* canvas = AnimationArea->Canvas(); canvas && AnimationBoard.Width() > 0)
        canvas->drawImage(0, 0, BoardImage(AnimationBoard));
}

// Does no rendering, so repaints caused by the window system neither advance the pose nor run
// through the guard.
void TFormEDSkill::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(PoseBoard));
}

} // namespace zev
