// The main window's actions, menu bar and tool bars, made from the tables of
// MainActions.cpp, and the action states.
#include "controls/Action.h"
#include "controls/ImageListEx.h"
#include "controls/SharedImages.h"
#include "editor/MainActions.h"
#include "editor/MainRunners.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/ProjectManager.h"
#include "editor/Startup.h"
#include "editor/core/EventDialogPort.h"
#include "platform/qt/QtText.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <new>

namespace zev {

namespace {

constexpr QSize kToolButtonSize(28, 22);

// An index that is negative or past the end of the list gives a null icon, so an action without a
// picture is harmless. The disabled list may be absent or shorter than the main one; Qt then
// derives the greyed picture from the normal one.
QIcon IconOf(const TImageListEx& images, int index) {
    QIcon icon;
    if (index < 0 || index >= images.Count()) return icon;
    icon.addPixmap(QPixmap::fromImage(images.Image(index)), QIcon::Normal);
    if (const TImageListEx* disabled = images.DisabledImages(); disabled && index < disabled->Count())
        icon.addPixmap(QPixmap::fromImage(disabled->Image(index)), QIcon::Disabled);
    return icon;
}

// A menu item whose caption differs from its action's: it runs the action and
// follows its enabled state, check mark and picture.
QAction* AddProxyItem(QMenu* menu, TAction* action, const char* caption) {
    QAction* item = menu->addAction(Utf8(caption));
    item->setObjectName(action->objectName() + QStringLiteral("_Menu"));
    item->setCheckable(action->isCheckable());
    item->setStatusTip(action->statusTip());
    auto follow = [item, action] {
        item->setEnabled(action->isEnabled());
        item->setChecked(action->isChecked());
        item->setIcon(action->icon());
        item->setShortcut(action->shortcut());
    };
    follow();
    // The item is the context object, so the connection ends when the item is destroyed. In the
    // other direction only triggered is forwarded: the setChecked call in follow emits no
    // triggered, so copying the state never runs the command.
    QObject::connect(action, &QAction::changed, item, follow);
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

void FillMenu(QMenu* menu, std::span<const TMainMenuItem> items, const std::function<TAction*(const char*)>& actionOf) {
    for (const TMainMenuItem& item : items) {
        // Sub is tested first because a submenu row needs no Action, and without this order such a
        // row would become a separator. Submenus are filled by recursion with the same lookup.
        if (item.Sub) {
            QMenu* sub = menu->addMenu(Utf8(item.Caption));
            FillMenu(sub, {item.Sub, size_t(item.SubCount)}, actionOf);
        } else if (!item.Action) {
            menu->addSeparator();
        } else if (item.Caption) {
            AddProxyItem(menu, actionOf(item.Action), item.Caption);
        } else {
            menu->addAction(actionOf(item.Action));
        }
    }
}

// A tool button of its own: its tooltip and status text are not the action's.
QToolButton* OwnHintButton(QToolBar* bar, TAction* action, const TMainToolButton& row) {
    auto* button = new QToolButton(bar);
    button->setObjectName(action->objectName() + QStringLiteral("_Button"));
    button->setAutoRaise(true);
    button->setToolTip(Utf8(row.Hint));
    button->setStatusTip(Utf8(row.Status));
    // The button is not checkable, so a check mark on the action does not show here; only the
    // enabled state and the picture are copied.
    auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setIcon(action->icon());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
    bar->addWidget(button);
    return button;
}

void FillToolBar(QToolBar* bar, std::span<const TMainToolButton> rows,
                 const std::function<TAction*(const char*)>& actionOf) {
    for (const TMainToolButton& row : rows) {
        if (!row.Action) {
            bar->addSeparator();
            continue;
        }
        TAction* action = actionOf(row.Action);
        QWidget* button =
            row.Hint ? OwnHintButton(bar, action, row) : (bar->addAction(action), bar->widgetForAction(action));
        // widgetForAction answers a plain QWidget, and auto-raise exists only on QToolButton,
        // hence the cast.
        if (auto* tool = qobject_cast<QToolButton*>(button)) tool->setAutoRaise(true);
        button->setFixedSize(kToolButtonSize);
    }
}

} // namespace

TAction* TFormNoxMain::ActionOf(const TMainActionDef& def) const { return this->*def.Field; }

void TFormNoxMain::BuildActions() {
    for (const TMainActionDef& def : MainActionTable()) {
        auto* action = new TAction(this);
        action->setObjectName(Utf8(def.Name));
        action->setText(Utf8(def.Caption));
        action->setToolTip(Utf8(def.Hint));
        action->setStatusTip(Utf8(def.Status));
        // An empty string means no shortcut; the pointer itself must not be null.
        if (*def.Shortcut) action->setShortcut(QKeySequence(Utf8(def.Shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->SetImageIndex(def.ImageIndex);
        action->setProperty("Tag", def.Tag);
        // Adding the action to the window as well keeps its shortcut working even when no menu or
        // tool bar shows it.
        addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { Execute(action); });
        // Fills the Action_ member that the row names. The check mark list below and ActionOf read
        // these members, so this loop has to come first.
        this->*def.Field = action;
        FActions.push_back(action);
    }
    // The options and the modes, scales and tools carry check marks.
    for (TAction* action :
         {Action_GameFullScreen, Action_GameShowTitle, Action_MapModeLayer1, Action_MapModeLayer2, Action_MapModeEvent,
          Action_MapScale1, Action_MapScale2, Action_MapScale3, Action_MapScale4, Action_MapToolSelect,
          Action_MapToolZoom, Action_MapToolPen, Action_MapToolRect, Action_MapToolEllipse, Action_MapToolSeedFill})
        action->setCheckable(true);

    // Each name in the menu and tool bar tables must be one that FindMainAction knows, since the
    // fill functions use the result without a null check.
    const std::function<TAction*(const char*)> find = [this](const char* name) {
        const TMainActionDef* def = FindMainAction(name);
        return def ? ActionOf(*def) : nullptr;
    };
    for (const TMainMenuDef& menuDef : MainMenuTable()) {
        QMenu* menu = MainMenu->addMenu(Utf8(menuDef.Caption));
        FillMenu(menu, menuDef.Items, find);
    }
    FillToolBar(ToolBar1, ToolBar1Table(), find);
    FillToolBar(ToolBar2, ToolBar2Table(), find);
    ApplyActionImages();
}

// The flag is set only after the pictures were put on, so a call that finds no list leaves the
// work to a later UpdateActions pass. Each setIcon emits changed, which carries the picture on to
// the proxy items and the own-hint buttons.
void TFormNoxMain::ApplyActionImages() {
    // The pictures come from the data module, which the start-up makes after this
    // window: they are put on as soon as the shared list exists.
    if (FImagesApplied) return;
    const TImageListEx* images = SharedImageList();
    if (!images) return;
    for (TAction* action : FActions) action->setIcon(IconOf(*images, action->ImageIndex()));
    FImagesApplied = true;
}

void TFormNoxMain::Execute(TAction* action) {
    // A disabled action does nothing even when called directly, which is why ModeToggled enables
    // the mode action before it comes here.
    if (!action || !action->isEnabled()) return;
    for (const TMainActionDef& def : MainActionTable()) {
        if (ActionOf(def) != action) continue;
        try {
            // A row without a Handler must have a TagHandler, which receives the row's Tag; this
            // lets several actions share one method.
            if (def.Handler) (this->*def.Handler)();
            else (this->*def.TagHandler)(def.Tag);
        } catch (const std::exception& error) {
            // The exception is reported here so that it does not unwind through Qt's signal
            // delivery, and the states are still refreshed afterwards.
            ApplicationEventsException(error);
        }
        break;
    }
    UpdateActions();
}

void TFormNoxMain::UpdateActions() {
    // After FormDestroy the map, the tree and the project manager are gone, so a late call must
    // not touch them.
    if (FDestroyed) return;
    ApplyActionImages();
    // The search window the start-up makes after this window.
    if (!FindResultForm)
        if (TFormFindResult* search = FormFindResult()) SetFindResultForm(search);
    // SetFindResultForm calls UpdateActions itself, but stores the form first, so the nested pass
    // skips that branch and the recursion ends after one level.
    TMainActionState state;
    state.Open = ProjectManager && ProjectManager->IsOpen();
    state.Modified = MapTreeForm && MapTreeForm->IsModified();
    if (MapEditorForm) {
        state.Undo = MapEditorForm->Editor().UndoRing.Depth > 0;
        state.Tile = MapEditorForm->Editor().IsTileMode();
    }
    state.DataBaseRunner = bool(DataBaseRunner());
    state.FindWindow = FindResultForm != nullptr;
    state.EventPort = EventDialogPort() != nullptr;
    // Qt emits changed only when the enabled state really differs, so the repeated timer passes do
    // not keep running the follow functions.
    for (const TMainActionDef& def : MainActionTable())
        ActionOf(def)->setEnabled(MainActionEnabled(def.Rule, def.Need, state));
}

void TFormNoxMain::CheckOnly(std::span<TAction* const> group, int tag) {
    // Zoomed, for example, turns cell size 16 into tag 2: index 1 gives 1 + 1 == 2, so only the
    // second action is marked. Tag 0 matches no index and clears the whole group.
    for (size_t i = 0; i < group.size(); ++i) group[i]->setChecked(int(i) + 1 == tag);
}

} // namespace zev
