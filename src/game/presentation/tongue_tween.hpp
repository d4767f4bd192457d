#pragma once

#include <vector>

#include "engine/handle.hpp"
#include "engine/tween/tweener.hpp"

namespace tilltime {

// Alternates the first two scale tweens of its object: each operation starts one from its
// beginning and switches the other off. Wiring each tween's end to the other operation makes
// a cue that swings to and fro.
class TongueTween : public Behaviour<TongueTween> {
  public:
    static constexpr std::string_view kType = "TongueTween";
    // "TweenOne" and "TweenTwo".
    static void describe(OpTable& t);

    std::vector<Ref<TweenScale>> scaleTweens;
    int currentTween = 1;  // the one started last, 1 or 2

    void TweenOne();
    void TweenTwo();

    void start() override;

  private:
    void gather();
    // Enables tween `on` and disables `off`, then plays `on` forward from its beginning; does
    // nothing while the object has fewer than two scale tweens.
    void swap(std::size_t on, std::size_t off);
};

}  // namespace tilltime
