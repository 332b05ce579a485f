#include "editor/FindSearch.h"

#include "ZEV_RT/DamagedFiles.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MapTree.h"
#include "platform/Application.h"
#include "platform/Cp936.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <thread>

namespace zev {

namespace {

// A rule of the variable table: whether a line with these parameters uses id.
struct TVariableRule {
    std::initializer_list<int32_t> Codes;
    bool (*Uses)(const TNoxEventScriptLine& line, int32_t id);
};

// The parameter, 0 outside the line's parameters (as GetParam), read inline: the
// search asks for a few parameters of every line of every map.
int32_t P(const TNoxEventScriptLine& line, int32_t index) {
    const std::vector<int32_t>& params = line.Params();
    return size_t(index) < params.size() ? params[size_t(index)] : 0;
}

const TVariableRule kVariableRules[] = {
    {{10150}, [](const auto& l, int32_t id) { return P(l, 1) == id; }},
    {{10210}, [](const auto& l, int32_t id) { return P(l, 0) == 2 && P(l, 1) == id; }},
    {{10220},
     [](const auto& l, int32_t id) {
         return ((P(l, 0) == 0 || P(l, 0) == 2) && P(l, 1) == id) || ((P(l, 4) == 1 || P(l, 4) == 2) && P(l, 5) == id);
     }},
    {{10230}, [](const auto& l, int32_t id) { return P(l, 0) == 0 && P(l, 1) == 1 && P(l, 2) == id; }},
    {{10310, 10330}, [](const auto& l, int32_t id) { return P(l, 1) == 1 && P(l, 2) == id; }},
    {{10320},
     [](const auto& l, int32_t id) { return (P(l, 1) == 1 && P(l, 2) == id) || (P(l, 3) == 1 && P(l, 4) == id); }},
    {{10410, 10420, 10440, 10450, 10460, 10470},
     [](const auto& l, int32_t id) { return (P(l, 0) == 2 && P(l, 1) == id) || (P(l, 3) == 1 && P(l, 4) == id); }},
    {{10430},
     [](const auto& l, int32_t id) { return (P(l, 0) == 2 && P(l, 1) == id) || (P(l, 4) == 1 && P(l, 5) == id); }},
    {{10480, 10490, 10500}, [](const auto& l, int32_t id) { return P(l, 0) == 2 && P(l, 1) == id; }},
    {{10710}, [](const auto& l, int32_t id) { return P(l, 0) == 1 && P(l, 1) == id; }},
    {{10820, 10830}, [](const auto& l, int32_t id) { return P(l, 0) == id || P(l, 1) == id || P(l, 2) == id; }},
    {{10850},
     [](const auto& l, int32_t id) { return P(l, 1) != 0 && (P(l, 2) == id || P(l, 3) == id || P(l, 4) == id); }},
    {{10860}, [](const auto& l, int32_t id) { return P(l, 1) != 0 && (P(l, 2) == id || P(l, 3) == id); }},
    {{10910, 10920},
     [](const auto& l, int32_t id) { return (P(l, 0) != 0 && (P(l, 1) == id || P(l, 2) == id)) || P(l, 3) == id; }},
    {{11110, 11120}, [](const auto& l, int32_t id) { return P(l, 1) != 0 && (P(l, 2) == id || P(l, 3) == id); }},
    {{11560}, [](const auto& l, int32_t id) { return P(l, 0) != 0 && (P(l, 1) == id || P(l, 2) == id); }},
    {{11610},
     [](const auto& l, int32_t id) {
         return P(l, 0) == id || ((P(l, 1) & 0xFF) != 0 && (P(l, 8) & 0xFF) != 0 && P(l, 7) == id);
     }},
    {{12010},
     [](const auto& l, int32_t id) {
         return (P(l, 0) == 1 && P(l, 1) == id) || (P(l, 0) == 1 && P(l, 2) != 0 && P(l, 3) == id);
     }},
    {{12330}, [](const auto& l, int32_t id) { return P(l, 0) >= 2 && (P(l, 1) == id || P(l, 2) == id); }},
};

static_assert(std::size(kVariableRules) < 255);

// The rule of each command code, by one look-up instead of a walk through the table
// for every line searched: the index in kVariableRules + 1, 0 for a code without one.
constexpr int32_t kFirstRuleCode = 10000, kLastRuleCode = 12999;
using TRuleIndex = std::array<uint8_t, kLastRuleCode - kFirstRuleCode + 1>;

const TRuleIndex& RuleIndex() {
    static const TRuleIndex index = [] {
        TRuleIndex table{};
        for (size_t rule = 0; rule < std::size(kVariableRules); ++rule)
            for (const int32_t code : kVariableRules[rule].Codes)
                table[size_t(code - kFirstRuleCode)] = uint8_t(rule + 1);
        return table;
    }();
    return index;
}

template <class... T>
std::string Format(const char* format, T... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(size_t(std::max(size, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// The maps of the tree in its order (areas and the root left out).
std::vector<int32_t> MapsInOrder(const TNoxMapTree& tree) {
    std::vector<int32_t> maps;
    for (const int32_t nodeId : tree.Order) {
        const TNoxMapTreeItem* node = tree.Find(nodeId);
        if (node && node->NodeType == ntMap) maps.push_back(node->Id);
    }
    return maps;
}

// Fewer maps than this per thread are not worth a thread of their own.
constexpr size_t kMapsPerThread = 8;

// Runs scan(map, reader, i, finds[i]) for every map i, spread over the processor's
// cores, each thread reading into a map and a line reader of its own, and answers the
// finds of all maps in their order. Each map's finds depend on that map alone, so the
// answer is the same however the maps fall to the threads. An error of a scan is
// raised after every thread has ended: the one of the first map in order, as a search
// one map after the other would raise it (maps after that one may have been read).
template <class F>
std::vector<std::string> ScanMaps(size_t count, F scan) {
    std::vector<std::vector<std::string>> finds(count);
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const size_t threads = std::min(cores, (count + kMapsPerThread - 1) / kMapsPerThread);
    if (threads <= 1) {
        TNoxMap map;
        TScriptLineReader reader;
        for (size_t i = 0; i < count; ++i) scan(map, reader, i, finds[i]);
    } else {
        std::atomic<size_t> next{0}, firstError{count};
        std::vector<std::exception_ptr> errors(count);
        auto work = [&] {
            TNoxMap map;
            TScriptLineReader reader;
            for (;;) {
                // The maps are handed out in order: past a failed map nothing more is needed.
                const size_t i = next.fetch_add(1);
                if (i >= count || i >= firstError.load()) break;
                try {
                    scan(map, reader, i, finds[i]);
                } catch (...) {
                    errors[i] = std::current_exception();
                    size_t first = firstError.load();
                    while (i < first && !firstError.compare_exchange_weak(first, i)) {
                    }
                }
            }
        };
        std::vector<std::thread> pool;
        try {
            for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones there are, this one included, take
            // every map all the same.
        }
        work();
        for (std::thread& thread : pool) thread.join();
        if (firstError < count) std::rethrow_exception(errors[firstError]);
    }
    std::vector<std::string> results;
    for (std::vector<std::string>& lines : finds)
        results.insert(results.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return results;
}

std::vector<std::string> OrNothing(std::vector<std::string> results) {
    if (results.empty()) results.emplace_back(kNothingFound);
    return results;
}

} // namespace

bool IsFindVariable(const TNoxEventScriptLine& line, int32_t id) {
    if (line.Code < kFirstRuleCode || line.Code > kLastRuleCode) return false;
    const uint8_t rule = RuleIndex()[size_t(line.Code - kFirstRuleCode)];
    return rule != 0 && kVariableRules[rule - 1].Uses(line, id);
}

bool IsFindSwitch(const TNoxEventScriptLine& line, int32_t id) {
    switch (line.Code) {
    case 10210:
        return (P(line, 0) == 0 && P(line, 1) == id) || (P(line, 0) == 1 && (P(line, 1) == id || P(line, 2) == id));
    case 12010: return P(line, 0) == 0 && P(line, 1) == id;
    default: return false;
    }
}

int32_t TFindSearch::MapOfNode(const TNoxMapTree& tree, int32_t id) {
    const TNoxMapTreeItem* node = tree.Find(id);
    while (node && node->NodeType == ntArea) node = tree.Find(node->ParentId);
    return node && node->NodeType == ntMap ? node->Id : 0;
}

std::string TFindSearch::MapPath(const TNoxMapTree& tree, int32_t id) {
    const TNoxMapTreeItem* node = tree.Find(id);
    std::string path = node && node->Modified ? MapTempPath(id) : MapProjectPath(id);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) path.clear();
    return path;
}

void TFindSearch::ReadMapInto(TNoxMap& map, const TNoxMapTree& tree, int32_t id) {
    const std::string path = MapPath(tree, id);
    if (path.empty()) {
        map.Clear();
        map.Events.Clear();
    } else {
        // The record only: the chip-set and character pictures are not needed here.
        map.TNoxBaseMapUnit::LoadFromFile(path, TMapReadErrors::ByMode);
    }
    map.Id = id;
}

void TFindSearch::ReadMap(const TNoxMapTree& tree, int32_t id) { ReadMapInto(SearchMap, tree, id); }

// Every map of a search is read, but each line is looked at once: the lines are read
// from the pages' script bytes into one reused line instead of an object per line.
template <class F>
void TFindSearch::VisitMapLines(TNoxMap& map, TScriptLineReader& reader, const TNoxMapTree& tree, int32_t id,
                                std::vector<std::string>& results, F visit) {
    {
        TScriptsKeptAsBytes keep;
        ReadMapInto(map, tree, id);
    }
    const size_t before = results.size();
    try {
        for (const auto& item : map.Events) {
            const auto& event = static_cast<const TNoxEventItem&>(*item);
            for (int page = 0; page < event.Pages.Count(); ++page) {
                reader.Start(event.Pages[page].ScriptBytes);
                while (reader.Next()) visit(event, page, reader.Line());
            }
        }
    } catch (const Exception&) {
        results.resize(before);
        map.Events.Clear();
        if (!IsEditorMode()) throw;
        NoteDamagedFile(MapPath(tree, id));
    }
}

std::vector<std::string> TFindSearch::SearchUses(const TNoxMapTree& tree, int32_t currentMap,
                                                 const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id,
                                                 TUses uses) {
    std::vector<std::string> results;
    if (scope == fsCurrentMap) {
        if (const int32_t map = MapOfNode(tree, currentMap)) {
            VisitMapLines(SearchMap, FReader, tree, map, results,
                          [&](const TNoxEventItem& event, int page, const TNoxEventScriptLine& line) {
                              if (uses(line, id))
                                  results.push_back(
                                      Format("事件名称:%s 分页:%d", Cp936ToUtf8(event.Name).c_str(), page + 1));
                          });
        }
    }
    if (scope == fsCommonEvents || scope == fsAllMaps) {
        for (const auto& item : commonEvents) {
            const auto& common = static_cast<const TNoxCommonEventItem&>(*item);
            for (int i = 0; i < common.Script.Count(); ++i)
                if (uses(common.Script.Lines(i), id))
                    results.push_back("命令事件名称:" + Cp936ToUtf8(common.Caption()));
        }
    }
    if (scope == fsAllMaps) {
        const std::vector<int32_t> maps = MapsInOrder(tree);
        std::vector<std::string> finds = ScanMaps(maps.size(), [&](TNoxMap& map, TScriptLineReader& reader, size_t i,
                                                                   std::vector<std::string>& out) {
            const std::string mapName = Cp936ToUtf8(tree.Find(maps[i])->Name);
            VisitMapLines(map, reader, tree, maps[i], out,
                          [&](const TNoxEventItem& event, int page, const TNoxEventScriptLine& line) {
                              if (uses(line, id))
                                  out.push_back("地图名称:" + mapName + " 事件名称:" + Cp936ToUtf8(event.Caption()) +
                                                Format(" 分页:%d", page + 1));
                          });
        });
        results.insert(results.end(), std::make_move_iterator(finds.begin()), std::make_move_iterator(finds.end()));
    }
    return OrNothing(std::move(results));
}

std::vector<std::string> TFindSearch::SearchVariable(const TNoxMapTree& tree, int32_t currentMap,
                                                     const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id) {
    return SearchUses(tree, currentMap, commonEvents, scope, id, &IsFindVariable);
}

std::vector<std::string> TFindSearch::SearchSwitch(const TNoxMapTree& tree, int32_t currentMap,
                                                   const TNoxCommonEvent& commonEvents, int32_t scope, int32_t id) {
    return SearchUses(tree, currentMap, commonEvents, scope, id, &IsFindSwitch);
}

std::vector<std::string> TFindSearch::SearchEventName(const TNoxMapTree& tree, int32_t currentMap,
                                                      const TNoxCommonEvent&, int32_t scope, const std::string& name) {
    std::vector<std::string> results;
    if (scope == fsCurrentMap) {
        if (const int32_t map = MapOfNode(tree, currentMap)) {
            ReadMap(tree, map);
            for (const auto& event : SearchMap.Events)
                if (SameFileNameCp936(event->Name, name)) {
                    const auto& e = static_cast<const TNoxEventItem&>(*event);
                    results.push_back(Format("坐标:(%3d,%3d)", e.X, e.Y));
                }
        }
    } else if (scope == fsAllMaps) {
        const std::vector<int32_t> maps = MapsInOrder(tree);
        results = ScanMaps(maps.size(), [&](TNoxMap& map, TScriptLineReader&, size_t i, std::vector<std::string>& out) {
            ReadMapInto(map, tree, maps[i]);
            const std::string mapName = Cp936ToUtf8(tree.Find(maps[i])->Name);
            for (const auto& event : map.Events)
                if (SameFileNameCp936(event->Name, name)) {
                    const auto& e = static_cast<const TNoxEventItem&>(*event);
                    out.push_back("地图名称:" + mapName + Format(" 坐标:(%3d,%3d)", e.X, e.Y));
                }
        });
    }
    return OrNothing(std::move(results));
}

} // namespace zev
