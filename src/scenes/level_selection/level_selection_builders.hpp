#pragma once

// The pieces the level grid's scene is built from. Positions are canvas pixels (origin at the
// centre of the view, y up) local to the parent.

#include <string>
#include <string_view>

#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime {
class LevelSelectionManager;
}

namespace tilltime::level_selection {

using ui::picture;
Text& caption(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
              Vec2 size, Color color);
// A tap on `button` (a locked tile's padlock) gives a soft tick and shakes `o` side to side:
// the tile is there, but not open yet.
void shakeWhenTapped(Button& button, Object& o);
// A soft breathing glow on `o`: it swells and fades a little, over and over.
void pulse(Object& o);

// The loading screen on `canvas`: the logo, the level being opened, a trolley rolling along a
// progress bar and a tip. Its motion starts when the canvas is shown.
void buildLoadingScreen(Object& canvas);

// The grid's analytics hook and its icon ads, once the tiles and the back arrow are there.
void addServices(Object& screen, LevelSelectionManager& manager);

}  // namespace tilltime::level_selection
