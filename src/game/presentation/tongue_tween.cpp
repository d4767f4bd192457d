/*
 * Keeps a list of the object's scale tweens and plays one of the first two while the other is off.
 * Both operations go through swap, which gathers the list itself if it is called before start has
 * done so.
 */
#include "game/presentation/tongue_tween.hpp"

#include "engine/object.hpp"

namespace tilltime {

void TongueTween::describe(OpTable& t) {
    t.add<&TongueTween::TweenOne>("TweenOne");
    t.add<&TongueTween::TweenTwo>("TweenTwo");
}

void TongueTween::start() {
    gather();
}

void TongueTween::gather() {
    // Gathering can run before start and again in it, so old entries go first or the list would
    // hold duplicates.
    scaleTweens.clear();
    for (TweenScale* tween : object().getAll<TweenScale>()) scaleTweens.emplace_back(tween);
}

void TongueTween::TweenOne() {
    currentTween = 1;
    swap(0, 1);
}

void TongueTween::TweenTwo() {
    currentTween = 2;
    swap(1, 0);
}

void TongueTween::swap(std::size_t on, std::size_t off) {
    if (!started()) gather();  // called as its object shows, before the component's start
    if (scaleTweens.size() < 2) return;
    TweenScale* next = scaleTweens[on].get();
    TweenScale* other = scaleTweens[off].get();
    if (!next || !other) return;
    next->setEnabled(true);
    other->setEnabled(false);
    next->ResetToBeginning();
    next->PlayForward();
}

}  // namespace tilltime
