#pragma once
// The form's side of the map editor, recorded: where SelectArea lies, the ants'
// repaints, the menus opened and the immediate repaints.
#include "editor/core/MapEditor.h"

#include <vector>

namespace zevtest {

class TRecordingWindow : public zev::IMapEditorWindow {
public:
    zev::TRect SelectArea{0, 0, 0, 0};
    bool SelectAreaShown = false;
    std::vector<zev::TRect> Ants;
    std::vector<int> Menus;
    int Updates = 0;

    void ShowSelectArea(const zev::TRect& bounds, bool visible) override {
        SelectArea = bounds;
        SelectAreaShown = visible;
    }
    void InvalidateAnts(const zev::TRect& rect) override { Ants.push_back(rect); }
    void PopupMenu(int menu) override { Menus.push_back(menu); }
    void UpdateNow() override { ++Updates; }
};

} // namespace zevtest
