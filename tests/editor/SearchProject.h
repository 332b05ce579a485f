#pragma once
// A small project on disk for the search tests: map 1 "MAP0001" with area 3 inside
// it, map 2 "MAP0002", map 4 "MAP0004" whose file is missing; common events 1 and
// 2 "Name". Names are code page 936.
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zevtest {

zev::TNoxEventScriptLine Line(int32_t code, const std::vector<int32_t>& params);

// Adds event id named name at (x, y) with pages holding the lines.
zev::TNoxEventItem& AddEvent(zev::TNoxMap& map, int32_t id, const std::string& name, int32_t x, int32_t y,
                             const std::vector<std::vector<zev::TNoxEventScriptLine>>& pages);

class TSearchProject {
public:
    TSearchProject();
    ~TSearchProject();
    TSearchProject(const TSearchProject&) = delete;
    TSearchProject& operator=(const TSearchProject&) = delete;

    TTempFolder Project;
    zev::TNoxMapTree Tree;
    zev::TNoxCommonEvent CommonEvents;
    zev::TNoxMap Map1, Map2; // as written to the project

    // Writes map 1 changed as its temporary copy and marks its node modified.
    void EditMap1(zev::TNoxMap& edited);

private:
    std::string FOldProject;
};

} // namespace zevtest
