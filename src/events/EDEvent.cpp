#include "events/EDEvent.h"

#include "events/EDMoveRoute.h"
#include "events/EvCmdList.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/SelChar.h"
#include "events/SelSwitch.h"
#include "events/SelVariable.h"
#include "events/core/EventPageOps.h"
#include "events/core/PageSettingRules.h"
#include "events/core/ScriptClipboard.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/ScriptList.h"
#include "controls/ScrollFrame.h"
#include "controls/TablePicker.h"
#include "editor/PickerGlyphs.h"
#include "editor/SelMusic.h"
#include "platform/Clipboard.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/RuntimeData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

namespace zev {

namespace {
constexpr int kPreviewWidth = 56, kPreviewHeight = 64;
constexpr int kTranslucentOpacity = 160;
constexpr int kTranslucentFadeLevel = 3; // opacity 165
} // namespace

TFormEDEvent::TFormEDEvent(QWidget* owner)
    : TFormNoxBase(owner), Event(new TNoxEventItem), FEvent(Event), FImages(std::make_unique<TImageListEx>(14, 14)) {
    Context.Event = Event;
    using F = TFormEDEvent;
    // clang-format off
    BuildForm<F>(*this, {"事件编辑器", 632, 538},
                 {
                     // kind              name               caption       left top  w    h  flags     handler
                     {TKind::Label, "Label1", "名称:", 8, 10, 36, 14},
                     {TKind::Edit, "OverEdit1", "", 44, 6, 145, 20, 0, &F::OverEdit1Change},
                     {TKind::Button, "ButtonPageNew", "制作新页", 216, 4, 84, 24, 0, &F::ButtonPageNewClick},
                     {TKind::Button, "ButtonPageCopy", "复制页面", 304, 4, 84, 24, 0, &F::ButtonPageCopyClick},
                     {TKind::Button, "ButtonPagePaste", "粘贴页面", 392, 4, 84, 24, 0, &F::ButtonPagePasteClick},
                     {TKind::Button, "ButtonPageDelete", "删除页面", 480, 4, 84, 24, 0, &F::ButtonPageDeleteClick},
                     {TKind::TabBar, "TabControl", "1", 8, 36, 616, 22, 0, &F::TabControlChange},
                     {TKind::TabControl, "PanelPage", "", 8, 58, 616, 440},
                     // The page's start conditions.
                     {TKind::GroupBox, "GroupBoxA", "事件出现条件", 6, 4, 296, 196, 0, nullptr, "PanelPage"},
                     {TKind::CheckBox, "CheckBoxAA", "开关", 8, 18, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::DashBox, "DashBoxAA", "", 72, 17, 150, 20, 0, &F::DashBoxAAClick, "GroupBoxA"},
                     {TKind::Label, "LabelAA", "为ON时", 228, 20, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAB", "开关", 8, 40, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::DashBox, "DashBoxAB", "", 72, 39, 150, 20, 0, &F::DashBoxABClick, "GroupBoxA"},
                     {TKind::Label, "LabelAB", "为ON时", 228, 42, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAC", "变量", 8, 62, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::DashBox, "DashBoxAC", "", 72, 61, 150, 20, 0, &F::DashBoxACClick, "GroupBoxA"},
                     {TKind::Label, "LabelAC", "值为", 228, 64, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, "DialEditAC", "-999999..999999", 72, 83, 100, 20, 0, &F::DialEditACChange, "GroupBoxA"},
                     {TKind::ComboBox, "ComboBoxAC", "同数值\n以上\n以下\n更加大\n更加小\n以外", 176, 83, 80, 20, 0,
                      &F::ComboBoxACChange, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAD", "道具", 8, 106, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::ComboBox, "ComboBoxAD", "", 72, 105, 150, 20, 0, &F::ComboBoxADChange, "GroupBoxA"},
                     {TKind::Label, "LabelAD", "持有", 228, 108, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAE", "主角", 8, 128, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::ComboBox, "ComboBoxAE", "", 72, 127, 150, 20, 0, &F::ComboBoxAEChange, "GroupBoxA"},
                     {TKind::Label, "LabelAE", "存在", 228, 130, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAF", "计时器1", 8, 150, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::DialEdit, "DialEditAF1", "0..99", 74, 149, 52, 20, 0, &F::DialEditAF1Change, "GroupBoxA"},
                     {TKind::Label, "LabelAF1", "分", 130, 152, 14, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, "DialEditAF2", "0..59", 146, 149, 52, 20, 0, &F::DialEditAF2Change, "GroupBoxA"},
                     {TKind::Label, "LabelAF2", "秒 以下", 202, 152, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, "CheckBoxAG", "计时器2", 8, 172, 62, 18, 0, &F::CheckBoxAClick, "GroupBoxA"},
                     {TKind::DialEdit, "DialEditAG1", "0..99", 74, 171, 52, 20, 0, &F::DialEditAG1Change, "GroupBoxA"},
                     {TKind::Label, "LabelAG1", "分", 130, 174, 14, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, "DialEditAG2", "0..59", 146, 171, 52, 20, 0, &F::DialEditAG2Change, "GroupBoxA"},
                     {TKind::Label, "LabelAG2", "秒 以下", 202, 174, 60, 14, 0, nullptr, "GroupBoxA"},
                     // The graphic with its preview.
                     {TKind::GroupBox, "GroupBoxB", "角色图片", 6, 204, 80, 132, 0, nullptr, "PanelPage"},
                     {TKind::ScrollFrame, "ScrollFrameB", "", 10, 18, 60, 68, 0, &F::ScrollFrameBPaint, "GroupBoxB"},
                     {TKind::Button, "ButtonB", "设定...", 8, 88, 64, 22, 0, &F::ButtonBClick, "GroupBoxB"},
                     {TKind::CheckBox, "CheckBoxB", "半透明", 8, 112, 66, 18, 0, &F::CheckBoxBClick, "GroupBoxB"},
                     // Movement, trigger, layer, animation and speed.
                     {TKind::GroupBox, "GroupBoxC", "移动方式", 90, 204, 212, 72, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, "ComboBoxC1", "不会移动\n随机移动\n上下往返\n左右往返\n靠近主角\n逃离主角\n指定移动路径",
                      8, 18, 108, 20, 0, &F::ComboBoxC1Change, "GroupBoxC"},
                     {TKind::Label, "LabelC2", "移动频率", 120, 21, 50, 14, 0, nullptr, "GroupBoxC"},
                     {TKind::ComboBox, "ComboBoxC2", "1\n2\n3\n4\n5\n6\n7\n8", 172, 18, 34, 20, 0, &F::ComboBoxC2Change,
                      "GroupBoxC"},
                     {TKind::Button, "ButtonC", "设定移动路径", 8, 44, 112, 22, 0, &F::ButtonCClick, "GroupBoxC"},
                     {TKind::GroupBox, "GroupBoxD", "事件开始条件", 90, 280, 212, 56, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, "ComboBoxD", "按下决定键时\n被主角触碰时\n被事件接触时\n自动开始\n定期并列处理", 8, 22,
                      196, 20, 0, &F::ComboBoxDChange, "GroupBoxD"},
                     {TKind::GroupBox, "GroupBoxE", "事件所在层次", 6, 340, 296, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, "ComboBoxE", "普通角色之下\n不与普通角色重叠\n普通角色之上", 8, 18, 130, 20, 0,
                      &F::ComboBoxEChange, "GroupBoxE"},
                     {TKind::CheckBox, "CheckBoxE", "不和别的事件重覆", 144, 19, 146, 18, 0, &F::CheckBoxEClick, "GroupBoxE"},
                     {TKind::GroupBox, "GroupBoxF", "动画型式", 6, 388, 146, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, "ComboBoxF",
                      "通常／不停滞\n通常／有停滞\n面向固定／不停滞\n面向固定／有停滞\n图形完全固定\n四张动画（连续播放）", 8, 18, 130,
                      20, 0, &F::ComboBoxFChange, "GroupBoxF"},
                     {TKind::GroupBox, "GroupBoxG", "移动速度", 156, 388, 146, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, "ComboBoxG", "1:1/8倍速\n2:1/4倍速\n3:1/2倍速\n4:标准速度\n5:二倍速度\n6:四倍速度", 8, 18,
                      130, 20, 0, &F::ComboBoxGChange, "GroupBoxG"},
                     // The script.
                     {TKind::GroupBox, "GroupBoxScript", "事件执行内容", 308, 4, 302, 428, 0, nullptr, "PanelPage"},
                     {TKind::ScriptList, "ScriptList", "", 8, 18, 286, 402, 0, &F::ScriptListDblClick,
                      "GroupBoxScript"},
                     {TKind::MenuButton, "MenuButtonMusic", "", 8, 506, 24, 24, 0, &F::MenuButtonMusicClick},
                     {TKind::Button, "ButtonOk", "确定(&O)", 312, 506, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
                     {TKind::Button, "ButtonCancel", "取消", 391, 506, 75, 25, cfCancel | cfModalCancel},
                     {TKind::Button, "ButtonApply", "应用(&A)", 470, 506, 75, 25, cfDisabled, &F::ButtonApplyClick},
                     {TKind::Button, "ButtonHelp", "帮助(&H)", 549, 506, 75, 25, 0, &F::ButtonHelpClick},
                 });
    // clang-format on
    OverEdit1 = Component<TOverEdit>("OverEdit1");
    OverEdit1->SetMaxLength(20); // code page 936 bytes
    OverEdit1->installEventFilter(this);
    TabControl = Component<QTabBar>("TabControl");
    TabControl->setExpanding(false);
    ButtonPageNew = Component<QPushButton>("ButtonPageNew");
    ButtonPageCopy = Component<QPushButton>("ButtonPageCopy");
    ButtonPagePaste = Component<QPushButton>("ButtonPagePaste");
    ButtonPageDelete = Component<QPushButton>("ButtonPageDelete");
    ButtonOk = Component<QPushButton>("ButtonOk");
    ButtonApply = Component<QPushButton>("ButtonApply");
    MenuButtonMusic = Component<TMenuButton>("MenuButtonMusic");
    FImages->AddMasked(NoteGlyph(), QColor::fromRgba(kGlyphMask));
    MenuButtonMusic->SetImages(FImages.get());
    MenuButtonMusic->SetImageIndex(0);
    ScriptList = Component<TScriptListBox>("ScriptList");

    const char* const checkBoxes[] = {"CheckBoxAA", "CheckBoxAB", "CheckBoxAC", "CheckBoxAD",
                                      "CheckBoxAE", "CheckBoxAF", "CheckBoxAG"};
    for (size_t i = 0; i < CheckBoxA.size(); ++i) CheckBoxA[i] = Component<QCheckBox>(checkBoxes[i]);
    DashBoxAA = Component<TDashBox>("DashBoxAA");
    DashBoxAB = Component<TDashBox>("DashBoxAB");
    DashBoxAC = Component<TDashBox>("DashBoxAC");
    DialEditAC = Component<TDialEdit>("DialEditAC");
    ComboBoxAC = Component<QComboBox>("ComboBoxAC");
    ComboBoxAD = Component<QComboBox>("ComboBoxAD");
    ComboBoxAE = Component<QComboBox>("ComboBoxAE");
    DialEditAF1 = Component<TDialEdit>("DialEditAF1");
    DialEditAF2 = Component<TDialEdit>("DialEditAF2");
    DialEditAG1 = Component<TDialEdit>("DialEditAG1");
    DialEditAG2 = Component<TDialEdit>("DialEditAG2");
    ScrollFrameB = Component<TScrollFrame>("ScrollFrameB");
    ScrollFrameB->HorzScrollBar().SetVisible(false);
    ScrollFrameB->VertScrollBar().SetVisible(false);
    ScrollFrameB->SetOpaque(true);
    connect(ScrollFrameB, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { ButtonBClick(); }); });
    ButtonB = Component<QPushButton>("ButtonB");
    CheckBoxB = Component<QCheckBox>("CheckBoxB");
    ComboBoxC1 = Component<QComboBox>("ComboBoxC1");
    ComboBoxC2 = Component<QComboBox>("ComboBoxC2");
    LabelC2 = Component<QLabel>("LabelC2");
    ButtonC = Component<QPushButton>("ButtonC");
    ComboBoxD = Component<QComboBox>("ComboBoxD");
    ComboBoxE = Component<QComboBox>("ComboBoxE");
    CheckBoxE = Component<QCheckBox>("CheckBoxE");
    ComboBoxF = Component<QComboBox>("ComboBoxF");
    ComboBoxG = Component<QComboBox>("ComboBoxG");
    FillNameCombos();
    PreviewSheet.SetSize(kCharBlockWidth, kCharBlockHeight);
    PreviewBoard.SetSize(kPreviewWidth, kPreviewHeight);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Timer1->start();

    ScriptEdit = new TScriptEdit(*this, *ScriptList);
    ScriptEdit->PasteFilter = MapEventPasteFilter();
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { SetModified(); };
    ScriptEdit->DatabaseChanged = [this] { DatabaseChanged(); };
    ScriptEdit->RunPalette = [this](bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
        return RunMapPalette({this, 352, 72, Context}, edit, lines, dbChanged);
    };

    // Ctrl+Tab stays the window's: the tabs are a bare tab bar.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { Dispatch([this] { Action_CtrlTabExecute(); }); });
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
        auto* previous = new QShortcut(key, this);
        connect(previous, &QShortcut::activated, this, [this] { Dispatch([this] { Action_ShiftCtrlTabExecute(); }); });
    }
}

TFormEDEvent::~TFormEDEvent() { OverEdit1->removeEventFilter(this); }

void TFormEDEvent::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (FShown || event->spontaneous()) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEDEvent::FormShow() {
    Converter.Context = Context;
    {
        TUpdating updating(*this);
        OverEdit1->SetText(FromCp936(Event->Name));
        FNameChanged = false;
        while (TabControl->count() > 0) TabControl->removeTab(0);
        for (int id = 1; id <= kMaxEventPages && Event->Pages.Find(id); ++id) TabControl->addTab(QString::number(id));
        TabControl->setCurrentIndex(0);
    }
    char id[16];
    std::snprintf(id, sizeof id, " - ID:%.4d", Context.EventId);
    setWindowTitle(windowTitle() + QString::fromLatin1(id));
    RefreshPage();
    OverEdit1->setFocus(Qt::OtherFocusReason);
}

TNoxEventPageItem* TFormEDEvent::CurrentPage() const {
    return static_cast<TNoxEventPageItem*>(Event->Pages.Find(TabControl->currentIndex() + 1));
}

void TFormEDEvent::RefreshPage() {
    UpdatePageButtons();
    ShowPageSettings();
    ScriptEdit->SetScript(CurrentPage() ? &CurrentPage()->Script : nullptr);
    ScriptEdit->ShowScript();
}

void TFormEDEvent::ShowPageSettings() {
    ShowConditions();
    ShowPageOptions();
    LoadPreviewCharSet();
}

void TFormEDEvent::FillNameCombos() {
    for (auto [combo, table] : {std::pair<QComboBox*, TCatalog*>{ComboBoxAD, &DBItem()}, {ComboBoxAE, &DBPlayer()}}) {
        combo->clear();
        for (long i = 0; i < table->Count(); ++i) combo->addItem(FromCp936(table->Items(i)->Name));
    }
}

void TFormEDEvent::ShowConditions() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    const TNoxEventCondition& c = page->Condition;
    TUpdating updating(*this);
    for (size_t i = 0; i < CheckBoxA.size(); ++i) CheckBoxA[i]->setChecked(c.Flags & (1u << i));
    auto on = [&](uint8_t flag) { return (c.Flags & flag) != 0; };
    using C = TNoxEventCondition;
    EnableControls(on(C::ecSwitchA), {DashBoxAA, Component<QLabel>("LabelAA")});
    EnableControls(on(C::ecSwitchB), {DashBoxAB, Component<QLabel>("LabelAB")});
    EnableControls(on(C::ecVariable), {DashBoxAC, DialEditAC, Component<QLabel>("LabelAC"), ComboBoxAC});
    EnableControls(on(C::ecItem), {ComboBoxAD, Component<QLabel>("LabelAD")});
    EnableControls(on(C::ecActor), {ComboBoxAE, Component<QLabel>("LabelAE")});
    EnableControls(on(C::ecTimer1),
                   {DialEditAF1, Component<QLabel>("LabelAF1"), DialEditAF2, Component<QLabel>("LabelAF2")});
    EnableControls(on(C::ecTimer2),
                   {DialEditAG1, Component<QLabel>("LabelAG1"), DialEditAG2, Component<QLabel>("LabelAG2")});
    if (on(C::ecSwitchA)) DashBoxAA->SetText(FromCp936(SwitchCaption(c.SwitchA)));
    if (on(C::ecSwitchB)) DashBoxAB->SetText(FromCp936(SwitchCaption(c.SwitchB)));
    if (on(C::ecVariable)) {
        DashBoxAC->SetText(FromCp936(VariableCaption(c.VariableId)));
        DialEditAC->SetValue(c.VariableValue);
        ComboBoxAC->setCurrentIndex(
            c.VariableCompare >= 0 && c.VariableCompare < ComboBoxAC->count() ? c.VariableCompare : -1);
    }
    // An id outside the table shows the first entry; the record keeps its id.
    auto showId = [](QComboBox* combo, int32_t id) {
        combo->setCurrentIndex(id >= 1 && id <= combo->count() ? id - 1 : 0);
    };
    if (on(C::ecItem)) showId(ComboBoxAD, c.ItemId);
    if (on(C::ecActor)) showId(ComboBoxAE, c.ActorId);
    if (on(C::ecTimer1)) {
        DialEditAF1->SetValue(SplitTimer(c.Timer1).Minutes);
        DialEditAF2->SetValue(SplitTimer(c.Timer1).Seconds);
    }
    if (on(C::ecTimer2)) {
        DialEditAG1->SetValue(SplitTimer(c.Timer2).Minutes);
        DialEditAG2->SetValue(SplitTimer(c.Timer2).Seconds);
    }
}

void TFormEDEvent::ShowPageOptions() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    {
        TUpdating updating(*this);
        auto show = [](QComboBox* combo, int64_t index) {
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? int(index) : -1);
        };
        CheckBoxB->setChecked(page->Translucent != 0);
        show(ComboBoxC1, page->MoveType);
        show(ComboBoxC2, int64_t(page->MoveFrequency) - 1);
        ComboBoxC2->setEnabled(page->MoveType != 0);
        LabelC2->setEnabled(page->MoveType != 0);
        ButtonC->setEnabled(page->MoveType == 6);
        show(ComboBoxD, page->Trigger);
        show(ComboBoxE, page->Layer);
        CheckBoxE->setChecked(page->NoOverlap != 0);
        show(ComboBoxF, page->AnimationType);
        ComboBoxF->setEnabled(!page->CharName.empty());
        show(ComboBoxG, int64_t(page->MoveSpeed) - 1);
    }
    UpdatePreviewTimer();
}

void TFormEDEvent::LoadPreviewCharSet() {
    TNoxEventPageItem* page = CurrentPage();
    std::string file;
    TPreviewCell origin;
    if (page && !page->CharName.empty()) {
        file = MaterialFileToLoad(page->CharName, "CharSet", kPictureExtensions, false);
        origin = PreviewBlockOrigin(page->CharIndex);
    }
    PreviewSheet.LoadFromFileAt(file, {origin.X, origin.Y}, false);
    ScrollFrameB->viewport()->update();
}

void TFormEDEvent::UpdatePreviewTimer() {
    const TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    Timer1->setInterval(PreviewInterval(page->MoveSpeed, page->AnimationType, Timer1->interval()));
}

TNoxChipSetGraphic* TFormEDEvent::PreviewChipSet() const {
    TNoxMap* map = Context.Map;
    return map && map->ChipSetGraphic.ChipSet() ? &map->ChipSetGraphic : nullptr;
}

void TFormEDEvent::ScrollFrameBPaint() {
    QPainter* canvas = ScrollFrameB->Canvas();
    const TNoxEventPageItem* page = CurrentPage();
    if (!canvas || !page) return;
    TCindralBoard& board = PreviewBoard;
    const TRect all{0, 0, board.Width(), board.Height()};
    TNoxChipSetGraphic* chips = PreviewChipSet();
    if (!page->CharName.empty() || !chips) {
        FillSurfaceRect(board.Surface(), all, PreviewSheet.ColorTable[0]);
        PreviewSheet.Transparent = true;
        PreviewSheet.Opacity = page->Translucent ? kTranslucentOpacity : 255;
        const TPreviewCell cell =
            PreviewSourceCell(page->AnimationType, page->CharPattern, page->CharDirection, FrameCounter);
        board.StretchDrawSheet(Bounds(4, 0, 2 * kCharCellWidth, 2 * kCharCellHeight), PreviewSheet,
                               Bounds(cell.X, cell.Y, kCharCellWidth, kCharCellHeight));
    } else {
        FillSurfaceRect(board.Surface(), all, chips->Sheet().ColorTable[0]);
        // The map's renderer: what is changed here is put back for the map view.
        const bool transparent = chips->Sheet().Transparent;
        chips->SetTransparent(true);
        chips->SetFadeLevel(page->Translucent ? kTranslucentFadeLevel : 0);
        // Tile numbers from a damaged page below 0 name no upper tile: nothing is drawn.
        if (page->CharIndex >= 0 && page->CharIndex < 10000)
            chips->DrawTile(board, 12, 16, 32, false, 10000 + page->CharIndex, 0);
        chips->SetFadeLevel(0);
        chips->SetTransparent(transparent);
    }
    canvas->drawImage(0, 0, BoardImage(board));
}

void TFormEDEvent::Timer1Timer() {
    ++FrameCounter;
    ScrollFrameB->viewport()->update();
}

template <class TPicker>
void TFormEDEvent::PickCondition(int32_t& id) {
    bool changed = false;
    {
        TPicker picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.SelectedId = id;
        if (picker.ShowModal() == mrOk) {
            id = picker.SelectedId;
            SetModified();
        }
        changed = picker.DbChanged;
    }
    if (changed) DatabaseChanged();
    ShowConditions();
}

void TFormEDEvent::CheckBoxAClick() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    uint8_t flags = 0;
    for (size_t i = 0; i < CheckBoxA.size(); ++i)
        if (CheckBoxA[i]->isChecked()) flags |= uint8_t(1u << i);
    page->Condition.Flags = flags;
    ShowConditions();
    SetModified();
}

