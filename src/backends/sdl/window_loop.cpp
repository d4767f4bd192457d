#include "backends/sdl/window_loop.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/sdl/sdl_audio.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "backends/sdl/window_painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/input/window_state.hpp"
#include "engine/render/renderer.hpp"
#include "engine/world.hpp"

namespace tilltime::sdl {

namespace {

void deliver(World& world, const InputEvent& e) {
    Input& input = world.service<Input>();
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown:
            input.pointerDown(e.position);
            break;
        case Kind::PointerMove:
            input.pointerMove(e.position);
            break;
        case Kind::PointerUp:
            input.pointerUp(e.position);
            break;
        case Kind::Key:
            input.keyDown(e.key);
            break;
        case Kind::KeyUp:
            input.keyUp(e.key);
            break;
        case Kind::Quit:
            world.quit();
            break;
        case Kind::FocusLost:
        case Kind::FocusGained:
            world.service<WindowState>().focusChanged(e.kind == Kind::FocusGained);
            break;
        case Kind::Hidden:
        case Kind::Shown:
            world.service<WindowState>().visibilityChanged(e.kind == Kind::Shown);
            break;
    }
}

// With TILLTIME_MEASURE set, says on stderr when the first frame is on screen, on the clock
// tools/measure-performance reads (the system's monotonic one), as its bare window does.
void stampFirstFrame() {
    if (!std::getenv("TILLTIME_MEASURE")) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame on screen at %.6f\n",
                 std::chrono::duration<double>(now).count());
    std::fflush(stderr);
}

// Hands back to the system the memory freed since (what making pictures and sounds used for
// a while), which the C library would otherwise keep for itself; every two seconds.
void releaseFreedMemory(long frame) {
#if defined(__GLIBC__)
    constexpr long kEvery = 120;
    if (frame % kEvery == kEvery / 2) malloc_trim(0);
#else
    (void)frame;
#endif
}

// Pictures are big and come and go with the screens: each is given its own mapping, handed back
// whole when it is freed, instead of the C library raising its threshold as big blocks are
// freed and keeping them in its heap, where they fragment it.
void mapBigBlocksApart() {
#if defined(__GLIBC__)
    constexpr int kBigBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
#endif
}

}  // namespace

int runWindow(World& world, Graphics& graphics, const LoopSettings& settings) {
    mapBigBlocksApart();
    std::string error;
    auto window = SdlWindow::open(world.log(), {}, error);
    if (!window) {
        std::fprintf(stderr, "tilltime: %s\n", error.c_str());
        return 1;
    }
    WindowPainter painter(*window, graphics.source());
    Renderer& renderer = world.service<Renderer>();
    renderer.setPainter(&painter);
    SdlAudio audio(world.log(), SdlAudio::Opening::InBackground);
    world.service<Audio>().setOutput(&audio);

    WindowState& state = world.service<WindowState>();
    state.setHasBackend(true);
    if (state.fullscreen()) state.requestFullscreen(true);  // as the game was left
    window->setIcon(state.iconSprite, world, graphics.source());

    FramePacer pacer(window->vsync());
    long frame = 0;
    for (; !world.quitRequested(); ++frame) {
        if (settings.frames && frame >= *settings.frames) break;
        window->pollEvents([&](const InputEvent& e) { deliver(world, e); });
        audio.update();
        world.step(pacer.next());
        if (frame == 0) stampFirstFrame();
        releaseFreedMemory(frame);
        window->follow(state);
    }
    state.setHasBackend(false);
    int status = 0;
    if (settings.screenshot && !graphics.saveScreenshot(frame > 0, *settings.screenshot, error)) {
        std::fprintf(stderr, "tilltime: cannot save the screenshot: %s\n", error.c_str());
        status = 1;
    }
    world.service<Audio>().setOutput(nullptr);
    renderer.setPainter(nullptr);
    return status;
}

}  // namespace tilltime::sdl
