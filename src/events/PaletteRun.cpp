#include "events/PaletteRun.h"

#include "controls/Placement.h"
#include "events/EvCmdList.h"

#include <memory>

namespace zev {

bool RunMapPalette(const TPaletteContext& context, bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
    TFormEvCmdList palette(context.Owner);
    PlaceDialogNearOwner(palette, *context.Owner, context.Dx, context.Dy);
    palette.EventId = context.EventId;
    palette.Event = context.Event;
    palette.MapTree = context.MapTree;
    palette.Map = context.Map;
    bool ok = false;
    if (edit) {
        for (int i = 0; i < lines.Count(); ++i) palette.Script.Add(std::make_unique<TNoxEventScriptLine>(lines.Lines(i)));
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
}

} // namespace zev
