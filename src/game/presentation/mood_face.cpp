/*
 * Each frame picks a face by another Image's fillAmount and shows it only when it differs from the
 * current one.
 */
#include "game/presentation/mood_face.hpp"

#include "engine/object.hpp"

namespace tilltime {

const SpritePtr& MoodFace::faceFor(float fill) const {
    // Must be tested first: 0.2 is below impatientBelow as well.
    if (fill < upsetBelow) return upset;
    if (fill < impatientBelow) return impatient;
    return content;
}

void MoodFace::update() {
    Image* face = object().get<Image>();
    const Image* fill = bar.get();
    if (!face || !fill) return;
    const SpritePtr& wanted = faceFor(fill->fillAmount);
    if (face->sprite != wanted) face->show(wanted);
}

}  // namespace tilltime
