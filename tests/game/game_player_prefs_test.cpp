// The currency store: five balances that live only in the preference store, their first-run
// values, plain add and subtract, and the cash text.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/world.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

// All switches are off by default, so a row names just the currency it wants.
struct Switches {
    bool gem = false, cash = false, gold = false, diamond = false, points = false;
};

// Runs the store in a small scene that can be loaded repeatedly over the same preferences, which
// is how the tests tell a first run from a later one. The world is the last member and so goes
// first at the end, while the log capture it writes to still exists.
class CurrencyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Constants::resetToInitialValues();
        w.log().addSink(logs.sink());
        // The builder reads the switches when the scene is loaded, not when it is registered, so
        // one registration serves all combinations.
        w.scenes().add("Shop", [this](World& world) {
            Object& o = world.createObject("Store");
            store = &o.add<GamePlayerPrefs>();
            store->isUsingGem = on.gem;
            store->isUsingCash = on.cash;
            store->isUsingGold = on.gold;
            store->isUsingDiamond = on.diamond;
            store->isUsingPoints = on.points;
            cash = &o.createChild("Cash").add<Text>();
            // A mark that no balance prints as, so a text the store never touched can be
            // recognised.
            cash->text = "-";
            store->m_Cash = cash;
        });
    }
    void TearDown() override {
        EXPECT_EQ(w.log().errorCount(), 0);
        Constants::resetToInitialValues();
    }

    // Loads (or reloads) the scene and runs the frame in which the store starts.
    void open(Switches switches) {
        // Must come before the load, because the scene builder copies these switches into the new
        // store.
        on = switches;
        w.scenes().load("Shop");
        // A load is only requested until this call carries it out; the step after it then starts
        // the store.
        w.scenes().applyPending();
        w.step(1.0 / 60.0);
    }
    Lines messages() const {
        Lines out;
        for (const auto& line : logs.lines) out.push_back(line.message);
        return out;
    }
    // Keeps a missing key apart from a stored 0, which matters as cash starts at 0.
    std::optional<int> stored(std::string_view key) {
        if (!w.prefs().has(key)) return std::nullopt;
        return w.prefs().get(key);
    }

    LogCapture logs;
    Switches on;
    GamePlayerPrefs* store = nullptr;
    Text* cash = nullptr;
    World w;
};

// The messages are compared as a sequence, so the order of creation is fixed as well as the
// values. The entry count shows that nothing else was written.
TEST_F(CurrencyTest, AFirstRunCreatesEveryCurrencyInItsOrder) {
    open({true, true, true, true, true});
    EXPECT_EQ(GamePlayerPrefs::Instance.get(), store);
    EXPECT_EQ(messages(), (Lines{"Gem300", "Cash0", "Gold100", "Diamond200", "Points500"}));
    EXPECT_EQ(w.prefs().entries().size(), 5u);
    EXPECT_EQ(stored("Gem"), 300);
    EXPECT_EQ(stored("Cash"), 0);
    EXPECT_EQ(stored("Gold"), 100);
    EXPECT_EQ(stored("Diamond"), 200);
    EXPECT_EQ(stored("Points"), 500);
    EXPECT_EQ(cash->text, "0");
}

struct OneCurrency {
    const char* key;
    Switches switches;
    int firstRun;
};

std::string caseName(const OneCurrency& c) {
    return c.key;
}

class CurrencySwitchTest : public CurrencyTest,
                           public ::testing::WithParamInterface<OneCurrency> {};

// Exactly one message and one entry means that the other four currencies were neither logged nor
// stored.
TEST_P(CurrencySwitchTest, EachSwitchCreatesOnlyItsOwnCurrency) {
    const OneCurrency& c = GetParam();
    open(c.switches);
    EXPECT_EQ(messages(), Lines{c.key + std::to_string(c.firstRun)});
    EXPECT_EQ(w.prefs().entries().size(), 1u);
    EXPECT_EQ(stored(c.key), c.firstRun);
    // Only the cash switch shows the cash text.
    EXPECT_EQ(cash->text, c.switches.cash ? "0" : "-");
}

