#pragma once
// One run of a command palette (map or battle) for a script editor: a new command (edit
// false, lines empty) or the re-editing of the lines given. The palette is owned by
// and placed at (dx, dy) from the owner window, and hands the event context given to
// its dialogs. The palette works on the caller's lines: it answers whether they now
// hold the command to insert; after a Cancel they are as they were. dbChanged tells
// whether a picker under the palette changed the database, whatever the answer.
#include "events/core/EventContext.h"

#include "ZEV_RT/ND_Event.h"

class QWidget;

namespace zev {

struct TPaletteContext {
    QWidget* Owner = nullptr;
    int Dx, Dy;
    TEventContext Context;
};

bool RunMapPalette(const TPaletteContext& run, bool edit, TNoxEventScriptList& lines, bool& dbChanged);
// The same with the battle palette: its context names the troop and no map.
bool RunBattlePalette(const TPaletteContext& run, bool edit, TNoxEventScriptList& lines, bool& dbChanged);

} // namespace zev