void TFormEDEvent::DashBoxAAClick() {
    if (TNoxEventPageItem* page = CurrentPage()) PickCondition<TFormSelSwitch>(page->Condition.SwitchA);
}

void TFormEDEvent::DashBoxABClick() {
    if (TNoxEventPageItem* page = CurrentPage()) PickCondition<TFormSelSwitch>(page->Condition.SwitchB);
}

void TFormEDEvent::DashBoxACClick() {
    if (TNoxEventPageItem* page = CurrentPage()) PickCondition<TFormSelVariable>(page->Condition.VariableId);
}

void TFormEDEvent::ChangePage(const std::function<void(TNoxEventPageItem&)>& change) {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    change(*page);
    SetModified();
}

void TFormEDEvent::DialEditACChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Condition.VariableValue = DialEditAC->GetValue(); });
}

void TFormEDEvent::ComboBoxACChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Condition.VariableCompare = ComboBoxAC->currentIndex(); });
}

void TFormEDEvent::ComboBoxADChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Condition.ItemId = ComboBoxAD->currentIndex() + 1; });
}

void TFormEDEvent::ComboBoxAEChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Condition.ActorId = ComboBoxAE->currentIndex() + 1; });
}

void TFormEDEvent::DialEditAF1Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.Condition.Timer1 = TimerWithMinutes(p.Condition.Timer1, DialEditAF1->GetValue());
    });
}

