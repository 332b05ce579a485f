/*
 * Edits the class table on a page laid out by one table of rows. Rows with a Bind are loaded and
 * written back by the base, while the curves, experience graph, rank lists, learning list and
 * command slots are served here or by helpers. Loading an entry runs BeforeLoad, then the
 * bindings, then AfterLoad, which brings those other parts to the new record. The curve and
 * experience dialogs are handed the record's own members, and an accepted change is reported with
 * DataChanged before the drawings are refreshed. A timer keeps the battler preview moving between
 * loads.
 */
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
using F = TFormEDJob;

// Answers the battler sets as a plain TCatalog&, for the Table field of the row of ComboBox7.
TCatalog& BattlerSets() { return DBAnimation2(); }

// The experience graph: 2 pixels per level.
constexpr int kExpLevelWidth = 2;
// Levels 1 to 99 take 2 pixels each, 198 in all; ExpGraphPaint starts level 99 at 196, so its bar
// ends exactly at the right edge.
constexpr int kExpGraphWidth = kExpLevelWidth * 99;
constexpr int kExpGraphHeight = 60;

constexpr int kThumbWidth = TCurveThumbs::kWidth, kThumbHeight = TCurveThumbs::kHeight;

// The six slot boxes, the rank lists and the learning list are filled by the page
// itself from the current class; the battler set's preview follows its combo.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",       "",           {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",      "",           {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",      "名称",       {196,   4, 140,  48}},
    {TKind::Edit,         "OverEdit1",      "",           {  8,  20, 124,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 12, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",      "选项",       {196,  56, 140, 100}},
    {TKind::CheckBox,     "CheckBox3",      "双刀流",     {  8,  18, 124,  18}, "GroupBox2", {.Bind = bind::Check, .Value = Member<&R::TwoWeapons>()}},
    {TKind::CheckBox,     "CheckBox4",      "固定装备",   {  8,  38, 124,  18}, "GroupBox2", {.Bind = bind::Check, .Value = Member<&R::FixedEquipment>()}},
    {TKind::CheckBox,     "CheckBox5",      "AI控制行动", {  8,  58, 124,  18}, "GroupBox2", {.Bind = bind::Check, .Value = Member<&R::AiControl>()}},
    {TKind::CheckBox,     "CheckBox6",      "加强防御",   {  8,  78, 124,  18}, "GroupBox2", {.Bind = bind::Check, .Value = Member<&R::StrongDefense>()}},
    {TKind::GroupBox,     "GroupBox3",      "战斗动画",   {196, 160, 140, 104}},
    {TKind::ComboBox,     "ComboBox7",      "",           {  8,  18, 124,  22}, "GroupBox3", {.Bind = bind::TableCombo, .Value = Member<&R::BattlerAnimation>(), .Table = &BattlerSets, .Handler = &Call<&F::ReloadPoses>}},
    {TKind::ScrollFrame,  "ScrollFrame1",   "",           {  8,  46, TBattlerPreview::kCell, TBattlerPreview::kCell}, "GroupBox3", {.Handler = &Call<&F::ScrollFrame1Paint>}},
    {TKind::GroupBox,     "GroupBox4",      "特殊技能",   {196, 268, 140, 192}},
    {TKind::RowList,      "ListView1",      "",           {  8,  18, 124, 166}, "GroupBox4"},
    {TKind::GroupBox,     "GroupBoxCurve0", "最大HP值",   {344,   4, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve0", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve0"},
    {TKind::GroupBox,     "GroupBoxCurve1", "最大MP值",   {456,   4, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve1", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve1"},
    {TKind::GroupBox,     "GroupBoxCurve2", "攻击力",     {568,   4, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve2", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve2"},
    {TKind::GroupBox,     "GroupBoxCurve3", "防御力",     {344,  86, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve3", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve3"},
    {TKind::GroupBox,     "GroupBoxCurve4", "精神力",     {456,  86, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve4", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve4"},
    {TKind::GroupBox,     "GroupBoxCurve5", "敏捷力",     {568,  86, 108,  78}},
    {TKind::PaintBox,     "PaintBoxCurve5", "",           {  4,  16, kThumbWidth, kThumbHeight}, "GroupBoxCurve5"},
    {TKind::GroupBox,     "GroupBox5",      "经验值曲线", {344, 168, 332, 108}},
    {TKind::PaintBox,     "ExpGraph",       "",           {  8,  18, kExpGraphWidth, kExpGraphHeight}, "GroupBox5", {.Handler = &Call<&F::ExpGraphPaint>}},
    {TKind::Label,        "Panel2",         "",           {  8,  82, 316,  20}, "GroupBox5"},
    {TKind::GroupBox,     "GroupBox6",      "战斗指令",   {344, 280, 332, 180}},
    {TKind::ComboBox,     "ComboBox1",      "",           {  8,  20, 152,  22}, "GroupBox6"},
    {TKind::ComboBox,     "ComboBox2",      "",           {  8,  48, 152,  22}, "GroupBox6"},
    {TKind::ComboBox,     "ComboBox3",      "",           {  8,  76, 152,  22}, "GroupBox6"},
    {TKind::ComboBox,     "ComboBox4",      "",           {172,  20, 152,  22}, "GroupBox6"},
    {TKind::ComboBox,     "ComboBox5",      "",           {172,  48, 152,  22}, "GroupBox6"},
    {TKind::ComboBox,     "ComboBox6",      "",           {172,  76, 152,  22}, "GroupBox6"},
    {TKind::Button,       "Button1",        "设定",       {236, 148,  88,  24}, "GroupBox6", {.Handler = &Call<&F::Button1Click>}},
    {TKind::MarkListBox,  "MarkListBox1",   "",           {684,  20, 108, 208}},
    {TKind::Label,        "Label1",         "状态有效度", {684,   4, 108,  16}},
    {TKind::MarkListBox,  "MarkListBox2",   "",           {684, 252, 108, 208}},
    {TKind::Label,        "Label2",         "属性有效度", {684, 236, 108,  16}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBJob(); },
                           .Format = 587,
                           .Memory = &DataBaseMemory().Job,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"职业", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// The base constructor has already built the controls from kRows, so their fields can be stored by
// row name here. The helpers below take these fields, so the storing has to come first.
TFormEDJob::TFormEDJob(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "ComboBox7"), ComboBox7);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    StoreControl(RowNamed(kRows, "ListView1"), ListView1);
    StoreControl(RowNamed(kRows, "PaintBoxCurve0"), PaintBoxCurve[0]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve1"), PaintBoxCurve[1]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve2"), PaintBoxCurve[2]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve3"), PaintBoxCurve[3]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve4"), PaintBoxCurve[4]);
    StoreControl(RowNamed(kRows, "PaintBoxCurve5"), PaintBoxCurve[5]);
    StoreControl(RowNamed(kRows, "ExpGraph"), ExpGraph);
    StoreControl(RowNamed(kRows, "Panel2"), Panel2);
    StoreControl(RowNamed(kRows, "ComboBox1"), ComboBoxSlot[0]);
    StoreControl(RowNamed(kRows, "ComboBox2"), ComboBoxSlot[1]);
    StoreControl(RowNamed(kRows, "ComboBox3"), ComboBoxSlot[2]);
    StoreControl(RowNamed(kRows, "ComboBox4"), ComboBoxSlot[3]);
    StoreControl(RowNamed(kRows, "ComboBox5"), ComboBoxSlot[4]);
    StoreControl(RowNamed(kRows, "ComboBox6"), ComboBoxSlot[5]);
    StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    StoreControl(RowNamed(kRows, "MarkListBox2"), MarkListBox2);
    for (int k = 0; k < 6; ++k) PaintBoxCurve[size_t(k)]->setProperty("Tag", k);
    // Without a class (an empty table) the boxes keep what they show.
    CommandSlots = std::make_unique<TCommandSlotBoxes>(
        *this, ComboBoxSlot, [this]() -> TBattleCommandSlots* { return Job() ? &Job()->BattleCommands : nullptr; },
        TCommandSlotBoxes::TWithoutRecord::Kept);
    // The callbacks look up the current record at each call instead of holding it, so after a
    // change of entry a Repaint is enough. Without a class the curves are null and the text reads
    // Lv1:0.
    Thumbs = new TCurveThumbs(this, PaintBoxCurve);
    Thumbs->Curves = [this]() -> const TParamCurves* { return Job() ? &Job()->Parameters : nullptr; };
    Thumbs->Text = [this](int param) { return QStringLiteral("Lv1:%1").arg(Job() ? Job()->GetParam(param, 1) : 0); };
    Thumbs->OnOpen = [this](int param) { Dispatch([this, param] { OpenCurves(param); }); };
    // The graph can take the keyboard focus by Tab or click, and its events pass through
    // eventFilter below, which opens the experience dialog.
    ExpGraph->setFocusPolicy(Qt::StrongFocus);
    ExpGraph->installEventFilter(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    SetUpLearningList(*ListView1);
    ListView1->Changed = [this] { DataChanged(); };

    SetUpRankLists(*this, *MarkListBox1, *MarkListBox2, [this] { return Job(); });

    // The frame's row is exactly one preview cell in size, so scroll bars would only cover part of
    // the picture.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    // Start loads the first entry and so reaches AfterLoad, which uses the thumbnails, the slot
    // boxes and the lists. All of them must be set up before this call.
    Start();
    Timer1->start();
}

TFormEDJob::~TFormEDJob() = default;

// The cast is unchecked: it relies on kList naming DBJob as the table, with entries of this type.
// Without a current entry the result is null, which callers have to expect.
TNoxJobItem* TFormEDJob::Job() const { return static_cast<TNoxJobItem*>(Current()); }

// Runs ahead of the bindings, so that ComboBox7 and later the preview see the repaired id.
void TFormEDJob::BeforeLoad() {
    // A battler set beyond the table becomes the first, written without DataChanged.
    if (TNoxJobItem* job = Job()) RepairBattlerSet(job->BattlerAnimation, DBAnimation2().Count());
}

void TFormEDJob::AfterLoad() {
    TNoxJobItem* job = Job();
    {
        // This guard ends with the block: the lists are filled under it, while the repaints and
        // the slot rebuild below come after its release.
        TUpdating updating(*this);
        ShowRanks(*job, MarkListBox1, MarkListBox2);
        // Entries points into the current record, so it must be set again for each entry loaded,
        // and before Fill reads it.
        ListView1->Entries = &job->Learning;
        ListView1->Fill();
    }
    Thumbs->Repaint();
    ExpGraph->update();
    ReloadPoses();
    RebuildCommandSlots();
}

// Writes the three experience numbers into the label under the graph; 30, 20 and 10 give
// "基本值=30;增加度=20;修正值=10". Without a class the label keeps its last text.
void TFormEDJob::UpdateView() {
    const TNoxJobItem* job = Job();
    if (!job) return;
    // The fixed text takes 32 bytes in UTF-8 and each number at most 11 characters, so the longest
    // line needs 66 bytes with its terminator.
    char text[96];
    std::snprintf(text, sizeof text, "基本值=%d;增加度=%d;修正值=%d", job->ExpBase, job->ExpIncrease,
                  job->ExpCorrection);
    Panel2->setText(QString::fromUtf8(text));
}

const TCommandSlotView& TFormEDJob::Slots() const { return CommandSlots->View(); }

void TFormEDJob::RebuildCommandSlots() { CommandSlots->Rebuild(); }

void TFormEDJob::ComboBox1Change(int slot) { CommandSlots->Choose(slot); }

void TFormEDJob::Button1Click() { CommandSlots->RunDialog(); }

// Edits one parameter's curve, with param counted from 0. A missing class or a number outside the
// curves opens nothing.
void TFormEDJob::OpenCurves(int param) {
    TNoxJobItem* job = Job();
    if (!job || param < 0 || param >= TParamCurves::ParamCount) return;
    // The dialog gets the record's own curves and nothing is copied back here. A false answer
    // counts as no change, so neither DataChanged nor a repaint follows.
    if (!RunCurveDialog(window(), job->Parameters, param)) return;
    DataChanged();
    Thumbs->Repaint();
    ExpGraph->update();
}

// Reached from the graph by a double click or by Return, Enter or Space. The dialog is given the
// record's three experience fields directly, and a false answer leaves the page as it is.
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
    // The black ground must come first, since the bars cover just part of their columns. Without a
    // class it is all that shows, apart from the focus frame.
    canvas->fillRect(ExpGraph->rect(), Qt::black);
    const TNoxJobItem* job = Job();
    if (job) {
        // Column L - 1 is black down to the bar's top, then filled down to h; a capped
        // total fills the whole column in the darker colour.
        const int h = ExpGraph->height() - 1;
        for (int level = 1; level <= 99; ++level) {
            const int32_t total = ExpForLevel(job->ExpBase, job->ExpIncrease, job->ExpCorrection, level);
            // Level 1 starts at 0 and level 50 at 2 * 49 = 98, filling columns 98 and 99.
            const int left = kExpLevelWidth * (level - 1);
            if (total == kExpCap) {
                // The height h + 1 takes in the bottom row too, which the ordinary bars leave
                // black.
                canvas->fillRect(QRect(left, 0, kExpLevelWidth, h + 1), QColor(136, 0, 68));
                continue;
            }
            // Holding the top within 0 to h keeps the bar's height from going negative. In a graph
            // 60 high, h is 59: a top of 20 fills rows 20 to 58, and a top of 59 draws nothing.
            const int top = std::clamp(ExpBarTop(total, h), 0, h);
            canvas->fillRect(QRect(left, top, kExpLevelWidth, h - top), QColor(255, 68, 136));
        }
    }
    if (ExpGraph->hasFocus()) {
        canvas->setPen(QPen(Qt::white, 1, Qt::DotLine));
        canvas->setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the given size. At 198 x 60 the size is 195 x 57, so
        // the frame runs from 1 to 196 across and 1 to 58 down, one pixel inside every edge.
        canvas->drawRect(QRect(1, 1, ExpGraph->width() - 3, ExpGraph->height() - 3));
    }
}

// Gives the graph its mouse and keyboard behaviour. The events that open the dialog answer true
// and stop here; the others go on to the base filter.
bool TFormEDJob::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExpGraph) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: ExpGraph->setFocus(Qt::MouseFocusReason); break;
        case QEvent::FocusIn:
        // ExpGraphPaint draws the dotted frame from hasFocus, so the graph must be repainted when
        // the focus comes or goes.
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
    // The base has a filter of its own, which would be cut off without this call; events of the
    // graph not consumed above pass through it as well.
    return TEntryListPage::eventFilter(watched, event);
}

// Serves both AfterLoad and the handler of ComboBox7, so the preview follows a new entry as well
// as a new choice in the combo. Without a class the preview is loaded with null.
void TFormEDJob::ReloadPoses() {
    const TNoxJobItem* job = Job();
    Preview.Load(job ? DBAnimation2().Find(job->BattlerAnimation) : nullptr);
    // The picture is painted on the frame's viewport, so the update has to be asked of the
    // viewport and not of the frame.
    ScrollFrame1->viewport()->update();
}

void TFormEDJob::ScrollFrame1Paint() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (!canvas) return;
    // The preview is painted onto its board first, because the image drawn next is made from that
    // board.
    Preview.Paint();
    canvas->drawImage(0, 0, BoardImage(Preview.Board()));
}

// Runs every 200 ms, five times a second, whether or not the entry changed. It just advances the
// preview and requests a repaint; the drawing itself is left to ScrollFrame1Paint.
void TFormEDJob::Timer1Timer() {
    Preview.Advance();
    ScrollFrame1->viewport()->update();
}

} // namespace zev
