#include <algorithm>

#include "engine/object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"

namespace tilltime {

void TweenAlpha::apply(float eased) {
    Graphic* graphic = getComponent<Graphic>();
    if (!graphic) return;  // nothing to fade yet: the graphic may be added later
    graphic->color.a = std::clamp(from + (to - from) * eased, 0.0f, 1.0f);
}

}  // namespace tilltime
