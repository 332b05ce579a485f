#include "database/EDAnimation.h"

#include "database/core/BattleScene.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/DialEdits.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "events/pickers/SelBattle.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <cstdio>

namespace zev {

namespace {

using R = TNoxAnimationItem;

const TEntryListDecl kList{[]() -> TCatalog& { return DBAnimation(); },
                           582,
                           &DataBaseMemory().Animation,
                           {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           "更改最大值"};

std::vector<TFieldBinding> Bindings() { return {bind::Name("OverEdit1", 20)}; }

// Sizes a frame so that its client area (inside the border and the bars as the
// style draws them) is width x height.
void FitClientArea(TScrollFrame& frame, int width, int height) {
    const QSize client = frame.viewport()->size();
    frame.resize(frame.size() + QSize(width - client.width(), height - client.height()));
}

// A combo's line for a stored value, -1 (no selection) for a value it has no line for.
int ComboLine(int value, int lines) { return value >= 0 && value < lines ? value : -1; }

QString FrameLine(int frame) {
    char text[16];
    std::snprintf(text, sizeof text, " < %3d >", frame);
    return QString::fromLatin1(text);
}

} // namespace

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
        {TKind::Button,       Stored("Button1", &F::Button1),           "操作页数",      540, 136,  82,  26},
        {TKind::Button,       Stored("Button2", &F::Button2),           "补充页数",      625, 136,  82,  26},
        {TKind::Button,       Stored("Button3", &F::Button3),           "画片总括设定",  710, 136,  82,  26},
        {TKind::Button,       Stored("Button5", &F::Button5),           "播放 ",         540, 206, 252,  30},
        {TKind::ScrollFrame,  Stored("PatternArea", &F::PatternArea),   "",              196, 240, 596, stripH, 0, &F::PatternAreaPaint},
        {TKind::GroupBox,     "GroupBox6",                               "页数",          196, 358, 200, 102},
        {TKind::ListBox,      Stored("ListBox1", &F::ListBox1),         "",                8,  16,  84,  80, 0, &F::ListBox1Click, "GroupBox6"},
        {TKind::Button,       Stored("Button6", &F::Button6),           "上一页(&B)",     96,  16,  96,  22, 0, nullptr, "GroupBox6"},
        {TKind::Button,       Stored("Button7", &F::Button7),           "下一页(&N)",     96,  40,  96,  22, 0, nullptr, "GroupBox6"},
        {TKind::Button,       Stored("Button4", &F::Button4),           "复制前一张",     96,  64,  96,  22, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label1",                                  "总页数",         96,  90,  40,  14, 0, nullptr, "GroupBox6"},
        {TKind::DashBox,      Stored("DashBox2", &F::DashBox2),         "",              136,  86,  56,  20, 0, nullptr, "GroupBox6"},
        {TKind::RowList,      Stored("ListView1", &F::ListView1),       "页数:60\n音效:80\n闪烁:128\n摇晃:80", 400, 364, 392, 96},
    });
    // clang-format on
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
    connect(AnimationArea, &TScrollFrame::OnChange, this, [this] {
        UpdateOrigin();
        AnimationArea->viewport()->update();
    });
    PatternArea->SetOpaque(true);
    PatternArea->VertScrollBar().SetVisible(false);
    PatternArea->HorzScrollBar().SetRange(kAnimPatterns * kAnimPatternSize);
    PatternArea->HorzScrollBar().SetIncrement(kAnimPatternSize);
    connect(PatternArea, &TScrollFrame::OnChange, this, [this] { PatternArea->viewport()->update(); });

    // The example targets: every enemy in table order; a stored target the table no
    // longer holds becomes the first.
    for (int i = 0; i < DBMonster().Count(); ++i) ComboBox1->addItem(FromCp936(DBMonster().Items(i)->Name));
    if (DBSystem().AnimTarget > DBMonster().Count()) DBSystem().AnimTarget = 1;
    Start();
}

