/*
 * Runs the database window: a row of tabs over one page area, with OK, Cancel, Apply and Help
 * below. The table in Tabs gives each tab its caption, page factory and help topic, and TPageHost
 * uses it to make and change pages. Edits go into the global database; a changed page enables
 * Apply, and Apply or OK saves to the project. Closing releases the pages and then reloads the
 * database from the project, which drops whatever was not saved. The current tab is remembered
 * between windows in DataBaseMemory.
 */
#include "database/DataBase.h"

#include "database/DataBaseMemory.h"
#include "database/PageHost.h"
#include "database/actors/EDJob.h"
#include "database/actors/EDPlayer.h"
#include "database/animation/EDAnimation.h"
#include "database/battlers/EDCBA.h"
#include "database/conditions/EDAttrib.h"
#include "database/conditions/EDStatus.h"
#include "database/enemies/EDMonGroup.h"
#include "database/enemies/EDMonster.h"
#include "database/items-skills/EDItem.h"
#include "database/items-skills/EDSkill.h"
#include "database/system/EDBattle.h"
#include "database/system/EDCommonEvent.h"
#include "database/system/EDSystem.h"
#include "database/system/EDSystem2.h"
#include "database/system/EDVocabulary.h"
#include "database/terrain/EDChipSet.h"
#include "database/terrain/EDGround.h"

#include "controls/FormBuilder.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/Placement.h"
#include "editor/PickerGlyphs.h"
#include "editor/SelMusic.h"
#include "events/ScriptEdit.h"
#include "platform/qt/Help.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

#include <memory>

