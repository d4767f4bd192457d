#pragma once

#include "scenes/sound/pcm_clip.hpp"

namespace tilltime::sound {

// "music_gameplay": a bouncy shop tune in C major, 140 BPM, eight bars (about 13.7 s).
PcmClip gameplayMusic();
// "music_menu": a calmer tune in F major, 90 BPM, four bars (about 10.7 s).
PcmClip menuMusic();

}  // namespace tilltime::sound