void TFormEDAnimation::FormShow() {
    FitClientArea(*AnimationArea, kAnimViewWidth, kAnimViewHeight);
    FitClientArea(*PatternArea, PatternArea->viewport()->width(), kAnimPatternSize);
    PatternArea->HorzScrollBar().SetPageSize(PatternArea->viewport()->width());
}

TFormEDAnimation::~TFormEDAnimation() { Graphic.Animation = nullptr; }

TNoxAnimationItem* TFormEDAnimation::Animation() const { return static_cast<TNoxAnimationItem*>(Current()); }

void TFormEDAnimation::DataChanged() {
    if (TNoxAnimationItem* animation = Animation()) animation->Changed = true;
    TEntryListPage::DataChanged();
}

void TFormEDAnimation::PrepareCopy(TCatalogItem& record) { static_cast<TNoxAnimationItem&>(record).Changed = true; }

void TFormEDAnimation::AfterLoad() {
    {
        TUpdating updating(*this);
        FFrame = -1;
        FillFrameList();
        ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
        FFrame = ListBox1->currentRow();
        ShowSettings();
    }
    LoadPictures();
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
    UpdateOrigin();
    AnimationArea->viewport()->update();
    PatternArea->viewport()->update();
}

void TFormEDAnimation::UpdateOrigin() {
    const TPoint origin = ViewOrigin(AnimationArea->HorzScrollBar().Position(), AnimationArea->VertScrollBar().Position());
    X0 = origin.X;
    Y0 = origin.Y;
    const TNoxAnimationItem* a = Animation();
    OriginY = a ? AnimationOriginY(Y0, a->Scope, a->YBase, Target.Height()) : Y0;
}

void TFormEDAnimation::ShiftAllCellsY(int64_t delta) {
    if (TNoxAnimationItem* a = Animation()) zev::ShiftAllCellsY(*a, delta);
}

void TFormEDAnimation::UpdateView() {
    const TNoxAnimationItem* a = Animation();
    TUpdating updating(*this);
    DashBox1->SetText(a ? FromCp936(a->AnimFile) : QString());
    DashBox2->SetText(a ? QString::number(a->FrameCount()) : QString());
    // The base line means something for a single target only.
    const bool single = a && !IsWholeScreen(a->Scope);
    ComboBox3->setEnabled(single);
    QPalette palette = ComboBox3->palette();
    palette.setColor(QPalette::Base, SysColor(single ? TSysColor::Window : TSysColor::BtnFace));
    ComboBox3->setPalette(palette);
    ComboBox3->setCurrentIndex(single ? ComboLine(a->YBase, 3) : -1);
    FillFrameList();
    UpdateOrigin();
    Button4->setEnabled(FFrame > 0);
    AnimationArea->viewport()->update();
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
    LoadPictures();
    DataChanged();
}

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
    ShiftAllCellsY(ScopeChangeDelta(a->Scope, line, EffectiveBaseLine(a->YBase), Target.Height()));
    a->Scope = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::ComboBox3Change() {
    TNoxAnimationItem* a = Animation();
    const int line = ComboBox3->currentIndex();
    if (Updating || !a || line < 0 || line == a->YBase) return;
    ShiftAllCellsY(BaseLineChangeDelta(EffectiveBaseLine(a->YBase), line, Target.Height()));
    a->YBase = uint8_t(line);
    DataChanged();
}

void TFormEDAnimation::CheckBox1Click() {
    if (Updating) return;
    DBSystem().AnimGrid = CheckBox1->isChecked() ? 1 : 0;
    DataChanged();
}

void TFormEDAnimation::ListBox1Click() {
    if (Updating) return;
    FFrame = ListBox1->currentRow();
    UpdateView();
}

void TFormEDAnimation::AnimationAreaPaint() {
    if (QPainter* canvas = AnimationArea->Canvas()) canvas->fillRect(AnimationArea->viewport()->rect(), Qt::black);
}

void TFormEDAnimation::PatternAreaPaint() {
    if (QPainter* canvas = PatternArea->Canvas()) canvas->fillRect(PatternArea->viewport()->rect(), Qt::black);
}

} // namespace zev
