/*
 * Recolours the Image each frame from its own fillAmount.
 */
#include "game/presentation/fill_tint.hpp"

#include "engine/object.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

Color FillTint::tintFor(float fill) const {
    // The lowest limit goes first: with the defaults 0.2 gives low, 0.25 half and 0.5 full.
    if (fill < lowAt) return low;
    if (fill < halfAt) return half;
    return full;
}

void FillTint::update() {
    if (Image* image = object().get<Image>()) image->color = tintFor(image->fillAmount);
}

}  // namespace tilltime
