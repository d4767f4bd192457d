/*
 * Reads and stores the play mode; a stored value other than 1, such as 7, reads as Classic.
 */
#include "game/state/play_mode.hpp"

#include "engine/prefs.hpp"

namespace tilltime {

PlayMode::Mode PlayMode::current(const Prefs& prefs) {
    return prefs.get(kKey, Classic) == Relaxed ? Relaxed : Classic;
}

void PlayMode::choose(Prefs& prefs, Mode mode) {
    prefs.set(kKey, mode);
}

}  // namespace tilltime
