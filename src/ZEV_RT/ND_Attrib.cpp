/*
 * Binds the attribute members to their stored field ids; the rates default to 300, 200, 100, 50
 * and 0 percent.
 */
#include "ZEV_RT/ND_Attrib.h"

namespace zev {

namespace {
using T = TNoxAttribItem;
using F = TFields<T>;
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),        F::Fixed<&T::AttribKind>(2), F::Int<&T::RateA>(11, 300), F::Int<&T::RateB>(12, 200),
    F::Int<&T::RateC>(13, 100), F::Int<&T::RateD>(14, 50),   F::Int<&T::RateE>(15, 0),
};
} // namespace

TFieldTable TNoxAttribItem::Fields() const { return kFields; }

} // namespace zev