namespace zev {

namespace {

// The row order is the tab order: the captions, TScopedPageFactory and the remembered tab all
// count by it, so a new or moved row shifts those indexes. The table is writable because
// TScopedPageFactory replaces factories in it.
std::vector<TPageRow>& Tabs() {
    // clang-format off
    static std::vector<TPageRow> tabs = {
        {"主角",     "TFormEDPlayer",      2,    MakePage<TFormEDPlayer>},
        {"职业",     "TFormEDJob",         1001, MakePage<TFormEDJob>},
        {"特殊技能", "TFormEDSkill",       3,    MakePage<TFormEDSkill>},
        {"道具",     "TFormEDItem",        4,    MakePage<TFormEDItem>},
        {"敌人角色", "TFormEDMonster",     5,    MakePage<TFormEDMonster>},
        {"敌人群体", "TFormEDMonGroup",    6,    MakePage<TFormEDMonGroup>},
        {"属性",     "TFormEDAttrib",      7,    MakePage<TFormEDAttrib>},
        {"状态",     "TFormEDStatus",      8,    MakePage<TFormEDStatus>},
        {"战斗动画", "TFormEDAnimation",   9,    MakePage<TFormEDAnimation>},
        {"角色动作", "TFormEDCBA",         1002, MakePage<TFormEDCBA>},
        {"战斗画面", "TFormEDBattle",      1003, MakePage<TFormEDBattle>},
        {"地形",     "TFormEDGround",      10,   MakePage<TFormEDGround>},
        {"地图元件", "TFormEDChipSet",     11,   MakePage<TFormEDChipSet>},
        {"信息用语", "TFormEDVocabulary",  12,   MakePage<TFormEDVocabulary>},
        {"系统",     "TFormEDSystem",      13,   MakePage<TFormEDSystem>},
        {"系统 2",   "TFormEDSystem2",     1004, MakePage<TFormEDSystem2>},
        {"命令事件", "TFormEDCommonEvent", 14,   MakePage<TFormEDCommonEvent>},
    };
    // clang-format on
    return tabs;
}

QString TabCaptions() {
    QString captions;
    for (const auto& row : Tabs()) {
        // The line break goes in before each caption but the first, so no empty caption appears at
        // either end.
        if (!captions.isEmpty()) captions += QLatin1Char('\n');
        captions += Utf8(row.Caption);
    }
    return captions;
}

constexpr int kMargin = 8;
constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 4;

} // namespace

const std::vector<TPageRow>& DataBaseTabs() { return Tabs(); }

// Puts another factory in the tab's row for the lifetime of this object and keeps the old one for
// the destructor. at() throws for a tab outside the table. Two objects on the same tab must end in
// reverse order, or the wrong factory stays behind.
TScopedPageFactory::TScopedPageFactory(int tab, TPageFactory factory)
    : FTab(tab), FOld(std::exchange(Tabs().at(tab).Factory, std::move(factory))) {}

TScopedPageFactory::~TScopedPageFactory() { Tabs().at(FTab).Factory = std::move(FOld); }

TFormDataBase::TFormDataBase(QWidget* owner) : TFormNoxBase(owner), FImages(std::make_unique<TImageListEx>(14, 14)) {
    using F = TFormDataBase;
    // Kept in a named variable because the form table below holds only a pointer to its bytes,
    // which must remain valid until BuildForm returns.
    const QByteArray captions = TabCaptions().toUtf8();
    // The geometry is set below, once the tab row's width is known.
    BuildForm<F>(*this, {"资料库", kPageWidth + 2 * kMargin, kPageHeight},
                 {
                     // kind            name               caption              left top w  h  flags     handler
                     {TKind::TabBar, Stored("TabControl", &F::TabControl), captions.constData(), 0, 0, 10, 10, 0,
                      &F::TabControlChange},
                     {TKind::Panel, Stored("Foundation", &F::Foundation), "", 0, 0, kPageWidth, kPageHeight},
                     {TKind::MenuButton, Stored("MenuButtonMusic", &F::MenuButtonMusic), "", 0, 0, 24, 24, 0,
                      &F::MenuButtonMusicClick},
                     {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定(&O)", 0, 0, kButtonWidth, kButtonHeight,
                      cfDefault, &F::ButtonOkClick},
                     {TKind::Button, Stored("ButtonCancel", &F::ButtonCancel), "取消", 0, 0, kButtonWidth,
                      kButtonHeight, cfCancel | cfModalCancel},
                     {TKind::Button, Stored("ButtonApply", &F::ButtonApply), "应用(&A)", 0, 0, kButtonWidth,
                      kButtonHeight, cfDisabled, &F::ButtonApplyClick},
                     {TKind::Button, Stored("ButtonHelp", &F::ButtonHelp), "帮助(&H)", 0, 0, kButtonWidth,
                      kButtonHeight, 0, &F::ButtonHelpClick},
                 });
    FImages->AddMasked(NoteGlyph(), QColor::fromRgba(kGlyphMask));
    MenuButtonMusic->SetImages(FImages.get());
    MenuButtonMusic->SetImageIndex(0);

    // All 17 tabs in one row, whole: the window is as wide as the row needs.
    TabControl->setUsesScrollButtons(false);
    // The padding, like the elide and expanding settings, affects the width a tab needs, so all of
    // it is set before sizeHint() is read below.
    TabControl->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    TabControl->setElideMode(Qt::ElideNone);
    TabControl->setExpanding(false);
    const QSize tabs = TabControl->sizeHint();
    // When the tabs need less room than a page, the page's width decides, so the window never cuts
    // off the page.
    const int inner = std::max(kPageWidth, tabs.width());
    TabControl->setGeometry(kMargin, kMargin, inner, tabs.height());
    const int pageTop = kMargin + tabs.height();
    Foundation->setGeometry(kMargin, pageTop, kPageWidth, kPageHeight);
    const int buttonsTop = pageTop + kPageHeight + kMargin;
    MenuButtonMusic->move(kMargin, buttonsTop);
    int left = kMargin + inner;
    // The buttons are placed from the right edge inwards, so this list is the reverse of what is
    // seen: OK ends up leftmost. Each one starts 79 pixels left of the one before, 75 for the
    // button and 4 for the gap.
    for (QPushButton* button : {ButtonHelp, ButtonApply, ButtonCancel, ButtonOk}) {
        left -= kButtonWidth;
        button->move(left, buttonsTop);
        left -= kButtonGap;
    }
    setFixedSize(inner + 2 * kMargin, buttonsTop + kButtonHeight + kMargin);

    struct TShortcut {
        QKeySequence Keys[2];
        void (TFormDataBase::*Handler)();
    };
    // Qt usually reports Tab with Shift held as Backtab, so the backward step lists both
    // spellings. A row with a single key leaves its second place empty, and the loop below skips
    // it.
    const TShortcut shortcuts[] = {
        {{QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_F4)}, &F::Action_F4Execute},
        {{QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_F5)}, &F::Action_F5Execute},
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence()}, &F::Action_CtrlTabExecute},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
         &F::Action_ShiftCtrlTabExecute},
    };
    for (const auto& s : shortcuts) {
        auto* action = new QAction(this);
        QList<QKeySequence> keys;
        for (const auto& k : s.Keys)
            if (!k.isEmpty()) keys << k;
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // The handler pointer is copied into the lambda because s and the table end with the
        // constructor, while the action lives on with the window.
        connect(action, &QAction::triggered, this, [this, h = s.Handler] { Dispatch([this, h] { (this->*h)(); }); });
    }

    // Page, TabControlChange and the shortcut handlers all go through FHost, so it has to exist
    // before any of them runs. FormActivate asks for the first page after the window is shown.
    FHost = std::make_unique<TPageHost>(*this, *TabControl, *Foundation, Tabs());
    // MapTree and Map are read when a page is created, not now. RunDataBaseWindow can therefore
    // set them after construction, but must do so before the window is shown; a later change would
    // not reach pages already made.
    FHost->OnCreated = [this](TFormDataBaseBase& page) {
        page.OnDataChanged = [this](TFormDataBaseBase* sender) { EnableApply(sender); };
        page.MapTree = MapTree;
        page.Map = Map;
    };
}

