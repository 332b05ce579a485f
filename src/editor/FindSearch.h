#pragma once
// The search of the editor's search window: the script lines that use a variable
// or a switch, and the map events of a name, in the current map, the common events
// or every map and the common events. Results are lines of text (UTF-8) in the
// order the maps, events, pages and lines come; one per matching line.
#include "ZEV_RT/ND_Map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

class TNoxCommonEvent;
class TNoxEventScriptLine;
class TNoxMapTree;

// Whether the script line uses the variable id / the switch id. A range operation
// on switches (10210, p0 = 1) uses its two end switches only; a range operation on
// variables (10220, p0 = 1) uses none of its range, only its operand variable.
bool IsFindVariable(const TNoxEventScriptLine& line, int32_t id);
bool IsFindSwitch(const TNoxEventScriptLine& line, int32_t id);

// Where a search looks.
enum TFindScope : int32_t { fsCurrentMap = 0, fsCommonEvents = 1, fsAllMaps = 2 };

// The single line of an empty result.
inline constexpr const char* kNothingFound = "没有发现。";

class TFindSearch {
public:
    // The map ReadMap and the searches of the current map read into; the edited map is
    // never touched. The searches of every map read with a map per thread instead.
    TNoxMap SearchMap;

    // currentMap is the tree's current node: for an area its parent map is searched,
    // for the root (or no node) no map.
    std::vector<std::string> SearchVariable(const TNoxMapTree& tree, int32_t currentMap,
                                            const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id);
    std::vector<std::string> SearchSwitch(const TNoxMapTree& tree, int32_t currentMap,
                                          const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id);
    // The name is code page 936, compared ignoring case on its decoded characters.
    // The common events have no names: scope 1 finds nothing.
    std::vector<std::string> SearchEventName(const TNoxMapTree& tree, int32_t currentMap,
                                             const TNoxCommonEvent& commonEvents, int32_t scope,
                                             const std::string& name);

    // Reads map M into SearchMap: from the temporary copy when its tree node is
    // Modified, else from the project; a missing file gives a map without events.
    // The map's pictures are not loaded.
    void ReadMap(const TNoxMapTree& tree, int32_t id);
    // The map a search of the current map reads: the map itself, an area's parent
    // map, 0 for the root or an unknown node.
    static int32_t MapOfNode(const TNoxMapTree& tree, int32_t id);

private:
    using TUses = bool (*)(const TNoxEventScriptLine&, int32_t);
    TScriptLineReader FReader;

    // The file ReadMap reads for map M (empty when there is none).
    static std::string MapPath(const TNoxMapTree& tree, int32_t id);
    static void ReadMapInto(TNoxMap& map, const TNoxMapTree& tree, int32_t id);
    // ReadMapInto with the scripts kept as bytes, then visit(event, page index, line) for
    // every script line of the map's events. A script whose bytes end inside a line
    // leaves the map without events, as reading it whole does: what the visits added
    // to results is taken back, and the file is noted as damaged (outside the editor
    // the error is raised).
    template <class F>
    static void VisitMapLines(TNoxMap& map, TScriptLineReader& reader, const TNoxMapTree& tree, int32_t id,
                              std::vector<std::string>& results, F visit);
    std::vector<std::string> SearchUses(const TNoxMapTree& tree, int32_t currentMap,
                                        const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id, TUses uses);
};

} // namespace zev
