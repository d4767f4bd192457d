#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/handle.hpp"
#include "engine/world.hpp"

namespace tilltime {

class Animation;

// The aisle, wider than the screen, with three stops (0 at the entrance to 2 at the far end).
// Next and Back move the customer between them with the clips "Anim1" (0→1), "Anim2" (1→2),
// "Anim3" (2→1) and "Anim4" (1→0); the trolley's wheels turn while moving, and the buttons of
// the new stop come back 5 s after a move starts. Sits on the same object as MainScript.
class MarketScroller : public Behaviour<MarketScroller> {
  public:
    static constexpr std::string_view kType = "MarketScroller";
    static void describe(OpTable& t);

    static inline Ref<MarketScroller> Instance;

    std::int32_t counter = 0;  // the stop the customer stands at, 0 to 2
    Ref<Animation> Anim;
    Ref<Object> BackBtn;
    Ref<Object> NextBtn;
    std::array<Ref<Object>, 4> Wheels;
    bool isMovingForward = true;
    bool isMovingBack = false;
    Ref<Object> Image;     // overlay shown while the aisle moves
    Ref<Object> OrderBox;  // hidden while moving

    void Next();
    void Back();
    void Stop();
    void ShowBack();
    void ShowNext();
    void ShowNextButton();
    void EnterInMarket();
    void isMovingF(int moving);  // 0 or 1, from scene events
    void isMovingB(int moving);

    // Forgets the move under way, if any: its end-of-move calls will do nothing and the
    // overlay goes. For the customer leaving the aisle (to the counter, or out of the shop).
    void abandonMove();
    bool moving() const { return movePending_; }

    void start() override;
    void update() override;

  private:
    // The end-of-move calls, each carrying the number of the move it belongs to.
    void StopAfterMove(int move);
    void ShowBackAfterMove(int move);
    void ShowNextAfterMove(int move);
    void beginMove(const char* clip);
    void afterMove(std::string_view op);
    bool currentMove(int move) const { return move == move_; }

    int move_ = 0;
    bool movePending_ = false;
};

}  // namespace tilltime
