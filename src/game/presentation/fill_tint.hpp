#pragma once

#include "engine/component.hpp"
#include "engine/render/color.hpp"

namespace tilltime {

// Tints the Image on its object by the image's fill amount, every frame: `full` while the fill
// is at least `halfAt`, `half` below that, `low` below `lowAt`. For bars whose colour follows
// their level (the customers' patience).
class FillTint : public Behaviour<FillTint> {
  public:
    static constexpr std::string_view kType = "FillTint";

    Color full = Color::white();
    Color half = Color::white();
    Color low = Color::white();
    float halfAt = 0.5f;
    float lowAt = 0.25f;

    // The colour for a fill amount.
    Color tintFor(float fill) const;

    void update() override;
};

}  // namespace tilltime
