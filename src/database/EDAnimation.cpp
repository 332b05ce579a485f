/*
 * Edits battle animations on one page: the record list, a scrollable canvas for the cells of the
 * current frame, a strip of picture patterns, the frame list, the timing rows and playback. Edits
 * go into the current record or the system table and then through DataChanged, which marks the
 * record and leads to UpdateView. The frame index, the selected cell and the view origin are
 * shared by painting, mouse handling and menus, so code that replaces frames or scrolls brings
 * them up to date before repainting. While Updating is set, the control handlers ignore changes
 * the page makes itself. Dialogs edit copies that are assigned back on OK.
 */
#include "database/EDAnimation.h"

#include "database/AnimationDialogParts.h"
#include "database/EDAnimation2.h"
#include "database/EDAnimation3.h"
#include "database/EDAnimation4.h"
#include "database/EDAnimation5.h"
#include "database/EDAnimation6.h"
#include "database/EDAnimation7.h"
#include "database/SlotLabels.h"
#include "database/core/BattleScene.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/ListMenu.h"
#include "controls/MobileHint.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "controls/WheelMaster.h"
#include "events/pickers/SelBattle.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

using R = TNoxAnimationItem;

// The catalog is given as a function, so initialising this constant does not itself call
// DBAnimation(). The pointer to the remembered list position stays valid across
// ResetDataBaseMemory(), which assigns into the same object instead of replacing it.
const TEntryListDecl kList{[]() -> TCatalog& { return DBAnimation(); },
                           582,
                           &DataBaseMemory().Animation,
                           {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           "更改最大值"};

// Only the name is edited through a binding. The picture, the scope, the base line and the frames
// have handlers of their own, because changing them also shifts cells, loads pictures or rebuilds
// lists.
std::vector<TFieldBinding> Bindings() { return {bind::Name("OverEdit1", 20)}; }

// Sizes a frame so that its client area (inside the border and the bars as the
// style draws them) is width x height.
void FitClientArea(TScrollFrame& frame, int width, int height) {
    // The frame grows by what the client area lacks and shrinks by what it has too much, so no
    // border or bar thickness is assumed. A viewport of 318 x 158 with 320 x 160 wanted makes the
    // frame 2 larger each way.
    const QSize client = frame.viewport()->size();
    frame.resize(frame.size() + QSize(width - client.width(), height - client.height()));
}

// A combo's line for a stored value, -1 (no selection) for a value it has no line for.
int ComboLine(int value, int lines) { return value >= 0 && value < lines ? value : -1; }

QString FrameLine(int frame) { return QString::fromStdString(FrameLineText(frame)); }

// The first two colours are given in 8-bit channels and converted. The others are written directly
// in 5-6-5 units, where full red and blue are 31 and full green is 63.
constexpr uint16_t kGrey = ColorTo565(128, 128, 128);
constexpr uint16_t kGuide = ColorTo565(0, 128, 0);
constexpr uint16_t kBlue = Rgb565(0, 0, 31);
constexpr uint16_t kRed = Rgb565(31, 0, 0);
constexpr uint16_t kWhite = Rgb565(31, 63, 31);
constexpr uint16_t kBlack = Rgb565(0, 0, 0);

} // namespace

