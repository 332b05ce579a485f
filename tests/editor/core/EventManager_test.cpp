// The event manager's look-ups: what stands on a cell and its status-bar name.
#include "editor/core/EventManager.h"

#include "editor/core/EditorCoreTestSupport.h"
#include "platform/Cp936.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {
std::string Cp936(const char* utf8) { return Utf8ToCp936(utf8); }
} // namespace

TEST(EventManager, NamesOfEventsAndStartPositions) {
    zevtest::TEditorProject project;
    TNoxEventItem& chest = project.Map.Events.GetOrAdd(7);
    chest.Name = "Chest";
    chest.X = 3;
    chest.Y = 4;
    TNoxEventItem& door = project.Map.Events.GetOrAdd(2);
    door.Name = "Door";
    door.X = 9;
    door.Y = 9;
    TNoxMapStartPosition& starts = project.Tree.StartPositions;
    for (int kind = 0; kind < 4; ++kind) {
        starts.SetMapId(kind, 1);
        starts.SetX(kind, 10 + kind);
        starts.SetY(kind, 2);
    }
    starts.SetX(3, 9); // the airship on the door's cell
    starts.SetY(3, 9);
    TNoxEventManager manager;
    manager.MapTree = &project.Tree;
    manager.Map = &project.Map;

    const struct {
        TPoint Cell;
        int Found;
        std::string Name;
    } rows[] = {
        {{3, 4}, 7, "Chest"},
        {{10, 2}, 60001, Cp936("主角")},
        {{11, 2}, 60002, Cp936("小型船")},
        {{12, 2}, 60003, Cp936("大型船")},
        {{9, 9}, 2, "Door"},
        {{0, 0}, 0, ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(manager.NameAt(r.Cell), r.Name) << r.Cell.X << "," << r.Cell.Y;
        EXPECT_EQ(manager.FoundId, r.Found);
    }
    starts.SetX(3, 14);
    starts.SetY(3, 2);
    EXPECT_EQ(manager.NameAt({14, 2}), Cp936("飞行船"));
    // The grid shows the start position where both stand; the look-up finds the event.
    starts.SetX(0, 3);
    starts.SetY(0, 4);
    TNoxEventMap grid;
    grid.Build(&project.Tree, project.Map);
    EXPECT_EQ(grid.EventAt(3, 4), 60001);
    EXPECT_EQ(manager.NameAt({3, 4}), "Chest");
    // Start positions on another map are not found.
    starts.SetMapId(1, 2);
    EXPECT_EQ(manager.NameAt({11, 2}), "");
}
