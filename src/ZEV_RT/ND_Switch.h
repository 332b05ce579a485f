#pragma once
// Switches: the numbered, named on/off flags of a game (values exist only at run time).
#include "ZEV_RT/Catalog.h"

namespace zev {

class TNoxSwitchItem : public TCatalogNamedItem {};

class TNoxSwitch : public TCatalogOf<TNoxSwitchItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的开关。"; }
};

} // namespace zev