void TFormEDEvent::DialEditAF2Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.Condition.Timer1 = TimerWithSeconds(p.Condition.Timer1, DialEditAF2->GetValue());
    });
}

void TFormEDEvent::DialEditAG1Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.Condition.Timer2 = TimerWithMinutes(p.Condition.Timer2, DialEditAG1->GetValue());
    });
}

void TFormEDEvent::DialEditAG2Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.Condition.Timer2 = TimerWithSeconds(p.Condition.Timer2, DialEditAG2->GetValue());
    });
}

void TFormEDEvent::CheckBoxBClick() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.Translucent = CheckBoxB->isChecked() ? 1 : 0;
        ScrollFrameB->viewport()->update();
    });
}

void TFormEDEvent::ComboBoxC1Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.MoveType = uint8_t(ComboBoxC1->currentIndex());
        ShowPageOptions();
    });
}

void TFormEDEvent::ComboBoxC2Change() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.MoveFrequency = ComboBoxC2->currentIndex() + 1;
        ShowPageOptions();
    });
}

void TFormEDEvent::ComboBoxDChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Trigger = uint8_t(ComboBoxD->currentIndex()); });
}

void TFormEDEvent::ComboBoxEChange() {
    ChangePage([this](TNoxEventPageItem& p) { p.Layer = uint8_t(ComboBoxE->currentIndex()); });
}

