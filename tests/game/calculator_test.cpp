// The till: which key is unlocked after each price and press, the tape, the display, the hand
// hints, and the sale's total.
#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Keys = std::vector<std::string>;
using TillTest = ShopTest;

// One step of a sale: a price handed in ("=15") or a key tapped ("1", "Plus"), and what the
// till shows afterwards.
struct Step {
    std::string action;
    // The exact set of keys expected to be open, so a key left unlocked from an earlier step fails
    // as well as a missing one.
    Keys unlocked;
    // Kept apart from `unlocked` because the hints stop after the first Plus while the unlocking
    // goes on.
    Keys hinted;
    std::string tape;
    std::string display;
};

// A whole sale played from the first price to Total. `level` has to suit the number of goods in
// `steps`: in the rows, level 1 goes with one good, level 2 with two and level 4 with three.
struct Sale {
    const char* name;
    int level;
    std::vector<Step> steps;
    int total;
};

class TillProtocolTest : public ShopTest, public ::testing::WithParamInterface<Sale> {};

TEST_P(TillProtocolTest, ExactlyTheNextKeyIsUnlocked) {
    const Sale& sale = GetParam();
    open(sale.level);
    EXPECT_EQ(Calculator::Instance.get(), s.till);
    // No key is open until a price has been set.
    EXPECT_TRUE(unlockedKeys().empty());
    for (const Step& step : sale.steps) {
        // "=15" becomes SetPrice(15); other actions are names of keys to tap.
        if (step.action.starts_with("="))
            s.till->SetPrice(std::stoi(step.action.substr(1)));
        else
            tapKey(step.action);
        // The state is compared after each step, and the message names the action, so a failure
        // points to the step where the till left the protocol.
        EXPECT_EQ(unlockedKeys(), step.unlocked) << "after " << step.action;
        EXPECT_EQ(hintedKeys(), step.hinted) << "after " << step.action;
        EXPECT_EQ(s.tape->text, step.tape) << "after " << step.action;
        EXPECT_EQ(s.display->text, step.display) << "after " << step.action;
    }
    EXPECT_EQ(s.till->TotalAmount, sale.total);
    // Total puts the size and the item counter back to 0, while TotalAmount keeps the sum of the
    // finished sale.
    EXPECT_EQ(s.till->Size, 0);
    EXPECT_EQ(s.till->ItemCounter, 0);
    EXPECT_EQ(count("Total Button is pressed"), 1);
    // The log line has no blank before the number, as in "Latest Total31".
    EXPECT_EQ(count("Latest Total" + std::to_string(sale.total)), 1);
}

// In TwoGoods the tape grows to "12+19" while the display shows just the latest price; Total then
// clears the tape and shows 12 + 19 = 31. A price below ten is keyed as two digits, so 7 shows as
// "07" and asks for 0 first, yet its total shows as "7". With 11 the same key stays unlocked after
// the first press, and only the tape tells the two presses apart.
INSTANTIATE_TEST_SUITE_P(
    Sales, TillProtocolTest,
    ::testing::Values(Sale{"OneGood",
                           1,
                           {{"=14", {"1"}, {"1"}, "", "14"},
                            {"1", {"4"}, {"4"}, "1", "14"},
                            {"4", {"Total"}, {"Total"}, "14", "14"},
                            {"Total", {}, {}, "", "14"}},
                           14},
                      Sale{"TwoGoods",
                           2,
                           {{"=12", {"1"}, {"1"}, "", "12"},
                            {"1", {"2"}, {"2"}, "1", "12"},
                            {"2", {"Plus"}, {"Plus"}, "12", "12"},
                            {"Plus", {}, {}, "12+", "12"},
                            {"=19", {"1"}, {}, "12+", "19"},  // no hint after the first Plus
                            {"1", {"9"}, {}, "12+1", "19"},
                            {"9", {"Total"}, {}, "12+19", "19"},
                            {"Total", {}, {}, "", "31"}},
                           31},
                      Sale{"ThreeGoods",
                           4,
                           {{"=15", {"1"}, {"1"}, "", "15"},
                            {"1", {"5"}, {"5"}, "1", "15"},
                            {"5", {"Plus"}, {"Plus"}, "15", "15"},
                            {"Plus", {}, {}, "15+", "15"},
                            {"=13", {"1"}, {}, "15+", "13"},
                            {"1", {"3"}, {}, "15+1", "13"},
                            {"3", {"Plus"}, {}, "15+13", "13"},
                            {"Plus", {}, {}, "15+13+", "13"},
                            {"=17", {"1"}, {}, "15+13+", "17"},
                            {"1", {"7"}, {}, "15+13+1", "17"},
                            {"7", {"Total"}, {}, "15+13+17", "17"},
                            {"Total", {}, {}, "", "45"}},
                           45},
                      Sale{"LeadingZero",
                           1,
                           {{"=7", {"0"}, {"0"}, "", "07"},
                            {"0", {"7"}, {"7"}, "0", "07"},
                            {"7", {"Total"}, {"Total"}, "07", "07"},
                            {"Total", {}, {}, "", "7"}},
                           7},
                      // Mended: a price with two equal digits still reaches Total.
                      Sale{"EqualDigits",
                           1,
                           {{"=11", {"1"}, {"1"}, "", "11"},
                            {"1", {"1"}, {"1"}, "1", "11"},
                            {"1", {"Total"}, {"Total"}, "11", "11"},
                            {"Total", {}, {}, "", "11"}},
                           11}),
    NameEachCase());

TEST_F(TillTest, LockedKeysDoNothingWhenPressed) {
    open(2);
    s.till->SetPrice(15);
    // Calls the till directly instead of tapping, so the refusal has to come from the till itself.
    // The 5 belongs to the price 15 but is still locked, because the 1 must come first.
    for (const char* key : {"5", "Plus", "Total", "9"}) s.till->InputFromCalculator(s.key(key));
    EXPECT_EQ(s.tape->text, "");
    EXPECT_EQ(unlockedKeys(), Keys{"1"});
    EXPECT_EQ(count("First Input Matched"), 0);
}

TEST_F(TillTest, TheSaleSizeIsReadAtTheFirstPriceOnly) {
    open(2);
    s.till->SetPrice(12);
    EXPECT_EQ(count("1"), 1);  // the order index, logged before "Set Price"
    // Changes the order index in the middle of the sale. The size of 2 was taken at the first
    // price, so after the second digit the till still opens Plus, as for a sale with another good
    // to come.
    s.main->currentOrder = 0;
    tapKey("1");
    tapKey("2");
    EXPECT_EQ(unlockedKeys(), Keys{"Plus"});
    EXPECT_EQ(s.till->Size, 2);
}

TEST_F(TillTest, APricedGoodThroughTheCounterReachesTheTill) {
    open(1);
    reachCounter();
    // Queued before ItemPrice(), which draws the price from this generator, so the price is known
    // to be 16.
    w.random().queue(16);
    s.main->ItemPrice();
    EXPECT_EQ(s.display->text, "16");
    EXPECT_EQ(unlockedKeys(), Keys{"1"});
    tapKey("1");
    tapKey("6");
    tapKey("Total");
    // With a single good the total equals its price, so the display reads the same before and
    // after Total.
    EXPECT_EQ(s.display->text, "16");
    EXPECT_TRUE(s.till->CheckHand);
}

}  // namespace
}  // namespace tilltime::test
