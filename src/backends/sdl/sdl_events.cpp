/*
 * Maps raw SDL events to the game's own input events, one in and at most one out. Key events get
 * their name from keyName, and an empty name drops the event. Mouse and touch both end as pointer
 * events in reference pixels, with the button state and the tracked finger remembered between
 * calls, so events must go through the same translator in the order they arrive.
 */
#include "backends/sdl/sdl_events.hpp"

#include "engine/render/view.hpp"

namespace tilltime::sdl {

std::string keyName(SDL_Keycode key) {
    // SDL's letter keycodes are the lowercase ASCII codes in a row, so the offset from SDLK_a
    // picks the capital: SDLK_c is 2 past it and gives "C".
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9)
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    switch (key) {
        // SDL numbers keypad 0 after keypad 9, so the range above cannot include it.
        case SDLK_KP_0:
            return "0";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "Escape";
        case SDLK_F11:
            return "F11";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_SPACE:
            return "Space";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_EQUALS:
            return "Plus";
        default:
            return {};
    }
}

std::optional<InputEvent> EventTranslator::translate(const SDL_Event& e) {
    using Kind = InputEvent::Kind;
    auto mouseAt = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    // Finger positions are fractions of the view (SDL maps them into the logical size).
    auto fingerAt = [](const SDL_TouchFingerEvent& f) {
        // A touch at x 0.5 lands at half of kWidth, whatever the window's size.
        return Vec2{f.x * ReferenceView::kWidth, f.y * ReferenceView::kHeight};
    };
    switch (e.type) {
        case SDL_QUIT:
            return InputEvent{Kind::Quit, {}, {}};
        case SDL_KEYDOWN: {
            // A held key gives one Key event, however long it repeats.
            if (e.key.repeat) return std::nullopt;
            std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) return std::nullopt;
            return InputEvent{Kind::Key, {}, std::move(name)};
        }
        case SDL_KEYUP: {
            std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) return std::nullopt;
            return InputEvent{Kind::KeyUp, {}, std::move(name)};
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return InputEvent{Kind::FocusLost, {}, {}};
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return InputEvent{Kind::FocusGained, {}, {}};
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return InputEvent{Kind::Hidden, {}, {}};
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return InputEvent{Kind::Shown, {}, {}};
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            return InputEvent{Kind::PointerDown, mouseAt(e.button.x, e.button.y), {}};
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was passed on, so no PointerUp comes
            // without its PointerDown.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            return InputEvent{Kind::PointerUp, mouseAt(e.button.x, e.button.y), {}};
        case SDL_MOUSEMOTION:
            // Moves pass with or without the button held, unlike finger moves, which need a
            // tracked finger.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent{Kind::PointerMove, mouseAt(e.motion.x, e.motion.y), {}};
        case SDL_FINGERDOWN:
            // While one finger is tracked, further ones are ignored; finger_ means something only
            // while fingerDown_ is true.
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            return InputEvent{Kind::PointerDown, fingerAt(e.tfinger), {}};
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            return InputEvent{Kind::PointerMove, fingerAt(e.tfinger), {}};
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            // Another finger still resting on the screen does not take over: the next
            // SDL_FINGERDOWN starts a new pointer.
            fingerDown_ = false;
            return InputEvent{Kind::PointerUp, fingerAt(e.tfinger), {}};
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace tilltime::sdl
