/*
 * Builds a small project on disk, with its map tree and common events in memory, as input for
 * search tests. The TSearchProject constructor points the global project folder at a temporary
 * one, fills two maps through Line and AddEvent and saves them there. The destructor removes the
 * temporary map folder and restores the earlier project folder, so objects of this class must be
 * nested, not interleaved.
 */
#include "SearchProject.h"

#include "ZEV_RT/RuntimeData.h"
#include "platform/Cp936.h"

#include <filesystem>
#include <memory>

using namespace zev;

namespace zevtest {

TNoxEventScriptLine Line(int32_t code, const std::vector<int32_t>& params) {
    TNoxEventScriptLine line;
    line.Code = code;
    line.SetParamCount(int32_t(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line.SetParam(int32_t(i), params[i]);
    return line;
}

TNoxEventItem& AddEvent(TNoxMap& map, int32_t id, const std::string& name, int32_t x, int32_t y,
                        const std::vector<std::vector<TNoxEventScriptLine>>& pages) {
    TNoxEventItem& event = map.Events.GetOrAdd(id);
    event.Name = Utf8ToCp936(name);
    event.X = x, event.Y = y;
    // GetOrAdd may return an existing event, so its old pages are dropped first; a second call
    // with the same id replaces them.
    event.Pages.Clear();
    for (size_t p = 0; p < pages.size(); ++p) {
        // Page ids start at 1, so pages[0] becomes page 1.
        TNoxEventPageItem& page = event.Pages.GetOrAdd(int32_t(p + 1));
        for (const auto& line : pages[p]) page.Script.Add(std::make_unique<TNoxEventScriptLine>(line));
    }
    return event;
}

// The initializer list saves the old folder before the body changes it.
TSearchProject::TSearchProject() : FOldProject(ProjectFolder()) {
    SetProjectFolder(Project.Dir());
    std::filesystem::create_directories(MapTempFolder());
    Tree.GetOrAdd(0).NodeType = ntRoot;
    Tree.Order.push_back(0);
    const auto node = [&](int32_t parent, int32_t id, const char* name, uint8_t type) {
        TNoxMapTreeItem& item = Tree.AddMap(parent, id);
        item.Name = name;
        item.NodeType = type;
    };
    node(0, 1, "MAP0001", ntMap);
    node(1, 3, "AREA", ntArea);
    node(0, 2, "MAP0002", ntMap);
    node(0, 4, "MAP0004", ntMap);

    AddEvent(Map1, 1, "Door", 5, 12, {{Line(10220, {0, 7, 0, 0, 1, 12})}, {Line(12010, {1, 5, 1, 9})}});
    AddEvent(Map1, 2, "Chest", 1, 2, {{Line(10210, {0, 3, 3, 0}), Line(10220, {0, 7, 0, 0, 0, 0})}});
    // The empty second entry still becomes page 2, which puts the last script on page 3.
    AddEvent(Map2, 1, "DOOR", 10, 3, {{Line(10210, {1, 2, 6, 0})}, {}, {Line(10150, {0, 7})}});
    Map1.Events.Find(1)->Pages.Find(1)->CharName = "Hero"; // a picture the search never loads
    Map1.SaveToProject(1);
    Map2.SaveToProject(2);

    CommonEvents.GetOrAdd(1);
    TNoxCommonEventItem& named = CommonEvents.GetOrAdd(2);
    named.Name = "Name";
    named.Script.Add(std::make_unique<TNoxEventScriptLine>(Line(10220, {0, 4})));
    named.Script.Add(std::make_unique<TNoxEventScriptLine>(Line(10220, {2, 4})));
    CommonEvents.GetOrAdd(1).Script.Add(std::make_unique<TNoxEventScriptLine>(Line(12010, {0, 3})));
}

TSearchProject::~TSearchProject() {
    std::error_code error;
    std::filesystem::remove_all(MapTempFolder(), error);
    SetProjectFolder(FOldProject);
}

void TSearchProject::EditMap1(TNoxMap& edited) {
    edited.SaveToTemp(1);
    Tree.GetById(1)->Modified = true;
}

} // namespace zevtest