// Builds the controls first, since the rest works on the pointers BuildForm stores. Start() comes
// last, when the row list's hooks, the menus, the event filters and the target combo are all in
// place.
TFormEDAnimation::TFormEDAnimation(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDAnimation;
    // The edit view's client area is 320 x 160 and the strip's 96 high, inside a
    // sunken border and bars of 16 (the frames are sized to them below).
    constexpr int viewW = kAnimViewWidth + 4 + 16, viewH = kAnimViewHeight + 4 + 16;
    constexpr int stripH = 96 + 4 + 16;
    // clang-format off
    BuildForm<F>(*this, {"战斗动画", kPageWidth, kPageHeight}, {
        // kind               name                                       caption          left top  w    h   flags handler
        {TKind::SmartListBox, Stored("DataList", &F::DataList),         "",                8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",                               "",                8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",                               "名称",          196,   4, 150,  48},
        {TKind::Edit,         Stored("OverEdit1", &F::OverEdit1),       "",                8,  20, 134,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",                               "图片",          350,   4, 170,  48},
        {TKind::DashBox,      Stored("DashBox1", &F::DashBox1),         "",                8,  20, 154,  20, 0, &F::DashBox1Click, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",                               "显示范围",      524,   4, 100,  48},
        {TKind::ComboBox,     Stored("ComboBox2", &F::ComboBox2),       "单体\n全体",      8,  20,  84,  20, 0, &F::ComboBox2Change, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4",                               "Y座标基准线",   628,   4, 164,  48},
        {TKind::ComboBox,     Stored("ComboBox3", &F::ComboBox3),       "头顶\n中心\n脚底", 8, 20, 148,  20, 0, &F::ComboBox3Change, "GroupBox4"},
        {TKind::ScrollFrame,  Stored("AnimationArea", &F::AnimationArea), "",            196,  56, viewW, viewH, 0, &F::AnimationAreaPaint},
        {TKind::GroupBox,     "GroupBox5",                               "操作目标(编辑器用)", 540, 56, 252, 48},
        {TKind::ComboBox,     Stored("ComboBox1", &F::ComboBox1),       "",                8,  20, 236,  20, 0, &F::ComboBox1Change, "GroupBox5"},
        {TKind::CheckBox,     Stored("CheckBox1", &F::CheckBox1),       "使用格线",      548, 110, 120,  20, 0, &F::CheckBox1Click},
        {TKind::Button,       Stored("Button1", &F::Button1),           "操作页数",      540, 136,  82,  26, 0, &F::Button1Click},
        {TKind::Button,       Stored("Button2", &F::Button2),           "补充页数",      625, 136,  82,  26, 0, &F::Button2Click},
        {TKind::Button,       Stored("Button3", &F::Button3),           "画片总括设定",  710, 136,  82,  26, 0, &F::Button3Click},
        {TKind::Button,       Stored("Button5", &F::Button5),           "播放 ",         540, 206, 252,  30, 0, &F::Button5Click},
        {TKind::ScrollFrame,  Stored("PatternArea", &F::PatternArea),   "",              196, 240, 596, stripH, 0, &F::PatternAreaPaint},
        {TKind::GroupBox,     "GroupBox6",                               "页数",          196, 358, 200, 104},
        {TKind::ListBox,      Stored("ListBox1", &F::ListBox1),         "",                8,  14,  84,  87, 0, &F::ListBox1Click, "GroupBox6"},
        {TKind::Button,       Stored("Button6", &F::Button6),           "上一页(&B)",     96,  14,  96,  21, 0, &F::Button6Click, "GroupBox6"},
        {TKind::Button,       Stored("Button7", &F::Button7),           "下一页(&N)",     96,  37,  96,  21, 0, &F::Button7Click, "GroupBox6"},
        {TKind::Button,       Stored("Button4", &F::Button4),           "复制前一张",     96,  60,  96,  21, 0, &F::Button4Click, "GroupBox6"},
        {TKind::Label,        "Label1",                                  "总页数",         96,  86,  40,  14, 0, nullptr, "GroupBox6"},
        {TKind::DashBox,      Stored("DashBox2", &F::DashBox2),         "",              136,  83,  56,  18, 0, &F::DashBox2Click, "GroupBox6"},
        {TKind::RowList,      Stored("ListView1", &F::ListView1),       "页数:60\n音效:80\n闪烁:128\n摇晃:80", 400, 364, 392, 96},
    });
    // clang-format on
    AnimationArea->SetBarSizeFixed(true);
    PatternArea->SetBarSizeFixed(true);
    AnimationArea->SetOpaque(true);
    AnimationArea->setFocusPolicy(Qt::StrongFocus);
    // The range is the whole canvas and the page size the visible part, so bar positions are
    // canvas pixels. The opening position is set before OnChange is connected and therefore does
    // not run UpdateOrigin here; LoadPictures and UpdateView work the origin out later.
    AnimationArea->HorzScrollBar().SetRange(kAnimCanvasWidth);
    AnimationArea->HorzScrollBar().SetPageSize(kAnimViewWidth);
    AnimationArea->HorzScrollBar().SetPosition(kAnimOpeningScroll);
    AnimationArea->VertScrollBar().SetRange(kAnimCanvasHeight);
    AnimationArea->VertScrollBar().SetPageSize(kAnimViewHeight);
    AnimationArea->VertScrollBar().SetPosition(kAnimOpeningScroll);
    // Drawing and hit tests both use the stored origin, so it has to follow the bars before the
    // view is painted again. A repaint alone would leave the cells where they were.
    connect(AnimationArea, &TScrollFrame::OnChange, this, [this] {
        UpdateOrigin();
        AnimationArea->viewport()->update();
    });
    PatternArea->SetOpaque(true);
    PatternArea->VertScrollBar().SetVisible(false);
    // The strip is all patterns side by side, and its increment is one pattern's width, so a step
    // of the bar moves by a whole pattern.
    PatternArea->HorzScrollBar().SetRange(kAnimPatterns * kAnimPatternSize);
    PatternArea->HorzScrollBar().SetIncrement(kAnimPatternSize);
    connect(PatternArea, &TScrollFrame::OnChange, this, [this] { PatternArea->viewport()->update(); });
    // Both the viewport and the frame are watched: mouse events arrive at the viewport, while key
    // events go to the frame, which holds the focus.
    AnimationArea->viewport()->installEventFilter(this);
    AnimationArea->installEventFilter(this);
    PatternArea->viewport()->installEventFilter(this);
    FViewBoard.SetSize(kAnimBoardWidth, kAnimBoardHeight);
    DrawSlotLabels(FLabels);
    Target.Transparent = true;
    MobileHint1 = new TMobileHint(this);
    MobileHint1->setObjectName(QStringLiteral("MobileHint1"));
    WheelMaster1 = new TWheelMaster(this);
    WheelMaster1->setObjectName(QStringLiteral("WheelMaster1"));
    BuildCellMenu();
    BuildFrameMenu();
    ListBox1->installEventFilter(this);
    static const TRowMenuItem kTimingMenu[] = {
        {"Menu_TimingEdit", "编辑(&E)", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, TRowCommand::Edit},
        {"Menu_TimingCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, TRowCommand::Cut},
        {"Menu_TimingCopy", "复制(&C)", {QKeySequence(Qt::CTRL | Qt::Key_C)}, TRowCommand::Copy},
        {"Menu_TimingPaste", "粘贴(&P)", {QKeySequence(Qt::CTRL | Qt::Key_V)}, TRowCommand::Paste},
        {"Menu_TimingDelete", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, TRowCommand::Delete},
    };
    ListView1->SetMenu(kTimingMenu);
    // Timing rows have a clipboard number of their own, apart from 572 for frames and 573 for
    // cells, so that one kind of block is not offered to the paste of another.
    ListView1->ClipboardFormat = 570;
    ListView1->PasteRule = TRowPaste::Append;
    ListView1->RowTexts = [](const TCatalogItem& entry) {
        QStringList texts;
        const auto columns = TimingTexts(static_cast<const TNoxAnimationTimingItem&>(entry));
        // The rules answer every column in the file's code page (the sound's name as
        // stored, the flash and shake words converted), so all are read back from it.
        for (const std::string& column : columns) texts << FromCp936(column);
        return texts;
    };
    ListView1->EditRow = [this](int row) { return EditTiming(row); };
    // Rows may have been added or changed out of order, so the order is restored before the
    // notification goes out.
    ListView1->Changed = [this] {
        if (TNoxAnimationItem* a = Animation()) SortTimings(*a);
        DataChanged();
    };

    // The example targets: every enemy in table order; a stored target the table no
    // longer holds becomes the first.
    for (int i = 0; i < DBMonster().Count(); ++i) ComboBox1->addItem(FromCp936(DBMonster().Items(i)->Name));
    // With an empty enemy table a stored target of 5 also becomes 1. That is still above the count
    // of 0, so LoadPictures finds no enemy to load and draws no target.
    if (DBSystem().AnimTarget > DBMonster().Count()) DBSystem().AnimTarget = 1;
    Start();
}

// Fits the two frames when the page is shown, since border and bar sizes depend on the style and
// the layout. For the strip the current width is passed back, so only its height changes. Its page
// size is read last, after the fit has settled the viewport.
void TFormEDAnimation::FormShow() {
    FitClientArea(*AnimationArea, kAnimViewWidth, kAnimViewHeight);
    FitClientArea(*PatternArea, PatternArea->viewport()->width(), kAnimPatternSize);
    PatternArea->HorzScrollBar().SetPageSize(PatternArea->viewport()->width());
}

// Graphic only borrows the record, which belongs to the database. The pointer is dropped before
// the members are destroyed, so Graphic goes away holding no record.
TFormEDAnimation::~TFormEDAnimation() { Graphic.Animation = nullptr; }

// The cast relies on kList naming DBAnimation() as the catalog. The result is null when there is
// no current record, and callers have to test for it.
TNoxAnimationItem* TFormEDAnimation::Animation() const { return static_cast<TNoxAnimationItem*>(Current()); }

// The mark is set before the base class notifies the window and updates the view, so whatever runs
// from there already finds the record marked.
void TFormEDAnimation::DataChanged() {
    if (TNoxAnimationItem* animation = Animation()) animation->Changed = true;
    TEntryListPage::DataChanged();
}

// Sets the same mark as DataChanged, for the reason given in RunAnimationDialog: a marked record
// hands over its fields and not the bytes it was loaded from.
void TFormEDAnimation::PrepareCopy(TCatalogItem& record) { static_cast<TNoxAnimationItem&>(record).Changed = true; }

void TFormEDAnimation::AfterLoad() {
    {
        // ListBox1Click returns at once while Updating is set, so filling the list cannot change
        // FFrame or the selection. Both are therefore set by hand in this block.
        TUpdating updating(*this);
        FFrame = -1;
        SelectedCell = -1;
        FillFrameList();
        // FillFrameList leaves the list alone when the frame count is the same. Going from row 7
        // of one 10-frame animation to another with 10 frames would keep row 7, so the first row
        // is chosen explicitly. An animation without frames gives -1.
        ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
        FFrame = ListBox1->currentRow();
        ShowSettings();
        FillTimingList();
    }
    LoadPictures();
}

// The row list works directly on the record's own Timings, so it has to be pointed there again
// when another record becomes current. Without a record it gets null.
void TFormEDAnimation::FillTimingList() {
    TNoxAnimationItem* a = Animation();
    ListView1->Entries = a ? &a->Timings : nullptr;
    ListView1->Fill();
}

void TFormEDAnimation::ShowSettings() {
    const TNoxAnimationItem* a = Animation();
    if (!a) return;
    ComboBox2->setCurrentIndex(ComboLine(a->Scope, 2));
    ComboBox1->setCurrentIndex(ComboLine(DBSystem().AnimTarget - 1, ComboBox1->count()));
    CheckBox1->setChecked(DBSystem().AnimGrid != 0);
}

// Rebuilds the list only when the number of frames differs, which otherwise keeps its selection
// and scroll position. A row that no longer exists becomes the last one: row 9 after a cut from 10
// frames to 6 becomes row 5. With no frames the row is -1. Callers that change the count read the
// row back into FFrame.
void TFormEDAnimation::FillFrameList() {
    const TNoxAnimationItem* a = Animation();
    const int count = a ? a->FrameCount() : 0;
    if (ListBox1->count() == count) return;
    const int selected = ListBox1->currentRow();
    ListBox1->clear();
    for (int i = 1; i <= count; ++i) ListBox1->addItem(FrameLine(i));
    ListBox1->setCurrentRow(selected >= 0 && selected < count ? selected : count - 1);
}

void TFormEDAnimation::LoadPictures() {
    TNoxAnimationItem* a = Animation();
    Graphic.SetAnimation(a, 0, false);
    const int target = DBSystem().AnimTarget;
    if (target >= 1 && target <= DBMonster().Count()) {
        LoadMonsterSheet(Target, target);
    } else {
        Target.SetSize(0, 0); // no example target is drawn
    }
    // Comes after the target sheet is loaded, because its height goes into OriginY.
    UpdateOrigin();
    AnimationArea->viewport()->update();
    PatternArea->viewport()->update();
}

// Turns the scroll positions into view coordinates. The example target is centred on (X0, Y0),
// while cells, guides and hit tests use (X0, OriginY), which also depends on the scope, the base
// line and the target's height. Call it after any of these changes.
void TFormEDAnimation::UpdateOrigin() {
    const TPoint origin =
        ViewOrigin(AnimationArea->HorzScrollBar().Position(), AnimationArea->VertScrollBar().Position());
    X0 = origin.X;
    Y0 = origin.Y;
    const TNoxAnimationItem* a = Animation();
    OriginY = a ? AnimationOriginY(Y0, a->Scope, a->YBase, Target.Height()) : Y0;
}

void TFormEDAnimation::UpdateView() {
    const TNoxAnimationItem* a = Animation();
    // The combos and lists are set from the record below. Updating keeps their handlers from
    // treating that as an edit, which would call DataChanged and come back here.
    TUpdating updating(*this);
    DashBox1->SetText(a ? FromCp936(a->AnimFile) : QString());
    DashBox2->SetText(a ? QString::number(a->FrameCount()) : QString());
    // The base line means something for a single target only.
    const bool single = a && !IsWholeScreen(a->Scope);
    ComboBox3->setEnabled(single);
    QPalette palette = ComboBox3->palette();
    palette.setColor(QPalette::Base, SysColor(single ? TSysColor::Window : TSysColor::BtnFace));
    ComboBox3->setPalette(palette);
    // For a whole-screen animation the combo only goes blank. The stored YBase is not touched and
    // shows again when the scope returns to a single target.
    ComboBox3->setCurrentIndex(single ? ComboLine(a->YBase, 3) : -1);
    FillFrameList();
    UpdateOrigin();
    // The button copies the frame before the current one, and the first frame has none.
    Button4->setEnabled(FFrame > 0);
    // Without frames (a damaged animation) only the frame count can be changed.
    const bool frames = a && a->FrameCount() > 0;
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
        w->setEnabled(frames);
    AnimationArea->viewport()->update();
    PatternArea->viewport()->update();
}

// Lets the user pick the picture. The picker's fields are written back only on OK, so Cancel
// leaves the record as it was.
void TFormEDAnimation::DashBox1Click() {
    TNoxAnimationItem* a = Animation();
    if (!a) return;
    TFormSelBattle picker(window());
    PlaceDialogNearOwner(picker, *window(), 212, 44);
    picker.FileName = a->AnimFile;
    picker.Large = a->LargePicture;
    if (picker.ShowModal() != mrOk) return;
    a->AnimFile = picker.FileName;
    a->LargePicture = picker.Large;
    // The new picture is bound before DataChanged, so the view update that follows already works
    // with it.
    LoadPictures();
    DataChanged();
}

// The example target is a setting of the system table, shared by all animations. Stored cell
// offsets are not shifted here, so a target of another height can move OriginY and the drawn cells
// along with it.
void TFormEDAnimation::ComboBox1Change() {
    const int line = ComboBox1->currentIndex();
    if (Updating || line < 0) return;
    DBSystem().AnimTarget = line + 1;
    LoadPictures();
    DataChanged();
}

void TFormEDAnimation::ComboBox2Change() {
    TNoxAnimationItem* a = Animation();
    const int line = ComboBox2->currentIndex();
    if (Updating || !a || line < 0 || line == a->Scope) return;
    // The cells keep their place on screen.
    ShiftAllCellsY(*a, ScopeChangeDelta(a->Scope, line, EffectiveBaseLine(a->YBase), Target.Height()));
    a->Scope = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::ComboBox3Change() {
    TNoxAnimationItem* a = Animation();
    const int line = ComboBox3->currentIndex();
    if (Updating || !a || line < 0 || line == a->YBase) return;
    // A stored base line with no line in the combo shows as no selection. EffectiveBaseLine
    // supplies the one it counts as, so the shift still has a starting point. As with the scope,
    // it must be computed before YBase is overwritten.
    ShiftAllCellsY(*a, BaseLineChangeDelta(EffectiveBaseLine(a->YBase), line, Target.Height()));
    a->YBase = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::CheckBox1Click() {
    if (Updating) return;
    DBSystem().AnimGrid = CheckBox1->isChecked() ? 1 : 0;
    DataChanged();
}

// The selected cell is a slot number of the frame shown before, so it is dropped. Choosing a frame
// is no edit, hence UpdateView and not DataChanged.
void TFormEDAnimation::ListBox1Click() {
    if (Updating) return;
    FFrame = ListBox1->currentRow();
    SelectedCell = -1;
    UpdateView();
}

// Gives null without a record or when FFrame names no frame, such as the -1 of an empty list.
// Handlers test the result before they touch cells.
TNoxAnimationPatternItem* TFormEDAnimation::Frame() const {
    const TNoxAnimationItem* a = Animation();
    return a ? FrameAt(*a, FFrame) : nullptr;
}

bool TFormEDAnimation::Grid() const { return DBSystem().AnimGrid != 0; }

bool TFormEDAnimation::Large() const {
    const TNoxAnimationItem* a = Animation();
    return a && a->LargePicture != 0;
}

bool TFormEDAnimation::ViewFocused() const { return AnimationArea->hasFocus(); }

void TFormEDAnimation::RepaintView() { AnimationArea->viewport()->update(); }

// Draws back to front: the guides, the dimmed target, outlines of the previous frame's cells, then
// the current frame's cells with outlines and slot labels. It reads the record and changes nothing
// in it.
void TFormEDAnimation::RenderEditView(TCindralBoard& board) {
    // The size is set on each call because playback leaves FViewBoard at the smaller size of the
    // view.
    board.SetSize(kAnimBoardWidth, kAnimBoardHeight);
    board.Clear();
    const TNoxAnimationItem* a = Animation();
    // This rectangle reaches 160 to either side of X0, but 80 above Y0 and 160 below it. It hangs
    // on Y0, so the scope and the base line do not move it.
    DrawOutline(board, kGrey, Bounds(X0 - 160, Y0 - 80, 320, 240));
    if (a && !IsWholeScreen(a->Scope)) DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY, 640, 1));
    // The green guides are centred on (X0, OriginY) and move with the cells' origin. An outline
    // one pixel high or wide serves as a plain line.
    DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY - 320, 640, 640));
    DrawOutline(board, kGuide, Bounds(X0 - 320, OriginY - 160, 640, 320));
    DrawOutline(board, kGuide, Bounds(X0, OriginY - 320, 1, 640));
    // The example target, its flashes reset and dimmed.
    if (Target.Width() > 0) {
        Target.ColorControl1.Reset(false);
        Target.ColorControl2.Reset(false);
        Target.ColorControl1.SetTone(40, 40, 40, 100, true);
        board.DrawSheet(X0 - Target.Width() / 2, Y0 - Target.Height() / 2, Target.GetBounds(), Target);
        // Playback draws with the same sheet, so the dimming is taken off as soon as the target is
        // drawn.
        Target.ColorControl1.Reset(true);
    }
    if (!a) return;
    const bool large = a->LargePicture != 0;
    const TPoint origin{X0, OriginY};
    // The label sits one pixel inside the outline. A cell with an empty rectangle gets none.
    auto label = [&](const TRect& r, int slot, TSlotLabelRow row) {
        if (r.Right > r.Left && r.Bottom > r.Top)
            board.DrawSheet(r.Left + 1, r.Top + 1, SlotLabelRect(slot, row), FLabels);
    };
    // The previous frame appears as blue outlines without pictures, to place the new cells by. The
    // first frame has nothing before it. The loops stop at kCellsPerFrame even if a record holds
    // more cells.
    if (const TNoxAnimationPatternItem* previous = FFrame > 0 ? FrameAt(*a, FFrame - 1) : nullptr) {
        for (int i = 0; i < previous->Cells.Count() && i < kCellsPerFrame; ++i) {
            const TNoxAnimationCellItem& cell = *previous->Cells.Items(i);
            if (!cell.Visible) continue;
            const TRect r = CellRectAt(origin, cell, large);
            DrawOutline(board, kBlue, r);
            label(r, i, TSlotLabelRow::Previous);
        }
    }
    const TNoxAnimationPatternItem* frame = FrameAt(*a, FFrame);
    if (!frame) return;
    // Painting can come before LoadPictures has bound the current record. Without this, the cells
    // would be drawn from the record bound before. The const_cast is there because SetAnimation
    // takes a non-const pointer.
    if (Graphic.Animation != a) Graphic.SetAnimation(const_cast<TNoxAnimationItem*>(a), 0, false);
    // The white outline shows only while the view has the focus, which is where the cell keys
    // work. Losing the focus hides the mark but keeps SelectedCell.
    const bool focused = ViewFocused();
    // Cells are drawn in slot order, so where two overlap the higher slot covers the lower one.
    // Raising and lowering a cell changes this order.
    for (int i = 0; i < frame->Cells.Count() && i < kCellsPerFrame; ++i) {
        const TNoxAnimationCellItem& cell = *frame->Cells.Items(i);
        if (!cell.Visible) continue;
        Graphic.DrawCellPart(board, X0, OriginY, FFrame, i, false, large);
        const TRect r = CellRectAt(origin, cell, large);
        const bool selected = focused && i == SelectedCell;
        DrawOutline(board, selected ? kWhite : kRed, r);
        label(r, i, selected ? TSlotLabelRow::Selected : TSlotLabelRow::Normal);
    }
}

void TFormEDAnimation::AnimationAreaPaint() {
    QPainter* canvas = AnimationArea->Canvas();
    if (!canvas) return;
    // While playing, the step's board is shown as it is.
    if (!FPlaying) RenderEditView(FViewBoard);
    canvas->drawImage(0, 0, BoardImage(FViewBoard));
}

void TFormEDAnimation::RenderPatternStrip(TCindralBoard& board) {
    // At least one pixel wide, so the board is not given a width of zero before the layout is
    // done.
    const int width = std::max(PatternArea->viewport()->width(), 1);
    board.SetSize(width, kAnimPatternSize);
    const uint32_t clear = Graphic.TransparentColor();
    // The colour is unpacked from the low byte upwards: 0x804020 gives red 32, green 64 and blue
    // 128.
    const uint16_t fill = ColorTo565(int(clear & 0xFF), int(clear >> 8 & 0xFF), int(clear >> 16 & 0xFF));
    board.Fill(fill);
    const int position = PatternArea->HorzScrollBar().Position();
    const bool large = Large() && Graphic.Animation;
    for (int i = 0; i < kAnimPatterns; ++i) {
        const int x = kAnimPatternSize * i - position;
        // Patterns wholly outside the view are skipped. With patterns 96 wide and a position of
        // 200, pattern 1 starts at -104, ends at -8 and is left out, while pattern 2 starts at -8
        // and is drawn in part.
        if (x + kAnimPatternSize <= 0 || x >= board.Width()) continue;
        if (Graphic.Animation) {
            if (large) Graphic.DrawCellScaled(board, x, 0, i);
            else Graphic.DrawCell(board, x, 0, i, false);
        }
        // The pattern's bottom row and right column.
        DrawOutline(board, kBlack, Bounds(x, kAnimPatternSize - 1, kAnimPatternSize, 1));
        DrawOutline(board, kBlack, Bounds(x + kAnimPatternSize - 1, 0, 1, kAnimPatternSize));
    }
    const int x = kAnimPatternSize * SelectedPattern - position;
    // Drawn after all patterns and starting one pixel to the left, so it covers the black divider
    // of the pattern before instead of being covered by it.
    DrawSelectionFrame(board, 0xFFFFFF, Bounds(x - 1, -1, kAnimPatternSize + 1, kAnimPatternSize + 1));
}

void TFormEDAnimation::PatternAreaPaint() {
    QPainter* canvas = PatternArea->Canvas();
    if (!canvas) return;
    RenderPatternStrip(FStripBoard);
    canvas->drawImage(0, 0, BoardImage(FStripBoard));
}

void TFormEDAnimation::PatternAreaMouseDown(Qt::MouseButton button, QPoint at) {
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(PatternArea);
        return;
    }
    const int pattern = (at.x() + PatternArea->HorzScrollBar().Position()) / kAnimPatternSize;
    // The test of at.x() is needed because integer division rounds towards zero: at position 0 an
    // x of -50 would give pattern 0 and not a negative number.
    if (at.x() >= 0 && pattern >= 0 && pattern < kAnimPatterns) SelectedPattern = pattern;
    PatternArea->setFocus();
    PatternArea->viewport()->update();
}

// ---------------------------------------------------------------- the edit view's mouse

void TFormEDAnimation::AnimationAreaMouseDown(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers,
                                              QPoint screen) {
    // The focus comes first, since the selection is marked and the menu keys work only with the
    // focus on the view.
    AnimationArea->setFocus();
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(AnimationArea);
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    MobileHint1->HideHint();
    TNoxAnimationPatternItem* frame = Frame();
    if (FDragging && button == Qt::RightButton && frame) {
        // A right press during a drag puts the frame back.
        CopyFrame(*frame, FBackup);
        FDragging = false;
        // With FPressed cleared, the release of this right button finds no press and opens no
        // menu.
        FPressed = false;
        RepaintView();
        return;
    }
    // A second button during a press is ignored, so FBackup keeps the frame as it was at the first
    // press.
    if (FPressed) return;
    if (!frame) return;
    const TPoint rel = Relative(at);
    const int hit = HitCell(*frame, {X0, OriginY}, {at.x(), at.y()}, Large(), modifiers & Qt::ControlModifier);
    // Taken before a cell can be placed below, so cancelling the drag also takes back a cell that
    // the same press created.
    CopyFrame(FBackup, *frame);
    bool placed = false;
    if (hit >= 0) {
        SelectedCell = hit;
    } else {
        SelectedCell = -1;
        // A press outside the cell square only clears the selection. FPressed stays false, so
        // neither a drag nor a menu follows from it.
        if (!InCellSquare(rel)) {
            RepaintView();
            return;
        }
        // Only the left button places a cell, and only while a slot is free. A right press on an
        // empty spot leaves SelectedCell at -1, which the release takes as a request for the menu
        // at that point.
        if (button == Qt::LeftButton && HasFreeCell(*frame)) {
            SelectedCell = AllocCell(*frame);
            if (TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell)) {
                cell->CellIndex = SelectedPattern;
                cell->X = rel.X;
                cell->Y = rel.Y;
                placed = true;
            }
        }
    }
    FPressed = true;
    // A cell placed by this press can be dragged at once, without a second press. FStored keeps
    // the pointer position that DragCell is given to measure from.
    FDragging = button == Qt::LeftButton;
    FStored = rel;
    FHintAt = screen;
    // Selecting a cell is no edit, so the notification goes out only for a new cell.
    if (placed) DataChanged();
    RepaintView();
}

