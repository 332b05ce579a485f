#include "events/EDEvent.h"

#include "events/EvCmdList.h"
#include "events/ScriptEdit.h"
#include "events/core/EventPageOps.h"
#include "events/core/ScriptClipboard.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/ScriptList.h"
#include "editor/PickerGlyphs.h"
#include "editor/SelMusic.h"
#include "platform/Clipboard.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"

#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>

namespace zev {

TFormEDEvent::TFormEDEvent(QWidget* owner)
    : TFormNoxBase(owner), Event(new TNoxEventItem), FEvent(Event), FImages(std::make_unique<TImageListEx>(14, 14)) {
    using F = TFormEDEvent;
    BuildForm<F>(*this, {"事件编辑器", 632, 458},
                 {
                     // kind              name               caption       left top  w    h  flags     handler
                     {TKind::Label, "Label1", "名称:", 8, 10, 36, 14},
                     {TKind::Edit, "OverEdit1", "", 44, 6, 145, 20, 0, &F::OverEdit1Change},
                     {TKind::Button, "ButtonPageNew", "制作新页", 216, 4, 84, 24, 0, &F::ButtonPageNewClick},
                     {TKind::Button, "ButtonPageCopy", "复制页面", 304, 4, 84, 24, 0, &F::ButtonPageCopyClick},
                     {TKind::Button, "ButtonPagePaste", "粘贴页面", 392, 4, 84, 24, 0, &F::ButtonPagePasteClick},
                     {TKind::Button, "ButtonPageDelete", "删除页面", 480, 4, 84, 24, 0, &F::ButtonPageDeleteClick},
                     {TKind::TabBar, "TabControl", "1", 8, 36, 616, 22, 0, &F::TabControlChange},
                     {TKind::TabControl, "PanelPage", "", 8, 58, 616, 360},
                     // The page's conditions and settings.
                     {TKind::GroupBox, "GroupBoxPage", "", 6, 4, 296, 348, 0, nullptr, "PanelPage"},
                     {TKind::GroupBox, "GroupBoxScript", "事件执行内容", 308, 4, 302, 348, 0, nullptr, "PanelPage"},
                     {TKind::ScriptList, "ScriptList", "", 8, 18, 286, 322, 0, &F::ScriptListDblClick,
                      "GroupBoxScript"},
                     {TKind::MenuButton, "MenuButtonMusic", "", 8, 426, 24, 24, 0, &F::MenuButtonMusicClick},
                     {TKind::Button, "ButtonOk", "确定(&O)", 312, 426, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
                     {TKind::Button, "ButtonCancel", "取消", 391, 426, 75, 25, cfCancel | cfModalCancel},
                     {TKind::Button, "ButtonApply", "应用(&A)", 470, 426, 75, 25, cfDisabled, &F::ButtonApplyClick},
                     {TKind::Button, "ButtonHelp", "帮助(&H)", 549, 426, 75, 25, 0, &F::ButtonHelpClick},
                 });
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

    ScriptEdit = new TScriptEdit(*this, *ScriptList);
    ScriptEdit->PasteFilter = MapEventPasteFilter();
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { SetModified(); };
    ScriptEdit->DatabaseChanged = [this] { DatabaseChanged(); };
    ScriptEdit->RunPalette = [this](bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
        TFormEvCmdList palette(this);
        PlaceDialogNearOwner(palette, *this, 352, 72);
        palette.EventId = EventId;
        palette.Event = Event;
        palette.MapTree = MapTree;
        palette.Map = Map;
        bool ok = false;
        if (edit) {
            for (int i = 0; i < lines.Count(); ++i)
                palette.Script.Add(std::make_unique<TNoxEventScriptLine>(lines.Lines(i)));
            ok = palette.EditCommand();
        } else {
            ok = palette.ShowModal() == mrOk;
        }
        dbChanged = palette.DbChanged;
        lines.Clear();
        if (ok)
            for (int i = 0; i < palette.Script.Count(); ++i)
                lines.Add(std::make_unique<TNoxEventScriptLine>(palette.Script.Lines(i)));
        return ok;
    };

    // Ctrl+Tab stays the window's: the tabs are a bare tab bar.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { Dispatch([this] { Action_CtrlTabExecute(); }); });
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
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
    Converter.EventId = EventId;
    Converter.Event = Event;
    Converter.MapTree = MapTree;
    Converter.Map = Map;
    {
        TUpdating updating(*this);
        OverEdit1->SetText(FromCp936(Event->Name));
        FNameChanged = false;
        while (TabControl->count() > 0) TabControl->removeTab(0);
        for (int id = 1; id <= kMaxEventPages && Event->Pages.Find(id); ++id) TabControl->addTab(QString::number(id));
        TabControl->setCurrentIndex(0);
    }
    char id[16];
    std::snprintf(id, sizeof id, " - ID:%.4d", EventId);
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

void TFormEDEvent::ShowPageSettings() {}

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
