#pragma once
// The hourglass of TBusyCursor on the desktop: an application-wide override
// cursor, stacked, so that the previous cursor comes back when the guard ends.
#include "platform/BusyCursor.h"

namespace zev {

class TQtCursorHook : public ICursorHook {
public:
    void ShowBusy() override;
    void Restore() override;
};

} // namespace zev
