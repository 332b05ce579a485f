#include "database/actors/EDJob.h"

#include "database/actors/SelBattleCMD.h"
#include "database/core/GrowthRules.h"
#include "database/core/ItemSkillRules.h"

#include "controls/BoardImage.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Status.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

using R = TNoxJobItem;

const TEntryListDecl kList{[]() -> TCatalog& { return DBJob(); },
                           587,
                           &DataBaseMemory().Job,
                           {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

std::vector<TFieldBinding> Bindings() {
    TFieldBinding battler =
        pagebind::TableCombo<&R::BattlerAnimation>("ComboBox7", []() -> TCatalog& { return DBAnimation2(); });
    battler.After = [](TEntryListPage& page) { static_cast<TFormEDJob&>(page).ReloadPoses(); };
    return {pagebind::Name("OverEdit1", 12),
            pagebind::Check<&R::TwoWeapons>("CheckBox3"),
            pagebind::Check<&R::FixedEquipment>("CheckBox4"),
            pagebind::Check<&R::AiControl>("CheckBox5"),
            pagebind::Check<&R::StrongDefense>("CheckBox6"),
            battler};
}

// The experience graph: 2 pixels per level.
constexpr int kExpLevelWidth = 2;
constexpr int kExpGraphWidth = kExpLevelWidth * 99;
constexpr int kExpGraphHeight = 60;

} // namespace

TFormEDJob::TFormEDJob(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDJob;
    constexpr int tw = TCurveThumbs::kWidth, th = TCurveThumbs::kHeight;
    // clang-format off
    BuildForm<F>(*this, {"职业", kPageWidth, kPageHeight}, {
        // kind               name                                        caption        left top  w    h   flags handler parent
        {TKind::SmartListBox, Stored("DataList", &F::DataList),          "",              8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",                                "",              8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",                                "名称",        196,   4, 140,  48},
        {TKind::Edit,         "OverEdit1",                                "",              8,  20, 124,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",                                "选项",        196,  56, 140, 100},
        {TKind::CheckBox,     "CheckBox3",                                "双刀流",        8,  18, 124,  18, 0, nullptr, "GroupBox2"},
        {TKind::CheckBox,     "CheckBox4",                                "固定装备",      8,  38, 124,  18, 0, nullptr, "GroupBox2"},
        {TKind::CheckBox,     "CheckBox5",                                "AI控制行动",    8,  58, 124,  18, 0, nullptr, "GroupBox2"},
        {TKind::CheckBox,     "CheckBox6",                                "加强防御",      8,  78, 124,  18, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",                                "战斗动画",    196, 160, 140, 104},
        {TKind::ComboBox,     Stored("ComboBox7", &F::ComboBox7),        "",              8,  18, 124,  22, 0, nullptr, "GroupBox3"},
        {TKind::ScrollFrame,  Stored("ScrollFrame1", &F::ScrollFrame1),  "",              8,  46, TBattlerPreview::kCell, TBattlerPreview::kCell, 0, &F::ScrollFrame1Paint, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4",                                "特殊技能",    196, 268, 140, 192},
        {TKind::RowList,      Stored("ListView1", &F::ListView1),        "",              8,  18, 124, 166, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,     "GroupBoxCurve0",                           "最大HP值",    344,   4, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve0", &F::PaintBoxCurve, 0), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve0"},
        {TKind::GroupBox,     "GroupBoxCurve1",                           "最大MP值",    456,   4, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve1", &F::PaintBoxCurve, 1), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve1"},
        {TKind::GroupBox,     "GroupBoxCurve2",                           "攻击力",      568,   4, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve2", &F::PaintBoxCurve, 2), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve2"},
        {TKind::GroupBox,     "GroupBoxCurve3",                           "防御力",      344,  86, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve3", &F::PaintBoxCurve, 3), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve3"},
        {TKind::GroupBox,     "GroupBoxCurve4",                           "精神力",      456,  86, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve4", &F::PaintBoxCurve, 4), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve4"},
        {TKind::GroupBox,     "GroupBoxCurve5",                           "敏捷力",      568,  86, 108,  78},
        {TKind::PaintBox,     Stored("PaintBoxCurve5", &F::PaintBoxCurve, 5), "",         4,  16,  tw,  th, 0, nullptr, "GroupBoxCurve5"},
        {TKind::GroupBox,     "GroupBox5",                                "经验值曲线",  344, 168, 332, 108},
        {TKind::PaintBox,     Stored("ExpGraph", &F::ExpGraph),          "",              8,  18, kExpGraphWidth, kExpGraphHeight, 0, &F::ExpGraphPaint, "GroupBox5"},
        {TKind::Label,        Stored("Panel2", &F::Panel2),              "",              8,  82, 316,  20, 0, nullptr, "GroupBox5"},
        {TKind::GroupBox,     "GroupBox6",                                "战斗指令",    344, 280, 332, 180},
        {TKind::ComboBox,     Stored("ComboBox1", &F::ComboBoxSlot, 0),  "",              8,  20, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox2", &F::ComboBoxSlot, 1),  "",              8,  48, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox3", &F::ComboBoxSlot, 2),  "",              8,  76, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox4", &F::ComboBoxSlot, 3),  "",            172,  20, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox5", &F::ComboBoxSlot, 4),  "",            172,  48, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox6", &F::ComboBoxSlot, 5),  "",            172,  76, 152,  22, 0, nullptr, "GroupBox6"},
        {TKind::Button,       "Button1",                                  "设定",        236, 148,  88,  24, 0, &F::Button1Click, "GroupBox6"},
        {TKind::MarkListBox,  Stored("MarkListBox1", &F::MarkListBox1),  "",            684,  20, 108, 208},
        {TKind::Label,        "Label1",                                   "状态有效度",  684,   4, 108,  16},
        {TKind::MarkListBox,  Stored("MarkListBox2", &F::MarkListBox2),  "",            684, 252, 108, 208},
        {TKind::Label,        "Label2",                                   "属性有效度",  684, 236, 108,  16},
    });
    // clang-format on
    for (int k = 0; k < 6; ++k) PaintBoxCurve[size_t(k)]->setProperty("Tag", k);
    // Without a class (an empty table) the boxes keep what they show.
    CommandSlots = std::make_unique<TCommandSlotBoxes>(
        *this, ComboBoxSlot, [this]() -> TBattleCommandSlots* { return Job() ? &Job()->BattleCommands : nullptr; },
        TCommandSlotBoxes::TWithoutRecord::Kept);
    Thumbs = new TCurveThumbs(this, PaintBoxCurve);
    Thumbs->Curves = [this]() -> const TParamCurves* { return Job() ? &Job()->Parameters : nullptr; };
    Thumbs->Text = [this](int param) { return QStringLiteral("Lv1:%1").arg(Job() ? Job()->GetParam(param, 1) : 0); };
    Thumbs->OnOpen = [this](int param) { Dispatch([this, param] { OpenCurves(param); }); };
    ExpGraph->setFocusPolicy(Qt::StrongFocus);
    ExpGraph->installEventFilter(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    SetUpLearningList(*ListView1);
    ListView1->Changed = [this] { DataChanged(); };

    SetUpRankLists(*this, *MarkListBox1, *MarkListBox2, [this] { return Job(); });

    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Start();
    Timer1->start();
}

TFormEDJob::~TFormEDJob() = default;

TNoxJobItem* TFormEDJob::Job() const { return static_cast<TNoxJobItem*>(Current()); }

void TFormEDJob::BeforeLoad() {
    // A battler set beyond the table becomes the first, written without DataChanged.
    if (TNoxJobItem* job = Job()) RepairBattlerSet(job->BattlerAnimation, DBAnimation2().Count());
}

void TFormEDJob::AfterLoad() {
    TNoxJobItem* job = Job();
    {
        TUpdating updating(*this);
        ShowRanks(*job, MarkListBox1, MarkListBox2);
        ListView1->Entries = &job->Learning;
        ListView1->Fill();
    }
    Thumbs->Repaint();
    ExpGraph->update();
    ReloadPoses();
    RebuildCommandSlots();
}

void TFormEDJob::UpdateView() {
    const TNoxJobItem* job = Job();
    if (!job) return;
    char text[96];
    std::snprintf(text, sizeof text, "基本值=%d;增加度=%d;修正值=%d", job->ExpBase, job->ExpIncrease,
                  job->ExpCorrection);
    Panel2->setText(QString::fromUtf8(text));
}

const TCommandSlotView& TFormEDJob::Slots() const { return CommandSlots->View(); }

void TFormEDJob::RebuildCommandSlots() { CommandSlots->Rebuild(); }

void TFormEDJob::ComboBox1Change(int slot) { CommandSlots->Choose(slot); }

void TFormEDJob::Button1Click() { CommandSlots->RunDialog(); }

void TFormEDJob::OpenCurves(int param) {
    TNoxJobItem* job = Job();
    if (!job || param < 0 || param >= TParamCurves::ParamCount) return;
    if (!RunCurveDialog(window(), job->Parameters, param)) return;
    DataChanged();
    Thumbs->Repaint();
    ExpGraph->update();
}

void TFormEDJob::OpenExp() {
    TNoxJobItem* job = Job();
    if (!job) return;
    if (!RunExpDialog(window(), job->ExpBase, job->ExpIncrease, job->ExpCorrection)) return;
    DataChanged();
    ExpGraph->update();
}

void TFormEDJob::ExpGraphPaint() {
    QPainter* canvas = ExpGraph->Canvas();
    if (!canvas) return;
    canvas->fillRect(ExpGraph->rect(), Qt::black);
    const TNoxJobItem* job = Job();
    if (job) {
        // Column L - 1 is black down to the bar's top, then filled down to h; a capped
        // total fills the whole column in the darker colour.
        const int h = ExpGraph->height() - 1;
        for (int level = 1; level <= 99; ++level) {
            const int32_t total = ExpForLevel(job->ExpBase, job->ExpIncrease, job->ExpCorrection, level);
            const int left = kExpLevelWidth * (level - 1);
            if (total == kExpCap) {
                canvas->fillRect(QRect(left, 0, kExpLevelWidth, h + 1), QColor(136, 0, 68));
                continue;
            }
            const int top = std::clamp(ExpBarTop(total, h), 0, h);
            canvas->fillRect(QRect(left, top, kExpLevelWidth, h - top), QColor(255, 68, 136));
        }
    }
    if (ExpGraph->hasFocus()) {
        canvas->setPen(QPen(Qt::white, 1, Qt::DotLine));
        canvas->setBrush(Qt::NoBrush);
        canvas->drawRect(QRect(1, 1, ExpGraph->width() - 3, ExpGraph->height() - 3));
    }
}

bool TFormEDJob::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExpGraph) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: ExpGraph->setFocus(Qt::MouseFocusReason); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: ExpGraph->update(); break;
        case QEvent::MouseButtonDblClick: Dispatch([this] { OpenExp(); }); return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Dispatch([this] { OpenExp(); });
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return TEntryListPage::eventFilter(watched, event);
}

void TFormEDJob::ReloadPoses() {
    const TNoxJobItem* job = Job();
    Preview.Load(job ? DBAnimation2().Find(job->BattlerAnimation) : nullptr);
    ScrollFrame1->viewport()->update();
}

void TFormEDJob::ScrollFrame1Paint() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (!canvas) return;
    Preview.Paint();
    canvas->drawImage(0, 0, BoardImage(Preview.Board()));
}

void TFormEDJob::Timer1Timer() {
    Preview.Advance();
    ScrollFrame1->viewport()->update();
}

} // namespace zev
