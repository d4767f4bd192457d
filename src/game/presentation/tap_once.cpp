/*
 * Sends its three entry points through one setter, so that the button and its hint change
 * together.
 */
#include "game/presentation/tap_once.hpp"

#include "engine/object.hpp"
#include "engine/ui/button.hpp"

namespace tilltime {

void TapOnce::describe(OpTable& t) {
    t.add<&TapOnce::Taken>("Taken");
    t.add<&TapOnce::Again>("Again");
}

void TapOnce::Taken() {
    setTappable(false);
}

void TapOnce::Again() {
    setTappable(true);
}

void TapOnce::onEnable() {
    setTappable(true);
}

void TapOnce::setTappable(bool tappable) {
    // Button and hint are looked up separately, so a missing one does not keep the other from
    // changing.
    if (Button* button = object().get<Button>()) button->interactable = tappable;
    if (Graphic* picture = hint.get()) picture->setEnabled(tappable);
}

}  // namespace tilltime
