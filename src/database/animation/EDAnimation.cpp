/*
 * Builds the animation page from a row table and edits the catalogue's current animation in place.
 * Loading an entry resets the frame and cell selection, fills the lists with the handlers silenced
 * by TUpdating, then binds the renderer and loads the example target. The controls' handlers write
 * into the animation or the system record and finish in DataChanged. The whole-animation dialogs
 * and the timing dialog work on copies instead, which replace the original on OK. The view's
 * origin depends on the bars, the scope, the base line and the target's height, so it is worked
 * out again whenever one of them changes.
 */
#include "database/animation/EDAnimation.h"

#include "database/animation/AnimationDialogParts.h"
#include "database/animation/EDAnimation3.h"
#include "database/animation/EDAnimation5.h"
#include "database/animation/EDAnimation6.h"
#include "database/animation/EDAnimation7.h"
#include "database/animation/SlotLabels.h"
#include "database/core/BattleScene.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/MobileHint.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "controls/WheelMaster.h"
#include "events/pickers/SelBattle.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace zev {

namespace {

using R = TNoxAnimationItem;

// Sizes a frame so that its client area (inside the border and the bars as the
// style draws them) is width x height.
void FitClientArea(TScrollFrame& frame, int width, int height) {
    // Grows or shrinks the frame by what the client area lacks, so border and bar widths need not
    // be known. A 340 x 180 frame whose client measures 316 x 156 becomes 344 x 184 for a wanted
    // 320 x 160.
    const QSize client = frame.viewport()->size();
    frame.resize(frame.size() + QSize(width - client.width(), height - client.height()));
}

// A combo's line for a stored value, -1 (no selection) for a value it has no line for.
int ComboLine(int value, int lines) { return value >= 0 && value < lines ? value : -1; }

QString FrameLine(int frame) { return QString::fromStdString(FrameLineText(frame)); }

// The base line means something for a single target only.
constexpr TMemberKey kSingleTarget{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    return IsWholeScreen(static_cast<const R&>(r).Scope) ? 0 : 1;
}};
// Without frames (a damaged animation) only the frame count can be changed.
constexpr TMemberKey kHasFrames{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const R&>(r).FrameCount() > 0 ? 1 : 0; }};

// The edit view's client area is 320 x 160 and the strip's 96 high, inside a sunken
// border and bars of 16 (the frames are sized to them when the page shows).
constexpr int kViewW = kAnimViewWidth + 4 + 16, kViewH = kAnimViewHeight + 4 + 16;
constexpr int kStripH = kAnimPatternSize + 4 + 16;

