#pragma once
// The base of every event command dialog. A palette creates the dialog, hands it
// the lines of the command being edited (Script: empty for a new command, else the
// copied lines with their indents in the script) and the event's Context, calls
// Execute and reads back whether the lines were rewritten and whether a picker
// changed the database (DbChanged). On OK the dialog leaves in Script the new lines
// of the command at indent 0, bodies deeper; the caller inserts them at the
// selected line's indent.
#include "controls/NoxBase.h"

#include "events/core/EventContext.h"

#include "ZEV_RT/ND_Event.h"

namespace zev {

class TFormEvCmdBase : public TFormNoxBase {
    Q_OBJECT
public:
    // Code: the command the dialog writes, also its help topic.
    explicit TFormEvCmdBase(QWidget* owner = nullptr, int code = 0);

    // A picker opened from the dialog changed the names or the number of switches or
    // variables; set whatever the dialog's result.
    bool DbChanged = false;
    // In: the lines of the command being edited; out on OK: the new lines. Not owned.
    TNoxEventScriptList* Script = nullptr;
    // The script's event, map and troop, as the palette hands them on.
    TEventContext Context;

    int Code() const { return FCode; }

    // Shows the dialog modally and answers whether it closed with OK.
    virtual bool Execute();

    // Opens the help topic numbered like the command.
    void ButtonHelpClick();

private:
    const int FCode;
};

} // namespace zev
