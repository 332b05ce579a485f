// The map change commands and the allow-or-forbid commands, each opened on a line as
// a re-edit shows it; the tile previews and the tile picker draw from the sample
// map's own chip set.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/pickers/SelReplChip.h"

using zevscreens::TSampleProject;

namespace {

// The sample map with its chip set bound to its graphic, as the map editor has it.
zev::TEventContext ChipSetContext(TSampleProject& project) {
    zev::TNoxMap& map = project.Map();
    map.ChipSetGraphic.SetChipSet(zev::DBChipSet().Find(map.ChipSet));
    return {.MapTree = &project.Tree(), .Map = &map};
}

std::unique_ptr<QWidget> Dialog(TSampleProject& project, int code, std::vector<int32_t> params) {
    return zevscreens::CommandDialog(code, {{code, 0, std::move(params)}}, ChipSetContext(project));
}

std::unique_ptr<QWidget> DialogWithText(TSampleProject& project, int code, std::vector<int32_t> params,
                                        const char* text) {
    return zevscreens::CommandDialog(code, {{code, 0, std::move(params), text}}, ChipSetContext(project));
}

std::unique_ptr<QWidget> SelReplChip(TSampleProject& project) {
    auto form = std::make_unique<zev::TFormSelReplChip>();
    form->setWindowTitle(QStringLiteral("换置的元件"));
    form->Map = ChipSetContext(project).Map;
    form->Layer = 0;
    form->Tile = 12 * 6 + 2; // row 12: the grid opens scrolled to show it as the fifth row
    return form;
}

} // namespace

ZEV_SCREEN(TFormEvCmd11710, [](TSampleProject& p) { return Dialog(p, 11710, {1}); });
// "mountains", both loops, the horizontal automatic scroll.
ZEV_SCREEN(TFormEvCmd11720, [](TSampleProject& p) {
    return DialogWithText(p, 11720, {1, 1, 1, -3, 0, 0}, "mountains");
});
ZEV_SCREEN(TFormEvCmd11740, [](TSampleProject& p) { return Dialog(p, 11740, {25}); });
ZEV_SCREEN(TFormEvCmd11750, [](TSampleProject& p) { return Dialog(p, 11750, {1, 40, 77}); });
ZEV_SCREEN(TFormSelReplChip, SelReplChip);
ZEV_SCREEN(TFormEvCmd11820, [](TSampleProject& p) { return Dialog(p, 11820, {1}); });
ZEV_SCREEN(TFormEvCmd11840, [](TSampleProject& p) { return Dialog(p, 11840, {0}); });
ZEV_SCREEN(TFormEvCmd11930, [](TSampleProject& p) { return Dialog(p, 11930, {1}); });
ZEV_SCREEN(TFormEvCmd11960, [](TSampleProject& p) { return Dialog(p, 11960, {0}); });
