// Teleport: a runner over the place picker. A new command starts on this map at the
// cell near the middle of its view (or the edited event's cell) facing as before the
// move; a stored line starts at its place. The picker scrolls the tree's maps; the
// current map's view position is put back whatever the picker did.
#include "EvCmdDecl.h"
#include "editor/MapSetPlace.h"

#include "controls/TablePicker.h"

#include <algorithm>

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

// The view's top-left pixel plus this many cells is the default cell.
constexpr int kViewCellsRight = 9;
constexpr int kViewCellsDown = 7;
constexpr int kCellPixels = 32;

// Keeps the view position of the tree's current node and puts it back at the end of
// the scope, also when an exception passes. Without a current node it keeps nothing.
class TScrollKeeper {
public:
    explicit TScrollKeeper(TNoxMapTree* tree) : FTree(tree) {
        if (const TNoxMapTreeItem* node = tree ? tree->Find(tree->CurrentMap) : nullptr) {
            FId = node->Id;
            FScrollX = node->ScrollX;
            FScrollY = node->ScrollY;
        }
    }
    ~TScrollKeeper() {
        if (TNoxMapTreeItem* node = FId >= 0 && FTree ? FTree->Find(FId) : nullptr) {
            node->ScrollX = FScrollX;
            node->ScrollY = FScrollY;
        }
    }
    TScrollKeeper(const TScrollKeeper&) = delete;
    TScrollKeeper& operator=(const TScrollKeeper&) = delete;

    int32_t ScrollX() const { return FScrollX; }
    int32_t ScrollY() const { return FScrollY; }

private:
    TNoxMapTree* FTree;
    int32_t FId = -1;
    int32_t FScrollX = 0;
    int32_t FScrollY = 0;
};

int32_t Limit(int32_t value, int32_t count) { return std::max(0, std::min(value, count - 1)); }

bool PickPlace(TFormEvCmdDecl& dialog, bool fromLine) {
    auto& v = dialog.Values;
    const TEventContext& context = dialog.Context;
    TScrollKeeper keeper(context.MapTree);
    if (!fromLine) {
        v[MapId] = context.Map ? context.Map->Id : 0;
        const int32_t width = context.Map ? context.Map->Width : 1;
        const int32_t height = context.Map ? context.Map->Height : 1;
        v[CellX] = Limit(keeper.ScrollX() / kCellPixels + kViewCellsRight, width);
        v[CellY] = Limit(keeper.ScrollY() / kCellPixels + kViewCellsDown, height);
        if (context.Event) {
            v[CellX] = context.Event->X;
            v[CellY] = context.Event->Y;
        }
        v[Facing] = 0;
    }
    TFormMapSetPlace picker(&dialog);
    CenterPickerOnOwner(picker, dialog);
    picker.setWindowTitle(dialog.windowTitle());
    picker.MapTree = context.MapTree;
    picker.MapId = v[MapId];
    picker.EditedMap = context.Map;
    picker.Facing = v[Facing];
    const bool known = v[MapId] >= 1 && context.MapTree && context.MapTree->Find(v[MapId]);
    picker.CellX = known ? v[CellX] : -1;
    picker.CellY = known ? v[CellY] : -1;
    picker.SetMapLocked(false);
    picker.AllowAreas = false;
    picker.NeedCell = true;
    if (picker.ShowModal() != mrOk) return false;
    v = {picker.MapId, picker.CellX, picker.CellY, picker.Facing};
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
