/*
 * Supplies the callbacks of a switch id box, one turning a stored id into its caption, the other
 * running the switch picker.
 */
#include "database/SwitchBox.h"

#include "events/pickers/SelSwitch.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

std::string ExistingSwitchCaption(int32_t id) {
    const TNoxSwitchItem* item = DBSwitch().Find(id);
    return item ? item->Caption() : std::string();
}

TPickResult PickSwitch(QWidget& owner, int32_t& id, const TPickerPlace& place) {
    // The picker works on a copy, so that the result can be compared with the stored id before
    // overwriting it.
    int chosen = id;
    const bool dbChanged = RunTablePicker<TFormSelSwitch>(
        owner, chosen, [&place](QWidget& picker, QWidget& window) { PlacePicker(picker, window, place); });
    const bool ok = chosen != id; // the same id chosen again changes nothing
    id = chosen;
    return {ok, dbChanged};
}

} // namespace

const TIdBox kRecordSwitchBox{&ExistingSwitchCaption, &PickSwitch};

} // namespace zev
