#pragma once

#include <vector>

#include "scenes/sound/pcm_clip.hpp"

namespace tilltime::sound {

// Every sound of the game, made in code at start: the effects "click", "popup", "item_done",
// "item_tap", "coin", "cash_register", "key", "success", "fail", "scan" and "star" (peaks at
// 70 % of full scale) and the seamless loops "music_gameplay" and "music_menu" (peaks at
// 38 %). Mono, 44.1 kHz, the same samples on every call; takes a few milliseconds.
std::vector<PcmClip> synthesizeSounds();

}  // namespace tilltime::sound
