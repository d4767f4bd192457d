// The keyboard as built into the game's scenes, headless: each till key takes its key only
// when the till has unlocked it and then does what a tap does; Escape is the back key on every
// screen; a level pauses when the window goes away; level 1 is won with the keyboard alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/input/window_state.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

class Keyboard : public GamePlayScene {
  protected:
    // The first customer (good 3) at the counter, their good not yet rung up.
    void toTheCounter() {
        open(1, {3, 15});
        closeObjective();
        waitForTheCustomer();
        pick({3});
        waitForTheCounter();
    }
    std::string tape() { return till->CalculatorScreen->text; }
    int matchedLines() {
        int n = 0;
        for (const std::string& line : logLines)
            if (line == "First Input Matched" || line == "Second Input Matched") ++n;
        return n;
    }
};

class TillKeys : public Keyboard, public ::testing::WithParamInterface<int> {};

// Each price's two digits are keyed in from the keyboard; every other digit key is tried first
// and does nothing, exactly as a tap on a locked key. 0 to 9 all come up.
TEST_P(TillKeys, OnlyTheUnlockedKeyTakesItsDigitAndDoesWhatATapDoes) {
    const int price = GetParam();
    toTheCounter();
    till->SetPrice(price);  // as the counter's good would, with a price of our own
    const std::string digits = std::to_string(price);
    std::string entered;
    for (const char digit : digits) {
        const int before = matchedLines();
        sounds.clear();
        for (char other = '0'; other <= '9'; ++other)
            if (other != digit) press(std::string(1, other));
        press("Plus");
        EXPECT_EQ(tape(), entered) << "a locked key changed the till";
        EXPECT_EQ(matchedLines(), before);
        EXPECT_EQ(sounds, Lines{}) << "a locked key made a sound";
        press(std::string(1, digit));
        entered += digit;
        EXPECT_EQ(tape(), entered);
        EXPECT_EQ(matchedLines(), before + 1);
        EXPECT_EQ(sounds, (Lines{R"({"clip":"key","op":"oneshot"})"}));  // the tap's own click
    }
    EXPECT_EQ(interactableKeys(), Lines{"Total"});
}

INSTANTIATE_TEST_SUITE_P(Prices, TillKeys, ::testing::Values(10, 23, 45, 67, 89, 98),
                         [](const auto& info) { return "Price" + std::to_string(info.param); });

TEST_F(Keyboard, ReturnOrTPressesTotal) {
    for (const char* totalKey : {"Return", "T"}) {
        toTheCounter();
        press("Space");  // the good on the counter: its price, 15, goes to the till
        press("1");
        press(totalKey);  // locked yet
        EXPECT_EQ(till->ScreenText->text, "15") << totalKey;
        press("5");
        press(totalKey);
        EXPECT_EQ(till->ScreenText->text, "15") << totalKey;
        EXPECT_EQ(tape(), "") << "the total clears the tape";
        EXPECT_EQ(interactableKeys(), Lines{}) << totalKey;
    }
}

TEST_F(Keyboard, PlusPressesPlusWhenMoreGoodsFollow) {
    toTheCounter();
    till->Size = 2;  // a sale of two goods: Plus after the first
    press("Space");
    press("1");
    press("5");
    press("T");  // locked: Plus is next
    EXPECT_EQ(tape(), "15");
    press("Plus");
    EXPECT_EQ(tape(), "15+");
}