void TFormEDAnimation::AnimationAreaMouseMove(QPoint at, Qt::KeyboardModifiers modifiers) {
    TNoxAnimationPatternItem* frame = Frame();
    if (!FDragging || !frame || !CellAt(*frame, SelectedCell)) return;
    const TPoint moved = DragCell(*frame, SelectedCell, Relative(at), FStored, Grid(), modifiers & Qt::ShiftModifier);
    // The hint moves by what the cell really moved and not by the pointer's path, so it keeps its
    // distance from the cell when the grid holds the cell back.
    FHintAt += QPoint(moved.X, moved.Y);
    const TNoxAnimationCellItem& cell = *CellAt(*frame, SelectedCell);
    MobileHint1->ShowHint(FHintAt, QStringLiteral("%1, %2").arg(cell.X).arg(cell.Y));
    DataChanged();
    // Painted at once and not queued with update(), so the cell keeps up with the pointer during
    // the drag.
    AnimationArea->viewport()->repaint();
}

void TFormEDAnimation::AnimationAreaMouseUp(Qt::MouseButton button, QPoint at, QPoint screen) {
    MobileHint1->HideHint();
    // The press state is read and then cleared before the first return, so no way out of this
    // method leaves a drag running. A right release counts only if its own press was accepted.
    const bool wasPressed = FPressed;
    FPressed = false;
    FDragging = false;
    if (button != Qt::RightButton || !wasPressed) return;
    const TNoxAnimationPatternItem* frame = Frame();
    if (!frame || !AnimationArea->viewport()->rect().contains(at)) return;
    const TPoint rel = Relative(at);
    const TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell);
    const bool onCell = cell && RectHolds(CellRectAt({X0, OriginY}, *cell, Large()), {at.x(), at.y()});
    // The menu opens over an empty spot of the square or over the selected cell. Pressing on a
    // cell and releasing beside it opens nothing.
    if ((SelectedCell < 0 && InCellSquare(rel)) || onCell) {
        // A paste from this menu lands where the pointer was released. The items are enabled or
        // disabled before the menu appears.
        PastePoint = rel;
        CellPopupMenuPopup();
        CellPopupMenu->popup(screen);
    }
}

