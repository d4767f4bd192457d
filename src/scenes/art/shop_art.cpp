/*
 * Builds one list of pictures by handing it in turn to four part functions.
 */
#include "scenes/art/shop_art.hpp"

#include "scenes/art/shop_art_parts.hpp"

namespace tilltime::art {

SvgAssets shopArt() {
    SvgAssets out;
    parts::addScenery(out);
    parts::addProps(out);
    parts::addTill(out);
    parts::addPayment(out);
    return out;
}

}  // namespace tilltime::art
