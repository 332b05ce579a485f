/*
 * Finds or allots the event id for a map cell, fills an event window with a copy of that event or
 * with a new one, and runs it. EditAt calls PrepareEditAt, which gets the id from EventIdAt and
 * hooks ApplyEdit to the window. The map changes only when the window calls that hook.
 */
#include "EditAt.h"

#include "controls/Placement.h"
#include "platform/BusyCursor.h"

#include <QPushButton>

using namespace zev;

namespace zevtest {

int32_t EventIdAt(const TNoxMap& map, int x, int y) {
    for (const auto& item : map.Events) {
        const auto& ev = static_cast<const TNoxEventItem&>(*item);
        if (ev.X == x && ev.Y == y) return ev.Id;
    }
    for (int32_t id = 1; id <= 5000; ++id)
        if (!map.Events.Find(id)) return id;
    return 0;
}

void ApplyEdit(TFormEDEvent& window, TNoxMap& map, int x, int y) {
    TNoxEventItem& ev = static_cast<TNoxEventItem&>(map.Events.GetOrAdd(window.EventId));
    ev.Assign(*window.Event);
    // Set after Assign, so the cell wins over the position held in the working copy.
    ev.X = x;
    ev.Y = y;
}

std::unique_ptr<TFormEDEvent> PrepareEditAt(const TEditAtCall& call) {
    const int32_t id = EventIdAt(*call.Map, call.X, call.Y);
    if (id == 0) return nullptr;
    auto made = std::make_unique<TFormEDEvent>(call.Owner);
    TFormEDEvent& window = *made;
    if (call.Owner) CenterPickerOnOwner(window, *call.Owner);
    const TNoxEventItem* existing = nullptr;
    {
        TBusyCursor busy;
        // Captures the map pointer and the cell by value, since the window may outlive the call
        // structure. The map itself must outlive the window.
        window.OnApply = [map = call.Map, x = call.X, y = call.Y](TFormEDEvent& w) { ApplyEdit(w, *map, x, y); };
        window.MapTree = call.MapTree;
        window.Map = call.Map;
        window.EventId = id;
        existing = static_cast<const TNoxEventItem*>(call.Map->Events.Find(id));
        if (existing) {
            window.Event->Assign(*existing);
        } else {
            char name[16];
            // Pads the id to four digits: 7 gives "EV0007".
            std::snprintf(name, sizeof name, "EV%.4d", id);
            window.Event->Name = name;
            window.Event->Pages[0].CharName = call.CharName;
            window.Event->Pages[0].CharIndex = call.CharIndex;
        }
        window.Event->X = call.X;
        window.Event->Y = call.Y;
        window.ButtonApply->setEnabled(existing == nullptr);
    }
    return made;
}

int EditAt(const TEditAtCall& call) {
    std::unique_ptr<TFormEDEvent> window = PrepareEditAt(call);
    if (!window) return 0;
    if (call.BeforeRun) call.BeforeRun(*window);
    return window->ShowModal();
}

} // namespace zevtest
