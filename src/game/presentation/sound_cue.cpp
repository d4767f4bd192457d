/*
 * Plays the clip once through the world's Audio service when asked.
 */
#include "game/presentation/sound_cue.hpp"

namespace tilltime {

void SoundCue::describe(OpTable& t) {
    t.add<&SoundCue::Play>("Play");
}

void SoundCue::Play() {
    world().service<Audio>().playOneShot(clip, volume);
}

}  // namespace tilltime
