// Hand-worked cases of tile joining and of the dungeon builder, one folder each under
// tests/data/mapedit/: case.txt says what to do, input.txt is the layer before,
// expected.txt the layer after. Dungeon cases script every random draw (range and
// value); a draw of another range, a missing or a left-over draw fails the case.
#include "ScriptedRandom.h"
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/MapDungeon.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace zev;
namespace fs = std::filesystem;

namespace {

// Turns every folder under the case root into one parameterised test. The folder name is the
// parameter; its settings become a key-to-text map and its two grids become rows of numbers. The
// input grid is loaded into the upper or lower layer of a new map, and the case's op then sends
// that layer either to the dungeon builder, with scripted draws, or to tile joining. Both edit the
// layer in place, so the same layer is read back and compared with the expected grid as text.
const fs::path kCaseRoot = fs::path(ZEV_TEST_DATA_DIR) / "mapedit";

using TGrid = std::vector<std::vector<int>>;

// Rows may differ in length here, as nothing checks them. Reading a row stops at the first thing
// that is not a number.
TGrid ReadGrid(const fs::path& file) {
    std::istringstream in(zevtest::ReadText(file));
    TGrid grid;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::vector<int> cells;
        for (int v; row >> v;) cells.push_back(v);
        if (!cells.empty()) grid.push_back(cells);
    }
    return grid;
}

// key = value lines; a repeated key appends its value.
std::map<std::string, std::string> ReadCase(const fs::path& file) {
    std::istringstream in(zevtest::ReadText(file));
    std::map<std::string, std::string> keys;
    for (std::string line; std::getline(in, line);) {
        const auto hash = line.find('#');
        // The cut comes before the search for '=', so a commented-out setting is ignored and no
        // value can contain '#'.
        if (hash != std::string::npos) line.erase(hash);
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t"));
            // On blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
            // empty. Dropping '\r' lets files with Windows line ends give the same values.
            s.erase(s.find_last_not_of(" \t\r") + 1);
            return s;
        };
        std::string& v = keys[trim(line.substr(0, eq))];
        // A long list can be split over several lines: "draws = 3:1" followed by "draws = 5:2"
        // gives "3:1 5:2".
        v += (v.empty() ? "" : " ") + trim(line.substr(eq + 1));
    }
    return keys;
}

// Commas count as spaces, so "4,7" and "4 7" both give {4, 7}. Empty text gives an empty vector,
// so callers that index the result need the key to hold enough numbers.
std::vector<int> Ints(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::vector<int> v;
    for (int i; in >> i;) v.push_back(i);
    return v;
}

// "n:value" items, "n:value*k" repeated k times.
std::vector<zevtest::TScriptedRandom::TDraw> Draws(const std::string& text) {
    std::istringstream in(text);
    std::vector<zevtest::TScriptedRandom::TDraw> draws;
    for (std::string item; in >> item;) {
        int n = 0, value = 0, times = 1;
        const auto star = item.find('*');
        if (star != std::string::npos) times = std::stoi(item.substr(star + 1));
        n = std::stoi(item.substr(0, item.find(':')));
        // stoi stops at the '*', so "100:7*3" reads the value 7 and adds {100, 7} three times.
        value = std::stoi(item.substr(item.find(':') + 1));
        draws.insert(draws.end(), size_t(times), {n, value});
    }
    return draws;
}

// The first row sets the width, so the grid must not be empty and no later row may be shorter;
// extra cells in a longer row are ignored.
void LoadLayer(TNoxMapLayer& layer, const TGrid& grid) {
    layer.SetSize(int(grid[0].size()), int(grid.size()));
    for (int y = 0; y < layer.Height; ++y)
        for (int x = 0; x < layer.Width; ++x) layer.SetTile(x, y, grid[size_t(y)][size_t(x)]);
}

TGrid LayerGrid(const TNoxMapLayer& layer) {
    TGrid grid(size_t(layer.Height), std::vector<int>(size_t(layer.Width)));
    for (int y = 0; y < layer.Height; ++y)
        for (int x = 0; x < layer.Width; ++x) grid[size_t(y)][size_t(x)] = layer.GetTile(x, y);
    return grid;
}

// Comparing text rather than vectors makes a failure print readable rows, and spacing in the
// expected file does not matter.
std::string GridText(const TGrid& grid) {
    std::string s;
    for (const auto& row : grid) {
        for (size_t i = 0; i < row.size(); ++i) s += (i ? " " : "") + std::to_string(row[i]);
        s += "\n";
    }
    return s;
}

TAutoTileLinks CaseLinks(const std::string& text) {
    TAutoTileLinks links;
    std::istringstream in(text);
    for (std::string item; in >> item;) {
        const auto colon = item.find(':');
        // "3:5" sets entry 3 to 5; entries not named keep their default.
        links.Links[size_t(std::stoi(item.substr(0, colon)))] = std::stoi(item.substr(colon + 1));
    }
    return links;
}

void RunJoining(const std::map<std::string, std::string>& c, TNoxMapLayer& layer) {
    const std::string wrap = c.count("wrap") ? c.at("wrap") : "";
    layer.WrapH = wrap.find('h') != std::string::npos;
    layer.WrapV = wrap.find('v') != std::string::npos;
    const TAutoTileLinks links = CaseLinks(c.count("links") ? c.at("links") : "");
    const std::vector<int> at = Ints(c.at("at"));
    const int tile = Ints(c.at("tile"))[0];
    // "around" takes its tile from the layer's JoinTile, so that must be set before the call. Any
    // other op passes the tile directly and also needs a "recompute" key.
    if (c.at("op") == "around") {
        layer.JoinTile = int16_t(tile);
        PutAutoTileAround(layer, links, at[0], at[1]);
    } else {
        PutAutoTileWrapped(layer, links, at[0], at[1], tile, uint8_t(Ints(c.at("recompute"))[0]));
    }
}

