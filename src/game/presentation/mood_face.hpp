#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A customer's face beside their patience bar, following it every frame: `content` while the
// bar is at least `impatientBelow` full, `impatient` below that, `upset` below `upsetBelow`
// (and once it is empty, as they walk out). Shows on the Image of its own object.
class MoodFace : public Behaviour<MoodFace> {
  public:
    static constexpr std::string_view kType = "MoodFace";

    Ref<Image> bar;  // the patience bar's fill
    SpritePtr content, impatient, upset;
    float impatientBelow = 0.5f;
    float upsetBelow = 0.25f;

    // The face for a fill amount.
    const SpritePtr& faceFor(float fill) const;

    void update() override;
};

}  // namespace tilltime
