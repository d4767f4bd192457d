/*
 * Derives the angle from the clock instead of adding to it, so the frame rate causes no drift.
 */
#include "game/presentation/sway.hpp"

#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace tilltime {

void Sway::update() {
    if (period <= 0) return;
    // With period 3.2, a time of 0.8 gives a sine of 1, the full swing of `degrees`.
    const double phase = 2 * std::numbers::pi * time().unscaledTime / period;
    object().transform.euler.z = degrees * static_cast<float>(std::sin(phase));
}

}  // namespace tilltime
