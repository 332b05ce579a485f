#pragma once
// The switch box of the database pages and their record dialogs: a dash box showing
// the switch's caption ("0007:name"), or nothing for a switch the table lacks (the
// id stays as stored), whose click runs the switch picker at the placement the
// binding gives. OK writes the chosen id; a picker that renamed switches or changed
// their number reaches the binder's database-changed callback whatever its result.
// One routine for every page and record dialog; command dialogs keep their own box.
#include "database/EntryListPage.h"

#include "controls/FieldBinding.h"
#include "controls/FormRow.h"

namespace zev {

extern const TIdBox kRecordSwitchBox;

// The binding of a switch box, its picker opening at the placement.
inline TBinding SwitchBoxBinding(TPickerPlace place = {}) {
    return {.Kind = TBindKind::IdBox, .Box = &kRecordSwitchBox, .Place = place};
}

namespace bind {
// The switch box of a page's row.
inline constexpr TBind RecordSwitchBox{TBindKind::IdBox, &kRecordSwitchBox};
} // namespace bind

namespace pagebind {

// A page's switch box over an id member.
template <auto M>
TFieldBinding SwitchBox(const char* component, TPickerPlace place = {}) {
    return IntBinding<M>(component, SwitchBoxBinding(place));
}

} // namespace pagebind

} // namespace zev