void TFormEDEvent::CheckBoxEClick() {
    ChangePage([this](TNoxEventPageItem& p) { p.NoOverlap = CheckBoxE->isChecked() ? 1 : 0; });
}

void TFormEDEvent::ComboBoxFChange() {
    ChangePage([this](TNoxEventPageItem& p) {
        FrameCounter =
            CounterForAnimationChange(p.AnimationType, ComboBoxF->currentIndex(), p.CharDirection, FrameCounter);
        p.AnimationType = uint8_t(ComboBoxF->currentIndex());
        UpdatePreviewTimer();
    });
}

void TFormEDEvent::ComboBoxGChange() {
    ChangePage([this](TNoxEventPageItem& p) {
        p.MoveSpeed = ComboBoxG->currentIndex() + 1;
        UpdatePreviewTimer();
    });
}

void TFormEDEvent::ButtonBClick() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    TFormSelEvChar picker(this);
    PlaceDialogNearOwner(picker, *this, 24, 88);
    picker.ChipSetGraphic = Context.Map ? &Context.Map->ChipSetGraphic : nullptr;
    picker.FileName = page->CharName;
    if (page->CharName.empty()) picker.TileOffset = page->CharIndex;
    else picker.CharIndex = page->CharIndex;
    picker.Direction = page->CharDirection;
    picker.Pattern = page->CharPattern;
    if (picker.ShowModal() != mrOk) return;
    const bool wasCharSet = !page->CharName.empty();
    page->CharName = picker.FileName;
    const bool isCharSet = !page->CharName.empty();
    page->CharIndex = isCharSet ? picker.CharIndex : picker.TileOffset;
    page->CharDirection = uint8_t(picker.Direction);
    page->CharPattern = picker.Pattern;
    const TGraphicLook look = SwitchGraphicLook(wasCharSet, isCharSet, {page->Layer, page->AnimationType});
    page->Layer = look.Layer;
    page->AnimationType = look.Animation;
    ShowPageOptions();
    FrameCounter = 0;
    LoadPreviewCharSet();
    SetModified();
}

