// Prints a map file as the data model reads it, for the session test to compare with
// what it painted: a line "<width> <height> <events>", then one line per row of the
// lower layer, then one per row of the upper layer (tile numbers separated by spaces).
// With --kinds the rows hold each tile's kind instead: a joining tile (water,
// animated, autotile) changes its shape when a neighbour is painted, its kind stays.
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Map.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    const bool kinds = argc == 3 && std::strcmp(argv[1], "--kinds") == 0;
    if (argc != 2 && !kinds) {
        std::fprintf(stderr, "usage: %s [--kinds] <map file>\n", argv[0]);
        return 2;
    }
    const char* path = argv[argc - 1];
    try {
        zev::TNoxMap map;
        map.LoadFromFile(path, zev::TMapReadErrors::Raise);
        std::printf("%d %d %d\n", map.Width, map.Height, map.Events.Count());
        for (const zev::TNoxMapLayer* layer : {&map.Lower, &map.Upper})
            for (int y = 0; y < map.Height; ++y)
                for (int x = 0; x < map.Width; ++x)
                    std::printf("%d%c", kinds ? zev::ChipKindOfTile(layer->GetTile(x, y)) : layer->GetTile(x, y),
                                x + 1 < map.Width ? ' ' : '\n');
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", path, e.what());
        return 1;
    }
    return 0;
}
