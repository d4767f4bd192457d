#pragma once

// Lining up two runs of a frame's commands where one has a few more: come or gone together in
// one place (a speech bubble and its words popping up), alike around it.
#include <cstddef>
#include <optional>
#include <vector>

namespace tilltime::sdl {

// Where `shift` commands came or went among `fewer` others: the commands side by side before
// that place and `shift` apart after it, the place chosen where the fewest pairs then differ,
// as `differ(inFewer, inMore)` tells.
template <class Differ>
std::size_t whereCommandsCameOrWent(std::size_t fewer, std::size_t shift, Differ differ) {
    // Pairs differing before each place, side by side, and from it on, shifted.
    std::vector<int> before(fewer + 1, 0), after(fewer + 1, 0);
    for (std::size_t i = 0; i < fewer; ++i) before[i + 1] = before[i] + (differ(i, i) ? 1 : 0);
    for (std::size_t i = fewer; i-- > 0;) after[i] = after[i + 1] + (differ(i, i + shift) ? 1 : 0);
    std::size_t at = 0;
    for (std::size_t k = 1; k <= fewer; ++k)
        if (before[k] + after[k] < before[at] + after[at]) at = k;
    return at;
}

// The commands of two runs of `was` and `now` commands lined up: which of `now` each of `was`
// is, if any.
class LinedUp {
  public:
    template <class Differ>
    LinedUp(std::size_t was, std::size_t now, Differ differWasNow)
        : was_(was), now_(now), shift_(was > now ? was - now : now - was) {
        if (was == now) return;
        if (was < now)
            at_ = whereCommandsCameOrWent(was, shift_, differWasNow);
        else
            at_ = whereCommandsCameOrWent(now, shift_, [&](std::size_t inNow, std::size_t inWas) {
                return differWasNow(inWas, inNow);
            });
    }
    std::optional<std::size_t> nowOf(std::size_t inWas) const {
        if (inWas < at_ || was_ == now_) return inWas;
        if (was_ < now_) return inWas + shift_;
        if (inWas < at_ + shift_) return std::nullopt;  // gone
        return inWas - shift_;
    }
    std::optional<std::size_t> wasOf(std::size_t inNow) const {
        if (inNow < at_ || was_ == now_) return inNow;
        if (now_ < was_) return inNow + shift_;
        if (inNow < at_ + shift_) return std::nullopt;  // come
        return inNow - shift_;
    }

  private:
    std::size_t was_, now_, shift_, at_ = 0;
};

}  // namespace tilltime::sdl
