#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/handle.hpp"
#include "engine/world.hpp"

namespace tilltime {

// The counter's tweens: brings the goods of the order forward one after another, and opens and
// closes the cash drawer. Its object carries at least three TweenPositions; the second and the
// third are the moves of PlayTween1 and PlayTween2.
class OnClickPlayTween : public Behaviour<OnClickPlayTween> {
  public:
    static constexpr std::string_view kType = "OnClickPlayTween";
    static void describe(OpTable& t);

    // Goods brought forward on the counter: [0] in a two-good order, [1] then [2] in a
    // three-good order.
    std::array<Ref<Object>, 3> ItemsOnCounter;
    Ref<Object> Drawer;  // two TweenScales: open, then close
    static inline Ref<OnClickPlayTween> Instance;
    bool itemButtonClicked = false;
    std::int32_t counter = 0;  // goods brought forward so far in a three-good order

    void PlayTween1();
    void PlayTween2();
    void PlayTween3();
    void CheckOrderNumberThenActivateNextItem();
    void Delay();
    void OnClickPlayDrawerOpenTween();
    void OnClickPlayDrawerCloseTween();
    void clickForButton();

    void start() override;

  private:
    // Delay, for the visit it was asked for in only.
    void DelayOfVisit(int visit);
};

}  // namespace tilltime
