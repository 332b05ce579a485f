#pragma once
// Attributes: the weapon and magic elements with their effect rates by resistance rank.
#include "ZEV_RT/Catalog.h"

namespace zev {

class TNoxAttribItem : public TCatalogItem {
public:
    uint8_t AttribKind = 0; // 0 weapon attribute, 1 magic attribute
    int32_t RateA = 0;      // effect in percent against resistance ranks A..E
    int32_t RateB = 0;
    int32_t RateC = 0;
    int32_t RateD = 0;
    int32_t RateE = 0;

    TNoxAttribItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxAttrib : public TCatalogOf<TNoxAttribItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的属性。"; }
};

} // namespace zev
