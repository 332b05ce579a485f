// Teleport: a runner over the place picker. A new command starts on this map at the
// cell near the middle of its view (or the edited event's cell) facing as before the
// move; a stored line starts at its place. The picker scrolls the tree's maps; the
// current map's view position is put back whatever the picker did.
#include "EvCmdDecl.h"
#include "events/core/PlaceRules.h"
#include "events/pickers/PlacePicker.h"

namespace zev {

namespace {

enum { MapId, CellX, CellY, Facing, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0, .Kept = false}, // MapId
    {.Start = 0, .Kept = false}, // CellX
    {.Start = 0, .Kept = false}, // CellY
    {.Start = 0, .Kept = false}, // Facing
};
static_assert(std::size(kValues) == ValueCount);
// A line of three parameters reads its facing as 0.
constexpr TEvParam kParams[] = {{0, MapId}, {1, CellX}, {2, CellY}, {3, Facing}};
// clang-format on

bool PickPlace(TFormEvCmdDecl& dialog, bool fromLine) {
    auto& v = dialog.Values;
    const TEventContext& context = dialog.Context;
    if (!fromLine) {
        v[MapId] = context.Map ? context.Map->Id : 0;
        const TPoint cell = NewPlaceCell(context);
        v[CellX] = cell.X;
        v[CellY] = cell.Y;
        v[Facing] = 0;
    }
    TPlaceRequest request{.Caption = dialog.windowTitle(),
                          .MapTree = context.MapTree,
                          .Map = context.Map,
                          .MapId = v[MapId],
                          .CellX = v[CellX],
                          .CellY = v[CellY],
                          .WithFacing = true,
                          .Facing = v[Facing]};
    if (!RunPlacePicker(dialog, request)) return false;
    v = {request.MapId, request.CellX, request.CellY, request.Facing};
    return true;
}

constexpr TEvCmdDecl kDecl{10810, {"移动场所", 256, 185}, kValues, {}, kParams, kParams, {}, &PickPlace};

} // namespace

class TFormEvCmd10810 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10810(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10810(QWidget* owner) { return std::make_unique<TFormEvCmd10810>(owner); }

} // namespace zev

#include "EvCmd10810.moc"
