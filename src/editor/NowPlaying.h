#pragma once
// The music last started by a music picker, with its settings: one record for
// the whole run of the program. A new music picker starts from it, the fade-out
// dialog starts it again, and test play sets its name to "(OFF)" before the
// sound object closes.
#include "ZEV_RT/ND_System.h"

namespace zev {

// Initially "(OFF)", fade-in 0, volume 100, tempo 100, balance 50.
TNoxMusic& NowPlayingMusic();
// Back to the initial values.
void ResetNowPlayingMusic();

} // namespace zev
