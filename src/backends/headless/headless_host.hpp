#pragma once

#include <string>

#include "backends/headless/headless_recorder.hpp"
#include "backends/loop_settings.hpp"
#include "backends/sdl/graphics.hpp"

namespace tilltime {

class World;

// The game without a window: frames of 1/60 s as fast as they go; what they would draw is
// counted, and a screenshot draws the last frame offscreen. While it lives, the world paints
// into its recorder.
class HeadlessHost {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    HeadlessHost(World& world, sdl::Graphics& graphics);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    World& world() { return world_; }
    void stepFrame();
    bool screenshot(const std::string& file, std::string& error);
    // Steps frames until the game quits or the frame limit; then the screenshot, if asked for.
    // Returns the exit status: 1 when the screenshot could not be saved, else 0.
    int run(const LoopSettings& settings);

  private:
    World& world_;
    sdl::Graphics& graphics_;
    HeadlessRecorder recorder_;
};

}  // namespace tilltime
