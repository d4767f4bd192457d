// The window under SDL's dummy video driver: the letterboxed view reports reference pixels
// whatever the window's size, for the mouse and for touches; key names; the pointer's events.
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/sdl_window.hpp"
#include "engine/log.hpp"
#include "engine/render/view.hpp"

namespace tilltime::test {
namespace {

using sdl::InputEvent;

// The driver hint has to be set before open brings up SDL's video, or the test would need a real
// display. gtest's ASSERT macros work only in functions returning void, so a failed open is
// reported here with its error text, and each caller checks for null again before it uses the
// window.
std::unique_ptr<sdl::SdlWindow> openWindow(Log& log, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    auto window =
        sdl::SdlWindow::open(log, {width, height, sdl::SdlWindow::RendererChoice::Auto}, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

// Collects what one poll hands over, in that order. Called before a test pushes its own events, it
// also clears away what opening the window left in the queue.
std::vector<InputEvent> drain(sdl::SdlWindow& window) {
    std::vector<InputEvent> out;
    window.pollEvents([&](const InputEvent& e) { out.push_back(e); });
    return out;
}

TEST(Window, OpensWithTheSoftwareRendererWithoutAGpu) {
    Log log;
    auto window = openWindow(log, 1280, 720);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->software());
    EXPECT_EQ(window->rendererName(), "software");
    EXPECT_STREQ(SDL_GetWindowTitle(window->window()), "Till Time");
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_RESIZABLE);
}

// Works out by hand where each reference point lies in the window, presses there by mouse and by
// finger, and expects the reference point back. The sizes cover the view's own size, the same
// shape larger and smaller, bars above and below, and bars at the sides.
TEST(Window, PointerPositionsAreReferencePixelsWhateverTheWindowSize) {
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2000, 600}, {640, 360}};
    const Vec2 points[] = {{320, 180}, {1000, 600}, {640, 360}, {5, 715}};
    for (const Size& size : sizes) {
        Log log;
        auto window = openWindow(log, size.w, size.h);
        ASSERT_NE(window, nullptr);
        drain(*window);
        // The smaller ratio wins, so the whole 1280 x 720 view fits. At 1000 x 1000 that is
        // min(0.78125, 1.389): the view is 1000 x 562.5, offX is 0 and offY is 218.75. At 2000 x
        // 600 the height decides, and offX is about 466.7.
        const float scale = std::min(size.w / 1280.0f, size.h / 720.0f);
        const float offX = (size.w - 1280 * scale) / 2, offY = (size.h - 720 * scale) / 2;
        const Uint32 id = SDL_GetWindowID(window->window());
        for (const Vec2 p : points) {
            // From reference to window pixels: (320, 180) in the 1000 x 1000 window is pressed at
            // (250, 359.375).
            const float wx = offX + p.x * scale, wy = offY + p.y * scale;
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            // The window's id lets SDL match the event to the renderer whose letterbox applies.
            // The mouse id after it is 0, not SDL_TOUCH_MOUSEID, so the press counts as a real
            // mouse. The casts to Sint32 cut off the fraction of a pixel.
            e.button = {SDL_MOUSEBUTTONDOWN,
                        0,
                        id,
                        0,
                        SDL_BUTTON_LEFT,
                        SDL_PRESSED,
                        1,
                        0,
                        static_cast<Sint32>(wx),
                        static_cast<Sint32>(wy)};
            SDL_PushEvent(&e);
            // Pushing runs SDL's letterbox mapping on the event in place: a fresh one each time.
            for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
                SDL_Event f{};
                // Touch positions are fractions of the whole window, bars included, hence the
                // division by its size and not by the view's.
                f.tfinger = {type, 0, 1, 7, wx / size.w, wy / size.h, 0, 0, 1, id};
                SDL_PushEvent(&f);
            }
            const auto events = drain(*window);
            // One mouse press, one finger down, one finger up. An event left over from opening the
            // window would break this count, which is why the queue was drained first.
            ASSERT_EQ(events.size(), 3u) << size.w << "x" << size.h;
            EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
            // A pixel lost to the cast is 1 / scale reference pixels, so the tolerance grows as
            // the window shrinks: 4 at 640 x 360, 2 at 1920 x 1080.
            const float slack = 1.5f / scale + 1;
            for (const InputEvent& got : events) {
                EXPECT_NEAR(got.position.x, p.x, slack) << size.w << "x" << size.h;
                EXPECT_NEAR(got.position.y, p.y, slack) << size.w << "x" << size.h;
            }
            EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerDown);
            EXPECT_EQ(events[2].kind, InputEvent::Kind::PointerUp);
        }
    }
}

