/*
 * Maps common event members to stored fields, with the script size and bytes rows shared with the
 * other script records.
 */
#include "ZEV_RT/ND_CommonEvent.h"

namespace zev {

namespace {

using F = TFields<TNoxCommonEventItem>;
constexpr TFieldDef kFields[] = {
    F::Str<&TNoxCommonEventItem::Name>(1),
    F::Fixed<&TNoxCommonEventItem::Trigger>(11),
    F::Byte<&TNoxCommonEventItem::SwitchUsed>(12, 0),
    F::Int<&TNoxCommonEventItem::SwitchId>(13, 1),
    TNoxBaseEventPageItem::ScriptSizeRow<TNoxCommonEventItem>(21),
    TNoxBaseEventPageItem::ScriptBytesRow<TNoxCommonEventItem>(22),
};

} // namespace

TFieldTable TNoxCommonEventItem::Fields() const { return kFields; }

void TNoxCommonEventItem::Clear() {
    TNoxBaseEventPageItem::Clear();
    // The row for field 11 names no initial value, so 5 is set here, after the base call.
    Trigger = 5;
}

} // namespace zev
