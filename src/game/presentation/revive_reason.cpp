/*
 * Chooses the wording once per enable, so a later change of the flag shows only at the next one.
 */
#include "game/presentation/revive_reason.hpp"

#include "game/state/constants.hpp"

namespace tilltime {

void ReviveReason::onEnable() {
    const Wording& w = Constants::isLevelFailedTime ? timeUp : customerLost;
    if (Text* t = title.get()) t->text = w.title;
    if (Text* t = offer.get()) t->text = w.offer;
}

}  // namespace tilltime
