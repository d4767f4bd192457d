/*
 * Keeps the preference store and the live audio and window services in step: each setter writes
 * the store and then tells the service, and apply pushes the stored values out again. The defaults
 * live in the three readers, so a key that was never written still gives an answer.
 */
#include "game/menus/player_settings.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/window_state.hpp"
#include "engine/world.hpp"

namespace tilltime {

bool PlayerSettings::soundOn(const Prefs& prefs) {
    // Any value but 0 counts as on.
    return prefs.get(kSound, 1) != 0;
}
bool PlayerSettings::musicOn(const Prefs& prefs) {
    return prefs.get(kMusic, 1) != 0;
}
bool PlayerSettings::fullscreen(const Prefs& prefs) {
    return prefs.get(kFullscreen, 0) != 0;
}

void PlayerSettings::setSound(World& world, bool on) {
    world.prefs().set(kSound, on ? 1 : 0);
    world.service<Audio>().setGroupOn(AudioGroup::Sound, on);
}

void PlayerSettings::setMusic(World& world, bool on) {
    world.prefs().set(kMusic, on ? 1 : 0);
    world.service<Audio>().setGroupOn(AudioGroup::Music, on);
}

void PlayerSettings::setFullscreen(World& world, bool on) {
    world.prefs().set(kFullscreen, on ? 1 : 0);
    world.service<WindowState>().requestFullscreen(on);
}

void PlayerSettings::apply(World& world) {
    const Prefs& prefs = world.prefs();
    Audio& audio = world.service<Audio>();
    audio.setGroupOn(AudioGroup::Sound, soundOn(prefs));
    audio.setGroupOn(AudioGroup::Music, musicOn(prefs));
    WindowState& window = world.service<WindowState>();
    // The window is asked only when it differs from the stored choice, so one already in the right
    // state is left alone.
    if (fullscreen(prefs) != window.fullscreen()) window.requestFullscreen(fullscreen(prefs));
}

}  // namespace tilltime
