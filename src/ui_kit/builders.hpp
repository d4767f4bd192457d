#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "ui_kit/palette.hpp"

namespace tilltime::ui {

// Small builders over the engine's objects, for the scenes and the local ad service alike:
// each makes a child object at a position (canvas pixels) with one piece of UI on it and
// returns what was made.

// The palette's colours the texts and plain shapes use most.
inline constexpr Color kInk = art::inkColor(art::ink::outline);
inline constexpr Color kMuted = art::inkColor(art::ink::muted);
inline constexpr Color kTomato = art::inkColor(art::ink::tomato);
inline constexpr Color kSunflower = art::inkColor(art::ink::sunflower);
inline constexpr Color kSky = art::inkColor(art::ink::sky);
inline constexpr Color kCream = art::inkColor(art::ink::cream);

// An empty object, to hold others.
Object& child(Object& parent, std::string name, Vec2 position);
// An image of a named sprite at its native size (or `size` when given).
Image& image(Object& parent, std::string name, std::string_view sprite, Vec2 position,
             Vec2 size = {});
// A picture that only decorates: it never takes a tap, so what lies under it stays live.
Image& picture(Object& parent, std::string name, std::string_view sprite, Vec2 position,
               Vec2 size = {});
// A picture of the game's art when the world has one of that name, else a plain rectangle of
// `color`, which also tints the picture; it never takes a tap. For a service that draws
// without the game's art too (in its own tests), and for pictures chosen later.
Image& pictureOrPlain(Object& parent, std::string name, std::string_view sprite, Vec2 position,
                      Vec2 size, Color color);
// A plain coloured rectangle.
Image& rect(Object& parent, std::string name, Vec2 position, Vec2 size, Color color);
Text& label(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
            Vec2 size, Color color = kInk, bool bold = true);
// A button of a named sprite, with an optional label on it; wire `onClick` afterwards.
Button& button(Object& parent, std::string name, std::string_view sprite, Vec2 position,
               std::string text = {}, int fontSize = 34);
// Lets keys press what `o` is (a button, a tile) as a tap would: a KeyShortcut on it.
void keys(Object& o, std::initializer_list<const char*> names);

}  // namespace tilltime::ui