// The settings are the page's own controls (a change of scope or base line moves the
// cells, the example target and the grid are the system's); only the name is bound.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",      "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",     "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",     "名称",               {196,   4, 150,  48}},
    {TKind::Edit,         "OverEdit1",     "",                   {  8,  20, 134,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",     "图片",               {350,   4, 170,  48}},
    {TKind::DashBox,      "DashBox1",      "",                   {  8,  20, 154,  20}, "GroupBox2", {.Handler = &Call<&TFormEDAnimation::DashBox1Click>}},
    {TKind::GroupBox,     "GroupBox3",     "显示范围",           {524,   4, 100,  48}},
    {TKind::ComboBox,     "ComboBox2",     "单体\n全体",         {  8,  20,  84,  20}, "GroupBox3", {.Handler = &Call<&TFormEDAnimation::ComboBox2Change>}},
    {TKind::GroupBox,     "GroupBox4",     "Y座标基准线",        {628,   4, 164,  48}},
    {TKind::ComboBox,     "ComboBox3",     "头顶\n中心\n脚底",   {  8,  20, 148,  20}, "GroupBox4", {.Enabled = When(&kSingleTarget, 1), .Handler = &Call<&TFormEDAnimation::ComboBox3Change>}},
    {TKind::ScrollFrame,  "AnimationArea", "",                   {196,  56, kViewW, kViewH}, nullptr, {.Handler = &Call<&TFormEDAnimation::AnimationAreaPaint>}},
    {TKind::GroupBox,     "GroupBox5",     "操作目标(编辑器用)", {540,  56, 252,  48}},
    {TKind::ComboBox,     "ComboBox1",     "",                   {  8,  20, 236,  20}, "GroupBox5", {.Handler = &Call<&TFormEDAnimation::ComboBox1Change>}},
    {TKind::CheckBox,     "CheckBox1",     "使用格线",           {548, 110, 120,  20}, nullptr, {.Handler = &Call<&TFormEDAnimation::CheckBox1Click>}},
    {TKind::Button,       "Button1",       "操作页数",           {540, 136,  82,  26}, nullptr, {.Enabled = When(&kHasFrames, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDAnimation::Button1Click>}},
    {TKind::Button,       "Button2",       "补充页数",           {625, 136,  82,  26}, nullptr, {.Enabled = When(&kHasFrames, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDAnimation::Button2Click>}},
    {TKind::Button,       "Button3",       "画片总括设定",       {710, 136,  82,  26}, nullptr, {.Enabled = When(&kHasFrames, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDAnimation::Button3Click>}},
    {TKind::Button,       "Button5",       "播放 ",              {540, 206, 252,  30}, nullptr, {.Handler = &Call<&TFormEDAnimation::Button5Click>}},
    {TKind::ScrollFrame,  "PatternArea",   "",                   {196, 240, 596, kStripH}, nullptr, {.Handler = &Call<&TFormEDAnimation::PatternAreaPaint>}},
    {TKind::GroupBox,     "GroupBox6",     "页数",               {196, 358, 200, 104}},
    {TKind::ListBox,      "ListBox1",      "",                   {  8,  14,  84,  87}, "GroupBox6", {.Handler = &Call<&TFormEDAnimation::ListBox1Click>}},
    {TKind::Button,       "Button6",       "上一页(&B)",         { 96,  14,  96,  21}, "GroupBox6", {.Handler = &Call<&TFormEDAnimation::Button6Click>}},
    {TKind::Button,       "Button7",       "下一页(&N)",         { 96,  37,  96,  21}, "GroupBox6", {.Handler = &Call<&TFormEDAnimation::Button7Click>}},
    {TKind::Button,       "Button4",       "复制前一张",         { 96,  60,  96,  21}, "GroupBox6", {.Handler = &Call<&TFormEDAnimation::Button4Click>}},
    {TKind::Label,        "Label1",        "总页数",             { 96,  86,  40,  14}, "GroupBox6"},
    {TKind::DashBox,      "DashBox2",      "",                   {136,  83,  56,  18}, "GroupBox6", {.Handler = &Call<&TFormEDAnimation::DashBox2Click>}},
    {TKind::RowList,      "ListView1",     "页数:60\n音效:80\n闪烁:128\n摇晃:80",{400, 364, 392,  96}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBAnimation(); },
                           .Format = 582,
                           .Memory = &DataBaseMemory().Animation,
                           .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "更改最大值",
                           .Head = {"战斗动画", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// The controls' pointers are stored first, because the setup below already uses them. Start comes
// last, when the menus, the timing list's callbacks and the example targets are in place.
TFormEDAnimation::TFormEDAnimation(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "OverEdit1"), OverEdit1);
    StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    StoreControl(RowNamed(kRows, "ComboBox3"), ComboBox3);
    StoreControl(RowNamed(kRows, "AnimationArea"), AnimationArea);
    StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    StoreControl(RowNamed(kRows, "Button1"), Button1);
    StoreControl(RowNamed(kRows, "Button2"), Button2);
    StoreControl(RowNamed(kRows, "Button3"), Button3);
    StoreControl(RowNamed(kRows, "Button5"), Button5);
    StoreControl(RowNamed(kRows, "PatternArea"), PatternArea);
    StoreControl(RowNamed(kRows, "ListBox1"), ListBox1);
    StoreControl(RowNamed(kRows, "Button6"), Button6);
    StoreControl(RowNamed(kRows, "Button7"), Button7);
    StoreControl(RowNamed(kRows, "Button4"), Button4);
    StoreControl(RowNamed(kRows, "DashBox2"), DashBox2);
    StoreControl(RowNamed(kRows, "ListView1"), ListView1);
    AnimationArea->SetBarSizeFixed(true);
    PatternArea->SetBarSizeFixed(true);
    AnimationArea->SetOpaque(true);
    AnimationArea->setFocusPolicy(Qt::StrongFocus);
    AnimationArea->HorzScrollBar().SetRange(kAnimCanvasWidth);
    AnimationArea->HorzScrollBar().SetPageSize(kAnimViewWidth);
    AnimationArea->HorzScrollBar().SetPosition(kAnimOpeningScroll);
    AnimationArea->VertScrollBar().SetRange(kAnimCanvasHeight);
    AnimationArea->VertScrollBar().SetPageSize(kAnimViewHeight);
    AnimationArea->VertScrollBar().SetPosition(kAnimOpeningScroll);
    // Connected after the ranges and opening positions are set, so that setup does not run
    // UpdateOrigin from here. The first origin comes from LoadPictures or UpdateView.
    connect(AnimationArea, &TScrollFrame::OnChange, this, [this] {
        UpdateOrigin();
        AnimationArea->viewport()->update();
    });
    PatternArea->SetOpaque(true);
    PatternArea->VertScrollBar().SetVisible(false);
    PatternArea->HorzScrollBar().SetRange(kAnimPatterns * kAnimPatternSize);
    // One step of the bar moves the strip by a whole pattern, 96 pixels. The page size is left to
    // FormShow, which knows the strip's real client width.
    PatternArea->HorzScrollBar().SetIncrement(kAnimPatternSize);
    connect(PatternArea, &TScrollFrame::OnChange, this, [this] { PatternArea->viewport()->update(); });
    // The edit view is watched twice: mouse events arrive at the viewport, while key events go to
    // the frame itself, which holds the focus.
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
    ListView1->ClipboardFormat = 570;
    ListView1->PasteRule = TRowPaste::Append;
    // The cast holds because FillTimingList gives this list no entries other than an animation's
    // Timings.
    ListView1->RowTexts = [](const TCatalogBaseItem& entry) {
        QStringList texts;
        const auto columns = TimingTexts(static_cast<const TNoxAnimationTimingItem&>(entry));
        // The rules answer every column in the file's code page (the sound's name as
        // stored, the flash and shake words converted), so all are read back from it.
        for (const std::string& column : columns) texts << FromCp936(column);
        return texts;
    };
    ListView1->EditRow = [this](int row) { return EditTiming(row); };
    ListView1->Changed = [this] {
        // Pasted rows are appended at the end, so the timings are put back in order before the
        // change is announced.
        if (TNoxAnimationItem* a = Animation()) SortTimings(*a);
        DataChanged();
    };

    // The example targets: every enemy in table order; a stored target the table no
    // longer holds becomes the first.
    for (int i = 0; i < DBMonster().Count(); ++i) ComboBox1->addItem(FromCp936(DBMonster().Items(i)->Name));
    if (DBSystem().AnimTarget > DBMonster().Count()) DBSystem().AnimTarget = 1;
    Start();
}

void TFormEDAnimation::FormShow() {
    // Runs when the page shows, since the viewports must have their styled sizes for the
    // differences to be right. The strip keeps its width and has just its height fitted; its page
    // size is read afterwards, from the fitted viewport.
    FitClientArea(*AnimationArea, kAnimViewWidth, kAnimViewHeight);
    FitClientArea(*PatternArea, PatternArea->viewport()->width(), kAnimPatternSize);
    PatternArea->HorzScrollBar().SetPageSize(PatternArea->viewport()->width());
}

// The body runs before the members are destroyed, so Graphic no longer points at the catalogue's
// animation when its own turn comes.
TFormEDAnimation::~TFormEDAnimation() { Graphic.Animation = nullptr; }

// The cast relies on kList naming DBAnimation as the page's table. A null Current stays null
// through it, so callers test the result.
TNoxAnimationItem* TFormEDAnimation::Animation() const { return static_cast<TNoxAnimationItem*>(Current()); }

void TFormEDAnimation::DataChanged() {
    // The mark is set before the base class announces the change, so whatever reacts to that
    // already sees it. Changes of the example target or the grid come through here too and mark
    // the current animation as well.
    if (TNoxAnimationItem* animation = Animation()) animation->Changed = true;
    // The page's own edits (scope, frames) change what the rules read.
    ShowFields();
    TEntryListPage::DataChanged();
}

// A marked record hands over its fields when assigned, where an unmarked one would still pass on
// the bytes it was loaded from.
void TFormEDAnimation::PrepareCopy(TCatalogItem& record) { static_cast<TNoxAnimationItem&>(record).Changed = true; }

void TFormEDAnimation::AfterLoad() {
    {
        // Filling the controls sends the same signals as a user's choice. While this guard lives,
        // handlers such as ComboBox2Change return at once, so showing an entry is not taken for an
        // edit. Its block closes before the pictures are loaded.
        TUpdating updating(*this);
        FFrame = -1;
        SelectedCell = -1;
        FillFrameList();
        ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
        FFrame = ListBox1->currentRow();
        ShowSettings();
        FillTimingList();
    }
    LoadPictures();
}

void TFormEDAnimation::FillTimingList() {
    TNoxAnimationItem* a = Animation();
    // The list works directly on the animation's own timings, not on a copy. It must therefore be
    // filled again whenever another animation becomes current, and gets null when there is none.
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

void TFormEDAnimation::FillFrameList() {
    const TNoxAnimationItem* a = Animation();
    const int count = a ? a->FrameCount() : 0;
    // A line's text depends on its number alone, so an equal count means the list is already right
    // and its selection can stay.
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
    // Must follow the loading or emptying of the target, because the animation's origin is derived
    // from the target's height.
    UpdateOrigin();
    AnimationArea->viewport()->update();
    PatternArea->viewport()->update();
}

void TFormEDAnimation::UpdateOrigin() {
    const TPoint origin =
        ViewOrigin(AnimationArea->HorzScrollBar().Position(), AnimationArea->VertScrollBar().Position());
    X0 = origin.X;
    Y0 = origin.Y;
    const TNoxAnimationItem* a = Animation();
    // Relative subtracts X0 and this value to turn view points into animation coordinates, so a
    // stale origin would misplace cells under the mouse. Without an animation it falls back to the
    // view's own Y0.
    OriginY = a ? AnimationOriginY(Y0, a->Scope, a->YBase, Target.Height()) : Y0;
}

void TFormEDAnimation::UpdateView() {
    const TNoxAnimationItem* a = Animation();
    // Keeps the combo and frame list changes below from coming back as edits through their
    // handlers.
    TUpdating updating(*this);
    DashBox1->SetText(a ? FromCp936(a->AnimFile) : QString());
    DashBox2->SetText(a ? QString::number(a->FrameCount()) : QString());
    // The base line follows its rule: for a whole-screen scope it is disabled and shows
    // none.
    if (a && !IsWholeScreen(a->Scope)) ComboBox3->setCurrentIndex(ComboLine(a->YBase, 3));
    FillFrameList();
    // Repeated here because the scope or the base line may have changed since the pictures were
    // loaded.
    UpdateOrigin();
    // Copying the previous frame needs a frame before the shown one.
    Button4->setEnabled(FFrame > 0);
    AnimationArea->viewport()->update();
    PatternArea->viewport()->update();
}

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
    // The renderer is bound again after the new file name and size flag are stored, so it starts
    // from the chosen picture. A cancelled picker has returned above with nothing changed.
    LoadPictures();
    DataChanged();
}

void TFormEDAnimation::ComboBox1Change() {
    const int line = ComboBox1->currentIndex();
    if (Updating || line < 0) return;
    // No cell is altered by another example target. LoadPictures moves the origin according to the
    // new picture's height, and the cells follow it with their stored coordinates.
    DBSystem().AnimTarget = line + 1;
    LoadPictures();
    DataChanged();
}

void TFormEDAnimation::ComboBox2Change() {
    TNoxAnimationItem* a = Animation();
    const int line = ComboBox2->currentIndex();
    // Choosing the line already stored returns here, so it neither shifts cells nor marks the
    // animation changed.
    if (Updating || !a || line < 0 || line == a->Scope) return;
    // The cells keep their place on screen.
    ShiftAllCellsY(*a, ScopeChangeDelta(a->Scope, line, EffectiveBaseLine(a->YBase), Target.Height()));
    // Stored after the shift, because the delta is worked out from the old scope to the new one.
    // Storing it earlier would compare the new scope with itself and the cells would jump with the
    // origin.
    a->Scope = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::ComboBox3Change() {
    TNoxAnimationItem* a = Animation();
    const int line = ComboBox3->currentIndex();
    if (Updating || !a || line < 0 || line == a->YBase) return;
    // The old base line goes through EffectiveBaseLine, as the stored byte may lie outside the
    // combo's three lines. The scope is not needed, since this combo is enabled for a single
    // target only. YBase is overwritten after the shift, which still needs its old value.
    ShiftAllCellsY(*a, BaseLineChangeDelta(EffectiveBaseLine(a->YBase), line, Target.Height()));
    a->YBase = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::CheckBox1Click() {
    if (Updating) return;
    DBSystem().AnimGrid = CheckBox1->isChecked() ? 1 : 0;
    DataChanged();
}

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

// ---------------------------------------------------------------- whole-animation dialogs

template <class TDialog>
std::unique_ptr<TDialog> TFormEDAnimation::NewAnimationDialog() {
    TNoxAnimationItem* a = Animation();
    // The same condition as kHasFrames on the three buttons, repeated for callers that do not come
    // through them.
    if (!a || a->FrameCount() == 0) return nullptr;
    // Marked before the Assign below, so that the dialog's copy is taken from the fields. The mark
    // stays even if the dialog is cancelled.
    a->Changed = true;
    auto dialog = std::make_unique<TDialog>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->Animation.Assign(*a);
    return dialog;
}

// The template's body is in this file, so other source files can link only to the instances named
// here. A further dialog type called from elsewhere needs its own line.
template std::unique_ptr<TFormEDAnimationFrameTool> TFormEDAnimation::NewAnimationDialog();
template std::unique_ptr<TFormEDAnimationComplement> TFormEDAnimation::NewAnimationDialog();
template std::unique_ptr<TFormEDAnimationManyCell> TFormEDAnimation::NewAnimationDialog();

template <class TDialog>
void TFormEDAnimation::RunAnimationDialog() {
    auto dialog = NewAnimationDialog<TDialog>();
    if (!dialog || dialog->ShowModal() != mrOk) return;
    TNoxAnimationItem* a = Animation();
    // The copy still keeps the bytes it was loaded from: marked changed, it hands over
    // its edited fields instead.
    dialog->Animation.Changed = true;
    a->Assign(dialog->Animation);
    // The assigned frames may hold other cells, so the old slot number could point at nothing or
    // at a different cell.
    SelectedCell = -1;
    {
        TUpdating updating(*this);
        FillFrameList();
        // Read back after the list is refilled, because a shorter animation moves the selection:
        // at index 9 of 10 frames, a cut to 6 leaves index 5. Keeping the old FFrame would point
        // past the end.
        FFrame = ListBox1->currentRow();
        FillTimingList();
    }
    DataChanged();
}

void TFormEDAnimation::Button1Click() { RunAnimationDialog<TFormEDAnimationFrameTool>(); }
void TFormEDAnimation::Button2Click() { RunAnimationDialog<TFormEDAnimationComplement>(); }
void TFormEDAnimation::Button3Click() { RunAnimationDialog<TFormEDAnimationManyCell>(); }

// ---------------------------------------------------------------- timing rows

std::unique_ptr<TFormEDAnimationTiming> TFormEDAnimation::NewTimingDialog(int row) {
    TNoxAnimationItem* a = Animation();
    if (!a) return nullptr;
    // A row outside the list asks for a new timing: with 3 timings, 0 to 2 edit and -1 or 3 add.
    // The limit is tested for additions alone, so a full list can still be edited.
    const bool added = row < 0 || row >= a->Timings.Count();
    if (added && a->Timings.Count() >= kAnimMaxTimings) return nullptr;
    auto dialog = std::make_unique<TFormEDAnimationTiming>(window());
    PlaceAnimationDialog(*dialog, *window());
    dialog->FrameCount = FrameEditMax(*a);
    if (!added) dialog->Row.Assign(*a->Timings.Items(row));
    return dialog;
}

int TFormEDAnimation::EditTiming(int row) {
    auto dialog = NewTimingDialog(row);
    if (!dialog || dialog->ShowModal() != mrOk) return -1;
    TNoxAnimationItem* a = Animation();
    // Gives the same answer as in NewTimingDialog, since the dialog edits its own Row and the
    // timings are untouched until OK. A new item is therefore appended only once confirmed.
    const bool added = row < 0 || row >= a->Timings.Count();
    TCatalogItem& edited = added ? a->Timings.Append() : *a->Timings.Items(row);
    edited.Assign(dialog->Row);
    SortTimings(*a);
    // Sorting can move the edited timing, so its new row is found by address rather than by the
    // old index. A timing edited in row 0 may come back as row 2. This relies on SortTimings
    // moving the items themselves and not swapping their contents. When nothing was edited the
    // function has already answered -1.
    int at = 0;
    for (int i = 0; i < a->Timings.Count(); ++i)
        if (a->Timings.Items(i) == &edited) at = i;
    DataChanged();
    return at;
}

} // namespace zev
