/*
 * Plays a level by itself, acting on the game through queued taps and drags. Each frame inputPhase
 * first looks for the end of the level, then carries on the gesture under way, then waits out a
 * short pause, and only then lets decide choose again. The choosers look objects up by path afresh
 * each time and put at most one gesture in queue_, so each choice rests on the game as it stands
 * after the last one.
 */
#include "app/autoplay.hpp"

#include <functional>

#include "engine/input/hit_test.hpp"
#include "engine/input/input.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/button.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/level/count_down.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {

// The right and bottom edges are outside: a centre exactly at kWidth is off screen here and counts
// as ahead in pickWantedGood.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < ReferenceView::kWidth && p.y < ReferenceView::kHeight;
}

}  // namespace

void Autoplay::inputPhase() {
    // Negative means not started, so play time counts from the first frame the bot runs.
    if (started_ < 0) started_ = world_.time().time;
    watchOutcome();
    if (outcome_ != Outcome::Playing) {
        // A negative quitAfter_ means never quit. With 0 the test already holds in the frame that
        // set decidedAt_. Unscaled time keeps the wait running if the game's own time is paused.
        if (quitAfter_ >= 0 && world_.time().unscaledTime - decidedAt_ >= quitAfter_) world_.quit();
        return;
    }
    if (queue_.feed(world_.service<Input>())) return;
    // Counts only frames in which no gesture was fed: a pause of 2 would skip two such frames and
    // decide on the third.
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    if (decide()) {
        ++gestures_;
        cooldown_ = kReactionFrames;
        // Fed at once, so the new gesture starts in the frame it was chosen.
        queue_.feed(world_.service<Input>());
    }
}

bool Autoplay::panelShown(const char* path) const {
    const Object* panel = world_.findByPath(path);
    return panel && panel->activeInHierarchy();
}

void Autoplay::watchOutcome() {
    if (outcome_ != Outcome::Playing) return;
    // A win needs both the flag and its panel on show. An offer to revive already counts as a
    // loss, since the bot does not take it.
    const bool won = Constants::isLevelCompleted && panelShown("/Panels/SuccessPanel");
    const bool lost = panelShown("/Panels/FailPanel") || panelShown("/Panels/RevivePanel");
    if (!won && !lost) return;
    outcome_ = won ? Outcome::Won : Outcome::Lost;
    stars_ = won ? Constants::StarCount : 0;
    if (const CountDown* clock = CountDown::Instance.get()) clockLeft_ = clock->timer;
    played_ = world_.time().time - started_;
    decidedAt_ = world_.time().unscaledTime;
    // Drops what is left of a gesture, as nothing more is fed once the outcome is set.
    queue_.clear();
}

std::optional<Vec2> Autoplay::tappable(Object* o) const {
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    const Button* button = o->get<Button>();
    if (!button || !button->enabled() || !button->interactable) return std::nullopt;
    const auto centre = hitAreaCenter(*o);
    if (!centre || !onScreen(*centre)) return std::nullopt;
    // The hit may be a child of the button, such as its label, so the walk goes up through the
    // parents until it meets the button itself.
    for (Object* hit = world_.service<Input>().hitTest(*centre); hit; hit = hit->parent())
        if (hit == o) return centre;
    return std::nullopt;  // something lies over it
}

bool Autoplay::tapIfTappable(const char* path) {
    const auto at = tappable(world_.findByPath(path));
    if (at) queue_.tap(*at);
    return at.has_value();
}

bool Autoplay::tapFirstTappableBelow(const char* path) {
    Object* parent = world_.findByPath(path);
    if (!parent) return false;
    // Depth first: a child is tried before its own children, and those before its next sibling. A
    // std::function is used because the lambda calls itself by name.
    const std::function<bool(Object&)> tapBelow = [&](Object& o) {
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            Object& child = *o.child(i);
            if (const auto at = tappable(&child)) {
                queue_.tap(*at);
                return true;
            }
            if (tapBelow(child)) return true;
        }
        return false;
    };
    return tapBelow(*parent);
}

