#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/world.hpp"
#include "game/services/position_location.hpp"

// Wiring the ad and analytics hooks into a screen built by its own builders.
namespace tilltime::ui {

// Adds a call to the click of the button at `path` below `root`. A button that is not there is
// a fault of the screen's build: reported in the log, and the call left out.
void onClickOf(Object& root, std::string_view path, Component& target, std::string_view op);

// An icon-ad slot of a screen: where it sits and which placement it asks for.
struct IconAdPlace {
    PositionLocation pos;
    Vec2 at;  // canvas pixels
    int placement;
};

// The icon ads of a screen, on `canvas`: an icon-ad manager with its nine placeholders (the
// corners, the middles of the edges and the centre of the view) and a slot for each of
// `slots`, whose placeholder is moved to where the slot says.
void addIconAds(Object& canvas, std::initializer_list<IconAdPlace> slots);

}  // namespace tilltime::ui
