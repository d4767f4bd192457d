#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/sdl_events.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "engine/log.hpp"

namespace tilltime {
class World;
class WindowState;
}  // namespace tilltime

namespace tilltime::sdl {

// The game's window: resizable, titled "Till Time", the 1280x720 reference view letterboxed
// into it (so the mouse reports reference pixels), F11 for fullscreen. Draws with the GPU
// where there is one, with vsync; else with SDL's software renderer straight into the
// window's framebuffer, the cheapest choice without a GPU (as under Xvfb).
class SurfaceSource;

class SdlWindow {
  public:
    enum class RendererChoice { Auto, Gpu, Software };
    struct Settings {
        int width = 1280, height = 720;
        RendererChoice renderer = RendererChoice::Auto;
    };

    // The window, or nullptr with the reason in `error`. TILLTIME_RENDERER=gpu or software in
    // the environment overrides the automatic choice.
    static std::unique_ptr<SdlWindow> open(Log& log, const Settings& settings, std::string& error);
    class Key {
        friend class SdlWindow;
        Key() = default;
    };
    explicit SdlWindow(Key) {}
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }
    bool vsync() const { return vsync_; }
    bool software() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }

    void toggleFullscreen();
    // The picture of the sprite named `sprite` as the window's icon (none for "").
    void setIcon(const std::string& sprite, World& world, SurfaceSource& source);
    // Takes the game's fullscreen request and pointer shape, and tells it what the window is.
    void follow(WindowState& state);
    // Reads every waiting event and passes the game's ones on; F11 also toggles fullscreen.
    void pollEvents(const std::function<void(const InputEvent&)>& sink);
    // Whether the window was exposed, resized or restored since the last call: what it shows
    // must be drawn again, changed or not.
    bool takeExposed();

  private:
    bool create(Uint32 flags, int width, int height, std::string& error);
    bool openGpu(Log& log, const Settings& s, std::string& error);
    bool openSoftware(const Settings& s, std::string& error);
    bool finish(std::string& error);
    void noteWindowEvent(Uint8 event);

    WindowPtr window_;
    RendererPtr renderer_;
    EventTranslator events_;
    CursorPtr hand_;
    bool handShown_ = false;
    bool vsync_ = false;
    bool software_ = false;
    bool videoStarted_ = false;
    bool exposed_ = true;
    std::string rendererName_;
};

// Keeps a loop at 60 frames a second when presenting does not wait for the display: sleeps
// what is left of each frame, never spins.
class FramePacer {
  public:
    explicit FramePacer(bool vsync) : vsync_(vsync) {}
    // Seconds since the previous call (the frame step), after waiting out the frame.
    double next();

  private:
    bool vsync_;
    Uint64 last_ = 0;
    Uint64 deadline_ = 0;
};

}  // namespace tilltime::sdl
