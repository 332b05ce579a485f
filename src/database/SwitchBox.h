#pragma once
// The switch box of the database pages and their record dialogs: a dash box showing
// the switch's caption ("0007:name"), or nothing for a switch the table lacks (the
// id stays as stored), whose click runs the switch picker at the placement the
// binding gives. OK writes the chosen id; a picker that renamed switches or changed
// their number reaches the binder's database-changed callback whatever its result.
// One routine for every page and record dialog; command dialogs keep their own box.
#include "controls/FieldBinding.h"
#include "controls/FormRow.h"

namespace zev {

extern const TIdBox kRecordSwitchBox;

namespace bind {
// The switch box of a row of a page or a record dialog.
inline constexpr TBind RecordSwitchBox{TBindKind::IdBox, &kRecordSwitchBox};
} // namespace bind

} // namespace zev
