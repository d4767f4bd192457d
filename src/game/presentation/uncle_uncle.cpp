/*
 * Copies the leader's world position each frame; without a leader the object stays put.
 */
#include "game/presentation/uncle_uncle.hpp"

#include "engine/object.hpp"

namespace tilltime {

void UncleUncle::update() {
    if (const Object* leader = toFollow.get()) object().setWorldPosition(leader->worldPosition());
}

}  // namespace tilltime
