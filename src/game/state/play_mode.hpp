#pragma once

#include <string_view>

namespace tilltime {

class Prefs;

// How the levels are played, kept in the preference store under "Mode": Classic (0, the
// default: the level clock runs, patience drains, stars are won) or Relaxed (1: no clock and
// no patience lost; a level won unlocks the next and pays its coins but leaves the best stars
// as they were). For younger players and for learning the till.
class PlayMode {
  public:
    enum Mode { Classic = 0, Relaxed = 1 };
    static constexpr std::string_view kKey = "Mode";

    static Mode current(const Prefs& prefs);
    static bool relaxed(const Prefs& prefs) { return current(prefs) == Relaxed; }
    static void choose(Prefs& prefs, Mode mode);
};

}  // namespace tilltime
