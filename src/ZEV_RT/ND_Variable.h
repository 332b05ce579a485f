#pragma once
// Variables: the numbered, named integers of a game (values exist only at run time).
#include "ZEV_RT/Catalog.h"

namespace zev {

class TNoxVariableItem : public TCatalogNamedItem {};

class TNoxVariable : public TCatalogOf<TNoxVariableItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的变量。"; }
};

} // namespace zev
