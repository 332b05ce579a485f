#pragma once
// Opens the event editor on a map cell the way the map editor does: the cell's event,
// or a new one with the first free id; the window centred on its owner, its store
// operation, context and working copy set, Apply enabled only for a new event, then
// the modal run. Tests and the screens tool use it.
#include "events/EDEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace zevtest {

struct TEditAtCall {
    QWidget* Owner = nullptr;
    zev::TNoxMapTree* MapTree = nullptr;
    zev::TNoxMap* Map = nullptr;
    int X = 0;
    int Y = 0;
    // The graphic of a new event's first page.
    std::string CharName;
    int32_t CharIndex = 0;
    // Runs once the window is filled, before its modal run (tests and the screens tool
    // look at it there); the run's result still comes from the modal runner.
    std::function<void(zev::TFormEDEvent&)> BeforeRun;
};

// The id of the event on the cell, else the first free id 1..5000; 0 when none is free.
int32_t EventIdAt(const zev::TNoxMap& map, int x, int y);
// Stores the window's working copy into the map's event of its id (made when missing)
// at the cell; what the map editor's store operation does with the model.
void ApplyEdit(zev::TFormEDEvent& window, zev::TNoxMap& map, int x, int y);
// The caller's steps up to the modal run: the window filled and placed; null when no
// id was free. The screens tool pictures it.
std::unique_ptr<zev::TFormEDEvent> PrepareEditAt(const TEditAtCall& call);
// The whole opening; answers the modal result (0 when no id was free).
int EditAt(const TEditAtCall& call);

} // namespace zevtest
