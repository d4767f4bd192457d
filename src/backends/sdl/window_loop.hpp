#pragma once

#include "backends/loop_settings.hpp"
#include "backends/sdl/graphics.hpp"

namespace tilltime {
class World;
}

namespace tilltime::sdl {

// The game in a window: events to the input, a frame step of real time, drawing through the
// window's renderer, sound through the mixer, until the game quits or the frame limit. Returns
// the exit status: 1 when the window cannot be opened or the screenshot not saved, else 0.
int runWindow(World& world, Graphics& graphics, const LoopSettings& settings);

}  // namespace tilltime::sdl
