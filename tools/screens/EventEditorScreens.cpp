// The event editor on an event of three pages whose first page holds a dozen varied
// commands, opened as the map editor opens it, and the map event command palette.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/EditAt.h"

#include "events/EvCmdList.h"

#include "platform/qt/QtText.h"

using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> EventEditor(TSampleProject& project) {
    zev::TNoxEventItem& guard = static_cast<zev::TNoxEventItem&>(*project.Map().Events.Find(2));
    guard.Pages.Reset(3);
    const std::vector<zevscreens::TScreenLine> lines = {
        {12410, 0, {}, "守门人的对话"},
        {10310, 0, {0, 0, 500}},
        {10320, 0, {0, 0, 1, 0, 2}},
        {10330, 0, {0, 0, 2}},
        {11410, 0, {15}},
        {12210, 0, {}},
        {11340, 1, {}},
        {11410, 1, {5, 0}},
        {10, 1, {}},
        {22210, 0, {}},
        {11550, 0, {100, 100, 50}, "hit"},
        {10860, 0, {2, 0, 30, 16, 0}},
        {11350, 0, {}},
        {12320, 0, {}},
        {0, 0, {}},
    };
    zevscreens::FillScript(guard.Pages[0].Script, lines);
    zevtest::TEditAtCall call;
    call.MapTree = &project.Tree();
    call.Map = &project.Map();
    call.X = guard.X;
    call.Y = guard.Y;
    std::unique_ptr<zev::TFormEDEvent> window = zevtest::PrepareEditAt(call);
    return window;
}

std::unique_ptr<QWidget> Palette(TSampleProject& project) {
    auto palette = std::make_unique<zev::TFormEvCmdList>();
    palette->Context = {.MapTree = &project.Tree(), .Map = &project.Map()};
    return palette;
}

} // namespace

ZEV_SCREEN(TFormEDEvent, EventEditor);
ZEV_SCREEN(TFormEvCmdList, Palette);
