/*
 * Runs the event editor, the teleport command dialog and the vehicle choice as modal windows
 * centred on the main form. A run builds its dialog, fills in the context, waits for it to close
 * and hands the result back through a reference or the return value. The editor works on its own
 * event item: working is copied in before the run and filled from it afterwards.
 */
#include "events/EventDialogs.h"

#include "editor/MapShipPos.h"
#include "events/EDEvent.h"
#include "events/commands/EvCmdRegistry.h"

#include "controls/Placement.h"
#include "platform/BusyCursor.h"
#include "platform/qt/WindowPlace.h"

#include <QPushButton>

#include <memory>

namespace zev {

namespace {
// Places a dialog over the main window, when there is one.
void CenterOnMainForm(QWidget& dialog) {
    if (QWidget* owner = MainForm()) CenterPickerOnOwner(dialog, *owner);
}
} // namespace

void TEventDialogs::RunEventEditor(TNoxMapTree* mapTree, TNoxMap* map, int32_t eventId, TNoxEventItem& working,
                                   bool applyEnabled, const std::function<void(const TNoxEventItem&)>& onApply) {
    auto editor = std::make_unique<TFormEDEvent>(MainForm());
    CenterOnMainForm(*editor);
    {
        // The busy cursor covers only the filling of the editor; the block ends before ShowModal,
        // so the user does not work under it.
        TBusyCursor busy;
        editor->OnApply = [onApply](TFormEDEvent& form) {
            if (onApply) onApply(*form.Event);
        };
        editor->Context = {eventId, editor->Event, mapTree, map};
        editor->Event->Assign(working);
        editor->Event->X = working.X;
        editor->Event->Y = working.Y;
        editor->ButtonApply->setEnabled(applyEnabled);
    }
    editor->ShowModal();
    // Reached on each normal return of ShowModal, without a look at its result; a raise skips it.
    working.Assign(*editor->Event);
}

bool TEventDialogs::RunTeleport(TNoxEventScriptList& script, int32_t eventId, TNoxEventItem* event,
                                TNoxMapTree* mapTree, TNoxMap* map) {
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, MainForm());
    if (!dialog) return false;
    CenterOnMainForm(*dialog);
    dialog->Script = &script;
    dialog->Context = {eventId, event, mapTree, map};
    return dialog->Execute();
}

std::optional<int> TEventDialogs::RunVehicleChoice() {
    auto dialog = std::make_unique<TFormMapShipPos>(MainForm());
    CenterOnMainForm(*dialog);
    if (dialog->ShowModal() != mrOk) return std::nullopt;
    return dialog->Vehicle;
}

void InstallEventDialogPort() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid.
    static TEventDialogs port;
    SetEventDialogPort(&port);
}

} // namespace zev
