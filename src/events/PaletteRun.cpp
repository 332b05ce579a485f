#include "events/PaletteRun.h"

#include "controls/Placement.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"

#include <utility>

namespace zev {

namespace {

// Lends the caller's lines to the palette for the run: they move in when they are
// to be re-edited, and back out when the run ends, also when it raises. A run
// that confirmed leaves the new lines; one that did not leaves the old ones (a
// dialog writes its Script only on OK).
class TLentLines {
public:
    TLentLines(TNoxEventScriptList& lines, TNoxEventScriptList& palette, bool edit)
        : FLines(lines), FPalette(palette), FLent(edit) {
        if (FLent) std::swap(FLines, FPalette);
    }
    ~TLentLines() {
        if (FLent) std::swap(FLines, FPalette);
    }
    TLentLines(const TLentLines&) = delete;
    TLentLines& operator=(const TLentLines&) = delete;

    // A new command confirmed: its lines go to the caller too.
    void Confirmed() { FLent = true; }

private:
    TNoxEventScriptList& FLines;
    TNoxEventScriptList& FPalette;
    bool FLent;
};

// The one run of a palette of either kind.
template <class TPalette>
bool RunPalette(const TPaletteContext& run, bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
    TPalette palette(run.Owner);
    PlaceDialogNearOwner(palette, *run.Owner, run.Dx, run.Dy);
    palette.Context = run.Context;
    TLentLines lent(lines, palette.Script, edit);
    const bool ok = edit ? palette.EditCommand() : palette.ShowModal() == mrOk;
    dbChanged = palette.DbChanged;
    if (ok) lent.Confirmed();
    return ok;
}

} // namespace

bool RunMapPalette(const TPaletteContext& run, bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
    return RunPalette<TFormEvCmdList>(run, edit, lines, dbChanged);
}

bool RunBattlePalette(const TPaletteContext& run, bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
    return RunPalette<TFormEvCmdList2>(run, edit, lines, dbChanged);
}

} // namespace zev