INSTANTIATE_TEST_SUITE_P(Table, CurrencySwitchTest,
                         ::testing::Values(OneCurrency{"Gem", {.gem = true}, 300},
                                           OneCurrency{"Cash", {.cash = true}, 0},
                                           OneCurrency{"Gold", {.gold = true}, 100},
                                           OneCurrency{"Diamond", {.diamond = true}, 200},
                                           OneCurrency{"Points", {.points = true}, 500}),
                         test::NameEachCase());

// Whether the key exists decides, not its value: gold stored as 0 stays 0 instead of becoming 100,
// and -20 gems stay as they are. Diamonds and points have no key yet and get their first-run
// values.
TEST_F(CurrencyTest, StoredBalancesKeepTheirValuesAtStartEvenNegativeOnes) {
    w.prefs().set("Gem", -20);
    w.prefs().set("Cash", 40);
    w.prefs().set("Gold", 0);
    open({true, true, true, true, true});
    EXPECT_EQ(messages(), (Lines{"Gem-20", "Cash40", "Gold0", "Diamond200", "Points500"}));
    EXPECT_EQ(stored("Gem"), -20);
    EXPECT_EQ(stored("Gold"), 0);
    EXPECT_EQ(cash->text, "40");

    // The capture keeps its lines across loads, so the first run's messages have to go before the
    // second run can be compared.
    logs.lines.clear();
    open({true, true, true, true, true});  // the scene again: nothing changes
    EXPECT_EQ(messages(), (Lines{"Gem-20", "Cash40", "Gold0", "Diamond200", "Points500"}));
}

struct Change {
    // The method's name as text, passed to call(), so a single test body covers the add and
    // subtract methods of all five currencies.
    const char* op;
    const char* key;
    std::optional<int> held;  // none: the key is missing
    int count;
    int after;
};

std::string caseName(const Change& c) {
    const auto number = [](int n) {
        // INT_MIN has no positive counterpart in an int, so the number is widened before its sign
        // is turned. The word "minus" keeps the sign readable in the test name.
        return n < 0 ? "minus " + std::to_string(-static_cast<long>(n)) : std::to_string(n);
    };
    const bool adds = std::string_view(c.op).starts_with("Add");
    // A missing key reads "nothing" and not 0, so the name shows which of the two situations is
    // tested.
    return std::string(c.op) + " " + number(c.count) + (adds ? " to " : " from ") +
           (c.held ? number(*c.held) : std::string("nothing"));
}

class CurrencyChangeTest : public CurrencyTest, public ::testing::WithParamInterface<Change> {};

TEST_P(CurrencyChangeTest, AddsAndSubtractsWithoutBounds) {
    const Change& c = GetParam();
    if (c.held) w.prefs().set(c.key, *c.held);
    // With all switches off the start neither creates nor logs a currency. The single message and
    // entry checked below therefore come from the operation alone.
    open({});
    ASSERT_TRUE(store->call(c.op, c.count));
    EXPECT_EQ(stored(c.key), c.after);
    EXPECT_EQ(messages(), Lines{c.key + std::to_string(c.after)});
    EXPECT_EQ(w.prefs().entries().size(), 1u) << "only its own key";
    EXPECT_EQ(cash->text, "-") << "add and subtract do not refresh the text";
}

