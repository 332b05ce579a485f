#include "editor/core/EventManager.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "platform/Cp936.h"

#include <array>

namespace zev {

namespace {
// The names of the party's and the vehicles' start positions (shown as code page 936
// bytes like the events' names).
const std::array<const char*, TNoxMapStartPosition::KindCount> kStartPosNames = {"主角", "小型船", "大型船", "飞行船"};
} // namespace

int32_t TNoxEventManager::FindAt() {
    FoundId = 0;
    if (!Map) return FoundId;
    for (int i = 0; i < Map->Events.Count(); ++i) {
        const TNoxEventItem* ev = Map->Events.Items(i);
        if (ev && ev->X == X && ev->Y == Y) return FoundId = ev->Id;
    }
    if (MapTree) {
        const TNoxMapStartPosition& starts = MapTree->StartPositions;
        for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind)
            if (starts.GetMapId(kind) == Map->Id && starts.GetX(kind) == X && starts.GetY(kind) == Y)
                return FoundId = kStartPosCode + kind;
    }
    return FoundId;
}

std::string TNoxEventManager::NameAt(TPoint cell) {
    X = cell.X;
    Y = cell.Y;
    const int32_t id = FindAt();
    if (id >= kStartPosCode && id < kStartPosCode + TNoxMapStartPosition::KindCount)
        return Utf8ToCp936(kStartPosNames[size_t(id - kStartPosCode)]);
    if (id > 0 && Map)
        if (const TNoxEventItem* ev = Map->Events.Find(id)) return ev->Name;
    return {};
}

} // namespace zev
