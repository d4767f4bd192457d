#pragma once

#include "engine/audio/audio.hpp"

namespace tilltime {

// A one-shot sound for scene events ("Play"): a key click, a coin, the till's bell.
class SoundCue : public Behaviour<SoundCue> {
  public:
    static constexpr std::string_view kType = "SoundCue";
    static void describe(OpTable& t);

    ClipPtr clip;
    float volume = 1;

    void Play();
};

}  // namespace tilltime
