#pragma once

#include <string_view>
#include <vector>

#include "scenes/sound/pcm_clip.hpp"

namespace tilltime::sound {

// Every sound of the game, made in code at start: the effects "click", "popup", "item_done",
// "item_tap", "coin", "cash_register", "key", "success", "fail", "scan" and "star" (peaks at
// 70 % of full scale) and the seamless loops "music_gameplay" and "music_menu" (peaks at
// 38 %). Mono, 44.1 kHz, the same samples on every call; takes a few milliseconds.
std::vector<PcmClip> synthesizeSounds();

// How one of those sounds is made: its name, and the function that makes it.
struct SoundRecipe {
    std::string_view name;
    PcmClip (*make)();
};
// The recipes in batches that can be made side by side: the effects, then each music loop.
// synthesizeSounds() makes them all, in this order.
std::vector<std::vector<SoundRecipe>> soundBatches();

}  // namespace tilltime::sound
