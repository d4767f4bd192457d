/*
 * Assembles the scene in one pass: assets, camera, ad service, consent manager, then the canvas
 * with its background, logo and panel. The manager is made before the canvas because
 * consentPanel() takes it as an argument, and the three finished pieces are handed to it as plain
 * pointers. Nothing here shows the logo: it is built inactive and stays hidden until something
 * activates it.
 */
#include "scenes/splash/splash_scene.hpp"

#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "game/menus/user_consent_manager.hpp"
#include "game/presentation/pop_in.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/common/consent_panel.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime {

namespace {

// The device this build registers with the ad service as a test device.
constexpr const char* kTestDeviceID = "A4091401B950894CB1B6FB1470EDBB01";

// The logo, the name under it and a line about the game; it pops in when shown.
Object& logo(Object& canvas) {
    Object& o = canvas.createChild("Logo");
    o.transform.position = {0, 40, 0};
    Image& till = ui::image(o, "Till", "logo_till", {0, 70});
    till.raycastTarget = false;
    Text& name = ui::label(o, "Name", "Till Time", 104, {0, -160}, {900, 130}, Color::white());
    name.outline = ui::kInk;
    Text& line = ui::label(o, "Tagline", "Run the checkout. Beat the clock.", 36, {0, -245},
                           {900, 56}, ui::kInk);
    line.bold = true;
    // The scale grows from 0.4 to 1 in 0.6 seconds; BackOut runs a little past 1 before it
    // settles.
    ui::tween<TweenScale>(o, {0.4f, 0.4f, 1}, {1, 1, 1},
                          {.seconds = 0.6f, .ease = Ease::BackOut, .playing = true});
    o.add<PopIn>();
    o.setActive(false);
    return o;
}

}  // namespace

void buildSplash(World& world) {
    // Has to come before the UI is built, since ui::image() looks its sprite up in the world's
    // Assets service at once.
    loadGameAssets(world);
    Object& camera = world.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform.position = {0, 0, -10};
    camera.add<Camera>().orthographicSize = 3.6f;
    AdService::ensure(world);

    UserConsentManager& consent = world.createObject("SplashManager").add<UserConsentManager>();
    consent.testDeviceID = kTestDeviceID;

    Object& canvas = world.createObject("SplashCanvas");
    canvas.add<Canvas>();
    consent.Background = &ui::splashBackground(canvas);
    consent.logo = &logo(canvas);
    consent.TermsPanel = &ui::consentPanel(canvas, consent);
}

}  // namespace tilltime
