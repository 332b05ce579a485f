#pragma once
// What records need to know of the database they belong to: the sizes of the condition
// and attribute tables, which cap the per-id arrays that items, skills, enemies, classes
// and actors store, and the system setting that makes equipment per class instead of
// per actor. The database object installs a provider for these; until it does (and in
// tests that install none) there is no limit and equipment is per actor.
#include "ZEV_RT/Catalog.h"

#include <cstdint>
#include <functional>

namespace zev {

struct TDataBaseLinks {
    std::function<int32_t()> StatusCount; // number of conditions
    std::function<int32_t()> AttribCount; // number of attributes
    std::function<bool()> EquipByClass;   // the system record's equipment-by-class setting
};

// Replaces the provider (an empty member answers "no limit" / "per actor").
void InstallDataBaseLinks(TDataBaseLinks links);
const TDataBaseLinks& DataBaseLinks();

// The condition and attribute table sizes; INT32_MAX without a provider.
int32_t StatusTableLimit();
int32_t AttribTableLimit();
// Whether equipment and usability are kept per class.
bool IsEquipByClass();

// Installs links for the lifetime of the object and restores the previous ones.
class TScopedDataBaseLinks {
public:
    explicit TScopedDataBaseLinks(TDataBaseLinks links);
    ~TScopedDataBaseLinks();
    TScopedDataBaseLinks(const TScopedDataBaseLinks&) = delete;
    TScopedDataBaseLinks& operator=(const TScopedDataBaseLinks&) = delete;

private:
    TDataBaseLinks FOld;
};

} // namespace zev
