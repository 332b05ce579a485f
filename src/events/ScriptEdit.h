#pragma once
// Editing a script through its script list, as the event editor, the common events
// page and the troop battle events page do it: the menu of the list (insert, edit,
// cut, copy, paste, delete, select all) with its enabling rules, its keys, its mouse
// and the cursor rules. Each user gives its palette run, its paste filter and the
// texts of its lines; the lines go to the clipboard as format 566 for all three.
#include "events/core/ScriptClipboard.h"
#include "events/core/ScriptEditRules.h"

#include "ZEV_RT/ND_Event.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <span>
#include <string>

class QAction;
class QMenu;

namespace zev {

class TFormNoxBase;
class TScriptListBox;

class TScriptEdit : public QObject {
    Q_OBJECT
public:
    // The palette: for a new command (edit false, lines empty) or to re-edit the lines
    // given. Answers whether lines hold the command to insert; dbChanged tells whether a
    // picker under the palette changed the database, whatever the answer.
    using TRunPalette = std::function<bool(bool edit, TNoxEventScriptList& lines, bool& dbChanged)>;

    TScriptEdit(TFormNoxBase& window, TScriptListBox& list);

    TRunPalette RunPalette;
    TPasteFilter PasteFilter;
    std::function<std::string(const TNoxEventScriptLine&)> LineText;
    // Every change of the script.
    std::function<void()> SetModified;
    // A palette reported a database change: the window sets its flag and refreshes.
    std::function<void()> DatabaseChanged;

    // The script shown and edited (not owned); null shows nothing.
    void SetScript(TNoxEventScriptList* script) { FScript = script; }
    TNoxEventScriptList* Script() const { return FScript; }
    // Puts the texts into the list: in place when the counts agree (cursor and selection
    // stay), else anew with the cursor on the first line. One rule for every list that
    // uses this class.
    void ShowScript();

    // The enabling rules, applied to the menu's items.
    TScriptMenuState PopupMenu1Popup();
    void Menu_EventCommand_InsertClick();
    void Menu_EventCommand_EditClick();
    void Menu_EventCommand_CutClick();
    void Menu_EventCommand_CopyClick();
    void Menu_EventCommand_PasteClick();
    void Menu_EventCommand_DeleteClick();
    void Menu_EventCommand_SelectAllClick();
    // The list's double-click: Insert when the rules allow it.
    void ListDblClick();
    // Opens the menu at a point of the screen after the rules ran.
    void PopupAt(QPoint global);

    QMenu* PopupMenu1 = nullptr;
    QAction* Menu_EventCommand_Insert = nullptr;
    QAction* Menu_EventCommand_Edit = nullptr;
    QAction* Menu_EventCommand_Cut = nullptr;
    QAction* Menu_EventCommand_Copy = nullptr;
    QAction* Menu_EventCommand_Paste = nullptr;
    QAction* Menu_EventCommand_Delete = nullptr;
    QAction* Menu_EventCommand_SelectAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs an item when the rules leave it enabled (keys go through here).
    void RunIfEnabled(QAction* item, void (TScriptEdit::*handler)());
    // Inserts lines before index into the script and their texts into the list.
    void InsertLines(int index, const TNoxEventScriptList& lines);
    void DeleteLines(int first, int last);
    void MoveCursor(int by);

    TFormNoxBase& FWindow;
    TScriptListBox& FList;
    TNoxEventScriptList* FScript = nullptr;
};

} // namespace zev
