// Fuzzes the record reader and the list reader: any bytes must either load or raise
// EReadError, never crash, hang or allocate without bound; what loads must write and
// read back to the same bytes.
#include "FuzzSeeds.h"
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_Switch.h"

#include <cstdlib>

namespace {

using namespace zev;

class TInner : public TCatalogBaseItem {
public:
    int32_t Value = 0;
    TInner() { Clear(); }
    TFieldTable Fields() const override;
};
using FI = TFields<TInner>;
constexpr TFieldDef kInnerFields[] = {FI::Int<&TInner::Value>(1, 7)};
TFieldTable TInner::Fields() const { return kInnerFields; }

class TFuzzItem : public TCatalogItem {
public:
    int32_t Number = 0;
    uint8_t Small = 0;
    double Ratio = 0;
    uint8_t Fixed[3]{};
    std::vector<uint8_t> Buffer;
    TNoxSwitch List;
    TInner Nested;
    TByteArray Flags{1};
    TInt16Array Words{0};
    TFuzzItem() { Clear(); }
    TFieldTable Fields() const override;
};
using F = TFields<TFuzzItem>;
constexpr TFieldDef kFields[] = {
    F::Str<&TFuzzItem::Name>(1),          F::Int<&TFuzzItem::Number>(2, 5),     F::Byte<&TFuzzItem::Small>(3, 1),
    F::Double<&TFuzzItem::Ratio>(4, 2),   F::Fixed<&TFuzzItem::Fixed>(5),       F::Sized<&TFuzzItem::Buffer>(6),
    F::List<&TFuzzItem::List>(7),         F::Record<&TFuzzItem::Nested>(8),     F::ArrayCount<&TFuzzItem::Flags>(9),
    F::ArrayBytes<&TFuzzItem::Flags>(10), F::ArrayCount<&TFuzzItem::Words>(11), F::ArrayBytes<&TFuzzItem::Words>(12),
};
TFieldTable TFuzzItem::Fields() const { return kFields; }

class TFuzzList : public TCatalogOf<TFuzzItem> {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzList list;
    TMemoryStream in(data, size);
    try {
        list.LoadFromStream(in);
    } catch (const EReadError&) {
        if (list.Count() != 0) std::abort(); // a failed list load leaves the list empty
        return 0;
    }
    TMemoryStream out;
    list.SaveToStream(out);
    TFuzzList again;
    out.Seek(0);
    again.LoadFromStream(out);
    TMemoryStream out2;
    again.SaveToStream(out2);
    if (out.Bytes() != out2.Bytes()) std::abort();
    for (auto& item : list) {
        auto& f = static_cast<TFuzzItem&>(*item);
        if (static_cast<size_t>(f.Flags.Count()) != f.Flags.Bytes().size()) std::abort();
        if (static_cast<size_t>(f.Words.Count()) * 2 != f.Words.Bytes().size()) std::abort();
    }
    return 0;
}

// An empty list and a list of two items with every kind of field filled.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    TFuzzList list;
    TMemoryStream empty;
    list.SaveToStream(empty);
    seeds.push_back(empty.Bytes());
    for (int32_t id : {3, 9}) {
        auto& item = list.GetOrAdd(id);
        item.Name = "item";
        item.Number = id * 100;
        item.Small = 7;
        item.Ratio = 0.25 * id;
        item.Fixed[1] = 5;
        item.Buffer = {1, 2, 3, uint8_t(id)};
        item.List.GetOrAdd(2).Name = "inner";
        item.Nested.Value = id;
        item.Flags.Set(3, 4);
        item.Words.Set(2, -300);
    }
    TMemoryStream filled;
    list.SaveToStream(filled);
    seeds.push_back(filled.Bytes());
    return seeds;
}
