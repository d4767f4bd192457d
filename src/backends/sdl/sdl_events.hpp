#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/transform.hpp"

namespace tilltime::sdl {

// What an SDL event means to the game. Positions are reference pixels (top-left origin, y
// down): SDL reports the mouse there once the renderer has a logical size.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Key,
        KeyUp,
        Quit,
        FocusLost,
        FocusGained,
        Hidden,  // minimised or hidden
        Shown
    };
    Kind kind;
    Vec2 position;
    std::string key;  // for Key and KeyUp: the game's name of the key
};

// The game's name of a key ("Escape", "F11", "Return", "Space", "Plus" (also the "=" key that
// carries it), "0".."9", "A".."Z", "Left", "Right", "Up", "Down", "Backspace"), or "" for keys
// the game does not use.
std::string keyName(SDL_Keycode key);

// Turns SDL events into the game's. The left mouse button and the first finger down are the
// pointer; the mouse events SDL makes up from touches are dropped, as the touches themselves
// are taken.
class EventTranslator {
  public:
    std::optional<InputEvent> translate(const SDL_Event& e);

  private:
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool mouseDown_ = false;
};

}  // namespace tilltime::sdl
