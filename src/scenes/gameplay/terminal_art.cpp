// Pictures the terminal's side of the counter needs beyond the shop's props: the back of the
// phone (shown when it is turned over on the terminal), the round frame of a customer's face
// for the eye scan, the tick of a payment made, the wide pill the player's prompts sit on and
// the card of the success toast. Drawn once per run into the game's pictures.

#include "engine/render/assets.hpp"
#include "scenes/art/shop_canvas.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

namespace ink = art::ink;
using art::Canvas;
using art::inked;
using art::solid;
using art::stroke;

// The same size and outline as the front ("phone"), so one swaps for the other in place.
art::SvgAsset phoneBack() {
    Canvas c(150, 280);
    c.rect(7, 8, 140, 270, 24, solid(ink::outline, 0.15));
    c.rect(3, 3, 140, 270, 24, inked(ink::charcoal));
    c.rect(12, 14, 122, 250, 18, solid(ink::charcoalLight));
    c.polygon({{20, 110}, {44, 110}, {20, 180}}, solid(ink::white, 0.12));
    // The camera block and its two lenses, and the flash.
    c.rect(20, 22, 50, 84, 16, inked(ink::charcoalShade, 2.5));
    for (double y : {44.0, 84.0}) {
        c.circle({45, y}, 13, inked("#1B2A3A", 2.5));
        c.circle({41, y - 4}, 4, solid(ink::skyLight, 0.8));
    }
    c.circle({88, 34}, 6, inked(ink::sunflowerLight, 2));
    // The maker's mark.
    c.circle({75, 160}, 20, stroke(ink::white, 3.5, 0.45));
    c.circle({75, 160}, 8, solid(ink::white, 0.35));
    return c.finish("phone_back");
}

art::SvgAsset faceFrame() {
    Canvas c(160, 160);
    c.circle({82, 84}, 74, solid(ink::outline, 0.15));
    c.circle({80, 80}, 74, inked(ink::skyLight, 4));
    c.circle({80, 80}, 62, solid(ink::white, 0.55));
    c.circle({80, 80}, 66, stroke(ink::white, 4, 0.9));
    return c.finish("face_frame");
}

art::SvgAsset tickBadge() {
    Canvas c(110, 110);
    c.circle({57, 59}, 48, solid(ink::outline, 0.18));
    c.circle({55, 55}, 48, inked(ink::green, 4));
    c.circle({55, 55}, 38, stroke(ink::greenLight, 3, 0.8));
    c.polyline({{32, 57}, {48, 73}, {78, 39}}, stroke(ink::outline, 15));
    c.polyline({{32, 57}, {48, 73}, {78, 39}}, stroke(ink::white, 9));
    return c.finish("tick_badge");
}

art::SvgAsset promptPill() {
    Canvas c(620, 92);
    c.rect(2, 2, 616, 88, 44, solid(ink::outline, 0.7));
    c.rect(4, 4, 612, 84, 42, stroke(ink::white, 2, 0.25));
    c.rect(40, 11, 540, 7, 3.5, solid(ink::white, 0.12));
    return c.finish("prompt_pill");
}

art::SvgAsset toastCard() {
    Canvas c(640, 140);
    c.rect(10, 14, 624, 122, 30, solid(ink::outline, 0.18));
    c.rect(4, 4, 624, 122, 30, inked(ink::white, 4));
    c.rect(4, 4, 130, 122, 30, solid(ink::greenLight, 0.7));
    c.rect(104, 4, 30, 122, 0, solid(ink::greenLight, 0.7));
    c.line({134, 8}, {134, 122}, stroke(ink::outline, 3));
    c.rect(4, 4, 624, 122, 30, stroke(ink::outline, 4));
    return c.finish("toast_card");
}

}  // namespace

void loadTerminalArt(World& world) {
    Assets& assets = world.service<Assets>();
    if (assets.has("phone_back")) return;
    for (const art::SvgAsset& a :
         {phoneBack(), faceFrame(), tickBadge(), promptPill(), toastCard()})
        assets.addSvg(a.name, a.svg);
}

}  // namespace tilltime::gameplay
