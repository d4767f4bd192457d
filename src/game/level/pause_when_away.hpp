#pragma once

#include "engine/world.hpp"

namespace tilltime {

// Pauses a running level when the window loses the focus or goes off the screen (minimised),
// so that the player comes back to the pause panel and nothing ran on without them. A level
// that waits already (its objective, the pause panel, the revive offer, its end) is left as
// it is.
class PauseWhenAway : public Behaviour<PauseWhenAway> {
  public:
    static constexpr std::string_view kType = "PauseWhenAway";

    void update() override;
};

}  // namespace tilltime