void TFormEDEvent::ButtonCClick() {
    TNoxEventPageItem* page = CurrentPage();
    if (!page) return;
    bool changed = false;
    {
        TFormEDMoveRoute editor(this);
        PlaceDialogNearOwner(editor, *this, 24, 40);
        editor.PageMode = true;
        editor.GraphicName = page->CharName;
        editor.GraphicIndex = page->CharName.empty() ? 0 : page->CharIndex;
        editor.Frequency = page->MoveFrequency;
        editor.Route.Assign(page->MoveRoute);
        if (editor.ShowModal() == mrOk) {
            page->MoveFrequency = editor.Frequency;
            page->MoveRoute.Assign(editor.Route);
            SetModified();
        }
        changed = editor.DbChanged;
    }
    ShowPageOptions();
    if (changed) DatabaseChanged();
}

void TFormEDEvent::UpdatePageButtons() {
    const TPageButtons b = PageButtonState(Event->Pages.Count(), Clipboard().Has(kPageClipboardFormat));
    ButtonPageNew->setEnabled(b.New);
    ButtonPageCopy->setEnabled(b.Copy);
    ButtonPagePaste->setEnabled(b.Paste);
    ButtonPageDelete->setEnabled(b.Delete);
}

void TFormEDEvent::SetModified() { ButtonApply->setEnabled(true); }

