/*
 * Looks up the aisle's stop once per showing, so a stop that changes while the label is up is not
 * followed.
 */
#include "game/presentation/stop_name.hpp"

#include "game/gameplay/market_scroller.hpp"

namespace tilltime {

void StopName::onEnable() {
    const MarketScroller* aisle = MarketScroller::Instance.get();
    Text* text = label.get();
    if (!aisle || !text) return;
    const int stop = aisle->counter;
    // A stop without a name leaves the old text.
    if (stop >= 0 && static_cast<std::size_t>(stop) < names.size())
        text->text = prefix + names[static_cast<std::size_t>(stop)];
}

}  // namespace tilltime
