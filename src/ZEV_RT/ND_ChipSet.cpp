/*
 * Maps chip set members to stored fields, sets the initial tile entries and skips arrays that
 * still hold them.
 */
#include "ZEV_RT/ND_ChipSet.h"

namespace zev {

namespace {
using T = TNoxChipSetItem;
using F = TFields<T>;
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),           F::Str<&T::ChipSetName>(2),    F::Fixed<&T::Terrain>(3),
    F::Fixed<&T::LowerPassage>(4), F::Fixed<&T::UpperPassage>(5), F::Int<&T::SeaAnimation>(11),
    F::Int<&T::SeaSpeed>(12),
};
} // namespace

TFieldTable TNoxChipSetItem::Fields() const { return kFields; }

void TNoxChipSetItem::Clear() {
    TCatalogItem::Clear();
    Terrain.Fill(1);
    LowerPassage.Fill(15);
    UpperPassage.Fill(15);
    // Entry 0 becomes 15 + 16 = 31; HasUpperFlags starts at entry 1, so this value alone does not
    // count as a change.
    UpperPassage.Set(0, cpDown | cpLeft | cpRight | cpUp | cpMark16);
}

void TNoxChipSetItem::DescribeStoredField(int id, TCatalogFieldView& v) const {
    // These ids must match kFields.
    if ((id == 3 && !HasTerrain()) || (id == 4 && !HasLowerFlags()) || (id == 5 && !HasUpperFlags())) return;
    TCatalogItem::DescribeStoredField(id, v);
}

} // namespace zev
