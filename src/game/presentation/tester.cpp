#include "game/presentation/tester.hpp"

#include "engine/object.hpp"
#include "engine/tween/tweener.hpp"

namespace tilltime {

void Tester::describe(OpTable& t) {
    t.add<&Tester::ResetScale>("ResetScale");
}

// Forward first, so that a tween that was playing in reverse resets to its forward start.
void Tester::ResetScale(Object* obj) {
    TweenScale* tween = obj ? obj->get<TweenScale>() : nullptr;
    if (!tween) return;
    tween->PlayForward();
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace tilltime