void TFormEDEvent::DatabaseChanged() {
    DbChanged = true;
    RefreshPage();
    SetModified();
}

void TFormEDEvent::TabControlChange() {
    TabControl->setFocus(Qt::TabFocusReason);
    RefreshPage();
}

void TFormEDEvent::SelectTab(int tab) {
    {
        TUpdating updating(*this);
        TabControl->setCurrentIndex(tab);
    }
    RefreshPage();
    SetModified();
}

void TFormEDEvent::ButtonPageNewClick() {
    const int tab = TabControl->currentIndex();
    if (!InsertNewPage(*Event, tab)) return;
    TabControl->addTab(QString::number(TabControl->count() + 1));
    SelectTab(tab + 1);
}

void TFormEDEvent::ButtonPageCopyClick() {
    CopyPage(*Event, TabControl->currentIndex());
    RefreshPage();
}

void TFormEDEvent::ButtonPagePasteClick() {
    const int tab = TabControl->currentIndex();
    // A block that is gone or damaged inserts nothing.
    if (!PastePage(*Event, tab)) return;
    TabControl->addTab(QString::number(TabControl->count() + 1));
    SelectTab(tab + 1);
}

void TFormEDEvent::ButtonPageDeleteClick() {
    const int tab = DeletePage(*Event, TabControl->currentIndex());
    if (tab < 0) return;
    {
        TUpdating updating(*this);
        TabControl->removeTab(TabControl->count() - 1);
    }
    SelectTab(tab);
}