TEST(Window, F11TogglesFullscreenAndReachesTheGame) {
    Log log;
    auto window = openWindow(log, 1280, 720);
    ASSERT_NE(window, nullptr);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    // The window acts on the key while polling and still passes it on, so the one drain below both
    // switches to fullscreen and returns the key.
    SDL_PushEvent(&e);
    std::vector<InputEvent> events;
    for (const InputEvent& got : drain(*window))  // the window's own resize events aside
        if (got.kind == InputEvent::Kind::Key) events.push_back(got);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, "F11");
    // This flag includes SDL_WINDOW_FULLSCREEN's bit, so the later check for false also rules out
    // ordinary fullscreen.
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    window->toggleFullscreen();
    EXPECT_FALSE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST(Keys, HaveTheGamesNames) {
    // Several keys may share a name: the keypad's digits and Enter count as the main ones, and
    // Android's back button as Escape. Letters are upper case although SDL's key codes are lower
    // case.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_ESCAPE, "Escape"},
        {SDLK_AC_BACK, "Escape"},
        {SDLK_F11, "F11"},
        {SDLK_RETURN, "Return"},
        {SDLK_KP_ENTER, "Return"},
        {SDLK_SPACE, "Space"},
        {SDLK_0, "0"},
        {SDLK_9, "9"},
        {SDLK_KP_0, "0"},
        {SDLK_KP_7, "7"},
        {SDLK_a, "A"},
        {SDLK_z, "Z"},
        {SDLK_LEFT, "Left"},
        {SDLK_RIGHT, "Right"},
        {SDLK_UP, "Up"},
        {SDLK_DOWN, "Down"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_PLUS, "Plus"},
        {SDLK_KP_PLUS, "Plus"},
        {SDLK_EQUALS, "Plus"},  // the key that carries "+"
        {SDLK_F1, ""},
        {SDLK_TAB, ""},
        {SDLK_LSHIFT, ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(sdl::keyName(key), name) << key;
}

// The translator remembers which press is under way, so one instance takes the whole sequence and
// the order of the steps matters.
TEST(Events, OnlyTheFirstFingerAndTheLeftButtonArePointers) {
    sdl::EventTranslator t;
    auto event = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    SDL_Event right = event(SDL_MOUSEBUTTONDOWN);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(t.translate(right));
    SDL_Event fromTouch = event(SDL_MOUSEBUTTONDOWN);
    fromTouch.button.button = SDL_BUTTON_LEFT;
    // The finger events already report the touch; taking this copy too would press twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch
    EXPECT_FALSE(t.translate(fromTouch));
    SDL_Event up = event(SDL_MOUSEBUTTONUP);
    up.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(t.translate(up));  // no press to end

    SDL_Event first = event(SDL_FINGERDOWN);
    first.tfinger.fingerId = 1;
    first.tfinger.x = 0.5f;
    first.tfinger.y = 0.25f;
    const auto down = t.translate(first);
    ASSERT_TRUE(down);
    // No window is involved here: the fractions are scaled by the reference size, 0.5 * 1280 and
    // 0.25 * 720.
    EXPECT_EQ(down->position, (Vec2{640, 180}));
    SDL_Event second = first;
    second.tfinger.fingerId = 2;
    EXPECT_FALSE(t.translate(second));
    // Lifting the second finger must not end the first one's press, or the release checked next
    // would find nothing to end.
    second.type = second.tfinger.type = SDL_FINGERUP;
    EXPECT_FALSE(t.translate(second));
    first.type = first.tfinger.type = SDL_FINGERUP;
    ASSERT_TRUE(t.translate(first));

    SDL_Event repeat = event(SDL_KEYDOWN);
    repeat.key.keysym.sym = SDLK_SPACE;
    // A held key makes SDL send further key-downs marked as repeats; one press should reach the
    // game once.
    repeat.key.repeat = 1;
    EXPECT_FALSE(t.translate(repeat));
    const auto quit = t.translate(event(SDL_QUIT));
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->kind, InputEvent::Kind::Quit);
}

TEST(Events, KeysComeUpAndTheWindowSaysWhenItGoesAndComesBack) {
    sdl::EventTranslator t;
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_5;
    const auto released = t.translate(up);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(released->key, "5");

    using Kind = InputEvent::Kind;
    // Minimized and hidden mean the same to the game, as do restored and shown.
    const std::pair<Uint8, Kind> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, Kind::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Kind::FocusGained},
        {SDL_WINDOWEVENT_MINIMIZED, Kind::Hidden},
        {SDL_WINDOWEVENT_HIDDEN, Kind::Hidden},
        {SDL_WINDOWEVENT_RESTORED, Kind::Shown},
        {SDL_WINDOWEVENT_SHOWN, Kind::Shown},
    };
    for (const auto& [what, kind] : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        const auto got = t.translate(e);
        // Uint8 would print as a character, so the cast makes a failure name the event by number.
        ASSERT_TRUE(got) << int(what);
        EXPECT_EQ(got->kind, kind) << int(what);
    }
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(t.translate(moved));
}

}  // namespace
}  // namespace tilltime::test
