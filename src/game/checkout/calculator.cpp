/*
 * Runs the till's keypad as a small state machine. SetPrice splits a price into two digits, adds
 * it to the running total and unlocks the tens key; each accepted press then locks its key, moves
 * expect_ on and unlocks the next, until Plus or Total closes the entry. The Button's interactable
 * flag is the gate that keeps other keys out.
 */
#include "game/checkout/calculator.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

namespace {

constexpr std::string_view kKeys[] = {"0", "1", "2", "3", "4",    "5",
                                      "6", "7", "8", "9", "Plus", "Total"};

void setHint(Object& key, bool shown) {
    if (key.childCount() > 0) key.child(0)->setActive(shown);
}

}  // namespace

void Calculator::describe(OpTable& t) {
    t.add<&Calculator::SetPrice>("SetPrice");
    t.add<&Calculator::InputFromCalculator>("InputFromCalculator");
}

void Calculator::start() {
    TotalAmount = 0;
    ItemCounter = 0;
    Instance = this;
}

void Calculator::SetPrice(int price) {
    const MainScript* main = MainScript::Instance.get();
    const int order = main ? main->currentOrder : 0;
    log().info(std::to_string(order));
    log().info("Set Price");
    // Taken once per sale, at its first price: a currentOrder of 2 gives a Size of 3, and later
    // prices leave it alone until Total or clearSale zeroes it.
    if (Size == 0) Size = order + 1;
    // 17 gives 1 and 7, and 7 gives 0 and 7. Prices must stay within 0 to 99, since 100 would ask
    // for a key named "10".
    digit1 = price / 10;
    digit2 = price % 10;
    expect_ = Expect::Tens;
    unlock(std::to_string(digit1));
    TotalAmount += digit1 * 10 + digit2;
    log().info("Latest Total" + std::to_string(TotalAmount));
    if (ScreenText) ScreenText->text = std::to_string(digit1) + std::to_string(digit2);
}

void Calculator::InputFromCalculator(Object* pressed) {
    if (!pressed) return;
    if (const Button* button = pressed->get<Button>(); button && !button->interactable) return;
    // Once the customer's visit has ended, the till takes no more keys.
    if (const MainScript* main = MainScript::Instance.get(); main && !main->visitOngoing()) return;

    const std::string& name = pressed->name();
    // The entry's step decides as well as the name, so that a price with two equal digits
    // (11, 22, ...) still reaches Plus or Total.
    if (expect_ == Expect::Tens && name == std::to_string(digit1)) {
        log().info("First Input Matched");
        lock(*pressed);
        if (CalculatorScreen) CalculatorScreen->text += name;
        expect_ = Expect::Units;
        // Unlocking has to follow the lock above: for 22 both steps use the same key, and the
        // reverse order would leave it locked.
        unlock(std::to_string(digit2));
    } else if (expect_ == Expect::Units && name == std::to_string(digit2)) {
        log().info("Second Input Matched");
        lock(*pressed);
        if (CalculatorScreen) CalculatorScreen->text += name;
        expect_ = Expect::Close;
        // ItemCounter holds the goods already closed, so with a Size of 3 the first two get Plus
        // and the third, at 2 + 1, gets Total.
        unlock(ItemCounter + 1 == Size ? "Total" : "Plus");
        onPriceKeyed.fire();
    } else {
        // This branch does not test expect_; it relies on the interactable check above to let only
        // an unlocked Plus or Total get here.
        lock(*pressed);
        CheckHand = true;
        expect_ = Expect::Nothing;
        if (name == "Total") {
            if (CalculatorScreen) CalculatorScreen->text.clear();
            log().info("Total Button is pressed");
            if (ScreenText) ScreenText->text = std::to_string(TotalAmount);
            ItemCounter = 0;
            Size = 0;
        } else {
            if (CalculatorScreen) CalculatorScreen->text += "+";
            ++ItemCounter;
        }
    }
}

void Calculator::clearSale() {
    for (std::string_view name : kKeys)
        if (Object* k = key(name)) lock(*k);
    Size = 0;
    ItemCounter = 0;
    expect_ = Expect::Nothing;
}

Object* Calculator::key(std::string_view name) const {
    for (const auto& child : object().children())
        if (child->name() == name) return child.get();
    log().error("Calculator: no key \"" + std::string(name) + "\"");
    return nullptr;
}

void Calculator::unlock(std::string_view name) {
    Object* k = key(name);
    if (!k) return;
    if (Button* button = k->get<Button>()) button->interactable = true;
    if (!CheckHand) setHint(*k, true);
}

void Calculator::lock(Object& pressed) {
    if (Button* button = pressed.get<Button>()) button->interactable = false;
    // Hidden whatever CheckHand says, so a hint shown before it turned true still goes away.
    setHint(pressed, false);
}

}  // namespace tilltime