void TFormEDAnimation::AnimationAreaDblClick(QPoint at) {
    // Ends the press that may have begun with the first click. Otherwise moves after the dialog
    // could still drag the cell, and the release would count as the end of a press.
    FPressed = false;
    FDragging = false;
    // The cell under the pointer, as the click's press would have selected it (a
    // platform may deliver the double click without that press); never a new cell.
    if (const TNoxAnimationPatternItem* frame = Frame()) {
        const int hit = HitCell(*frame, {X0, OriginY}, {at.x(), at.y()}, Large(), false);
        if (hit >= 0) SelectedCell = hit;
    }
    CellPopupMenuPopup();
    // CellPopupMenuPopup has just worked out whether a cell is selected, so the item's enabled
    // state serves as the test here.
    if (Menu_CellSetting->isEnabled()) Menu_CellSettingClick();
}

// A paste by key has no pointer position, so it goes to the middle of the visible part: (160, 80)
// in a view of 320 x 160, converted to cell coordinates.
void TFormEDAnimation::AnimationAreaKeyDown() {
    PastePoint = Relative(QPoint(kAnimViewWidth / 2, kAnimViewHeight / 2));
}

// Sends the watched mouse and key events to the handlers above and consumes those it handles.
// While Updating is set, as it stays after Freeze on a released page, none of these branches runs
// and events go to the base class.
bool TFormEDAnimation::eventFilter(QObject* watched, QEvent* event) {
    if (!Updating && watched == AnimationArea->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint(), screen = e->globalPosition().toPoint();
            Dispatch([&] { AnimationAreaMouseDown(e->button(), at, e->modifiers(), screen); });
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            // The double click's second press: the settings of the cell, and no
            // press handling, however the platform delivers it.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            Dispatch([&] { AnimationAreaDblClick(at); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            Dispatch([&] { AnimationAreaMouseMove(at, e->modifiers()); });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint(), screen = e->globalPosition().toPoint();
            Dispatch([&] { AnimationAreaMouseUp(e->button(), at, screen); });
            return true;
        }
        default: break;
        }
    }
    // A key reaches the view as a shortcut check first (the menu's keys stop there),
    // so both set the paste point.
    if (!Updating && watched == AnimationArea &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        AnimationAreaKeyDown();
    // B and N (without Alt, which is the buttons' mnemonic) step through the frames.
    if (!Updating && watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_B || key->key() == Qt::Key_N)) {
            Dispatch([&] { key->key() == Qt::Key_B ? Button6Click() : Button7Click(); });
            return true;
        }
    }
    if (!Updating && watched == PatternArea->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        Dispatch([&] { PatternAreaMouseDown(e->button(), at); });
        return true;
    }
    return TEntryListPage::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the cell menu

