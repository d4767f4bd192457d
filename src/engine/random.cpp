#include "engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tilltime {

void Random::seed(std::uint64_t value) {
    engine_.seed(value);
    queued_.clear();
}

bool Random::takeQueued(double& value) {
    if (queued_.empty()) return false;
    value = queued_.front();
    queued_.pop_front();
    return true;
}

int Random::range(int lo, int hiExclusive) {
    double q = 0;
    if (takeQueued(q)) {
        const bool whole = std::floor(q) == q;
        const bool inside = hiExclusive <= lo ? q == lo : (q >= lo && q < hiExclusive);
        if (whole && inside) return static_cast<int>(q);
        if (onError_) {
            std::ostringstream msg;
            msg << "queued random value " << q << " is outside the draw's range " << lo << " to "
                << hiExclusive << " (exclusive)";
            onError_(msg.str());
        }
        // Fall through to a real draw, so the game goes on with a valid value.
    }
    if (hiExclusive <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
    return dist(engine_);
}

float Random::range(float lo, float hi) {
    double q = 0;
    if (takeQueued(q)) {
        const float a = std::min(lo, hi), b = std::max(lo, hi);
        if (q >= a && q <= b) return static_cast<float>(q);
        if (onError_) {
            std::ostringstream msg;
            msg << "queued random value " << q << " is outside the draw's range " << lo << " to "
                << hi;
            onError_(msg.str());
        }
    }
    if (hi <= lo) return lo;
    std::uniform_real_distribution<double> dist(lo, std::nextafter(hi, hi + 1.0f));
    // A draw just under the float above hi rounds up to it: keep hi the top.
    return std::min(static_cast<float>(dist(engine_)), hi);
}

}  // namespace tilltime
