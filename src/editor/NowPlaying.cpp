/*
 * Holds one shared music record, created at the first call and handed out by reference.
 */
#include "editor/NowPlaying.h"

namespace zev {

TNoxMusic& NowPlayingMusic() {
    static TNoxMusic gNowPlaying;
    return gNowPlaying;
}

void ResetNowPlayingMusic() { NowPlayingMusic().Assign(TNoxMusic()); }

} // namespace zev