TEST_F(Keyboard, LevelOneIsWonWithTheKeyboardAlone) {
    w.prefs().set("Levels", 1);
    open(1, {3, 15});
    waitForPanel("/Panels/ObjectivePanel");
    press("Return");  // the objective's "Let's go!"
    waitForTheCustomer();
    struct Visit {
        int good, price, nextGood, nextPrice;
    };
    const Visit visits[] = {{3, 15, 20, 13}, {20, 13, 35, 19}, {35, 19, -1, -1}};
    for (const Visit& v : visits) {
        const int stop = kGoods[static_cast<std::size_t>(v.good)].stop;
        while (aisle->counter < stop) {
            press("Right");
            waitForTheAisle();
        }
        press("Space");       // the wanted good in view
        waitForTheCounter();  // into the trolley, to the counter, laid down
        press("Space");       // the good on the counter
        waitUntil([&] { return !interactableKeys().empty(); }, "the till's first key");
        const std::string price = std::to_string(v.price);
        press(price.substr(0, 1));
        press(price.substr(1, 1));
        press("T");
        waitForTheChange();
        for (int change = 10 - v.price % 10; change > 0;) {
            const int piece = change >= 5 ? 5 : change >= 2 ? 2 : 1;
            press(std::to_string(piece));
            change -= piece;
            waitUntil([&] { return !coinFlying(); }, "the coin to reach the customer's hand");
        }
        if (v.nextGood >= 0) {
            w.random().queue(v.nextGood);
            w.random().queue(v.nextPrice);
            waitForTheCustomer();
        }
    }
    waitForPanel("/Panels/SuccessPanel");
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::ServedCustomersCount, 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// --- Escape, the back key, on every screen ---

TEST_F(Keyboard, EscapeOnTheSplashLeavesTheConsentQuestionUp) {
    ASSERT_TRUE(w.scenes().load(0));
    w.scenes().applyPending();
    frames(2);
    press("Escape");
    wait(6);
    EXPECT_EQ(w.scenes().activeName(), "Splash");
    EXPECT_TRUE(active("/SplashCanvas/TermsPanel"));
    press("N");  // the keyboard answers it
    EXPECT_EQ(w.prefs().get("TermsShown"), 1);
    EXPECT_EQ(w.prefs().get("userConsent", -1), 0);
}

TEST_F(Keyboard, EscapeOnTheMainMenuAsksWhetherToQuit) {
    load("MainMenu");
    press("Escape");
    EXPECT_TRUE(active("/MenuCanvas/ExitPanel"));
    ASSERT_TRUE(AdService::Instance()->interstitialShown());
    press("Return");  // the ad over it closes with the keyboard too
    EXPECT_FALSE(AdService::Instance()->interstitialShown());
    EXPECT_TRUE(active("/MenuCanvas/ExitPanel"));
    press("Return");  // "Stay"
    waitUntil([&] { return !active("/MenuCanvas/ExitPanel"); }, "the exit prompt to close");
}

TEST_F(Keyboard, EscapeOnTheLevelGridGoesBackToTheMainMenu) {
    load("LevelSelection");
    press("Escape");
    waitForScene("MainMenu");
}

TEST_F(Keyboard, ReturnOnTheLevelGridPlaysTheLevelMarkedNext) {
    w.prefs().set("Levels", 3);
    w.prefs().set("Stars1", 2);
    load("LevelSelection");
    press("Return");
    waitForScene("GamePlay");
    EXPECT_EQ(Constants::LevelNumber, 2);
}

TEST_F(Keyboard, EscapePausesALevelAndResumesItFromThePausePanel) {
    open(1);
    waitForPanel("/Panels/ObjectivePanel");
    press("Escape");  // behind the objective the level waits already
    EXPECT_FALSE(Constants::isLevelPaused);
    closeObjective();
    press("Escape");
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_TRUE(active("/Panels/PausePanel"));
    press("Space");  // the ad the pause button brings
    press("Escape");
    EXPECT_EQ(w.time().timeScale, 1);
    waitUntil([&] { return !active("/Panels/PausePanel"); }, "the pause panel to close");
    EXPECT_FALSE(Constants::isLevelPaused);
}

TEST_F(Keyboard, EscapeClosesTheReviveOffer) {
    open(1);
    closeObjective();
    screen->Revive();
    waitForPanel("/Panels/RevivePanel");
    press("Escape");
    waitUntil([&] { return !active("/Panels/RevivePanel"); }, "the revive offer to close");
}

// --- the window going away ---

TEST_F(Keyboard, ALevelPausesWhenTheWindowLosesTheFocusOrIsMinimised) {
    for (const bool minimise : {false, true}) {
        open(1);
        closeObjective();
        WindowState& window = w.service<WindowState>();
        if (minimise)
            window.visibilityChanged(false);
        else
            window.focusChanged(false);
        frames(1);
        EXPECT_TRUE(Constants::isLevelPaused) << minimise;
        EXPECT_EQ(w.time().timeScale, 0);
        EXPECT_EQ(w.service<Audio>().paused(), minimise);
        if (minimise)
            window.visibilityChanged(true);
        else
            window.focusChanged(true);
        frames(1);
        EXPECT_TRUE(active("/Panels/PausePanel")) << "up when the player comes back";
        EXPECT_FALSE(w.service<Audio>().paused());
        EXPECT_FALSE(AdService::Instance()->interstitialShown()) << "no ad for going away";
        Constants::isLevelPaused = false;
        w.time().timeScale = 1;
    }
}

TEST_F(Keyboard, ALevelThatWaitsAlreadyIsNotPausedByTheWindowGoingAway) {
    open(1);
    waitForPanel("/Panels/ObjectivePanel");
    w.service<WindowState>().focusChanged(false);
    frames(1);
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_FALSE(active("/Panels/PausePanel"));
}

}  // namespace
}  // namespace tilltime::test
