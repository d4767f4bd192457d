/*
 * Builds the frame's draw list into one member that callers share by reference.
 */
#include "engine/render/renderer.hpp"

namespace tilltime {

void Renderer::renderPhase() {
    if (!painter_) return;
    painter_->paint(build());
}

const DrawList& Renderer::build() {
    builder_.build(world_, list_);
    return list_;
}

}  // namespace tilltime
