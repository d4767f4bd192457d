/*
 * Opens the game window and gives it a renderer, trying the GPU first where that is chosen and
 * falling back to software. Once open, the window turns SDL's events into input events for a sink,
 * carries fullscreen and cursor changes between the engine's state and SDL, and remembers whether
 * it was uncovered or resized. The frame pacer at the end measures the time between frames and
 * sleeps when presenting has not already waited for the display.
 */
#include "backends/sdl/sdl_window.hpp"

#include <cstdlib>
#include <string_view>

#include "backends/sdl/gpu_probe.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/input/window_state.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/view.hpp"

namespace tilltime::sdl {

namespace {

// The name of the OpenGL implementation behind the current context ("" when unknown).
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Looked up at run time, which needs a current OpenGL context: openGpu calls this just after
    // the renderer has made one.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The environment wins over the settings; unset or any other value leaves the fallback as it is.
SdlWindow::RendererChoice fromEnvironment(SdlWindow::RendererChoice fallback) {
    const char* v = std::getenv("TILLTIME_RENDERER");
    const std::string_view value = v ? v : "";
    if (value == "gpu") return SdlWindow::RendererChoice::Gpu;
    if (value == "software") return SdlWindow::RendererChoice::Software;
    return fallback;
}

}  // namespace

// Returns null on failure, and the half-made window then undoes through its destructor only what
// had been started.
std::unique_ptr<SdlWindow> SdlWindow::open(Log& log, const Settings& settings, std::string& error) {
    auto w = std::make_unique<SdlWindow>(Key{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return nullptr;
    }
    // Set only once the start succeeded, so that the destructor's quit is paired with it.
    w->videoStarted_ = true;
    // Smooth scaling when the view is letterboxed into a bigger or smaller window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    RendererChoice choice = fromEnvironment(settings.renderer);
    if (choice == RendererChoice::Auto)
        choice = gpuLikely(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "")
                     ? RendererChoice::Gpu
                     : RendererChoice::Software;
    bool opened = false;
    // A failed GPU attempt leaves no window behind, so the software path can create its own from
    // nothing.
    if (choice == RendererChoice::Gpu) opened = w->openGpu(log, settings, error);
    if (!opened) opened = w->openSoftware(settings, error);
    if (!opened || !w->finish(error)) return nullptr;
    log.info("Drawing with SDL's " + w->rendererName_ + " renderer" +
             (w->vsync_ ? ", in step with the display" : ", paced to 60 frames a second"));
    return w;
}

// The order matters: the default cursor is put back before the hand is freed, the renderer goes
// before its window, and video stops last.
SdlWindow::~SdlWindow() {
    if (handShown_) SDL_SetCursor(SDL_GetDefaultCursor());
    hand_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::create(Uint32 flags, int width, int height, std::string& error) {
    window_.reset(SDL_CreateWindow("Till Time", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags | SDL_WINDOW_RESIZABLE));
    if (!window_) error = std::string("cannot open a window: ") + SDL_GetError();
    return window_ != nullptr;
}

bool SdlWindow::openGpu(Log& log, const Settings& s, std::string& error) {
    if (!create(0, s.width, s.height, error)) return false;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        log.info(std::string("No GPU renderer (") + SDL_GetError() + "), drawing in software");
        window_.reset();
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_.get(), &info);
    // OpenGL may itself be drawn by the processor, so an accelerated renderer is kept only if the
    // implementation's name does not say so.
    if (std::string_view(info.name).starts_with("opengl")) {
        const std::string gl = glRendererName();
        if (softwareGl(gl)) {
            log.info("OpenGL here is " + gl +
                     ", without a GPU: drawing with SDL's software renderer");
            renderer_.reset();
            window_.reset();
            return false;
        }
    }
    return true;
}

bool SdlWindow::openSoftware(const Settings& s, std::string& error) {
    // Draw straight into the window system's framebuffer, not through a texture of another
    // renderer: several times cheaper without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!create(0, s.width, s.height, error)) return false;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        window_.reset();
        return false;
    }
    // Read by finish, which must therefore run after this.
    software_ = true;
    return true;
}

// Common last step for both kinds of renderer: from here on drawing is in the reference view's
// coordinates, whatever the window's size.
bool SdlWindow::finish(std::string& error) {
    if (SDL_RenderSetLogicalSize(renderer_.get(), ReferenceView::kWidth, ReferenceView::kHeight) !=
        0) {
        error = std::string("cannot letterbox the view: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_.get(), &info);
    rendererName_ = info.name;
    // Presenting a software frame never waits for the display, whatever the flags say.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

// Goes by the window's actual flags rather than a remembered state, so it stays right when
// something else changed the mode.
void SdlWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setIcon(const std::string& sprite, World& world, SurfaceSource& source) {
    if (sprite.empty()) return;
    const SpritePtr picture = world.service<Assets>().sprite(sprite);
    SDL_Surface* full = picture ? source.surface(picture->texture) : nullptr;
    if (!full) return;
    // Window managers show icons small; a 64-pixel one also keeps the X property short.
    constexpr int kIconSize = 64;
    SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, kPixelFormat));
    if (!icon) return;
    // Blending is off so that transparent pixels are copied with their alpha instead of being
    // mixed into the empty icon; it is turned on again below because the surface is the source's,
    // not ours.
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_Rect to{0, 0, kIconSize, kIconSize};
    const bool scaled = SDL_BlitScaled(full, nullptr, icon.get(), &to) == 0;
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_BLEND);
    if (scaled) SDL_SetWindowIcon(window_.get(), icon.get());  // SDL keeps its own copy
}

// A request is applied before the mode is reported back, so the state hears what the window really
// did, including a switch made with F11.
void SdlWindow::follow(WindowState& state) {
    bool full = false;
    if (state.takeFullscreenRequest(full))
        SDL_SetWindowFullscreen(window_.get(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state.fullscreenChanged((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) !=
                            0);
    const bool hand = state.pointerShape() == PointerShape::Hand;
    if (hand == handShown_) return;
    if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    // handShown_ stays false here, so the default cursor remains and the next call tries again.
    if (hand && !hand_) return;  // no such cursor here
    SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
    handShown_ = hand;
}

void SdlWindow::pollEvents(const std::function<void(const InputEvent&)>& sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Noted before translating, since an event without an input equivalent is skipped below.
        if (e.type == SDL_WINDOWEVENT) noteWindowEvent(e.window.event);
        const auto event = events_.translate(e);
        if (!event) continue;
        // The key still reaches the sink after toggling.
        if (event->kind == InputEvent::Kind::Key && event->key == "F11") toggleFullscreen();
        sink(*event);
    }
}

void SdlWindow::noteWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            exposed_ = true;
            break;
        default:
            break;
    }
}

