/*
 * Offers scene wiring a set of named operations, of which two load a scene through the world's
 * scene list and the rest have empty bodies. An event wired to one of the empty ones therefore
 * runs without effect.
 */
#include "game/services/ads_listener.hpp"

#include "engine/world.hpp"

namespace tilltime {

void AdsListener::describe(OpTable& t) {
    // Wiring refers to operations by these strings, so a name has to keep its exact spelling, odd
    // ones included.
    t.add<&AdsListener::FirebaseScene>("FirebaseScene");
    t.add<&AdsListener::AdsScene>("AdsScene");
    t.add<&AdsListener::ShowBanner>("ShowBanner");
    t.add<&AdsListener::RequestIntSelection>("RequestIntSelection");
    t.add<&AdsListener::RequestIntGameplay>("RequestIntGameplay");
    t.add<&AdsListener::MainMenuPlay>("MainMenuPlay");
    t.add<&AdsListener::NextLevelSelectoion>("NextLevelSelectoion");
    t.add<&AdsListener::AppExit>("AppExit");
    t.add<&AdsListener::RequectRect>("RequectRect");
    t.add<&AdsListener::CallingRect>("CallingRect");
    t.add<&AdsListener::DestroyRect>("DestroyRect");
    t.add<&AdsListener::DestroyRect2>("DestroyRect2");
    t.add<&AdsListener::LevelFailed>("LevelFailed");
    t.add<&AdsListener::Pause>("Pause");
    t.add<&AdsListener::LevelComplete>("LevelComplete");
}

void AdsListener::FirebaseScene() {
    // The number is a place in the build order, so reordering the scenes changes what this loads.
    world().scenes().load(2, true);
}

void AdsListener::AdsScene() {
    world().scenes().load(1, true);
}

}  // namespace tilltime
