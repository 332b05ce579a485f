#include "events/core/DataBaseRows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/core/EvCmdTextParts.h"

namespace zev {

TEvIdRows ClassOrNoneRows(const TEventContext& /*context*/) {
    const TNoxJob& classes = DBJob();
    TEvIdRows rows;
    rows.reserve(static_cast<size_t>(classes.Count()) + 1);
    rows.push_back({0, CP("(无)")});
    for (int i = 0; i < classes.Count(); ++i) rows.push_back({i + 1, classes[i].Name});
    return rows;
}

} // namespace zev
