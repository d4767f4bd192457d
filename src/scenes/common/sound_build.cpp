/*
 * Looks the clip up by name in the world's Audio service when the cue is made.
 */
#include "scenes/common/sound_build.hpp"

namespace tilltime::ui {

SoundCue& soundCue(Object& o, std::string_view clip, float volume) {
    SoundCue& cue = o.add<SoundCue>();
    cue.clip = o.world().service<Audio>().clip(clip);
    cue.volume = volume;
    return cue;
}

}  // namespace tilltime::ui
