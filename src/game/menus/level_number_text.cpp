/*
 * Joins the prefix and Constants::LevelNumber on enabling; with the default prefix, level 7 reads
 * "Level 7".
 */
#include "game/menus/level_number_text.hpp"

#include "engine/render/graphics.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

void LevelNumberText::onEnable() {
    if (Text* text = object().get<Text>())
        text->text = prefix + std::to_string(Constants::LevelNumber);
}

}  // namespace tilltime