bool Autoplay::decide() {
    // The order is the priority, and || stops at the first gesture queued. Paying comes before the
    // calculator and the orders, and picking goods comes last.
    return tapIfTappable("/AdService/Interstitial/Card/Close") ||
           tapIfTappable("/Panels/ObjectivePanel/Card/Play") || payAtTerminal() || payWithCoins() ||
           tapFirstTappableBelow("/Playfield/ItemsCashCounterFront/Calculator") ||
           tapFirstTappableBelow("/Playfield/ItemsCashCounterFront/OrdersOnCounter") ||
           pickWantedGood();
}

// The change in the fewest pieces: the largest that still fits what is owed.
bool Autoplay::payWithCoins() {
    const auto* cash = world_.findComponent<PaymentSysremCashRegister>();
    if (!cash || cash->changeOwed() <= 0) return false;
    static constexpr int kValues[] = {1, 2, 5};
    for (int i = 2; i >= 0; --i) {
        // Values and coins share an index, so a short list skips the larger coins. One coin is
        // tapped per call and the debt is read again next time: 8 owed goes as 5, 2, 1. A coin
        // that cannot be tapped gives way to a smaller one.
        if (kValues[i] > cash->changeOwed() ||
            static_cast<std::size_t>(i) >= cash->CoinsDollars.size())
            continue;
        if (const auto at = tappable(cash->CoinsDollars[static_cast<std::size_t>(i)].get())) {
            queue_.tap(*at);
            return true;
        }
    }
    return false;
}

// The card, the phone or the face onto the terminal, then the make-payment button.
bool Autoplay::payAtTerminal() {
    if (tapIfTappable("/Playfield/ItemsCashCounterFront/Terminal/MakePaymentBtn")) return true;
    const Object* terminal = world_.findByPath("/Playfield/ItemsCashCounterFront/Terminal");
    if (!terminal || !terminal->activeInHierarchy()) return false;
    const auto target = hitAreaCenter(*terminal);
    if (!target) return false;
    for (const char* name : {"BankCard", "Phone", "Face"}) {
        Object* item = world_.findByPath(
            std::string("/Playfield/ItemsCashCounterFront/PaymentObjects/") + name);
        if (!item || !item->activeInHierarchy()) continue;
        const auto from = hitAreaCenter(*item);
        if (!from || !onScreen(*from)) continue;
        // Stricter than tappable: the item itself must be hit, and a hit on a child does not
        // count.
        if (world_.service<Input>().hitTest(*from) != item) continue;
        queue_.drag(*from, *target);
        return true;
    }
    return false;
}

// A wanted good (its wall button unlocked) in view is tapped; one further along the aisle
// sends the customer on with Next, one behind with Back.
bool Autoplay::pickWantedGood() {
    Object* shelves = world_.findByPath("/Playfield/Market/Shelves");
    if (!shelves || !shelves->activeInHierarchy()) return false;
    int ahead = 0, behind = 0;
    for (std::size_t i = 0; i < shelves->childCount(); ++i) {
        Object* good = shelves->child(i);
        const Button* button = good->get<Button>();
        if (!good->activeInHierarchy() || !button || !button->interactable) continue;
        if (const auto at = tappable(good)) {
            queue_.tap(*at);
            return true;
        }
        // Only goods beyond the left or right edge are counted; one in view but covered moves the
        // customer neither way. With goods on both sides, Next is tried first.
        if (const auto centre = hitAreaCenter(*good)) {
            if (centre->x >= ReferenceView::kWidth) ++ahead;
            if (centre->x < 0) ++behind;
        }
    }
    if (ahead > 0 && tapIfTappable("/Playfield/Market/LeftRightBtns/Next")) return true;
    if (behind > 0 && tapIfTappable("/Playfield/Market/LeftRightBtns/Back")) return true;
    return false;
}

}  // namespace tilltime
