#include "events/EDEvent.h"

#include "events/EvCmdList.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/commands/EDMoveRoute.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EventPageOps.h"
#include "events/core/PageSettingRules.h"
#include "events/core/ScriptClipboard.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSwitch.h"
#include "events/pickers/SelVariable.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/Placement.h"
#include "controls/ScriptList.h"
#include "controls/ScrollFrame.h"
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

#include <type_traits>
#include <utility>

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
                     {TKind::Edit, Stored("OverEdit1", &F::OverEdit1), "", 44, 6, 145, 20, 0, &F::OverEdit1Change},
                     {TKind::Button, Stored("ButtonPageNew", &F::ButtonPageNew), "制作新页", 216, 4, 84, 24, 0, &F::ButtonPageNewClick},
                     {TKind::Button, Stored("ButtonPageCopy", &F::ButtonPageCopy), "复制页面", 304, 4, 84, 24, 0, &F::ButtonPageCopyClick},
                     {TKind::Button, Stored("ButtonPagePaste", &F::ButtonPagePaste), "粘贴页面", 392, 4, 84, 24, 0, &F::ButtonPagePasteClick},
                     {TKind::Button, Stored("ButtonPageDelete", &F::ButtonPageDelete), "删除页面", 480, 4, 84, 24, 0, &F::ButtonPageDeleteClick},
                     {TKind::TabBar, Stored("TabControl", &F::TabControl), "1", 8, 36, 616, 22, 0, &F::TabControlChange},
                     {TKind::TabControl, "PanelPage", "", 8, 58, 616, 440},
                     // The page's start conditions.
                     {TKind::GroupBox, "GroupBoxA", "事件出现条件", 6, 4, 296, 196, 0, nullptr, "PanelPage"},
                     {TKind::CheckBox, Stored("CheckBoxAA", &F::CheckBoxA, 0), "开关", 8, 18, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::DashBox, Stored("DashBoxAA", &F::DashBoxAA), "", 72, 17, 150, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAA", &F::LabelA, 0), "为ON时", 228, 20, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAB", &F::CheckBoxA, 1), "开关", 8, 40, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::DashBox, Stored("DashBoxAB", &F::DashBoxAB), "", 72, 39, 150, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAB", &F::LabelA, 1), "为ON时", 228, 42, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAC", &F::CheckBoxA, 2), "变量", 8, 62, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::DashBox, Stored("DashBoxAC", &F::DashBoxAC), "", 72, 61, 150, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAC", &F::LabelA, 2), "值为", 228, 64, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, Stored("DialEditAC", &F::DialEditAC), "-999999..999999", 72, 83, 100, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::ComboBox, Stored("ComboBoxAC", &F::ComboBoxAC), "同数值\n以上\n以下\n更加大\n更加小\n以外", 176, 83, 80, 20, 0,
                      nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAD", &F::CheckBoxA, 3), "道具", 8, 106, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::ComboBox, Stored("ComboBoxAD", &F::ComboBoxAD), "", 72, 105, 150, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAD", &F::LabelA, 3), "持有", 228, 108, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAE", &F::CheckBoxA, 4), "主角", 8, 128, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::ComboBox, Stored("ComboBoxAE", &F::ComboBoxAE), "", 72, 127, 150, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAE", &F::LabelA, 4), "存在", 228, 130, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAF", &F::CheckBoxA, 5), "计时器1", 8, 150, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, Stored("DialEditAF1", &F::DialEditAF1), "0..99", 74, 149, 52, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAF1", &F::LabelA, 5), "分", 130, 152, 14, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, Stored("DialEditAF2", &F::DialEditAF2), "0..59", 146, 149, 52, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAF2", &F::LabelA, 6), "秒 以下", 202, 152, 60, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::CheckBox, Stored("CheckBoxAG", &F::CheckBoxA, 6), "计时器2", 8, 172, 62, 18, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, Stored("DialEditAG1", &F::DialEditAG1), "0..99", 74, 171, 52, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAG1", &F::LabelA, 7), "分", 130, 174, 14, 14, 0, nullptr, "GroupBoxA"},
                     {TKind::DialEdit, Stored("DialEditAG2", &F::DialEditAG2), "0..59", 146, 171, 52, 20, 0, nullptr, "GroupBoxA"},
                     {TKind::Label, Stored("LabelAG2", &F::LabelA, 8), "秒 以下", 202, 174, 60, 14, 0, nullptr, "GroupBoxA"},
                     // The graphic with its preview.
                     {TKind::GroupBox, "GroupBoxB", "角色图片", 6, 204, 80, 132, 0, nullptr, "PanelPage"},
                     {TKind::ScrollFrame, Stored("ScrollFrameB", &F::ScrollFrameB), "", 10, 18, 60, 68, 0, &F::ScrollFrameBPaint, "GroupBoxB"},
                     {TKind::Button, Stored("ButtonB", &F::ButtonB), "设定...", 8, 88, 64, 22, 0, &F::ButtonBClick, "GroupBoxB"},
                     {TKind::CheckBox, Stored("CheckBoxB", &F::CheckBoxB), "半透明", 8, 112, 66, 18, 0, nullptr, "GroupBoxB"},
                     // Movement, trigger, layer, animation and speed.
                     {TKind::GroupBox, "GroupBoxC", "移动方式", 90, 204, 212, 72, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, Stored("ComboBoxC1", &F::ComboBoxC1), "不会移动\n随机移动\n上下往返\n左右往返\n靠近主角\n逃离主角\n指定移动路径",
                      8, 18, 108, 20, 0, nullptr, "GroupBoxC"},
                     {TKind::Label, Stored("LabelC2", &F::LabelC2), "移动频率", 120, 21, 50, 14, 0, nullptr, "GroupBoxC"},
                     {TKind::ComboBox, Stored("ComboBoxC2", &F::ComboBoxC2), "1\n2\n3\n4\n5\n6\n7\n8", 172, 18, 34, 20, 0, nullptr,
                      "GroupBoxC"},
                     {TKind::Button, Stored("ButtonC", &F::ButtonC), "设定移动路径", 8, 44, 112, 22, 0, &F::ButtonCClick, "GroupBoxC"},
                     {TKind::GroupBox, "GroupBoxD", "事件开始条件", 90, 280, 212, 56, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, Stored("ComboBoxD", &F::ComboBoxD), "按下决定键时\n被主角触碰时\n被事件接触时\n自动开始\n定期并列处理", 8, 22,
                      196, 20, 0, nullptr, "GroupBoxD"},
                     {TKind::GroupBox, "GroupBoxE", "事件所在层次", 6, 340, 296, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, Stored("ComboBoxE", &F::ComboBoxE), "普通角色之下\n不与普通角色重叠\n普通角色之上", 8, 18, 130, 20, 0,
                      nullptr, "GroupBoxE"},
                     {TKind::CheckBox, Stored("CheckBoxE", &F::CheckBoxE), "不和别的事件重覆", 144, 19, 146, 18, 0, nullptr, "GroupBoxE"},
                     {TKind::GroupBox, "GroupBoxF", "动画型式", 6, 388, 146, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, Stored("ComboBoxF", &F::ComboBoxF),
                      "通常／不停滞\n通常／有停滞\n面向固定／不停滞\n面向固定／有停滞\n图形完全固定\n四张动画（连续播放）", 8, 18, 130,
                      20, 0, nullptr, "GroupBoxF"},
                     {TKind::GroupBox, "GroupBoxG", "移动速度", 156, 388, 146, 44, 0, nullptr, "PanelPage"},
                     {TKind::ComboBox, Stored("ComboBoxG", &F::ComboBoxG), "1:1/8倍速\n2:1/4倍速\n3:1/2倍速\n4:标准速度\n5:二倍速度\n6:四倍速度", 8, 18,
                      130, 20, 0, nullptr, "GroupBoxG"},
                     // The script.
                     {TKind::GroupBox, "GroupBoxScript", "事件执行内容", 308, 4, 302, 428, 0, nullptr, "PanelPage"},
                     {TKind::ScriptList, Stored("ScriptList", &F::ScriptList), "", 8, 18, 286, 402, 0, &F::ScriptListDblClick,
                      "GroupBoxScript"},
                     {TKind::MenuButton, Stored("MenuButtonMusic", &F::MenuButtonMusic), "", 8, 506, 24, 24, 0, &F::MenuButtonMusicClick},
                     {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定(&O)", 312, 506, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
                     {TKind::Button, "ButtonCancel", "取消", 391, 506, 75, 25, cfCancel | cfModalCancel},
                     {TKind::Button, Stored("ButtonApply", &F::ButtonApply), "应用(&A)", 470, 506, 75, 25, cfDisabled, &F::ButtonApplyClick},
                     {TKind::Button, "ButtonHelp", "帮助(&H)", 549, 506, 75, 25, 0, &F::ButtonHelpClick},
                 });
    // clang-format on
    OverEdit1->SetMaxLength(20); // code page 936 bytes
    OverEdit1->installEventFilter(this);
    TabControl->setExpanding(false);
    FImages->AddMasked(NoteGlyph(), QColor::fromRgba(kGlyphMask));
    MenuButtonMusic->SetImages(FImages.get());
    MenuButtonMusic->SetImageIndex(0);

    ScrollFrameB->HorzScrollBar().SetVisible(false);
    ScrollFrameB->VertScrollBar().SetVisible(false);
    ScrollFrameB->SetOpaque(true);
    connect(ScrollFrameB, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { ButtonBClick(); }); });
    BindPageSettings();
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

