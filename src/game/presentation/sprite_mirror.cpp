/*
 * Walks the two lists pair by pair and copies state from source to copy, as far as the shorter
 * list goes.
 */
#include "game/presentation/sprite_mirror.hpp"

#include "engine/object.hpp"

namespace tilltime {

void SpriteMirror::update() {
    for (std::size_t i = 0; i < sources.size() && i < copies.size(); ++i) {
        const Image* source = sources[i].get();
        Image* copy = copies[i].get();
        if (!source || !copy) continue;
        const Object& from = source->object();
        // Only the object and its direct parent count, so a hidden grandparent leaves the copy up.
        const bool up = from.activeSelf() && (!from.parent() || from.parent()->activeSelf());
        if (copy->object().activeSelf() != up) copy->object().setActive(up);
        if (copy->sprite != source->sprite) copy->sprite = source->sprite;
        copy->size = source->size;
    }
}

}  // namespace tilltime