void TFormEDAnimation::BuildCellMenu() {
    // Each row ties a caption and its keys to the field that keeps the action and to its handler.
    // A new item needs a row here and an enabling rule in CellPopupMenuPopup.
    CellPopupMenu = new QMenu(AnimationArea);
    CellPopupMenu->setObjectName(QStringLiteral("CellPopupMenu"));
    using F = TFormEDAnimation;
    const auto prepare = [this] { CellPopupMenuPopup(); };
    const struct {
        QAction* F::*Field;
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        void (F::*Handler)();
    } items[] = {
        {&F::Menu_CellSetting, "Menu_CellSetting", "设定(&P)", {}, &F::Menu_CellSettingClick},
        {&F::Menu_CellCut, "Menu_CellCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, &F::Menu_CellCutClick},
        {&F::Menu_CellCopy, "Menu_CellCopy", "复制(&C)", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &F::Menu_CellCopyClick},
        {&F::Menu_CellPaste,
         "Menu_CellPaste",
         "粘贴(&P)",
         {QKeySequence(Qt::CTRL | Qt::Key_V)},
         &F::Menu_CellPasteClick},
        {&F::Menu_CellDelete, "Menu_CellDelete", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, &F::Menu_CellDeleteClick},
        {&F::Menu_CellRaise, "Menu_CellRaise", "提升图层排位", {QKeySequence(Qt::Key_PageUp)}, &F::Menu_CellRaiseClick},
        {&F::Menu_CellLower,
         "Menu_CellLower",
         "降低图层排位",
         {QKeySequence(Qt::Key_PageDown)},
         &F::Menu_CellLowerClick},
    };
    // The handler pointer is copied into the lambda, because the table is a local that is gone
    // when this method returns.
    for (const auto& item : items)
        this->*item.Field = AddListMenuItem(*this, *CellPopupMenu, *AnimationArea, item.Name, item.Caption, item.Keys,
                                            prepare, [this, h = item.Handler] { (this->*h)(); });
    // The default item is the one a double click on a cell runs.
    CellPopupMenu->setDefaultAction(Menu_CellSetting);
    // The arrows, alone and with Shift: items of a menu never shown (a hidden item
    // would be disabled), always enabled.
    auto* arrowsMenu = new QMenu(AnimationArea);
    arrowsMenu->setObjectName(QStringLiteral("CellArrowMenu"));
    const struct {
        const char* Name;
        int Key;
        int Dx, Dy;
    } arrows[] = {{"Menu_CellUp", Qt::Key_Up, 0, -1},
                  {"Menu_CellDown", Qt::Key_Down, 0, 1},
                  {"Menu_CellLeft", Qt::Key_Left, -1, 0},
                  {"Menu_CellRight", Qt::Key_Right, 1, 0}};
    for (const auto& arrow : arrows) {
        // Each arrow gets two actions: Menu_CellUp moves the selected cell, and Menu_CellUpAll,
        // with Shift, moves the whole frame.
        for (const bool all : {false, true}) {
            const QString name = QString::fromLatin1(arrow.Name) + (all ? QStringLiteral("All") : QString());
            const QKeySequence key(all ? QKeyCombination(Qt::ShiftModifier, Qt::Key(arrow.Key))
                                       : QKeyCombination(Qt::Key(arrow.Key)));
            // The bytes of the name live only until the end of this statement, so the callee can
            // use the pointer during the call and must not keep it.
            AddListMenuItem(*this, *arrowsMenu, *AnimationArea, name.toLatin1().constData(), "", {key}, prepare,
                            [this, arrow, all] { MoveCells(arrow.Dx, arrow.Dy, all); });
        }
    }
}

void TFormEDAnimation::CellPopupMenuPopup() {
    const TNoxAnimationPatternItem* frame = Frame();
    // This is true only with a frame present, which makes the uses of *frame in the raise and
    // lower tests below valid.
    const bool selected = frame && CellAt(*frame, SelectedCell);
    Menu_CellSetting->setEnabled(selected);
    Menu_CellCut->setEnabled(selected);
    Menu_CellCopy->setEnabled(selected);
    // Pasting needs a frame, a block under the number Menu_CellCopyClick writes, and a free slot
    // to put it in.
    Menu_CellPaste->setEnabled(frame && Clipboard().Has(573) && HasFreeCell(*frame));
    Menu_CellDelete->setEnabled(selected);
    Menu_CellRaise->setEnabled(selected && CanRaiseCell(*frame, SelectedCell));
    Menu_CellLower->setEnabled(selected && CanLowerCell(*frame, SelectedCell));
}

// Prepares the dialog with a copy of the selected cell but does not run it. Null means that no
// cell is selected.
std::unique_ptr<TFormEDAnimationCell> TFormEDAnimation::NewCellDialog() {
    TNoxAnimationPatternItem* frame = Frame();
    TNoxAnimationCellItem* cell = frame ? CellAt(*frame, SelectedCell) : nullptr;
    if (!cell) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationCell>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->Cell.Assign(*cell);
    return dialog;
}

void TFormEDAnimation::Menu_CellSettingClick() {
    auto dialog = NewCellDialog();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    // The dialog is modal, so the selected cell is still the one it was filled from.
    CellAt(*Frame(), SelectedCell)->Assign(dialog->Cell);
    DataChanged();
}

// ---------------------------------------------------------------- whole-animation dialogs

template <class TDialog>
std::unique_ptr<TDialog> TFormEDAnimation::NewAnimationDialog() {
    TNoxAnimationItem* a = Animation();
    if (!a || a->FrameCount() == 0) return nullptr;
    // Marked before the copy is made: an unmarked record would hand over the bytes it was loaded
    // from and not its current fields.
    a->Changed = true;
    auto dialog = std::make_unique<TDialog>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->Animation.Assign(*a);
    return dialog;
}

// The template's body is in this source file, so these instantiations make the three versions
// available to code that sees only the declaration.
template std::unique_ptr<TFormEDAnimationFrameTool> TFormEDAnimation::NewAnimationDialog();
template std::unique_ptr<TFormEDAnimationComplement> TFormEDAnimation::NewAnimationDialog();
template std::unique_ptr<TFormEDAnimationManyCell> TFormEDAnimation::NewAnimationDialog();

template <class TDialog>
void TFormEDAnimation::RunAnimationDialog() {
    auto dialog = NewAnimationDialog<TDialog>();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    // The record is fetched again after the modal dialog; NewAnimationDialog has already made sure
    // there is one.
    TNoxAnimationItem* a = Animation();
    // The copy still keeps the bytes it was loaded from: marked changed, it hands over
    // its edited fields instead.
    dialog->Animation.Changed = true;
    // Replaces the contents of the record but not the object, so Graphic's pointer to it stays
    // good. The selected slot, the frame list and the timing rows refer to the old contents and
    // are renewed below, before DataChanged redraws.
    a->Assign(dialog->Animation);
    SelectedCell = -1;
    {
        TUpdating updating(*this);
        FillFrameList();
        // The list handler is silent under Updating, and the dialog may have changed the frame
        // count, so the row is read back by hand.
        FFrame = ListBox1->currentRow();
        FillTimingList();
    }
    DataChanged();
}

void TFormEDAnimation::Button1Click() { RunAnimationDialog<TFormEDAnimationFrameTool>(); }
void TFormEDAnimation::Button2Click() { RunAnimationDialog<TFormEDAnimationComplement>(); }
void TFormEDAnimation::Button3Click() { RunAnimationDialog<TFormEDAnimationManyCell>(); }

// ---------------------------------------------------------------- frames

void TFormEDAnimation::BuildFrameMenu() {
    // Built like the cell menu, with FrameListPopupMenuPopup as the enabling pass.
    FrameListPopupMenu = new QMenu(ListBox1);
    FrameListPopupMenu->setObjectName(QStringLiteral("FrameListPopupMenu"));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    using F = TFormEDAnimation;
    // Two items share a caption but not an effect: Delete empties the frame and keeps it, while
    // Shift+Delete takes the frame out of the animation.
    const struct {
        QAction* F::*Field;
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        void (F::*Handler)();
    } items[] = {
        {&F::Menu_FrameCopy,
         "Menu_FrameCopy",
         "复制(&C)",
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         &F::Menu_FrameCopyClick},
        {&F::Menu_FramePaste,
         "Menu_FramePaste",
         "粘贴(&P)",
         {QKeySequence(Qt::CTRL | Qt::Key_V)},
         &F::Menu_FramePasteClick},
        {&F::Menu_FrameClear, "Menu_FrameClear", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, &F::Menu_FrameClearClick},
        {&F::Menu_FrameCut, "Menu_FrameCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, &F::Menu_FrameCutClick},
        {&F::Menu_FrameInsert,
         "Menu_FrameInsert",
         "插入(&I)",
         {QKeySequence(Qt::Key_Insert)},
         &F::Menu_FrameInsertClick},
        {&F::Menu_FrameDelete,
         "Menu_FrameDelete",
         "删除(&L)",
         {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
         &F::Menu_FrameDeleteClick},
    };
    for (const auto& item : items)
        this->*item.Field = AddListMenuItem(
            *this, *FrameListPopupMenu, *ListBox1, item.Name, item.Caption, item.Keys,
            [this] { FrameListPopupMenuPopup(); }, [this, h = item.Handler] { (this->*h)(); });
    // The cut's key works; the item is not listed (a hidden action would be disabled).
    FrameListPopupMenu->removeAction(Menu_FrameCut);
    // For a list widget the signal's position is in viewport coordinates, hence the mapping
    // through viewport() and not through the list itself.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Dispatch([this] { FrameListPopupMenuPopup(); });
        FrameListPopupMenu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

void TFormEDAnimation::FrameListPopupMenuPopup() {
    const TNoxAnimationItem* a = Animation();
    const bool frame = Frame() != nullptr;
    for (QAction* item : {Menu_FrameCopy, Menu_FrameClear, Menu_FrameCut}) item->setEnabled(frame);
    Menu_FramePaste->setEnabled(frame && Clipboard().Has(572));
    // A frame can only come from a record, so a is not null wherever frame is true. Inserting
    // stops at kAnimMaxFrames, and deleting leaves at least one frame.
    Menu_FrameInsert->setEnabled(frame && a->FrameCount() < kAnimMaxFrames);
    Menu_FrameDelete->setEnabled(frame && a->FrameCount() > 1);
}

// Moves only the list's row; FFrame follows through ListBox1Click. An index outside the list is
// ignored.
void TFormEDAnimation::SelectFrame(int index) {
    if (index < 0 || index >= ListBox1->count()) return;
    ListBox1->setCurrentRow(index);
}

void TFormEDAnimation::Menu_FrameCopyClick() {
    // Frames are stored under 572 and cells under 573, so each paste command finds only its own
    // kind of block.
    if (const TNoxAnimationPatternItem* frame = Frame()) frame->CopyToClipboard(572);
}

void TFormEDAnimation::Menu_FramePasteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // All or nothing: a block that does not read leaves the frame as it was.
    TNoxAnimationPatternItem read;
    if (!read.PasteFromClipboard(572)) return;
    frame->Assign(read);
    SelectedCell = -1;
    DataChanged();
}

void TFormEDAnimation::Menu_FrameClearClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // The frame itself remains, so the frame count is unchanged and no list has to be filled
    // again.
    frame->Cells.Clear();
    SelectedCell = -1;
    DataChanged();
}

void TFormEDAnimation::Menu_FrameCutClick() {
    // The copy has to come first, since clearing empties the frame it reads.
    Menu_FrameCopyClick();
    Menu_FrameClearClick();
}

void TFormEDAnimation::Menu_FrameInsertClick() {
    TNoxAnimationItem* a = Animation();
    // When InsertFrame refuses, nothing is refreshed or marked. Otherwise FFrame keeps its number:
    // the list only grew, so FillFrameList selects the same row again.
    if (!a || !InsertFrame(*a, FFrame)) return;
    {
        TUpdating updating(*this);
        FillFrameList();
        FillTimingList();
    }
    DataChanged();
}

void TFormEDAnimation::Menu_FrameDeleteClick() {
    TNoxAnimationItem* a = Animation();
    if (!a || a->FrameCount() <= 1 || !DeleteFrame(*a, FFrame)) return;
    SelectedCell = -1;
    {
        TUpdating updating(*this);
        FillFrameList();
        // Deleting row 4 of 5 frames leaves rows 0 to 3, so the list falls back to row 3. Deleting
        // row 1 keeps row 1, which now shows the frame that followed.
        FFrame = ListBox1->currentRow();
        FillTimingList();
    }
    DataChanged();
}

// From the first row this asks for -1, which SelectFrame ignores, so stepping stops at either end
// and does not wrap round.
void TFormEDAnimation::Button6Click() { SelectFrame(ListBox1->currentRow() - 1); }
void TFormEDAnimation::Button7Click() { SelectFrame(ListBox1->currentRow() + 1); }

void TFormEDAnimation::Button4Click() {
    TNoxAnimationItem* a = Animation();
    // Without a frame to copy from, the call reports failure and the record is not marked.
    if (!a || !CopyPreviousFrame(*a, FFrame)) return;
    DataChanged();
}

std::unique_ptr<TFormEDAnimationFrameMax> TFormEDAnimation::NewFrameCountDialog() {
    TNoxAnimationItem* a = Animation();
    if (!a) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationFrameMax>(window());
    PlaceAnimationDialog(*dialog, *window());
    // An animation without frames opens the dialog at 1, which makes this the way to give it
    // frames again.
    dialog->FrameCount = std::max(a->FrameCount(), 1);
    return dialog;
}

void TFormEDAnimation::DashBox2Click() {
    auto dialog = NewFrameCountDialog();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    TNoxAnimationItem* a = Animation();
    a->SetFrameCount(dialog->FrameCount);
    {
        TUpdating updating(*this);
        FillFrameList();
        // Going from no frames to 5 selects row 4, the last, because no row was current before.
        // Going from 10 to 6 with row 8 current gives row 5.
        FFrame = ListBox1->currentRow();
    }
    DataChanged();
}

// ---------------------------------------------------------------- timing rows

std::unique_ptr<TFormEDAnimationTiming> TFormEDAnimation::NewTimingDialog(int row) {
    TNoxAnimationItem* a = Animation();
    if (!a) return nullptr;
    // A row outside the list, such as -1, stands for a new entry. The limit applies to new entries
    // only, so a full list can still be edited.
    const bool added = row < 0 || row >= a->Timings.Count();
    if (added && a->Timings.Count() >= kAnimMaxTimings) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationTiming>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->FrameCount = FrameEditMax(*a);
    // A new entry skips this and starts with the values the dialog sets up itself.
    if (!added) dialog->Row.Assign(*a->Timings.Items(row));
    return dialog;
}

// Returns the row's place after sorting, or -1 when nothing was changed.
int TFormEDAnimation::EditTiming(int row) {
    auto dialog = NewTimingDialog(row);
    if (!dialog || dialog->ShowModal() != mrOk) return -1;
    TNoxAnimationItem* a = Animation();
    const bool added = row < 0 || row >= a->Timings.Count();
    // The new row is appended only after OK, so Cancel leaves no empty row behind.
    TCatalogItem& edited = added ? a->Timings.Append() : *a->Timings.Items(row);
    edited.Assign(dialog->Row);
    SortTimings(*a);
    // The edited row is found again by its address. This works only while the sort moves the row
    // objects and does not copy values between them.
    int at = 0;
    for (int i = 0; i < a->Timings.Count(); ++i)
        if (a->Timings.Items(i) == &edited) at = i;
    DataChanged();
    return at;
}

// ---------------------------------------------------------------- playback

void TFormEDAnimation::Button5Click() {
    // Plays the animation inside this one call, without an event loop during the steps. Each step
    // is composed on a separate board, held until its deadline, then copied to the view's board
    // and painted at once.
    TNoxAnimationItem* a = Animation();
    if (!a) return;
    TBusyCursor busy;
    // Input given during the steps is dropped afterwards, never delivered.
    struct TInputEater : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride: return true;
            default: return false;
            }
        }
    } eater;
    TCindralBoard board;
    board.SetSize(kAnimViewWidth, kAnimViewHeight);
    // A blank sheet of the view's size is the background of each step, which gives the screen
    // flash something to colour where neither target nor cells are drawn.
    TCindralSheet blank;
    blank.SetSize(kAnimViewWidth, kAnimViewHeight);
    // Binding builds the flash and shake tables, which only the playback reads.
    Graphic.SetAnimation(a, 0, false);
    const bool large = a->LargePicture != 0;
    // The start time is read once, so a slow step shortens the next wait and does not delay the
    // rest. The wait below compares a signed difference, which also holds when a 32-bit clock
    // wraps: a time of 5 against a deadline of 0xFFFFFFFB gives 10, already past.
    for (const TPlaybackStep& step : PlaybackSteps(a->FrameCount(), PlaybackClock.Now())) {
        const int i = step.Index;
        Graphic.ApplyScreenFlash(blank, i);
        board.DrawSheet(0, 0, blank.GetBounds(), blank);
        if (Target.Width() > 0) {
            // The flashes of the step before are removed first, so each step shows only its own.
            Target.ColorControl1.Reset(false);
            Target.ColorControl2.Reset(false);
            Graphic.ApplyTargetFlash(Target, i);
            Graphic.ApplyScreenFlash(Target, i);
            board.DrawSheet(X0 - Target.Width() / 2, Y0 - Target.Height() / 2, Target.GetBounds(), Target);
        }
        // A step without a frame to play still draws the background and the target with their
        // flashes, but no cells, and plays no sounds.
        if (step.PlaysFrame) {
            Graphic.PlayFrameSounds(i);
            Graphic.DrawFrame(board, X0, OriginY, i, large);
        }
        while (int32_t(PlaybackClock.Now() - step.Deadline) < 0) PlaybackClock.SleepOneMs();
        FViewBoard.SetSize(kAnimViewWidth, kAnimViewHeight);
        FViewBoard.DrawBoard(0, 0, Bounds(0, 0, kAnimViewWidth, kAnimViewHeight), board);
        // Set only around the immediate repaint, so AnimationAreaPaint shows the finished step as
        // it is. A paint at another time draws the edit view again.
        FPlaying = true;
        AnimationArea->viewport()->repaint();
        FPlaying = false;
        if (PlaybackProbe) PlaybackProbe(i);
    }
    // The last step's flash must not stay on the sheet, which the edit view uses too.
    Target.ColorControl1.Reset(false);
    Target.ColorControl2.Reset(true);
    // Input that waited during the steps is delivered in this short run and swallowed by the
    // filter. The filter covers the whole application, so it is removed again right after.
    qApp->installEventFilter(&eater);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    qApp->removeEventFilter(&eater);
    RepaintView();
}

