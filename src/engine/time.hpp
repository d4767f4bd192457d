#pragma once

#include <cstdint>

namespace tilltime {

// The engine's clocks. `time` runs on the scaled clock, `unscaledTime` on real frame time.
struct Time {
    double time = 0;          // seconds of scaled game time since launch
    double unscaledTime = 0;  // seconds of frame time since launch, ignoring the time scale
    double deltaTime = 0;     // scaled seconds of the current frame
    double unscaledDeltaTime = 0;
    double timeScale = 1;  // global; survives scene loads
    std::int64_t frameCount = 0;

    // The longest frame step, so that a stalled window does not drain the clocks.
    static constexpr double kMaxStep = 0.1;

    void advance(double realSeconds) {
        if (realSeconds > kMaxStep) realSeconds = kMaxStep;
        if (realSeconds < 0) realSeconds = 0;
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace tilltime
