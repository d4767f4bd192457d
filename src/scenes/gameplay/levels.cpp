// The level table: how many customers each of the 20 levels brings and how patient they are.
//
// A patience bar loses 0.05 / divisor every 0.3 s from 2 s after the customer arrives, so it
// is half empty after about 3 x divisor + 2 seconds (the first lost star) and empty after about
// 6 x divisor + 2 seconds (the customer walks out).
//
// A first visit with one good takes a careful newcomer about 30 s (walk in, one or two aisle
// moves of 5 s, the flight and the walk to the counter, three keys and a coin or two), so
// level 1's divisor 20 (half at ~62 s) leaves room to read the objective and look around and
// still keep three stars. Two goods from level 2 and three from level 4 add aisle moves and
// keys; a brisk three-good visit over all three stops takes 33-38 s. The divisor falls to 10
// from level 14: half at ~32 s and empty at ~62 s, so stars there go to fast hands only, and a
// hesitant player starts losing customers, while more customers per level (up to 8) give more
// chances to slip. It stops at 10 because the bot (--autoplay, quick and faultless) already
// lost a star at 9 on level 17: three stars must stay within reach of faultless play.

#include "scenes/gameplay/gameplay_builders.hpp"
#include "scenes/gameplay/gameplay_scene.hpp"

namespace tilltime::gameplay {

std::vector<Customers> levelTable() {
    return {
        {3, 20}, {3, 18}, {4, 17}, {4, 16}, {4, 15},  // 1-5: one good, then two, then three
        {5, 15}, {5, 14}, {5, 13}, {6, 13}, {6, 12},  // 6-10
        {6, 12}, {6, 11}, {7, 11}, {7, 10}, {7, 10},  // 11-15
        {7, 10}, {8, 10}, {8, 10}, {8, 10}, {8, 10},  // 16-20
    };
}

}  // namespace tilltime::gameplay

namespace tilltime {

int levelCount() {
    return static_cast<int>(gameplay::levelTable().size());
}

}  // namespace tilltime
