/*
 * Plays the counter's tweens on request and brings the further goods of an order forward. The
 * goods follow a delayed path: CheckOrderNumberThenActivateNextItem notes the current visit, and a
 * second later DelayOfVisit calls Delay only if that visit is still open. Which good appears
 * depends on MainScript's currentOrder and, for three goods, on the counter kept here between
 * calls.
 */
#include "game/gameplay/on_click_play_tween.hpp"

#include <vector>

#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

namespace {

template <class T>
void replayNth(const Object* holder, std::size_t index) {
    // A missing holder or too few tweens of the type means nothing plays. The index counts only
    // components of type T, from 0.
    if (!holder) return;
    const std::vector<T*> all = holder->getAll<T>();
    if (index >= all.size()) return;
    // Rewound first, so that a tween that has already run plays again from its start.
    all[index]->ResetToBeginning();
    all[index]->PlayForward();
}

void activate(const Ref<Object>& object) {
    if (object) object->setActive(true);
}

}  // namespace

void OnClickPlayTween::describe(OpTable& t) {
    t.add<&OnClickPlayTween::PlayTween1>("PlayTween1");
    t.add<&OnClickPlayTween::PlayTween2>("PlayTween2");
    t.add<&OnClickPlayTween::PlayTween3>("PlayTween3");
    t.add<&OnClickPlayTween::CheckOrderNumberThenActivateNextItem>(
        "CheckOrderNumberThenActivateNextItem");
    t.add<&OnClickPlayTween::Delay>("Delay");
    t.add<&OnClickPlayTween::OnClickPlayDrawerOpenTween>("OnClickPlayDrawerOpenTween");
    t.add<&OnClickPlayTween::OnClickPlayDrawerCloseTween>("OnClickPlayDrawerCloseTween");
    t.add<&OnClickPlayTween::clickForButton>("clickForButton");
    t.add<&OnClickPlayTween::DelayOfVisit>("DelayOfVisit");
}

void OnClickPlayTween::start() {
    Instance = this;
}

void OnClickPlayTween::PlayTween1() {
    // Clears the mark that a price was drawn, as the good now moving up has none yet.
    if (MainScript* main = MainScript::Instance.get()) main->isOneTimePressed = false;
    replayNth<TweenPosition>(&object(), 1);
}

void OnClickPlayTween::PlayTween2() {
    if (MainScript* main = MainScript::Instance.get()) main->isOneTimePressed = false;
    replayNth<TweenPosition>(&object(), 2);
}

void OnClickPlayTween::PlayTween3() {}

void OnClickPlayTween::CheckOrderNumberThenActivateNextItem() {
    const MainScript* main = MainScript::Instance.get();
    // The visit number is taken now, not when the call runs, so a customer who leaves within the
    // second cannot bring a good out for the next one.
    invoke("DelayOfVisit", 1.0, Arg{main ? main->visitNumber() : 0});
}

void OnClickPlayTween::DelayOfVisit(int visit) {
    const MainScript* main = MainScript::Instance.get();
    if (main && main->visitOpen(visit)) Delay();
}

void OnClickPlayTween::Delay() {
    const MainScript* main = MainScript::Instance.get();
    if (!main) return;
    if (main->currentOrder == 1) {
        activate(ItemsOnCounter[0]);
    } else if (main->currentOrder == 2) {
        // The first call finds 0 and shows good [1], leaving counter at 1; the second raises it to
        // 2, shows good [2] and returns it to 0 for the next three-good order. A one-good order
        // matches neither branch.
        const int broughtBefore = counter++;
        if (broughtBefore == 0) activate(ItemsOnCounter[1]);
        if (counter == 2) {
            activate(ItemsOnCounter[2]);
            counter = 0;
        }
    }
}

void OnClickPlayTween::OnClickPlayDrawerOpenTween() {
    replayNth<TweenScale>(Drawer.get(), 0);
}

void OnClickPlayTween::OnClickPlayDrawerCloseTween() {
    replayNth<TweenScale>(Drawer.get(), 1);
}

void OnClickPlayTween::clickForButton() {
    if (Button* button = object().get<Button>()) button->interactable = false;
}

}  // namespace tilltime
