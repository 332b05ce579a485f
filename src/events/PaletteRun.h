#pragma once
// One run of the map command palette for a script editor: a new command (edit
// false, lines empty) or the re-editing of the lines given. The palette is owned by
// and placed at (dx, dy) from the owner window, with the context given. Answers
// whether lines now hold the command to insert; dbChanged tells whether a picker
// under the palette changed the database, whatever the answer.
#include "ZEV_RT/ND_Event.h"

#include <cstdint>

class QWidget;

namespace zev {

class TNoxMap;
class TNoxMapTree;

struct TPaletteContext {
    QWidget* Owner = nullptr;
    int Dx, Dy;
    int32_t EventId = 0;
    TNoxEventItem* Event = nullptr;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
};

bool RunMapPalette(const TPaletteContext& context, bool edit, TNoxEventScriptList& lines, bool& dbChanged);

} // namespace zev
