/*
 * Finds the text of a term by its chunk id and exposes all terms as one field table. A list of id
 * ranges decides which ids exist; TermOf then picks the storage, a shop style, an inn style or the
 * plain array. Describing fields, clearing and the public lookups all go through that one mapping,
 * so they can't disagree.
 */
#include "ZEV_RT/ND_Vocabulary.h"

namespace zev {

namespace {

struct TIdRange {
    int First, Last;
};

// The ids that hold a term, ascending.
constexpr TIdRange kTermIds[] = {
    {2, 2},     {4, 39},    {41, 51},   {54, 64},   {67, 77},   {80, 89},   {92, 93},   {95, 95},
    {101, 108}, {110, 110}, {112, 112}, {114, 115}, {117, 140}, {146, 148}, {151, 153},
};

constexpr int CountTermIds() {
    int n = 0;
    // Both ends belong to the range: {4, 39} adds 36 and {2, 2} adds 1.
    for (const TIdRange& r : kTermIds) n += r.Last - r.First + 1;
    return n;
}
// The row table is sized by kTermCount, so a change to the ranges must change that constant too or
// the build stops here.
static_assert(CountTermIds() == TNoxVocabulary::kTermCount);

// One string row per term id; the strings are described by DescribeField and
// DescribeStoredField.
constexpr auto kFields = [] {
    std::array<TFieldDef, TNoxVocabulary::kTermCount> rows{};
    size_t k = 0;
    for (const TIdRange& r : kTermIds)
        for (int id = r.First; id <= r.Last; ++id) rows[k++] = TFields<TNoxVocabulary>::Custom(id);
    return rows;
}();

} // namespace

TFieldTable TNoxVocabulary::Fields() const { return kFields; }

bool TNoxVocabulary::IsTermId(int id) {
    for (const TIdRange& r : kTermIds)
        if (id >= r.First && id <= r.Last) return true;
    return false;
}

// The string of a term id in a vocabulary record, const or not.
template <class TVocabulary>
auto* TNoxVocabulary::TermOf(TVocabulary& self, int id) {
    // Typed from the record, so a const record yields a const pointer and every return has the
    // same type.
    decltype(&self.FTerms[0]) none = nullptr;
    if (!IsTermId(id)) return none;
    // Id 56 lies in the style starting at 54, so it is text 2, Buy, of shop 1.
    for (int s = 0; s < kShopCount; ++s)
        if (id >= kShopFirstId[s] && id < kShopFirstId[s] + TNoxVocabularyShop::TextCount)
            return &self.FShops[static_cast<size_t>(s)].Texts[static_cast<size_t>(id - kShopFirstId[s])];
    // Id 87 is text 2, OfferNextLine, of inn 1, which starts at 85.
    for (int i = 0; i < kInnCount; ++i)
        if (id >= kInnFirstId[i] && id < kInnFirstId[i] + TNoxVocabularyInn::TextCount)
            return &self.FInns[static_cast<size_t>(i)].Texts[static_cast<size_t>(id - kInnFirstId[i])];
    return &self.FTerms[static_cast<size_t>(id)];
}

std::string* TNoxVocabulary::Term(int id) { return TermOf(*this, id); }

const std::string* TNoxVocabulary::Term(int id) const { return TermOf(*this, id); }

void TNoxVocabulary::DescribeField(int id, TCatalogVarData& v) {
    // An id without a term leaves v untouched.
    if (std::string* s = Term(id)) v.DefineString(s, false);
}

void TNoxVocabulary::DescribeStoredField(int id, TCatalogFieldView& v) const {
    if (const std::string* s = Term(id)) v.DefineString(s, false);
}

void TNoxVocabulary::Clear() {
    TCatalogBaseItem::Clear();
    // No null test is needed, since the rows are built from the same ranges that Term checks.
    for (const TFieldDef& row : kFields) Term(row.Id)->clear();
}

TNoxVocabularyShop* TNoxVocabulary::GetShop(int index) {
    return index >= 0 && index < kShopCount ? &FShops[static_cast<size_t>(index)] : nullptr;
}

const TNoxVocabularyShop* TNoxVocabulary::GetShop(int index) const {
    return index >= 0 && index < kShopCount ? &FShops[static_cast<size_t>(index)] : nullptr;
}

TNoxVocabularyInn* TNoxVocabulary::GetInn(int index) {
    return index >= 0 && index < kInnCount ? &FInns[static_cast<size_t>(index)] : nullptr;
}

const TNoxVocabularyInn* TNoxVocabulary::GetInn(int index) const {
    return index >= 0 && index < kInnCount ? &FInns[static_cast<size_t>(index)] : nullptr;
}

} // namespace zev
