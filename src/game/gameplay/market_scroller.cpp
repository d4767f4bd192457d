/*
 * Moves the customer along the aisle one move at a time, keeping the buttons, the overlay, the
 * order box and the wheel direction in step with the clip that plays. Next and Back pick the new
 * stop, start the clip and queue the end-of-move calls, which later halt the walk and bring back
 * the buttons that suit the stop. Those calls carry the number of their move, so the ones left
 * over from an abandoned move find a newer number and do nothing. The walking and standing poses
 * are asked of MainScript through its Instance, and skipped when there is none.
 */
#include "game/gameplay/market_scroller.hpp"

#include "engine/anim/animation.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

namespace {

constexpr double kMoveSeconds = 5.0;  // the aisle clips' length, and when the buttons return
constexpr float kWheelStep = 3.0f;    // degrees a frame

void setActive(const Ref<Object>& object, bool active) {
    if (object) object->setActive(active);
}

void walk() {
    if (MainScript* main = MainScript::Instance.get()) main->CharacterWalk();
}

}  // namespace

// The delayed calls name their targets by these strings, so a name changed here must change in
// invoke and afterMove too.
void MarketScroller::describe(OpTable& t) {
    t.add<&MarketScroller::Next>("Next");
    t.add<&MarketScroller::Back>("Back");
    t.add<&MarketScroller::Stop>("Stop");
    t.add<&MarketScroller::ShowBack>("ShowBack");
    t.add<&MarketScroller::ShowNext>("ShowNext");
    t.add<&MarketScroller::ShowNextButton>("ShowNextButton");
    t.add<&MarketScroller::EnterInMarket>("EnterInMarket");
    t.add<&MarketScroller::isMovingF>("isMovingF");
    t.add<&MarketScroller::isMovingB>("isMovingB");
    t.add<&MarketScroller::StopAfterMove>("StopAfterMove");
    t.add<&MarketScroller::ShowBackAfterMove>("ShowBackAfterMove");
    t.add<&MarketScroller::ShowNextAfterMove>("ShowNextAfterMove");
}

void MarketScroller::start() {
    setActive(BackBtn, false);
    setActive(NextBtn, false);
    // The first Next button comes by this delayed call, or sooner if EnterInMarket runs before it.
    invoke("ShowNextButton", 3.0);
    Instance = this;
}

void MarketScroller::update() {
    float turn = 0;
    // With both flags equal the wheels stand still. The defaults are forward on and back off, so
    // they turn before the first move as well, until Stop or EnterInMarket clears the flags.
    if (isMovingForward && !isMovingBack) turn = -kWheelStep;
    if (!isMovingForward && isMovingBack) turn = kWheelStep;
    if (turn == 0) return;
    for (const Ref<Object>& wheel : Wheels)
        if (wheel) wheel->transform.euler.z += turn;
}

// A move runs to its end before the next one: the buttons are hidden meanwhile, and the stop
// never leaves 0 to 2.
void MarketScroller::Next() {
    if (movePending_ || counter >= 2) return;
    // From here on counter names the stop being walked to, not the one being left: 0 becomes 1 and
    // plays "Anim1", 1 becomes 2 and plays "Anim2".
    ++counter;
    setActive(OrderBox, false);
    if (counter == 1) {
        setActive(Image, true);
        beginMove("Anim1");
        setActive(NextBtn, false);
        isMovingForward = true;
        isMovingBack = false;
        walk();
        // Must follow beginMove, since afterMove hands on the number that beginMove has just
        // raised.
        afterMove("StopAfterMove");
        afterMove("ShowBackAfterMove");
        afterMove("ShowNextAfterMove");
    } else {
        setActive(Image, true);
        isMovingForward = true;
        isMovingBack = false;
        beginMove("Anim2");
        setActive(NextBtn, false);
        setActive(BackBtn, false);
        walk();
        afterMove("StopAfterMove");
        // Stop 2 is the far end, so only the back button returns.
        afterMove("ShowBackAfterMove");
    }
}

void MarketScroller::Back() {
    if (movePending_ || counter <= 0) return;
    --counter;
    setActive(OrderBox, false);
    // Counted down already: coming from 2 this is the middle stop, where both buttons return;
    // otherwise it is the entrance, where only Next does.
    if (counter == 1) {
        setActive(Image, true);
        setActive(BackBtn, false);
        isMovingForward = false;
        isMovingBack = true;
        beginMove("Anim3");
        afterMove("StopAfterMove");
        walk();
        afterMove("ShowNextAfterMove");
        afterMove("ShowBackAfterMove");
    } else {
        setActive(Image, true);
        isMovingForward = false;
        isMovingBack = true;
        beginMove("Anim4");
        setActive(BackBtn, false);
        setActive(NextBtn, false);
        walk();
        afterMove("StopAfterMove");
        afterMove("ShowNextAfterMove");
    }
}

void MarketScroller::beginMove(const char* clip) {
    ++move_;
    movePending_ = true;
    if (Anim) Anim->Play(clip);
}

void MarketScroller::afterMove(std::string_view op) {
    invoke(op, kMoveSeconds, Arg{move_});
}

// Raising the number makes the queued calls stale, and clearing the pending flag lets Next and
// Back work again at once. The stop, the buttons and the direction flags stay as they are.
void MarketScroller::abandonMove() {
    if (!movePending_) return;
    ++move_;
    movePending_ = false;
    setActive(Image, false);
}

void MarketScroller::StopAfterMove(int move) {
    if (currentMove(move)) Stop();
}

void MarketScroller::ShowBackAfterMove(int move) {
    if (!currentMove(move)) return;
    // The first of the two button calls to run ends the move. The other still passes its check,
    // because the number changes only with a new or an abandoned move.
    movePending_ = false;
    ShowBack();
}

void MarketScroller::ShowNextAfterMove(int move) {
    if (!currentMove(move)) return;
    movePending_ = false;
    ShowNext();
}

void MarketScroller::Stop() {
    if (MainScript* main = MainScript::Instance.get()) main->CharacterFrontStatic();
    isMovingForward = false;
    isMovingBack = false;
    setActive(OrderBox, true);
}

void MarketScroller::ShowBack() {
    setActive(BackBtn, true);
    setActive(Image, false);
}

void MarketScroller::ShowNext() {
    setActive(NextBtn, true);
    setActive(Image, false);
}

void MarketScroller::ShowNextButton() {
    // If the player has already left the entrance when the delay from start runs out, the buttons
    // belong to another stop and must not be touched.
    if (counter != 0) return;
    setActive(NextBtn, true);
    setActive(BackBtn, false);
    setActive(OrderBox, true);
}

void MarketScroller::EnterInMarket() {
    isMovingForward = false;
    isMovingBack = false;
    setActive(Image, false);
    if (MainScript* main = MainScript::Instance.get()) main->CharacterFrontStatic();
    setActive(NextBtn, true);
    setActive(OrderBox, true);
}

void MarketScroller::isMovingF(int moving) {
    isMovingForward = moving != 0;
}

void MarketScroller::isMovingB(int moving) {
    isMovingBack = moving != 0;
}

}  // namespace tilltime
