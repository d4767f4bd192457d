/*
 * Steps the world at a fixed 1/60 s without waiting, while a recorder set as the renderer's
 * painter counts the frames painted.
 */
#include "backends/headless/headless_host.hpp"

#include <cstdio>

#include "engine/render/renderer.hpp"
#include "engine/world.hpp"

namespace tilltime {

HeadlessHost::HeadlessHost(World& world, sdl::Graphics& graphics)
    : world_(world), graphics_(graphics) {
    world_.service<Renderer>().setPainter(&recorder_);
}

// The renderer holds a pointer to recorder_, so it is cleared before that member is destroyed.
HeadlessHost::~HeadlessHost() {
    world_.service<Renderer>().setPainter(nullptr);
}

void HeadlessHost::stepFrame() {
    world_.step(kFrameSeconds);
}

bool HeadlessHost::screenshot(const std::string& file, std::string& error) {
    return graphics_.saveScreenshot(recorder_.frames() > 0, file, error);
}

int HeadlessHost::run(const LoopSettings& settings) {
    for (long frame = 0; !world_.quitRequested(); ++frame) {
        // Tested before the step, so a limit of 0 runs no frame.
        if (settings.frames && frame >= *settings.frames) break;
        stepFrame();
    }
    std::string why;
    if (settings.screenshot && !screenshot(*settings.screenshot, why)) {
        std::fprintf(stderr, "tilltime: cannot save the screenshot: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tilltime
