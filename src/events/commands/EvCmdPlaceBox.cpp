/*
 * Drives a dash box that stands for a whole place, spread over several working values. The
 * constructor checks the declared indexes once, and the later methods index Values relying on that
 * check. AfterLoad fills in the place when the line gave none, AfterUpdate turns the values into
 * text, and PickPlace copies them into a picker request and copies the answer back. A locked box
 * takes its map from Context and leaves the Map value out of each of these steps.
 */
#include "EvCmdPlaceBox.h"

#include "controls/DashBox.h"
#include "events/core/PlaceRules.h"
#include "events/pickers/PlacePicker.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormEvCmdPlace::TFormEvCmdPlace(QWidget* owner, const TEvCmdDecl& decl, const TPlaceBoxDecl& box)
    : TFormEvCmdDecl(owner, decl), FBox(box) {
    // An index below 0 means no value and passes only where none is needed; with nine values, 8
    // passes and 9 fails.
    const auto names = [&](int8_t value, bool needed) {
        return value < 0 ? !needed : size_t(value) < decl.Values.size();
    };
    const bool locked = box.Start == TPlaceBoxDecl::LockedOnMap;
    if (box.Row < 0 || size_t(box.Row) >= decl.Controls.size() ||
        decl.Controls[size_t(box.Row)].Kind != TKind::DashBox || !names(box.Map, !locked) || !names(box.X, true) ||
        !names(box.Y, true) || !names(box.Facing, false) || !names(box.Mode, false) || !names(box.Operation, false))
        throw EDeclarationError("Command " + std::to_string(decl.Code) + ": the place box names no working value");
}

// Testing the index first keeps a box without an operation from reading Values at -1.
bool TFormEvCmdPlace::Removing() const { return FBox.Operation >= 0 && Values[size_t(FBox.Operation)] == 1; }

void TFormEvCmdPlace::AfterLoad() {
    // A line in mode 1 carries variables, so its direct place is filled in like a new one.
    const bool fromLine = Script && Script->Count() > 0 && (FBox.Mode < 0 || Values[size_t(FBox.Mode)] == 0);
    if (fromLine) return;
    if (FBox.Start == TPlaceBoxDecl::OpenMap) Values[size_t(FBox.Map)] = Context.Map ? Context.Map->Id : 0;
    else if (FBox.Start == TPlaceBoxDecl::CurrentNode)
        Values[size_t(FBox.Map)] = Context.MapTree ? Context.MapTree->CurrentMap : 0;
    const TPoint cell = NewPlaceCell(Context);
    Values[size_t(FBox.X)] = cell.X;
    Values[size_t(FBox.Y)] = cell.Y;
}

void TFormEvCmdPlace::AfterUpdate() {
    QWidget* control = Control(FBox.Row);
    if (!control->isEnabled()) return; // emptied by its rule
    const int32_t x = Values[size_t(FBox.X)], y = Values[size_t(FBox.Y)];
    // A locked box must not reach the second branch, where a Map of -1 would become a huge index.
    const std::string text = FBox.Start == TPlaceBoxDecl::LockedOnMap
                                 ? CellBoxText(x, y)
                                 : PlaceBoxText(Context.MapTree, Values[size_t(FBox.Map)], x, y, !Removing());
    static_cast<TDashBox*>(control)->SetText(FromCp936(text));
}

void TFormEvCmdPlace::PickPlace(TFormEvCmdDecl& dialog) {
    // Holds only for rows of a TFormEvCmdPlace dialog; a plain TFormEvCmdDecl must not use this
    // handler.
    auto& self = static_cast<TFormEvCmdPlace&>(dialog);
    const TPlaceBoxDecl& box = self.FBox;
    auto& v = self.Values;
    const bool locked = box.Start == TPlaceBoxDecl::LockedOnMap;
    // Must come before the request, which reads Context.Map->Id when locked.
    if (locked && !self.Context.Map) return; // a cell of no map
    const bool removing = self.Removing();
    TPlaceRequest request{.Caption = QString::fromUtf8(box.Caption),
                          .MapTree = self.Context.MapTree,
                          .Map = self.Context.Map,
                          .MapId = locked ? self.Context.Map->Id : v[size_t(box.Map)],
                          .CellX = v[size_t(box.X)],
                          .CellY = v[size_t(box.Y)],
                          .WithCell = !removing,
                          .NeverNoCell = locked,
                          .WithFacing = box.Facing >= 0,
                          .Facing = box.Facing >= 0 ? v[size_t(box.Facing)] : 0,
                          .MapLocked = locked,
                          .AllowAreas = box.AllowAreas,
                          .NeedCell = !removing};
    if (!RunPlacePicker(self, request)) return;
    if (!locked) v[size_t(box.Map)] = request.MapId;
    v[size_t(box.X)] = removing ? 0 : request.CellX;
    v[size_t(box.Y)] = removing ? 0 : request.CellY;
    if (box.Facing >= 0) v[size_t(box.Facing)] = request.Facing;
}

} // namespace zev