void TFormEDAnimation::Menu_CellCutClick() {
    // Copying comes first, because deleting changes SelectedCell.
    Menu_CellCopyClick();
    Menu_CellDeleteClick();
}

void TFormEDAnimation::Menu_CellCopyClick() {
    const TNoxAnimationPatternItem* frame = Frame();
    if (const TNoxAnimationCellItem* cell = frame ? CellAt(*frame, SelectedCell) : nullptr) cell->CopyToClipboard(573);
}

void TFormEDAnimation::Menu_CellPasteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    TNoxAnimationCellItem read;
    // Read into a temporary first, so a block that does not read leaves the frame and the
    // selection alone.
    if (!read.PasteFromClipboard(573)) return;
    // PastePoint comes from the last right click or key press on the view. A negative slot means
    // the cell was not placed, and nothing is marked as changed.
    const int slot = PasteCell(*frame, read, PastePoint, Grid());
    if (slot < 0) return;
    SelectedCell = slot;
    RepaintView();
    DataChanged();
}

void TFormEDAnimation::Menu_CellDeleteClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame || !CellAt(*frame, SelectedCell)) return;
    // The selection is taken from DeleteCell's answer, since the old slot no longer stands for the
    // deleted cell.
    SelectedCell = DeleteCell(*frame, SelectedCell);
    DataChanged();
}

