// Fuzzes the map record reader: any bytes either load or raise EReadError, never crash
// or allocate without bound. Whatever happens the map keeps a size a map may have and
// layers of that size; what loads writes and reads back to the same bytes, and the
// layer operations stay inside the layers.
#include "FuzzSeeds.h"
#include "ZEV_RT/ND_Map.h"

#include <cstdlib>

namespace {

using namespace zev;

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckShape(const TNoxMap& map) {
    Check(IsValidMapSize(map.Width, map.Height));
    for (const TNoxMapLayer* layer : {&map.Lower, &map.Upper}) {
        Check(layer->Width == map.Width && layer->Height == map.Height);
        Check(layer->Tiles.size() == size_t(map.Width) * size_t(map.Height));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TNoxMap map;
    TMemoryStream in(data, size);
    try {
        map.LoadFromStream(in);
    } catch (const EReadError&) {
        CheckShape(map);
        return 0;
    }
    CheckShape(map);
    const TBytes bytes = map.SaveToBytes();
    static TNoxMap again;
    again.LoadFromBytes(bytes);
    Check(again.SaveToBytes() == bytes);

    // Shifting by the first event's position (any value) and reading wrapped cells.
    int dx = 0, dy = 0;
    if (map.Events.Count() > 0) {
        dx = map.Events[0].X % (map.Width + 1);
        dy = map.Events[0].Y % (map.Height + 1);
    }
    map.SetScrollType(map.ScrollType);
    map.Shift(dx, dy);
    for (const auto& item : map.Events) {
        const auto& e = static_cast<const TNoxEventItem&>(*item);
        Check(e.X >= 0 && e.X < map.Width && e.Y >= 0 && e.Y < map.Height);
        map.Lower.GetTile(e.X - dx * 3, e.Y + dy * 5);
    }
    CheckShape(map);
    return 0;
}

// A new map, and a wrapping 23 x 17 map with tiles on both layers and two events.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    TNoxMap map;
    seeds.push_back(map.SaveToBytes());
    map.SetWidth(23);
    map.SetHeight(17);
    map.SetScrollType(3);
    for (int i = 0; i < 23; ++i) {
        map.Lower.SetTile(i, i % 17, 1000 + i);
        map.Upper.SetTile(22 - i, i % 17, 10000 + i);
    }
    for (int32_t id : {1, 4}) {
        auto& event = map.Events.GetOrAdd(id);
        event.X = id * 3;
        event.Y = id * 2;
    }
    seeds.push_back(map.SaveToBytes());
    return seeds;
}
