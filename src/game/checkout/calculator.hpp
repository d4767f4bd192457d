#pragma once

#include <cstdint>
#include <string_view>

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

// The till. For each price handed in it unlocks exactly the key to press next (tens digit,
// units digit, then "Plus" or, after the sale's last good, "Total"), points at it with a hand
// hint until the player has closed a first entry, and locks each key once pressed.
//
// The keys are direct children of the till's object named "0" to "9", "Plus" and "Total";
// each has a Button whose click calls InputFromCalculator with the key's object, and its first
// child is the key's hand hint.
class Calculator : public Behaviour<Calculator> {
  public:
    static constexpr std::string_view kType = "Calculator";
    static void describe(OpTable& t);

    static inline Ref<Calculator> Instance;

    std::int32_t digit1 = 0;       // tens digit of the price being entered
    std::int32_t digit2 = 0;       // units digit
    std::int32_t TotalAmount = 0;  // sum of the sale's prices
    std::int32_t ItemCounter = 0;  // goods of the sale closed with Plus
    std::int32_t Size = 0;         // goods in the sale; 0 while no sale is under way
    bool CheckHand = false;        // once true, no more hand hints
    Ref<Text> CalculatorScreen;    // the tape: "15+13+17"
    Ref<Text> ScreenText;          // the display: the price being entered, then the total
    Ref<Object> ItemOnTray;
    // Fired when a good's price has been keyed in full (its units digit), for the scene.
    SceneEvent onPriceKeyed;

    // The price of the sale's next good (two digits; 7 is entered as 0 then 7).
    void SetPrice(int price);
    // The player pressed `key`. A locked key does nothing.
    void InputFromCalculator(Object* key);

    // Drops a sale left half-entered: every key locked, no hint, no sale under way. The
    // texts and TotalAmount are the customer cycle's to clear.
    void clearSale();

    void start() override;

  private:
    enum class Expect { Nothing, Tens, Units, Close };

    Object* key(std::string_view name) const;
    void unlock(std::string_view name);
    void lock(Object& pressed);

    Expect expect_ = Expect::Nothing;
};

}  // namespace tilltime
