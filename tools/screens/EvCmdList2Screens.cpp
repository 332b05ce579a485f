// The battle event palette and the label and comment dialogs.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/EvCmdList2.h"

using zevscreens::CommandDialog;
using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> BattlePalette(TSampleProject& project) {
    auto palette = std::make_unique<zev::TFormEvCmdList2>();
    // Find only looks the troop up, unlike GetOrAdd, so this screen adds no record to the
    // database.
    palette->Context.Troop = project.DataBase().MonGroup.Find(1);
    return palette;
}

} // namespace

ZEV_SCREEN(TFormEvCmdList2, BattlePalette);
ZEV_SCREEN(TFormEvCmd12110, [](TSampleProject&) { return CommandDialog(12110, {{12110, 0, {5}, ""}}); });
// One comment spread over three script lines: the first has code 12410, and each further line of
// text has 22410.
ZEV_SCREEN(TFormEvCmd12410, [](TSampleProject&) {
    return CommandDialog(
        12410,
        {{12410, 0, {}, "宝箱的开关：开关 0001"}, {22410, 0, {}, "打开后不再出现"}, {22410, 0, {}, "（第二页）"}});
});
