#pragma once
// The main window's commands as data: the 31 actions (name, caption, tooltip, status
// text, shortcut, image, tag, handler and the rule that enables them), the main menu
// and the two tool bars. The window's shared code reads these tables only.
#include <span>

namespace zev {

class TAction;
class TFormNoxMain;

// When an action is enabled (UpdateActions).
enum class TActionRule {
    Always,       // help contents, about, exit
    Closed,       // new and open project: no project open
    Open,         // a project is open
    OpenModified, // and the map tree view reports unsaved changes
    OpenUndo,     // and the editor's undo ring holds a snapshot
    OpenTile,     // and the editor is in a layer mode
};

// What else an action needs before its rule counts: a window that a later part of
// the program registers. Without it the action stays disabled.
enum class TActionNeed {
    Nothing,
    DataBaseRunner, // the database window's runner (MainRunners.h)
    FindWindow,     // the hidden search window made at start-up
    EventPort,      // the event dialog port (the select tool works with the event editor)
};

struct TMainActionDef {
    TAction* TFormNoxMain::*Field;
    const char* Name;
    const char* Caption;
    const char* Hint;     // the tooltip
    const char* Status;   // the status-bar text (the long hint)
    const char* Shortcut; // "" for none
    int ImageIndex;
    int Tag;
    void (TFormNoxMain::*Handler)();       // or
    void (TFormNoxMain::*TagHandler)(int); // a shared handler, given the tag
    TActionRule Rule;
    TActionNeed Need = TActionNeed::Nothing;
};

// The 31 actions in the order of the action list.
std::span<const TMainActionDef> MainActionTable();
// The row of an action's name; null when there is none.
const TMainActionDef* FindMainAction(const char* name);

// A menu item: an action's name (null for a separator or a sub-menu), the caption
// that replaces the action's in the menu (null: the action's), or a sub-menu's
// caption and items.
struct TMainMenuItem {
    const char* Action;
    const char* Caption = nullptr;
    const TMainMenuItem* Sub = nullptr;
    int SubCount = 0;
};
// A menu of the menu bar.
struct TMainMenuDef {
    const char* Caption;
    std::span<const TMainMenuItem> Items;
};
std::span<const TMainMenuDef> MainMenuTable();

// A tool button: an action's name (null for a divider) and, for a button whose
// tooltip and status text are its own (the search button), those texts.
struct TMainToolButton {
    const char* Action;
    const char* Hint = nullptr;
    const char* Status = nullptr;
};
std::span<const TMainToolButton> ToolBar1Table();
std::span<const TMainToolButton> ToolBar2Table();

// The state UpdateActions looks at.
struct TMainActionState {
    bool Open = false;
    bool Modified = false;
    bool Undo = false;
    bool Tile = false;
    bool DataBaseRunner = false;
    bool FindWindow = false;
    bool EventPort = false;
};
// Whether an action of that rule and need is enabled in the state.
bool MainActionEnabled(TActionRule rule, TActionNeed need, const TMainActionState& state);

} // namespace zev