void TFormEDEvent::OverEdit1Change() {
    Event->Name = ToCp936(OverEdit1->text());
    SetModified();
    FNameChanged = true;
}

void TFormEDEvent::OverEdit1Exit() {
    if (!FNameChanged) return;
    // Lines that name this event show its new name.
    ScriptEdit->ShowScript();
    FNameChanged = false;
}

bool TFormEDEvent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OverEdit1 && event->type() == QEvent::FocusOut) Dispatch([this] { OverEdit1Exit(); });
    return TFormNoxBase::eventFilter(watched, event);
}

void TFormEDEvent::ButtonOkClick() {
    if (OnApply) OnApply(*this);
    if (DbChanged && GlobalDataBase()->SaveToProject()) DbChanged = false;
}

void TFormEDEvent::ButtonApplyClick() {
    if (OnApply) OnApply(*this);
    if (DbChanged && !GlobalDataBase()->SaveToProject()) return; // Apply stays enabled
    DbChanged = false;
    ButtonApply->setEnabled(false);
}

void TFormEDEvent::done(int result) {
    TFormNoxBase::done(result);
    Dispatch([this] { FormClose(); });
}

void TFormEDEvent::FormClose() {
    if (QWidget* owner = parentWidget()) owner->repaint();
    // Picker changes that no save kept are dropped.
    if (DbChanged) GlobalDataBase()->LoadFromProject();
}

void TFormEDEvent::MenuButtonMusicClick() {
    TFormSelMusic picker(this);
    picker.ViewOnly = true;
    PlaceDialogNearOwner(picker, *this, 8, 176);
    picker.ShowModal();
}

void TFormEDEvent::Action_CtrlTabExecute() {
    TabControl->setFocus(Qt::TabFocusReason);
    const int count = TabControl->count();
    if (count < 2) return;
    {
        TUpdating updating(*this);
        TabControl->setCurrentIndex((TabControl->currentIndex() + 1) % count);
    }
    TabControlChange();
}

void TFormEDEvent::Action_ShiftCtrlTabExecute() {
    TabControl->setFocus(Qt::TabFocusReason);
    const int count = TabControl->count();
    if (count < 2) return;
    {
        TUpdating updating(*this);
        TabControl->setCurrentIndex((TabControl->currentIndex() + count - 1) % count);
    }
    TabControlChange();
}

void TFormEDEvent::ButtonHelpClick() { ShowHelp(201); }

void TFormEDEvent::ScriptListDblClick() { ScriptEdit->ListDblClick(); }

} // namespace zev
