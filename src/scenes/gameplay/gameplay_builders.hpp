#pragma once

// The pieces the gameplay scene is built from, and what they hand each other. Positions are
// reference pixels on the playfield (origin at the centre of the view, y up), unless a comment
// says the position is local to a parent.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/gameplay/main_script.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/sound_build.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime {

class Calculator;
class GamePlayerPrefs;
class MarketScroller;
class OnClickPlayTween;
class PaymentChoice;
class PaymentSysremCashRegister;
class SettingsMenu;
class StepUp;
class UIHelper;

namespace gameplay {

// Where the customer stands (the feet), in the aisle and at the counter alike, so that every
// walk of theirs starts or ends at the same spot whichever view is up.
inline constexpr Vec2 kCustomerSpot{-500, -290};
// Off-screen on the left (the customer and the trolley they push are out of sight) and on the
// right.
inline constexpr float kOffLeftX = -1000;
inline constexpr float kOffRightX = 800;
// The trolley beside the customer (local to the customer, feet at the origin) and its size.
inline constexpr Vec2 kTrolleyAt{165, 82.5f};
inline constexpr float kTrolleyScale = 0.75f;
inline constexpr float kTrolleyGoodScale = 1.2f;  // goods lying in the trolley

// The x of the aisle's shelves when stop `stop` is in view (0 at the entrance to 2).
inline constexpr float shelvesX(int stop) {
    return 1280.0f - 1280.0f * static_cast<float>(stop);
}

// What the builders share while the scene is put together.
struct Scene {
    World* world = nullptr;
    Object* playfield = nullptr;  // world-space canvas, in reference pixels
    Object* hud = nullptr;        // screen-space canvas over the playfield
    Object* panels = nullptr;     // screen-space canvas over the HUD

    MainScript* main = nullptr;
    MarketScroller* aisle = nullptr;
    UIHelper* screen = nullptr;
    SettingsMenu* settings = nullptr;  // over the pause panel
    GamePlayerPrefs* store = nullptr;
    Calculator* till = nullptr;
    OnClickPlayTween* counterTweens = nullptr;
    PaymentSysremCashRegister* cash = nullptr;
    PaymentChoice* payment = nullptr;      // cash or the terminal, at the Total key
    Object* priceTag = nullptr;            // also the counter's tween object (TweenClick)
    std::vector<Tweener*> noteIntoDrawer;  // the note's way from the wallet into the drawer
    StepUp* stepUp = nullptr;              // the figure's lift at the counter, for short looks
    StepUp* overHead = nullptr;            // what hangs over their head, for short looks
};

using ui::picture;
// A text that sits on a picture.
Text& caption(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
              Vec2 size, Color color);
using ui::soundCue;
// Makes a tap on `o` that does nothing answer with a wobble (of `shaken`, or `o` itself) and
// the soft "no", with "Tap refused: `what`" in the log.
void refuseTaps(Object& o, std::string what, Object* shaken = nullptr);
using ui::replayOn;
// A hand pointing up at the centre of its parent, bobbing; `scale` is its size.
Object& handHint(Object& parent, std::string name, float scale);

// Where good `index` stands on the playfield when its own stop is in view.
Vec2 wallSpotInView(int index);
// Where good `index` lies in the trolley, in the trolley's own space, and how it is turned.
Vec2 trolleySpot(int index);
float trolleyTilt(int index);

// The level table: customers and patience per level.
std::vector<Customers> levelTable();

// The builders, in the order the scene calls them.
void buildAisle(Scene& s);         // Market: shelves, goods, overlay, order box, Next/Back
void buildCounterBack(Scene& s);   // the counter's back wall (behind the customer)
void buildCustomer(Scene& s);      // CustomerRoot: figure, patience bar, trolley
void buildFlyingGoods(Scene& s);   // the goods' copies flying into the trolley
void buildCounterFront(Scene& s);  // desk, goods on the counter, price tag, till, cash
void buildTill(Scene& s, Object& counter);
void wireTillKeys(Scene& s);  // once the price tag, the cash register and the terminal are there
void buildCash(Scene& s, Object& counter);
void buildTerminal(Scene& s, Object& counter);        // the terminal and its prompts
void buildPaymentObjects(Scene& s, Object& counter);  // card, phone, face: over the counter
void loadTerminalArt(World& world);                   // the pictures only the terminal uses
void buildSpeech(Scene& s);  // the customer's speech bubbles, over the counter
void buildHud(Scene& s);
void buildPanels(Scene& s);
// The settings panel the pause panel opens, with the privacy question it asks again.
void buildSettings(Scene& s);
void buildServices(Scene& s);  // the ad and analytics hooks, once the buttons are there

}  // namespace gameplay
}  // namespace tilltime
