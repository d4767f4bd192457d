#pragma once

#include <optional>
#include <string>

namespace tilltime {

// How long a game loop runs and what it leaves behind: a run ends when the game quits, or
// after `frames` frames when given; `screenshot` names a PNG of the last frame to save then.
struct LoopSettings {
    std::optional<long> frames;
    std::optional<std::string> screenshot;
};

}  // namespace tilltime
