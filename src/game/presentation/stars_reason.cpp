/*
 * Picks the line at star count less one, so 3 stars read byStars[2]; other counts leave the text
 * as it was.
 */
#include "game/presentation/stars_reason.hpp"

#include "game/state/constants.hpp"

namespace tilltime {

void StarsReason::onEnable() {
    const int stars = Constants::StarCount;
    if (Text* t = line.get(); t && stars >= 1 && stars <= 3)
        t->text = byStars[static_cast<std::size_t>(stars - 1)];
}

}  // namespace tilltime