// A missing key counts as 0, not as the first-run value: taking 3 from missing points gives -3,
// not 497. Negative amounts are applied as they are, so subtracting -7 from 100 gold gives 107 and
// adding -250 to 200 diamonds gives -50. Nothing stops at zero.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyChangeTest,
                         ::testing::Values(Change{"AddGem", "Gem", 300, 5, 305},
                                           Change{"SubGem", "Gem", 30, 50, -20},
                                           Change{"AddCash", "Cash", 40, 15, 55},
                                           Change{"SubCash", "Cash", 0, 1, -1},
                                           Change{"AddCash", "Cash", std::nullopt, 45, 45},
                                           Change{"AddGold", "Gold", -20, 30, 10},
                                           Change{"SubGold", "Gold", 100, -7, 107},
                                           Change{"AddDiamond", "Diamond", 200, -250, -50},
                                           Change{"SubDiamond", "Diamond", 200, 200, 0},
                                           Change{"AddPoints", "Points", 500, 1, 501},
                                           Change{"SubPoints", "Points", std::nullopt, 3, -3},
                                           // Plain 32-bit arithmetic: past the top it wraps round.
                                           Change{"AddPoints", "Points", INT_MAX, 1, INT_MIN},
                                           Change{"SubGem", "Gem", INT_MIN, 1, INT_MAX}),
                         test::NameEachCase());

// The text is a snapshot taken by ShowCash(). After adding 15 to 40 it still reads "40" until it
// is refreshed to "55"; taking 70 away then leads to "-15".
TEST_F(CurrencyTest, AddCashChangesTheBalanceAndShowCashTheText) {
    w.prefs().set("Cash", 40);
    open({.cash = true});
    ASSERT_EQ(cash->text, "40");
    store->AddCash(15);
    EXPECT_EQ(cash->text, "40");
    store->ShowCash();
    EXPECT_EQ(cash->text, "55");
    store->SubCash(70);
    store->ShowCash();
    EXPECT_EQ(cash->text, "-15");
}

TEST_F(CurrencyTest, TheOperationsLeaveSavingToTheEngine) {
    open({.cash = true});
    // Starts from a saved store, so the dirty state checked below can only stem from the calls
    // that follow.
    w.prefs().flush();
    store->AddCash(15);
    store->Gem();
    EXPECT_TRUE(w.prefs().dirty());
    // The frame saves the pending changes, which is why the operations need not flush themselves.
    w.step(1.0 / 60.0);
    EXPECT_FALSE(w.prefs().dirty());
}

TEST_F(CurrencyTest, ClearDataWipesTheWholeStoreAndTheNextStartRecreatesTheCurrencies) {
    // These keys belong to other parts of the game. They are set here to show that clearing
    // reaches beyond the currencies.
    for (const char* key : {"Levels", "Stars3", "RateUs", "TermsShown", "userConsent"})
        w.prefs().set(key, 1);
    w.prefs().set("Cash", 40);
    open({true, true, true, true, true});
    store->AddGem(5);
    ASSERT_EQ(cash->text, "40");

    store->ClearData();
    EXPECT_TRUE(w.prefs().entries().empty());
    // The text is already back to "0" without a reload, so clearing refreshes it too.
    EXPECT_EQ(cash->text, "0");

    logs.lines.clear();
    // With the keys gone this counts as a first run again: gems return to 300, not the 305 held
    // before, and cash to 0.
    open({true, true, true, true, true});
    EXPECT_EQ(messages(), (Lines{"Gem300", "Cash0", "Gold100", "Diamond200", "Points500"}));
    EXPECT_FALSE(w.prefs().has("Levels"));
    EXPECT_FALSE(w.prefs().has("userConsent"));
}

// Both stores start in the same frame and the later one takes over Instance. The earlier one still
// works: it adds its 5 to the 10 written by the other, giving 15, where a private copy of the
// balance would have ended at 5.
TEST_F(CurrencyTest, TheInstanceIsTheStoreThatStartedLast) {
    w.scenes().add("TwoStores", [this](World& world) {
        world.createObject("First").add<GamePlayerPrefs>();
        store = &world.createObject("Second").add<GamePlayerPrefs>();
    });
    w.scenes().load("TwoStores");
    w.scenes().applyPending();
    w.step(1.0 / 60.0);
    EXPECT_EQ(GamePlayerPrefs::Instance.get(), store);
    // No copy in memory: the first store sees what the second one wrote.
    store->AddCash(10);
    auto* first = w.find("First")->get<GamePlayerPrefs>();
    first->AddCash(5);
    EXPECT_EQ(w.prefs().get("Cash"), 15);
}

}  // namespace
}  // namespace tilltime