// Reading clears the flag, so several window events between two calls count as one.
bool SdlWindow::takeExposed() {
    const bool was = exposed_;
    exposed_ = false;
    return was;
}

// Returns the seconds since the previous call, or one nominal frame on the first. The step is not
// capped: a long stall comes back at its full length.
double FramePacer::next() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    constexpr double kFrame = 1.0 / 60.0;
    Uint64 now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        deadline_ = now;
        return kFrame;
    }
    const Uint64 frameTicks = static_cast<Uint64>(kFrame * frequency);
    // Moved on by a fixed step, not from the current time, so that small oversleeps do not add up.
    deadline_ += frameTicks;
    // With vsync presenting has waited already, unless it plainly did not (a frame far
    // shorter than the display's).
    const bool waited = vsync_ && now - last_ > frameTicks / 2;
    if (!waited && now < deadline_) {
        // Whole milliseconds, rounded down: at 1,000,000 ticks a second a frame is 16,666 ticks,
        // and with 10,666 left this sleeps 10 ms.
        SDL_Delay(static_cast<Uint32>((deadline_ - now) * 1000 / SDL_GetPerformanceFrequency()));
        now = SDL_GetPerformanceCounter();
    }
    // With those ticks, a deadline of 16,666 reached at 40,000 is over a frame late (past 33,332),
    // so the next one counts from 40,000 instead of several frames rushing by without a wait.
    if (waited || now > deadline_ + frameTicks) deadline_ = now;  // late: don't catch up
    const double step = static_cast<double>(now - last_) / frequency;
    last_ = now;
    return step;
}

}  // namespace tilltime::sdl
