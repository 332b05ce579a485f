/*
 * Edits an event script through a list box that shows one row for each script line. The menu, the
 * keys and the mouse lead to the same handlers, which read the selection from the list, change
 * script and rows together through InsertLines and DeleteLines, and then call SetModified. New and
 * re-edited commands come from the RunPalette callback in a separate list, so the script changes
 * only after a confirmed run. The owner has to set LineText before a script is shown and
 * SetModified before one is edited, as both are called without a test.
 */
#include "events/ScriptEdit.h"

#include "events/core/ScriptClipboard.h"

#include "controls/ListMenu.h"
#include "controls/NoxBase.h"
#include "controls/ScriptList.h"

#include "ZEV_RT/HelperUtils.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QWheelEvent>

namespace zev {

// The window is the QObject parent, so Qt destroys this object with it. Window and list are kept
// as references and must both outlive the use of this object.
TScriptEdit::TScriptEdit(TFormNoxBase& window, TScriptListBox& list) : QObject(&window), FWindow(window), FList(list) {
    PopupMenu1 = new QMenu(&list);
    PopupMenu1->setObjectName("PopupMenu1");
    const TListMenuRow<TScriptEdit> items[] = {
        {&Menu_EventCommand_Insert, "Menu_EventCommand_Insert", "插入(&I)", QKeySequence(Qt::Key_Return),
         &TScriptEdit::Menu_EventCommand_InsertClick},
        {&Menu_EventCommand_Edit, "Menu_EventCommand_Edit", "编辑(&E)", QKeySequence(Qt::Key_Space),
         &TScriptEdit::Menu_EventCommand_EditClick},
        {&Menu_EventCommand_Cut, "Menu_EventCommand_Cut", "剪切(&T)", QKeySequence(Qt::CTRL | Qt::Key_X),
         &TScriptEdit::Menu_EventCommand_CutClick},
        {&Menu_EventCommand_Copy, "Menu_EventCommand_Copy", "复制(&C)", QKeySequence(Qt::CTRL | Qt::Key_C),
         &TScriptEdit::Menu_EventCommand_CopyClick},
        {&Menu_EventCommand_Paste, "Menu_EventCommand_Paste", "粘贴(&P)", QKeySequence(Qt::CTRL | Qt::Key_V),
         &TScriptEdit::Menu_EventCommand_PasteClick},
        {&Menu_EventCommand_Delete, "Menu_EventCommand_Delete", "删除(&L)", QKeySequence(Qt::Key_Delete),
         &TScriptEdit::Menu_EventCommand_DeleteClick},
        {&Menu_EventCommand_SelectAll, "Menu_EventCommand_SelectAll", "选择全部(&A)",
         QKeySequence(Qt::CTRL | Qt::Key_A), &TScriptEdit::Menu_EventCommand_SelectAllClick},
    };
    // Each row names the member that receives its action, so the enabling rules can address the
    // items later. The first lambda refreshes the enabled states, the second runs the handler.
    for (const auto& item : items) {
        // Enter on the number pad inserts as Return does.
        QList<QKeySequence> keys{item.Key};
        if (item.Field == &Menu_EventCommand_Insert) keys << QKeySequence(Qt::Key_Enter);
        *item.Field = AddListMenuItem(
            FWindow, *PopupMenu1, list, item.Name, item.Caption, keys, [this] { PopupMenu1Popup(); },
            [this, h = item.Handler] { (this->*h)(); });
        if (item.Field == &Menu_EventCommand_Edit) PopupMenu1->addSeparator();
    }
    PopupMenu1->setDefaultAction(Menu_EventCommand_Insert);

    // PgUp and PgDn belong to the window: they give the list the focus in any case.
    for (const bool up : {true, false}) {
        // A QShortcut on the window fires wherever the focus is within it, not just in the list.
        auto* shortcut = new QShortcut(QKeySequence(up ? Qt::Key_PageUp : Qt::Key_PageDown), &window);
        connect(shortcut, &QShortcut::activated, this, [this, up] {
            // The page moves only when the list already has the focus. Pressed from another
            // control, the key just brings the focus to the list, and a second press pages.
            if (FList.hasFocus()) {
                if (up) FList.PageUpCommand();
                else FList.PageDownCommand();
            }
            FList.setFocus(Qt::OtherFocusReason);
        });
    }

    list.setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(&list, &TScriptListBox::OnMouseUp, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
        if (button == Qt::RightButton && FList.viewport()->rect().contains(pos))
            PopupAt(FList.viewport()->mapToGlobal(pos));
    });
    // Three objects are watched: the list for the menu key, the list and its viewport for
    // context-menu events, and the window for the wheel.
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
    window.installEventFilter(this);
}