void TFormEDAnimation::Menu_CellRaiseClick() {
    TNoxAnimationPatternItem* frame = Frame();
    // Tested again although the menu disables the item, because the handler can also be called
    // without the menu.
    if (!frame || !CanRaiseCell(*frame, SelectedCell)) return;
    // The cell moves to another slot, and the selection goes with it.
    SelectedCell = RaiseCell(*frame, SelectedCell);
    DataChanged();
}

void TFormEDAnimation::Menu_CellLowerClick() {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame || !CanLowerCell(*frame, SelectedCell)) return;
    SelectedCell = LowerCell(*frame, SelectedCell);
    DataChanged();
}

void TFormEDAnimation::MoveCells(int dx, int dy, bool all) {
    TNoxAnimationPatternItem* frame = Frame();
    if (!frame) return;
    // The arrows give a direction of -1, 0 or 1, and the grid setting gives the distance. With a
    // step of 8, Left passes on (-8, 0).
    const int s = SnapStep(Grid());
    if (all) {
        // The slot number -1 stands for the whole frame. The products are 64 bits wide, so the
        // multiplication cannot overflow an int.
        MoveFrameCells(*frame, -1, int64_t{dx} * s, int64_t{dy} * s, Grid());
    } else if (TNoxAnimationCellItem* cell = CellAt(*frame, SelectedCell)) {
        MoveCell(*cell, int64_t{dx} * s, int64_t{dy} * s, Grid());
    } else {
        // With no cell selected an arrow alone changes nothing, so the record is not marked.
        return;
    }
    DataChanged();
}

} // namespace zev
