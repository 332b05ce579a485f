// The place and position dialogs and the teleport and escape places, on the sample
// project's tree (maps 1 and 2, area 3) and map.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

using zevscreens::TSampleProject;

namespace {

// Points at the project's own tree and map, so the dialogs work on the live objects and must not
// outlive the project.
zev::TEventContext MapContext(TSampleProject& p) { return {.MapTree = &p.Tree(), .Map = &p.Map()}; }

// Opens a dialog on a script of a single line at indent 0. The code is used twice, to choose the
// dialog class and as the code of the line it edits, so the two cannot disagree.
std::unique_ptr<QWidget> Place(TSampleProject& p, int code, std::vector<int32_t> params) {
    return zevscreens::CommandDialog(code, {{code, 0, std::move(params)}}, MapContext(p));
}

} // namespace

// The list is in parameter order: FillScript stores 1 as parameter 0, 2 as parameter 1 and 3 as
// parameter 2.
ZEV_SCREEN(TFormEvCmd10820, [](TSampleProject& p) { return Place(p, 10820, {1, 2, 3}); });
ZEV_SCREEN(TFormEvCmd10830, [](TSampleProject& p) { return Place(p, 10830, {1, 2, 3}); });
ZEV_SCREEN(TFormEvCmd10850, [](TSampleProject& p) { return Place(p, 10850, {2, 0, 2, 14, 9, 3}); });
// A second picture of the same dialog class needs its own variable and screen name, so the
// registrar is written out instead of using ZEV_SCREEN.
static const zevscreens::TScreenRegistrar gScreenEvCmd10850Variables("TFormEvCmd10850-variables",
                                                                     [](TSampleProject& p) {
                                                                         return Place(p, 10850, {1, 1, 1, 2, 3, 0});
                                                                     });
ZEV_SCREEN(TFormEvCmd10860, [](TSampleProject& p) { return Place(p, 10860, {10005, 0, 7, 8, 2}); });
ZEV_SCREEN(TFormEvCmd10870, [](TSampleProject& p) { return Place(p, 10870, {10005, 1}); });
ZEV_SCREEN(TFormEvCmd10910, [](TSampleProject& p) { return Place(p, 10910, {0, 7, 8, 2}); });
ZEV_SCREEN(TFormEvCmd10920, [](TSampleProject& p) { return Place(p, 10920, {1, 1, 2, 3}); });
ZEV_SCREEN(TFormEvCmd11810, [](TSampleProject& p) { return Place(p, 11810, {0, 2, 10, 11, 1, 1}); });
// The same dialog as above with first parameter 1 instead of 0; parameters 2 to 4 are zero here.
static const zevscreens::TScreenRegistrar gScreenEvCmd11810Remove("TFormEvCmd11810-remove", [](TSampleProject& p) {
    return Place(p, 11810, {1, 3, 0, 0, 0, 1});
});
ZEV_SCREEN(TFormEvCmd11830, [](TSampleProject& p) { return Place(p, 11830, {1, 5, 6, 1, 2}); });
