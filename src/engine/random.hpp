#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

namespace tilltime {

// The random source of the game's draws. Seeded, or fed a queue of exact values by a script:
// a queued value is returned by the next draw, and must lie inside that draw's range.
class Random {
  public:
    using ErrorHandler = std::function<void(const std::string&)>;

    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t value);
    void queue(double value) { queued_.push_back(value); }
    std::size_t queued() const { return queued_.size(); }
    void onQueueError(ErrorHandler handler) { onError_ = std::move(handler); }

    // An integer in lo..hi-1; lo when the range is empty.
    int range(int lo, int hiExclusive);
    // A float in lo..hi inclusive.
    float range(float lo, float hi);

  private:
    bool takeQueued(double& value);

    std::mt19937_64 engine_;
    std::deque<double> queued_;
    ErrorHandler onError_;
};

}  // namespace tilltime