bool TScriptEdit::eventFilter(QObject* watched, QEvent* event) {
    // The context-menu key opens the menu at the list's top-left corner.
    if (event->type() == QEvent::KeyPress && watched == &FList &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu) {
        PopupAt(FList.mapToGlobal(QPoint(0, 0)));
        return true;
    }
    // Mouse requests are swallowed here too. Otherwise the list's own handling of them would come
    // on top of the menu that OnMouseUp opens.
    if (event->type() == QEvent::ContextMenu && (watched == &FList || watched == FList.viewport())) {
        // The right button opens the menu on its release; the key at the list's corner.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            PopupAt(FList.mapToGlobal(QPoint(0, 0)));
        return true;
    }
    // A wheel event that reaches the window scrolls the list while the list has the focus. Qt
    // reports 120 for one notch, so a delta of 240 moves the top row from 10 to 8. A delta under
    // 120 divides to 0 and scrolls nothing, but the event is still consumed.
    if (event->type() == QEvent::Wheel && watched == &FWindow && FList.hasFocus()) {
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        if (notches != 0) FList.SetTopIndex(FList.TopIndex() - notches);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TScriptEdit::ShowScript() {
    if (!FScript) {
        FList.SetItems({});
        return;
    }
    const int count = FScript->Count();
    // Only the counts are compared, so another script with the same number of lines also comes
    // this way and keeps the old cursor. Rows whose text is unchanged are not written.
    if (FList.Items().Count() == count) {
        for (int i = 0; i < count; ++i) {
            std::string text = LineText(FScript->Lines(i));
            if (FList.Items()[i] != text) FList.Items().Set(i, std::move(text));
        }
        FList.viewport()->update();
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) texts.push_back(LineText(FScript->Lines(i)));
    FList.SetItems(texts);
    FList.SetItemIndex(0);
}

TScriptMenuState TScriptEdit::PopupMenu1Popup() {
    TScriptMenuState s;
    // Without a script, s keeps its default values and those go to the items.
    if (FScript) s = ScriptMenuState(*FScript, FList.SelStart(), FList.SelEnd(), ClipboardHasScript());
    Menu_EventCommand_Insert->setEnabled(s.Insert);
    Menu_EventCommand_Edit->setEnabled(s.Edit);
    Menu_EventCommand_Cut->setEnabled(s.Cut);
    Menu_EventCommand_Copy->setEnabled(s.Copy);
    Menu_EventCommand_Paste->setEnabled(s.Paste);
    Menu_EventCommand_Delete->setEnabled(s.Delete);
    Menu_EventCommand_SelectAll->setEnabled(s.SelectAll);
    return s;
}

void TScriptEdit::PopupAt(QPoint global) {
    PopupMenu1Popup();
    PopupMenu1->popup(global);
}

void TScriptEdit::RunIfEnabled(QAction* item, void (TScriptEdit::*handler)()) {
    // The enabled states date from the last time the rules ran, and selection or clipboard may
    // have changed since, so they are worked out again before the test.
    PopupMenu1Popup();
    if (item->isEnabled()) (this->*handler)();
}

void TScriptEdit::ListDblClick() {
    RunIfEnabled(Menu_EventCommand_Insert, &TScriptEdit::Menu_EventCommand_InsertClick);
}

void TScriptEdit::MoveCursor(int by) { FList.SetItemIndex(FList.ItemIndex() + by); }

void TScriptEdit::InsertLines(int index, const TNoxEventScriptList& lines) {
    // The script comes first, because the row texts are read back from its lines. Two lines
    // inserted at 4 are then read from 4 and 5 and put into the same rows.
    FScript->InsertLines(index, lines, 0);
    for (int i = 0; i < lines.Count(); ++i) FList.Items().Insert(index + i, LineText(FScript->Lines(index + i)));
}

void TScriptEdit::DeleteLines(int first, int last) {
    // Runs backwards so that the indices still to come stay valid: for 3 to 5 it deletes 5, 4, 3.
    // Script and list lose the same index in each step, which keeps them aligned.
    for (int i = last; i >= first; --i) {
        FScript->Delete(i);
        FList.Items().Delete(i);
    }
}

void TScriptEdit::Menu_EventCommand_InsertClick() {
    if (!FScript || !RunPalette) return;
    const int at = FList.SelStart();
    if (at < 0) return;
    TNoxEventScriptList lines;
    bool dbChanged = false;
    const bool ok = RunPalette(false, lines, dbChanged);
    if (ok && lines.Count() > 0) {
        InsertLines(at, lines);
        // Back onto the line it was on, onto the new command, then on to the next
        // command line: the line it was inserted before, or the first body line.
        MoveCursor(lines.Count());
        MoveCursor(-lines.Count());
        FList.NextCommand();
        SetModified();
    }
    // Comes last, so the owner's handler already finds the new lines in the script.
    if (dbChanged) DatabaseChanged();
}

void TScriptEdit::Menu_EventCommand_EditClick() {
    if (!FScript || !RunPalette) return;
    const int first = FList.SelStart();
    const int last = FList.SelEnd();
    if (first < 0) return;
    TNoxEventScriptList lines;
    // The palette gets copies of the selected lines; after a cancelled run the script still has
    // its own.
    for (int i = first; i <= last; ++i) lines.Add(std::make_unique<TNoxEventScriptLine>(FScript->Lines(i)));
    bool dbChanged = false;
    const bool ok = RunPalette(true, lines, dbChanged);
    if (ok && lines.Count() > 0) {
        DeleteLines(first, last);
        InsertLines(first, lines);
        MoveCursor(lines.Count());
        MoveCursor(-lines.Count());
        SetModified();
    }
    if (dbChanged) DatabaseChanged();
}

void TScriptEdit::Menu_EventCommand_CopyClick() {
    if (!FScript || FList.SelStart() < 0) return;
    CopyScriptLines(*FScript, FList.SelStart(), FList.SelEnd());
}

void TScriptEdit::Menu_EventCommand_CutClick() {
    // The copy has to come first, since the delete removes the lines it reads.
    Menu_EventCommand_CopyClick();
    Menu_EventCommand_DeleteClick();
}

void TScriptEdit::Menu_EventCommand_DeleteClick() {
    if (!FScript) return;
    const int first = FList.SelStart();
    if (first < 0) return;
    DeleteLines(first, FList.SelEnd());
    FList.SetItemIndex(first);
    SetModified();
}

void TScriptEdit::Menu_EventCommand_PasteClick() {
    if (!FScript) return;
    const int at = FList.SelStart();
    if (at < 0) return;
    TNoxEventScriptList lines;
    // A block that is gone or damaged pastes nothing and says nothing.
    if (!ReadClipboardScript(lines)) return;
    FilterPastedLines(lines, PasteFilter);
    if (lines.Count() > 0) {
        const int32_t base = FScript->Lines(std::min(at, FScript->Count() - 1)).Indent;
        // A block that does not fit is refused as a whole, before script, list or modified flag
        // are touched.
        if (!IndentsFitAt(lines, base)) return;
        InsertLines(at, lines);
        MoveCursor(lines.Count());
    }
    SetModified();
}

void TScriptEdit::Menu_EventCommand_SelectAllClick() {
    if (!FScript) return;
    FList.SetSelStart(0);
    // The end comes from the script rules, not from the number of rows.
    FList.SetSelEnd(SelectAllEnd(*FScript));
}

} // namespace zev