void RunDungeon(const std::map<std::string, std::string>& c, TNoxMap& map, TNoxMapLayer& layer,
                zevtest::TScriptedRandom& random) {
    auto get = [&](const char* key) { return c.count(key) ? c.at(key) : std::string(); };
    map.Id = c.count("map_id") ? Ints(c.at("map_id"))[0] : 1;
    map.PassageWidth = c.count("passage_width") ? Ints(c.at("passage_width"))[0] : 0;
    if (c.count("room")) {
        map.RoomWidth = Ints(c.at("room"))[0];
        map.RoomHeight = Ints(c.at("room"))[1];
    }
    const std::string flags = get("flags");
    // This is a substring search, so a new flag name must not contain, or be contained in, another
    // one.
    auto on = [&](const char* name) { return uint8_t(flags.find(name) != std::string::npos ? 1 : 0); };
    map.SurroundWithWall = on("surround");
    map.UseWallHigh = on("wall_high");
    map.UseFloorB = on("floor_b");
    map.UseFloorC = on("floor_c");
    map.UseObstacleB = on("obstacle_b");
    map.UseObstacleC = on("obstacle_c");

    TDungeonRequest request;
    request.LayerMode = get("layer") == "upper" ? dlUpperLayer : dlLowerLayer;
    request.Mode = Ints(get("mode"))[0];
    const std::vector<int> t = Ints(get("tiles"));
    // All six numbers must be given, in the order of the members of Tiles.
    request.Tiles = {t[0], t[1], t[2], t[3], t[4], t[5]};
    for (auto [key, block] :
         {std::pair{"obstacle_a", &request.Tiles.ObstacleA}, std::pair{"obstacle_b", &request.Tiles.ObstacleB},
          std::pair{"obstacle_c", &request.Tiles.ObstacleC}}) {
        const std::vector<int> ids = Ints(get(key));
        // Ids past the fourth are ignored, and a shorter list leaves the remaining entries at
        // their defaults.
        for (size_t i = 0; i < ids.size() && i < 4; ++i) (*block)[i] = ids[i];
    }
    const std::vector<int> events = Ints(get("events"));
    // Numbers are taken in x, y pairs and ids count from 1: "3,4,8,2" puts event 1 at (3, 4) and
    // event 2 at (8, 2). An odd last number is dropped.
    for (size_t i = 0; i + 1 < events.size(); i += 2) {
        TNoxEventItem& e = map.Events.GetOrAdd(int32_t(i / 2 + 1));
        e.X = events[i];
        e.Y = events[i + 1];
    }
    TNoxMapTree tree;
    // The position in this array is the start position's kind; entry 0 is blank because the loop
    // begins at 1.
    const char* vehicles[] = {"", "boat", "ship", "airship"};
    for (int kind = 1; kind <= 3; ++kind)
        if (c.count(vehicles[kind])) {
            const std::vector<int> p = Ints(c.at(vehicles[kind]));
            // Uses the map's own id, so map.Id has to be set before this loop.
            tree.StartPositions.SetMapId(kind, map.Id);
            tree.StartPositions.SetX(kind, p[0]);
            tree.StartPositions.SetY(kind, p[1]);
        }
    if (c.count("anchor")) {
        request.AnchorX = Ints(c.at("anchor"))[0];
        request.AnchorY = Ints(c.at("anchor"))[1];
    }
    // The request only points to the events and the local tree, so both must live until
    // GenerateDungeon returns.
    request.Events = &map.Events;
    request.Tree = &tree;
    GenerateDungeon(layer, request, random);
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCaseRoot))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the test order the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class MapEditCase : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(MapEditCase, GivesTheExpectedLayer) {
    const fs::path dir = kCaseRoot / GetParam();
    const auto c = ReadCase(dir / "case.txt");
    const TGrid input = ReadGrid(dir / "input.txt");
    const TGrid expected = ReadGrid(dir / "expected.txt");
    ASSERT_FALSE(input.empty());

    TNoxMap map;
    const bool upper = c.count("layer") && c.at("layer") == "upper";
    map.SetWidth(int(input[0].size()));
    map.SetHeight(int(input.size()));
    // A reference into the map, not a copy, so the edits land in the map itself.
    TNoxMapLayer& layer = upper ? map.Upper : map.Lower;
    LoadLayer(layer, input);

    if (c.at("op") == "dungeon") {
        zevtest::TScriptedRandom random(Draws(c.at("draws")));
        RunDungeon(c, map, layer, random);
        for (const std::string& e : random.Errors) ADD_FAILURE() << e;
        // Catches draws left over at the end of the script, which the error list above may not
        // report.
        EXPECT_EQ(random.Used(), random.Scripted()) << "draws used of the script";
    } else {
        RunJoining(c, layer);
    }
    EXPECT_EQ(GridText(LayerGrid(layer)), GridText(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, MapEditCase, ::testing::ValuesIn(CaseNames()), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in these names, and they must be
    // unique, so two folders must not differ only in '-' against '_'.
    std::string n = info.param;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});