void TFormEDEvent::ShowConditions() {
    if (CurrentPage()) FConditions.ShowAll();
}

void TFormEDEvent::ShowPageOptions() {
    if (!CurrentPage()) return;
    FOptions.ShowAll();
    UpdatePreviewTimer();
}

void TFormEDEvent::BindPageSettings() {
    // A number of the current page, read and written through the page; nothing
    // without one.
    const auto onPage = [this](auto get, auto set) {
        return TIntAccess{[this, get] {
                              const TNoxEventPageItem* page = CurrentPage();
                              return page ? int32_t(get(*page)) : 0;
                          },
                          [this, set](int32_t value) {
                              if (TNoxEventPageItem* page = CurrentPage()) set(*page, value);
                          }};
    };
    const auto member = [&onPage](auto m) {
        using T = std::remove_cvref_t<decltype(std::declval<TNoxEventPageItem&>().*m)>;
        return onPage([m](const TNoxEventPageItem& p) { return p.*m; },
                      [m](TNoxEventPageItem& p, int32_t v) { p.*m = T(v); });
    };
    const auto condition = [&onPage](int32_t TNoxEventCondition::*m) {
        return onPage([m](const TNoxEventPageItem& p) { return p.Condition.*m; },
                      [m](TNoxEventPageItem& p, int32_t v) { p.Condition.*m = v; });
    };
    // A timer condition's minutes or seconds.
    const auto timer = [&onPage](int32_t TNoxEventCondition::*m, bool minutes) {
        return onPage(
            [m, minutes](const TNoxEventPageItem& p) {
                const TTimerParts parts = SplitTimer(p.Condition.*m);
                return minutes ? parts.Minutes : parts.Seconds;
            },
            [m, minutes](TNoxEventPageItem& p, int32_t v) {
                p.Condition.*m = minutes ? TimerWithMinutes(p.Condition.*m, v) : TimerWithSeconds(p.Condition.*m, v);
            });
    };
    const auto modified = [this](const TFieldRead&) { SetModified(); };

    // The start conditions: a box for each flag (the flags are the boxes: other bits
    // are cleared by a change), the controls of a flag enabled while it is set.
    using C = TNoxEventCondition;
    const TIntAccess flags = onPage([](const TNoxEventPageItem& p) { return p.Condition.Flags; },
                                    [](TNoxEventPageItem& p, int32_t v) { p.Condition.Flags = uint8_t(v & 0x7F); });
    for (size_t i = 0; i < CheckBoxA.size(); ++i)
        FConditions.Connect(FConditions.Bind(CheckBoxA[i], {TBindKind::Check, int32_t(1u << i)}, flags),
                            [this](const TFieldRead&) {
                                ShowConditions();
                                SetModified();
                            });
    const auto picked = [this](const TFieldRead& read) {
        if (read.Written) SetModified();
        if (read.DbChanged) DatabaseChanged();
        ShowConditions();
    };
    const auto table = [](TCatalog& (*t)()) { return TBinding{TBindKind::TableCombo, 0, bfKeepMissingId, t}; };
    const struct {
        QWidget* Control;
        uint8_t Flag;
        TBinding Binding;
        TIntAccess Access;
        std::function<void(const TFieldRead&)> After;
    } conditions[] = {
        {DashBoxAA, C::ecSwitchA, {TBindKind::IdBox, 0, 0, nullptr, &kSwitchIdBox}, condition(&C::SwitchA), picked},
        {LabelA[0], C::ecSwitchA, {}, {}, {}},
        {DashBoxAB, C::ecSwitchB, {TBindKind::IdBox, 0, 0, nullptr, &kSwitchIdBox}, condition(&C::SwitchB), picked},
        {LabelA[1], C::ecSwitchB, {}, {}, {}},
        {DashBoxAC,
         C::ecVariable,
         {TBindKind::IdBox, 0, 0, nullptr, &kVariableIdBox},
         condition(&C::VariableId),
         picked},
        {DialEditAC, C::ecVariable, {TBindKind::Dial}, condition(&C::VariableValue), modified},
        {LabelA[2], C::ecVariable, {}, {}, {}},
        {ComboBoxAC, C::ecVariable, {TBindKind::WordCombo}, condition(&C::VariableCompare), modified},
        {ComboBoxAD, C::ecItem, table(&TableOf<&DBItem>), condition(&C::ItemId), modified},
        {LabelA[3], C::ecItem, {}, {}, {}},
        {ComboBoxAE, C::ecActor, table(&TableOf<&DBPlayer>), condition(&C::ActorId), modified},
        {LabelA[4], C::ecActor, {}, {}, {}},
        {DialEditAF1, C::ecTimer1, {TBindKind::Dial}, timer(&C::Timer1, true), modified},
        {LabelA[5], C::ecTimer1, {}, {}, {}},
        {DialEditAF2, C::ecTimer1, {TBindKind::Dial}, timer(&C::Timer1, false), modified},
        {LabelA[6], C::ecTimer1, {}, {}, {}},
        {DialEditAG1, C::ecTimer2, {TBindKind::Dial}, timer(&C::Timer2, true), modified},
        {LabelA[7], C::ecTimer2, {}, {}, {}},
        {DialEditAG2, C::ecTimer2, {TBindKind::Dial}, timer(&C::Timer2, false), modified},
        {LabelA[8], C::ecTimer2, {}, {}, {}},
    };
    for (const auto& row : conditions) {
        const int field = FConditions.Bind(row.Control, row.Binding, row.Access);
        FConditions.SetRule(field, [this, flag = row.Flag] {
            const TNoxEventPageItem* page = CurrentPage();
            return page && (page->Condition.Flags & flag) != 0;
        });
        if (row.After) FConditions.Connect(field, row.After);
    }
    FConditions.FillTables();

    // The graphic's translucency, movement, trigger, layer, animation and speed.
    const auto moveType = [this] {
        const TNoxEventPageItem* page = CurrentPage();
        return page ? page->MoveType : 0;
    };
    const auto refresh = [this](const TFieldRead&) {
        ShowPageOptions();
        SetModified();
    };
    const auto timing = [this](const TFieldRead&) {
        UpdatePreviewTimer();
        SetModified();
    };
    FOptions.Connect(FOptions.Bind(CheckBoxB, {TBindKind::Check}, member(&TNoxEventPageItem::Translucent)),
                     [this](const TFieldRead&) {
                         ScrollFrameB->viewport()->update();
                         SetModified();
                     });
    FOptions.Connect(FOptions.Bind(ComboBoxC1, {TBindKind::WordCombo}, member(&TNoxEventPageItem::MoveType)), refresh);
    // The frequency's entries stand for 1 .. 8.
    const int frequency =
        FOptions.Bind(ComboBoxC2, {TBindKind::WordCombo, 1, bfPlainEnable}, member(&TNoxEventPageItem::MoveFrequency));
    FOptions.SetRule(frequency, [moveType] { return moveType() != 0; });
    FOptions.Connect(frequency, refresh);
    FOptions.SetRule(FOptions.Bind(LabelC2, {TBindKind::None, 0, bfPlainEnable}, TIntAccess{}),
                     [moveType] { return moveType() != 0; });
    FOptions.SetRule(FOptions.Bind(ButtonC, {TBindKind::None, 0, bfPlainEnable}, TIntAccess{}),
                     [moveType] { return moveType() == 6; });
    FOptions.Connect(FOptions.Bind(ComboBoxD, {TBindKind::WordCombo}, member(&TNoxEventPageItem::Trigger)), modified);
    FOptions.Connect(FOptions.Bind(ComboBoxE, {TBindKind::WordCombo}, member(&TNoxEventPageItem::Layer)), modified);
    FOptions.Connect(FOptions.Bind(CheckBoxE, {TBindKind::Check}, member(&TNoxEventPageItem::NoOverlap)), modified);
    // A change of the animation carries the preview's frame counter over.
    const int animation = FOptions.Bind(ComboBoxF, {TBindKind::WordCombo, 0, bfPlainEnable},
                                        onPage([](const TNoxEventPageItem& p) { return p.AnimationType; },
                                               [this](TNoxEventPageItem& p, int32_t v) {
                                                   FrameCounter = CounterForAnimationChange(
                                                       p.AnimationType, v, p.CharDirection, FrameCounter);
                                                   p.AnimationType = uint8_t(v);
                                               }));
    FOptions.SetRule(animation, [this] {
        const TNoxEventPageItem* page = CurrentPage();
        return page && !page->CharName.empty();
    });
    FOptions.Connect(animation, timing);
    // The speed's entries stand for 1 .. 6.
    FOptions.Connect(FOptions.Bind(ComboBoxG, {TBindKind::WordCombo, 1}, member(&TNoxEventPageItem::MoveSpeed)),
                     timing);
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
