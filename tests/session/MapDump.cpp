// Prints a map file as the data model reads it, for the session test to compare with
// what it painted: a line "<width> <height> <events>", then one line per row of the
// lower layer, then one per row of the upper layer (tile numbers separated by spaces).
#include "ZEV_RT/ND_Map.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <map file>\n", argv[0]);
        return 2;
    }
    try {
        zev::TNoxMap map;
        map.LoadFromFile(argv[1], zev::TMapReadErrors::Raise);
        std::printf("%d %d %d\n", map.Width, map.Height, map.Events.Count());
        for (const zev::TNoxMapLayer* layer : {&map.Lower, &map.Upper})
            for (int y = 0; y < map.Height; ++y)
                for (int x = 0; x < map.Width; ++x)
                    std::printf("%d%c", layer->GetTile(x, y), x + 1 < map.Width ? ' ' : '\n');
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
