#pragma once

#include <string_view>

#include "game/presentation/sound_cue.hpp"

namespace tilltime::ui {

// A one-shot cue of the named clip on `o`, for scene events to play.
SoundCue& soundCue(Object& o, std::string_view clip, float volume = 1);

}  // namespace tilltime::ui
