#include "game/presentation/rotate_wheel.hpp"

#include "engine/object.hpp"

namespace tilltime {

// The game is flat: only the turn about z shows, but every axis keeps its angle.
void RotateWheel::update() {
    object().transform.euler = object().transform.euler + Vector3Values;
}

}  // namespace tilltime
