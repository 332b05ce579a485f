#pragma once
// Common events: scripts that belong to the whole game; they run when an event command
// calls them, or on their own while a switch is on.
#include "ZEV_RT/ND_Event.h"

namespace zev {

class TNoxCommonEventItem final : public TNoxBaseEventPageItem {
public:
    uint8_t Trigger = 5;    // 3 starts automatically, 4 runs in parallel, 5 runs when called
    uint8_t SwitchUsed = 0; // runs only while SwitchId is on
    int32_t SwitchId = 1;

    TNoxCommonEventItem() { Clear(); }
    explicit TNoxCommonEventItem(TMadeForReading tag) : TNoxBaseEventPageItem(tag) { Clear(); }
    TFieldTable Fields() const override;
    void Clear() override;
};

class TNoxCommonEvent : public TCatalogOf<TNoxCommonEventItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的命令事件。"; }
};

} // namespace zev
