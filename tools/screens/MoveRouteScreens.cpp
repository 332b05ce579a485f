// The move route editor: as the set-move-route command on a route with one command
// of each operand kind, and in page mode for a page's custom route.
#include "ScreenRegistry.h"

#include "events/commands/EDMoveRoute.h"

#include "platform/qt/QtText.h"

using zev::TFormEDMoveRoute;
using zev::TNoxMoveRouteItem;
using zevscreens::TSampleProject;

namespace {

// Sets nothing but the code. Operands are filled in by the caller while it still holds the
// pointer, because Add takes the item over and leaves the local pointer null.
std::unique_ptr<TNoxMoveRouteItem> Command(int32_t code) {
    auto command = std::make_unique<TNoxMoveRouteItem>();
    command->Code = code;
    return command;
}

std::unique_ptr<QWidget> CommandMode(TSampleProject& project) {
    auto editor = std::make_unique<TFormEDMoveRoute>();
    editor->setWindowTitle(QStringLiteral("指定事件动作"));
    // The context holds plain pointers into the sample project, so the project must outlive the
    // editor.
    editor->Context = {.MapTree = &project.Tree(), .Map = &project.Map()};
    editor->Target = 2;
    editor->Frequency = 5;
    editor->Route.Repeat = 0;
    editor->Route.Skip = 1;
    editor->Route.Add(Command(1));
    editor->Route.Add(Command(24));
    auto on = Command(zev::mcSwitchOn);
    on->SwitchId = 12;
    editor->Route.Add(std::move(on));
    auto graphic = Command(zev::mcChangeGraphic);
    graphic->CharName = "townsfolk";
    graphic->CharIndex = 3;
    editor->Route.Add(std::move(graphic));
    auto sound = Command(zev::mcPlaySound);
    sound->SoundName = "hit";
    sound->Volume = 100;
    sound->Tempo = 100;
    sound->Balance = 50;
    editor->Route.Add(std::move(sound));
    editor->Route.Add(Command(14));
    return editor;
}

std::unique_ptr<QWidget> PageMode(TSampleProject&) {
    auto editor = std::make_unique<TFormEDMoveRoute>();
    editor->PageMode = true;
    editor->Frequency = 3;
    // The route is given as raw bytes here instead of items. sizeof gives the right length, 10,
    // only because the elements are one byte wide.
    const uint8_t route[] = {0, 0, 1, 1, 2, 2, 3, 3, 20, 23};
    editor->Route.SetBytes(route, sizeof route);
    return editor;
}

} // namespace

ZEV_SCREEN(TFormEDMoveRoute, CommandMode);
// Registered by hand because ZEV_SCREEN builds both the variable name and the screen name from one
// class token: a second use would define gScreen_TFormEDMoveRoute twice, and "-page" cannot be
// part of an identifier.
static const zevscreens::TScreenRegistrar gScreenMoveRoutePage("TFormEDMoveRoute-page", PageMode);
