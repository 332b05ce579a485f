/*
 * Holds one program-wide set of callbacks and asks them anew on every query, so a changed table
 * size counts at once.
 */
#include "ZEV_RT/DataBaseLinks.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace zev {

namespace {
TDataBaseLinks& Links() {
    static TDataBaseLinks links;
    return links;
}
} // namespace

void InstallDataBaseLinks(TDataBaseLinks links) { Links() = std::move(links); }

const TDataBaseLinks& DataBaseLinks() { return Links(); }

int32_t StatusTableLimit() { return Links().StatusCount ? Links().StatusCount() : INT32_MAX; }

int32_t AttribTableLimit() { return Links().AttribCount ? Links().AttribCount() : INT32_MAX; }

bool IsEquipByClass() { return Links().EquipByClass && Links().EquipByClass(); }

// FOld copies the current links before they are replaced; nested scopes must therefore end in
// reverse order.
TScopedDataBaseLinks::TScopedDataBaseLinks(TDataBaseLinks links) : FOld(DataBaseLinks()) {
    InstallDataBaseLinks(std::move(links));
}

TScopedDataBaseLinks::~TScopedDataBaseLinks() { InstallDataBaseLinks(std::move(FOld)); }

} // namespace zev
