#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tilltime::sound {

// A sound made in code: mono 16-bit samples at `sampleRate`, played by name.
struct PcmClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

}  // namespace tilltime::sound
