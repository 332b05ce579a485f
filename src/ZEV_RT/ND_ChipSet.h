#pragma once
// Chip sets: the picture a map's tiles are cut from, with the terrain and the passage
// flags of every tile. Lower-layer entries are indexed by chip kind (0..161), upper-layer
// entries by upper tile id minus 10000 (0..143; entry 0 is the empty tile).
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/FixedArrays.h"

namespace zev {

// Passage flag bits.
enum : uint8_t {
    cpDown = 1,
    cpLeft = 2,
    cpRight = 4,
    cpUp = 8,
    cpMark16 = 16,
    cpMark32 = 32,
    cpCounter = 64, // upper layer: counter attribute
};

class TNoxChipSetItem : public TCatalogItem {
public:
    static constexpr long LowerCount = 162;
    static constexpr long UpperCount = 144;

    std::string ChipSetName;
    TFixedArray<uint16_t, LowerCount> Terrain;     // terrain id per lower-layer entry
    TFixedArray<uint8_t, LowerCount> LowerPassage; // passage flags per lower-layer entry
    TFixedArray<uint8_t, UpperCount> UpperPassage; // passage flags per upper-layer tile
    int32_t SeaAnimation = 0;                      // 0 "1-2-3-2", 1 "1-2-3"
    int32_t SeaSpeed = 0;                          // 0 slow, 1 fast

    TNoxChipSetItem() { Clear(); }
    TFieldTable Fields() const override;
    void Clear() override;
    // The three arrays are written only when they differ from their initial values.
    void DescribeStoredField(int id, TCatalogFieldView& v) const override;

    int GetTerrain(long index) const { return Terrain.Get(index); }
    void SetTerrain(long index, int value) { Terrain.Set(index, static_cast<uint16_t>(value)); }
    int GetLowerFlags(long index) const { return LowerPassage.Get(index); }
    void SetLowerFlags(long index, int value) { LowerPassage.Set(index, static_cast<uint8_t>(value)); }
    int GetUpperFlags(long index) const { return UpperPassage.Get(index); }
    void SetUpperFlags(long index, int value) { UpperPassage.Set(index, static_cast<uint8_t>(value)); }
    bool HasTerrain() const { return !Terrain.AllEqual(1); }
    bool HasLowerFlags() const { return !LowerPassage.AllEqual(15); }
    // Entry 0 (the empty upper tile, 31) is not looked at.
    bool HasUpperFlags() const { return !UpperPassage.AllEqual(15, 1); }
};

class TNoxChipSet : public TCatalogOf<TNoxChipSetItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的元件。"; }
};

} // namespace zev
