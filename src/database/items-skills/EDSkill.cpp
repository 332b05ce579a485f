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

const TEntryListDecl kList{[]() -> TCatalog& { return DBSkill(); },
                           575,
                           &DataBaseMemory().Skill,
                           {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

// The lead-in of the battle animation preview: 10 frames after a selection, 2 after
// another animation is chosen.
constexpr int kLeadIn = 10, kChangeLeadIn = 2;

// A slider of 0..10 whose number is shown beside it.
template <auto M>
TFieldBinding Slider(const char* component) {
    TFieldBinding b = pagebind::IntBinding<M>(component, {TBindKind::Slider, 1});
    b.After = [](TEntryListPage& page) { static_cast<TFormEDSkill&>(page).ShowSliderTexts(); };
    return b;
}

// The sound's file name in its dash box; the box's click runs the picker.
constexpr TMemberKey kSoundName{
    .GetText = [](const TCatalogBaseItem& r) { return static_cast<const R&>(r).Sound.Name; },
    .SetText = [](TCatalogBaseItem& r, const std::string& v) { static_cast<R&>(r).Sound.Name = v; }};
TFieldBinding SoundBox(const char* component) { return pagebind::KeyBinding(component, &kSoundName, {TBindKind::TextBox}); }

std::vector<TFieldBinding> Bindings() {
    TFieldBinding kind = pagebind::IntBinding<&R::SkillType>("ComboBox1", {TBindKind::WordCombo});
    TFieldBinding animation =
        pagebind::TableCombo<&R::BattleAnimation>("ComboBox3", []() -> TCatalog& { return DBAnimation(); });
    animation.After = [](TEntryListPage& page) { static_cast<TFormEDSkill&>(page).AnimationChanged(); };
    return {
        pagebind::Name("OverEdit1", 20),
        pagebind::Text<&R::Description>("OverEdit2", 50),
        kind,
        pagebind::Radio<&R::MpCostKind>("RadioButton1", 0),
        pagebind::PlainWhile(pagebind::Dial<&R::MpCost>("DialEdit1"), When(Member<&R::MpCostKind>(), 0)),
        pagebind::Radio<&R::MpCostKind>("RadioButton2", 1),
        pagebind::PlainWhile(pagebind::Dial<&R::MpCostPercent>("DialEdit2"), When(Member<&R::MpCostKind>(), 1)),
        pagebind::Combo<&R::Scope>("ComboBox2", {0, 1, 2, 3, 4}),
        animation,
        pagebind::Dial<&R::BaseEffect>("DialEdit3"),
        pagebind::Dial<&R::SuccessRate>("DialEdit4"),
        Slider<&R::AttackInfluence>("Slider1"),
        Slider<&R::SpiritInfluence>("Slider2"),
        Slider<&R::Variance>("Slider3"),
        pagebind::Check<&R::AffectHp>("CheckBox1"),
        pagebind::Check<&R::AffectMp>("CheckBox2"),
        pagebind::Check<&R::AffectAttack>("CheckBox3"),
        pagebind::Check<&R::AffectDefense>("CheckBox4"),
        pagebind::Check<&R::AffectSpirit>("CheckBox5"),
        pagebind::Check<&R::AffectAgility>("CheckBox6"),
        pagebind::Check<&R::Absorb>("CheckBox7"),
        pagebind::Check<&R::IgnoreDefense>("CheckBox8"),
        pagebind::Radio<&R::StateEffect>("RadioButton3", 0),
        pagebind::Radio<&R::StateEffect>("RadioButton4", 1),
        pagebind::Flags<&R::StateFlags>("MarkListBox1"),
        pagebind::Flags<&R::AttribFlags>("MarkListBox2"),
        pagebind::Check<&R::AffectAttribDefense>("CheckBox9"),
        SoundBox("DashBox1"),
        pagebind::SwitchBox<&R::SwitchId>("DashBox2", {.Near = true, .Left = 412, .Top = 48}),
        pagebind::Check<&R::UsableOnField>("CheckBox10"),
        pagebind::Check<&R::UsableInBattle>("CheckBox11"),
    };
}

void FillNames(TMarkListBox& list, const TCatalog& table) {
    list.SetMode(TMarkMode::mmCheck);
    for (long k = 0; k < table.Count(); ++k) list.addItem(FromCp936(table.Items(k)->Name));
    if (list.count() > 0) list.setCurrentRow(0);
}

} // namespace

TFormEDSkill::TFormEDSkill(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDSkill;
    // clang-format off
    BuildForm<F>(*this, {"特殊技能", kPageWidth, kPageHeight}, {
        // kind               name                                        caption           left top  w    h   flags handler               parent
        {TKind::SmartListBox, Stored("DataList", &F::DataList),          "",                 8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",                                "",                 8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",                                "名称",           196,   4, 140,  48},
        {TKind::Edit,         "OverEdit1",                                "",                 8,  20, 124,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",                                "说明",           340,   4, 300,  48},
        {TKind::Edit,         "OverEdit2",                                "",                 8,  20, 284,  20, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",                                "种类",           644,   4, 148,  48},
        {TKind::ComboBox,     Stored("ComboBox1", &F::ComboBox1),        "",                 8,  20, 132,  22, 0, nullptr, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4",                                "消耗MP值",       196,  56, 240,  48},
        {TKind::RadioButton,  "RadioButton1",                             "指定",             8,  20,  48,  18, 0, nullptr, "GroupBox4"},
        {TKind::DialEdit,     Stored("DialEdit1", &F::DialEdit1),        "0..999",          56,  18,  64,  20, 0, nullptr, "GroupBox4"},
        {TKind::RadioButton,  "RadioButton2",                             "% ",             128,  20,  40,  18, 0, nullptr, "GroupBox4"},
        {TKind::DialEdit,     Stored("DialEdit2", &F::DialEdit2),        "1..100",         168,  18,  64,  20, 0, nullptr, "GroupBox4"},
        // The sound (kinds 1..3), the switch and the places (kind 3), each over its filler.
        {TKind::GroupBox,     Stored("FillerSound", &F::Fillers, 3),     "",               440,  56, 172,  48},
        {TKind::GroupBox,     Stored("GroupSound", &F::Panels, 3),       "音效",           440,  56, 172,  48},
        {TKind::DashBox,      Stored("DashBox1", &F::DashBox1),          "",                 8,  20, 156,  20, 0, &F::DashBox1Click, "GroupSound"},
        {TKind::GroupBox,     Stored("FillerSwitch", &F::Fillers, 4),    "",               616,  56, 176,  48},
        {TKind::GroupBox,     Stored("GroupSwitch", &F::Panels, 4),      "名称",           616,  56, 176,  48},
        {TKind::DashBox,      "DashBox2",                                 "",                 8,  20, 160,  20, 0, nullptr, "GroupSwitch"},
        {TKind::GroupBox,     Stored("FillerPlaces", &F::Fillers, 5),    "",               616, 108, 176,  48},
        {TKind::GroupBox,     Stored("GroupPlaces", &F::Panels, 5),      "可使用的场所",   616, 108, 176,  48},
        {TKind::CheckBox,     "CheckBox10",                               "原野中",           8,  20,  76,  18, 0, nullptr, "GroupPlaces"},
        {TKind::CheckBox,     "CheckBox11",                               "战斗中",          88,  20,  76,  18, 0, nullptr, "GroupPlaces"},
        // The effect of kinds 0 and 4 on.
        {TKind::GroupBox,     Stored("FillerEffect", &F::Fillers, 1),    "",               196, 108, 416, 352},
        {TKind::GroupBox,     Stored("GroupEffect", &F::Panels, 1),      "",               196, 108, 416, 352},
        {TKind::Label,        "Label1",                                   "效果范围",         8,  20,  60,  14, 0, nullptr, "GroupEffect"},
        {TKind::ComboBox,     "ComboBox2",                                "敌方个人\n敌方全体\n使用者\n我方个人\n我方全体", 70, 16, 120, 22, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label2",                                   "基本效果量",     208,  20,  64,  14, 0, nullptr, "GroupEffect"},
        {TKind::DialEdit,     "DialEdit3",                                "0..9999",        276,  16,  80,  20, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label3",                                   "基本成功率",       8,  46,  60,  14, 0, nullptr, "GroupEffect"},
        {TKind::DialEdit,     "DialEdit4",                                "0..100",          70,  42,  64,  20, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label4",                                   "%",              138,  46,  16,  14, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label5",                                   "打击关系度",       8,  74,  64,  14, 0, nullptr, "GroupEffect"},
        {TKind::Slider,       Stored("Slider1", &F::Sliders, 0),        "0..10",           74,  70, 140,  22, 0, nullptr, "GroupEffect"},
        {TKind::Label,        Stored("SliderText1", &F::SliderText, 0),  "",               218,  74,  24,  14, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label6",                                   "精神关系度",       8,  98,  64,  14, 0, nullptr, "GroupEffect"},
        {TKind::Slider,       Stored("Slider2", &F::Sliders, 1),        "0..10",           74,  94, 140,  22, 0, nullptr, "GroupEffect"},
        {TKind::Label,        Stored("SliderText2", &F::SliderText, 1),  "",               218,  98,  24,  14, 0, nullptr, "GroupEffect"},
        {TKind::Label,        "Label7",                                   "数值分散度",       8, 122,  64,  14, 0, nullptr, "GroupEffect"},
        {TKind::Slider,       Stored("Slider3", &F::Sliders, 2),        "0..10",           74, 118, 140,  22, 0, nullptr, "GroupEffect"},
        {TKind::Label,        Stored("SliderText3", &F::SliderText, 2),  "",               218, 122,  24,  14, 0, nullptr, "GroupEffect"},
        {TKind::CheckBox,     "CheckBox7",                                "吸收",             8, 148,  70,  18, 0, nullptr, "GroupEffect"},
        {TKind::CheckBox,     "CheckBox8",                                "防御无效",        80, 148, 100,  18, 0, nullptr, "GroupEffect"},
        {TKind::GroupBox,     Stored("GroupParams", &F::GroupParams),    "",               248,  68, 160,  98, 0, nullptr, "GroupEffect"},
        {TKind::CheckBox,     "CheckBox1",                                "HP值",             8,  18,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::CheckBox,     "CheckBox2",                                "MP值",            80,  18,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::CheckBox,     "CheckBox3",                                "攻击力",           8,  44,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::CheckBox,     "CheckBox4",                                "防御力",          80,  44,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::CheckBox,     "CheckBox5",                                "精神力",           8,  70,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::CheckBox,     "CheckBox6",                                "敏捷力",          80,  70,  70,  18, 0, nullptr, "GroupParams"},
        {TKind::GroupBox,     "GroupState",                               "变更状态",         8, 172, 196, 172, 0, nullptr, "GroupEffect"},
        {TKind::RadioButton,  Stored("RadioButton3", &F::RadioButton3),  "",                 8,  18,  80,  18, 0, nullptr, "GroupState"},
        {TKind::RadioButton,  Stored("RadioButton4", &F::RadioButton4),  "",                96,  18,  80,  18, 0, nullptr, "GroupState"},
        {TKind::MarkListBox,  Stored("MarkListBox1", &F::MarkListBox1),  "",                 8,  40, 180, 124, 0, nullptr, "GroupState"},
        {TKind::GroupBox,     Stored("GroupAttrib", &F::GroupAttrib),    "",               212, 172, 196, 172, 0, nullptr, "GroupEffect"},
        {TKind::MarkListBox,  Stored("MarkListBox2", &F::MarkListBox2),  "",                 8,  18, 180, 124, 0, nullptr, "GroupAttrib"},
        {TKind::CheckBox,     Stored("CheckBox9", &F::CheckBox9),        "",                 8, 146, 180,  18, 0, nullptr, "GroupAttrib"},
        // The battle animation and the pose of kinds 0 and 4 on.
        {TKind::GroupBox,     Stored("FillerBattleAnimation", &F::Fillers, 2), "",         616, 160, 176, 176},
        {TKind::GroupBox,     Stored("GroupBattleAnimation", &F::Panels, 2), "战斗动画",   616, 160, 176, 176},
        {TKind::ComboBox,     "ComboBox3",                                "",                 8,  18, 160,  22, 0, nullptr, "GroupBattleAnimation"},
        {TKind::ScrollFrame,  Stored("AnimationArea", &F::AnimationArea), "",                8,  46, 160, 120, 0, &F::AnimationAreaPaint, "GroupBattleAnimation"},
        {TKind::GroupBox,     Stored("FillerPose", &F::Fillers, 0),      "",               616, 340, 176, 120},
        {TKind::GroupBox,     Stored("GroupPose", &F::Panels, 0),        "使用动画",       616, 340, 176, 120},
        {TKind::ScrollFrame,  Stored("ScrollFrame1", &F::ScrollFrame1),  "",                 8,  24, kPoseCell, kPoseCell, 0, &F::ScrollFrame1Paint, "GroupPose"},
        {TKind::Button,       Stored("Button4", &F::Button4),            "设定",            72,  36,  88,  24, 0, &F::Button4Click, "GroupPose"},
    });
    // clang-format on
    const auto panels = SkillKindPanels();
    for (size_t i = 0; i < Panels.size(); ++i)
        if (i >= panels.size() || Panels[i]->objectName() != Utf8(panels[i].Component))
            throw std::logic_error("the skill page's panels differ from the kinds' table");
    for (TScrollFrame* area : {AnimationArea, ScrollFrame1}) {
        area->HorzScrollBar().SetVisible(false);
        area->VertScrollBar().SetVisible(false);
    }
    PoseBoard.SetSize(kPoseCell, kPoseCell);
    PoseStrip.Transparent = false; // the pose preview draws its cell opaque
    {
        TUpdating updating(*this);
        for (const std::string& name : SkillKindNames(DBBattle())) ComboBox1->addItem(FromCp936(name));
        FillNames(*MarkListBox1, DBStatus());
        FillNames(*MarkListBox2, DBAttrib());
    }
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    FPoseGuard.OnFailure = [this](const std::exception&) { PoseBoard.SetSize(kPoseCell, kPoseCell); };
    FAnimationGuard.OnFailure = [this](const std::exception&) {
        const QSize size = AnimationArea->viewport()->size();
        AnimationBoard.SetSize(size.width(), size.height());
    };
    Start();
    AnimationTimer->start();
    Timer1->start();
}

TFormEDSkill::~TFormEDSkill() = default;

TNoxSkillItem* TFormEDSkill::Skill() const { return static_cast<TNoxSkillItem*>(Current()); }

void TFormEDSkill::BeforeLoad() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    // Stale references are repaired on selection, without DataChanged.
    TopUpCBAData(skill->BattleAnimations, int(DBPlayer().Count()));
    RepairSkillOnSelect(*skill, ComboBox1->count(), int(DBAnimation().Count()), int(DBPlayer().Count()));
    if (TNoxPlayerItem* actor = skill->PreviewActor >= 0 ? DBPlayer().Items(skill->PreviewActor) : nullptr)
        RepairBattlerSet(actor->BattlerAnimation, int(DBAnimation2().Count()));
}

void TFormEDSkill::AfterLoad() {
    ShowSliderTexts();
    const TNoxSkillItem* skill = Skill();
    Preview.Restart(kLeadIn);
    Preview.Bind(skill ? DBAnimation().Find(skill->BattleAnimation) : nullptr);
    LoadPose();
}

void TFormEDSkill::ShowSliderTexts() {
    for (size_t k = 0; k < Sliders.size(); ++k) SliderText[k]->setText(QString::number(Sliders[k]->Position()));
}

void TFormEDSkill::AnimationChanged() {
    const TNoxSkillItem* skill = Skill();
    Preview.Restart(kChangeLeadIn);
    Preview.Bind(skill ? DBAnimation().Find(skill->BattleAnimation) : nullptr);
    AnimationArea->viewport()->update();
}

void TFormEDSkill::UpdateView() {
    const TNoxSkillItem* skill = Skill();
    if (!skill) return;
    TUpdating updating(*this);
    const auto panels = SkillKindPanels();
    for (size_t i = 0; i < Panels.size(); ++i) {
        const bool shown = PanelShown(panels[i], skill->SkillType);
        Panels[i]->setVisible(shown);
        Fillers[i]->setVisible(!shown);
    }
    const TSkillScopeCaptions captions = SkillScopeCaptions(skill->Scope);
    GroupParams->SetCaption(Utf8(captions.ParameterGroup));
    GroupAttrib->SetCaption(Utf8(captions.AttributeGroup));
    CheckBox9->setText(Utf8(captions.AttributeDefense));
    RadioButton3->setText(Utf8(captions.StateRadio0));
    RadioButton4->setText(Utf8(captions.StateRadio1));
}

const TNoxBattleMyCharacterItem* TFormEDSkill::PreviewPose() const {
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return nullptr;
    const TNoxPlayerItem* actor = DBPlayer().Items(skill->PreviewActor);
    const TNoxCBADataItem* entry = skill->BattleAnimations.Items(skill->PreviewActor);
    const TNoxAnimation2Item* set = actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr;
    return set && entry ? PoseOf(*set, entry->Pose) : nullptr;
}

void TFormEDSkill::LoadPose() {
    const TNoxBattleMyCharacterItem* pose = PreviewPose();
    const std::optional<int32_t> id = PoseAnimationId(pose);
    PosePreview.Bind(id ? DBAnimation().Find(*id) : nullptr);
    PosePreview.Restart(0);
    const TNoxSkillItem* skill = Skill();
    const TNoxPlayerItem* actor = skill && skill->PreviewActor >= 0 ? DBPlayer().Items(skill->PreviewActor) : nullptr;
    const TNoxCBADataItem* entry =
        skill && skill->PreviewActor >= 0 ? skill->BattleAnimations.Items(skill->PreviewActor) : nullptr;
    LoadPoseStrip(PoseStrip, actor ? DBAnimation2().Find(actor->BattlerAnimation) : nullptr,
                  pose && !PoseAnimationId(pose) && entry ? entry->Pose : -1);
    Counter = 0;
    RedrawPose();
}

void TFormEDSkill::DashBox1Click() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    TFormSelSound picker(window());
    PlaceDialogNearOwner(picker, *window(), 360, 48);
    picker.Sound.Assign(skill->Sound);
    if (picker.ShowModal() != mrOk) return;
    skill->Sound.Assign(picker.Sound);
    ShowBound({DashBox1});
    DataChanged();
}

void TFormEDSkill::Button4Click() {
    TNoxSkillItem* skill = Skill();
    if (!skill) return;
    FDialogOpen = true;
    {
        TFormSelCBASkill dialog(window(), PosePreview.Clock.Now);
        dialog.Setup(*skill);
        dialog.setWindowTitle(QStringLiteral("CBA(特殊技能:%1 设定)").arg(FromCp936(skill->Name)));
        PlaceDialogNearOwner(dialog, *window(), 48, 48);
        if (DialogProbe) DialogProbe();
        dialog.ShowModal();
    }
    // The dialog edits the settings directly: Cancel keeps them too.
    LoadPose();
    DataChanged();
    FDialogOpen = false;
}

void TFormEDSkill::AnimationTimerTimer() {
    if (Preview.Tick()) AnimationArea->viewport()->update();
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0 || !PosePreview.Animation()) return;
    if (!PoseAnimationId(PreviewPose())) return;
    PosePreview.Tick();
    RedrawPose();
}

void TFormEDSkill::Timer1Timer() {
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return;
    if (PoseAnimationId(PreviewPose())) return;
    ++Counter;
    RedrawPose();
}

void TFormEDSkill::RedrawPose() {
    FPoseGuard.Draw([this] { RenderPosePreview(PoseBoard); });
    ScrollFrame1->viewport()->update();
}

void TFormEDSkill::RenderPosePreview(TCindralBoard& board) {
    board.SetSize(kPoseCell, kPoseCell);
    const TNoxSkillItem* skill = Skill();
    if (!skill || skill->PreviewActor < 0) return;
    const TNoxBattleMyCharacterItem* pose = PreviewPose();
    if (!pose) return;
    if (!PoseAnimationId(pose)) {
        const int x = CellX(Counter, kCellsHold);
        board.DrawSheet(0, 0, {x, 0, x + kPoseCell, kPoseCell}, PoseStrip);
        return;
    }
    const TNoxAnimationItem* animation = PosePreview.Animation();
    if (!animation || FDialogOpen || animation->FrameCount() <= 0) return;
    PosePreview.PaintSquare(kPoseCell, board);
}

void TFormEDSkill::AnimationAreaPaint() {
    const QSize size = AnimationArea->viewport()->size();
    FAnimationGuard.Draw([this, size] { Preview.Paint(size.width(), size.height(), AnimationBoard); });
    if (QPainter* canvas = AnimationArea->Canvas(); canvas && AnimationBoard.Width() > 0)
        canvas->drawImage(0, 0, BoardImage(AnimationBoard));
}

void TFormEDSkill::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(PoseBoard));
}

} // namespace zev
