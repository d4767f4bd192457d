#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Copies of other images, kept in step every frame: copy i shows source i's sprite at the
// source's size, and is up while the source and the object holding it are set active, whether
// or not they are on screen themselves. The aisle keeps a copy of the customer's order up
// while the order bubble is hidden by a move.
class SpriteMirror : public Behaviour<SpriteMirror> {
  public:
    static constexpr std::string_view kType = "SpriteMirror";

    std::vector<Ref<Image>> sources;
    std::vector<Ref<Image>> copies;

    void update() override;
};

}  // namespace tilltime