// The tab bar still exists while this body runs, so its index can be stored for the next window's
// FormActivate.
TFormDataBase::~TFormDataBase() { DataBaseMemory().Tab = TabControl->currentIndex(); }

TFormDataBaseBase* TFormDataBase::Page() const { return FHost->Page(); }

void TFormDataBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Only the first show made by the program starts the page. Spontaneous show events come from
    // the window system, for example when a minimised window is restored.
    if (FActivated || event->spontaneous()) return;
    FActivated = true;
    Dispatch([this] { FormActivate(); });
}

void TFormDataBase::FormActivate() {
    // Paints the window at once, so its frame and buttons are visible before the first page is
    // made.
    repaint();
    const int tab = DataBaseMemory().Tab;
    {
        const TUpdating quiet(*this); // the change runs once, below
        // A remembered index that does not fit the row falls back to the first tab: with 17 tabs,
        // 16 is kept, while -1 and 17 become 0.
        TabControl->setCurrentIndex(tab >= 0 && tab < TabControl->count() ? tab : 0);
    }
    // Called directly because QTabBar gives no change signal when the index stays the same, as
    // when tab 0 is already current; the page would then not be made.
    TabControlChange();
}

void TFormDataBase::TabControlChange() { FHost->Change(); }

void TFormDataBase::EnableApply(TFormDataBaseBase*) { ButtonApply->setEnabled(true); }

void TFormDataBase::ButtonApplyClick() {
    // Only a completed save turns Apply off. After a refused or failed one the edits are still
    // unsaved, so the button stays available.
    if (GlobalDataBase()->SaveToProjectOutcome() == TNoxDataBase::TSaveOutcome::Saved) ButtonApply->setEnabled(false);
}

void TFormDataBase::ButtonOkClick() {
    if (QWidget* owner = parentWidget()) owner->repaint();
    // Saved, or refused by the user: the window closes (the reload then drops what was
    // not saved). A save that failed keeps the window and the edits; a raise reaches
    // Dispatch, which shows it and keeps the window.
    const auto outcome = GlobalDataBase()->SaveToProjectOutcome();
    if (outcome == TNoxDataBase::TSaveOutcome::Failed) {
        // A failed save leaves something to store, so Apply is offered again even if it was off
        // before.
        ButtonApply->setEnabled(true);
        return;
    }
    ModalResult = mrOk;
}

void TFormDataBase::ButtonHelpClick() {
    if (const TPageRow* row = FHost->CurrentRow()) ShowHelp(row->HelpTopic);
}

void TFormDataBase::MenuButtonMusicClick() {
    TFormSelMusic picker(this);
    // The picker is opened for browsing only, which is why the result of ShowModal is not used.
    picker.ViewOnly = true;
    PlaceDialogNearOwner(picker, *this, 8, 176);
    picker.ShowModal();
}

void TFormDataBase::Action_F4Execute() {
    // Without a current page the shortcut does nothing.
    if (TFormDataBaseBase* page = Page()) page->SelectPrevious();
}

void TFormDataBase::Action_F5Execute() {
    if (TFormDataBaseBase* page = Page()) page->SelectNext();
}

void TFormDataBase::Action_CtrlTabExecute() { FHost->Step(1); }

void TFormDataBase::Action_ShiftCtrlTabExecute() { FHost->Step(-1); }

// Runs for every way of closing. The pages go first, because the reload at the end replaces the
// data they work on. After OK the reload reads back what was just saved; after Apply and then
// Cancel, the applied edits stay and later ones are dropped.
void TFormDataBase::done(int result) {
    FHost->ReleasePages();
    TFormNoxBase::done(result); // hides the window and ends the modal run
    // The owner is painted before the reload, so the area the window covered does not stay blank
    // while the database loads.
    if (QWidget* owner = parentWidget()) owner->repaint();
    if (TNoxDataBase* db = GlobalDataBase()) db->LoadFromProject();
}

void RunDataBaseWindow(QWidget& owner, TNoxMapTree* mapTree, TNoxMap* map) {
    // The unique_ptr deletes the window on return although it has a Qt parent; the deletion takes
    // it off the parent's child list, so it is not deleted twice. Its destructor also stores the
    // current tab.
    auto window = std::make_unique<TFormDataBase>(&owner);
    CenterPickerOnOwner(*window, owner);
    window->MapTree = mapTree;
    window->Map = map;
    window->ShowModal();
}

} // namespace zev
