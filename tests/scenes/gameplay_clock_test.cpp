// The level clock on the "GamePlay" scene's HUD: it shows the level's time as mm:ss and counts
// it down on screen, stands still while the level is paused, offers the revive when the time is
// up, and a rewarded video watched then gives it its full time back; a video watched for a lost
// customer leaves it alone. The HUD's pills sit side by side with nothing overlapping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/level/count_down.hpp"
#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

class GamePlayClock : public GamePlayScene {
  protected:
    CountDown& clock() { return *CountDown::Instance; }
    const std::string& face() { return at("/HUD/ClockPill/Time").get<Text>()->text; }
};

struct LevelTime {
    int level;
    float seconds;
    const char* atFirstStep;
    const char* aMinuteOn;
};

std::string caseName(const LevelTime& t) {
    return "level " + std::to_string(t.level);
}

void PrintTo(const LevelTime& t, std::ostream* os) {
    *os << "level " << t.level;
}

class GamePlayClockTime : public GamePlayClock, public ::testing::WithParamInterface<LevelTime> {};

TEST_P(GamePlayClockTime, ShowsTheLevelsTimeAndCountsItDown) {
    const LevelTime& t = GetParam();
    open(t.level);
    ASSERT_EQ(CountDown::Instance.get(), at("/HUD/ClockPill").get<CountDown>());
    EXPECT_EQ(clock().textObj.get(), at("/HUD/ClockPill/Time").get<Text>());
    EXPECT_FLOAT_EQ(clock().totalTime(), t.seconds);
    EXPECT_EQ(face(), t.atFirstStep);
    closeObjective();  // the clock stands still while the player reads it
    const float started = clock().timer;
    EXPECT_GT(started, t.seconds - 1);
    wait(60);  // into the minute's last second: clear of the float steps
    EXPECT_EQ(face(), t.aMinuteOn);
    EXPECT_NEAR(clock().timer, started - 60, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlayClockTime,
                         ::testing::Values(LevelTime{1, 1500, "24:59", "23:59"},
                                           LevelTime{4, 1500, "24:59", "23:59"},
                                           LevelTime{10, 1400, "23:19", "22:19"},
                                           LevelTime{11, 3000, "49:59", "48:59"},
                                           LevelTime{13, 1000, "16:39", "15:39"}),
                         NameEachCase());

TEST_F(GamePlayClock, StandsStillWhilePaused) {
    open(4);
    closeObjective();
    tap("/HUD/Pause");
    closeAd();
    const float timer = clock().timer;
    const std::string shown = face();
    wait(5);
    EXPECT_EQ(clock().timer, timer);
    EXPECT_EQ(face(), shown);
    tap("/Panels/PausePanel/Card/Resume");
    waitUntil([&] { return !Constants::isLevelPaused; }, "the level to resume");
    wait(2);
    EXPECT_LT(clock().timer, timer - 2);
}

TEST_F(GamePlayClock, TimeUpOffersTheReviveAndAWatchedVideoGivesTheFullTimeBack) {
    open(4);
    closeObjective();
    clock().timer = 2.5f;
    wait(1.4);
    EXPECT_FALSE(active("/Panels/RevivePanel"));
    wait(0.2);
    ASSERT_TRUE(active("/Panels/RevivePanel")) << "offered at one second left";
    EXPECT_TRUE(Constants::isLevelFailedTime);
    EXPECT_TRUE(clock().isZeroTimer());
    EXPECT_EQ(at("/Panels/RevivePanel/Card/Title").get<Text>()->text, "Time's up!");
    const std::string stopped = face();
    EXPECT_TRUE(stopped == "00:00" || stopped == "00:01") << stopped;
    wait(2);
    EXPECT_EQ(face(), stopped) << "the clock stands still at the time-out";

    watchTheVideo();
    EXPECT_FALSE(active("/Panels/RevivePanel"));
    EXPECT_FALSE(Constants::isLevelFailedTime);
    EXPECT_FALSE(clock().isZeroTimer());
    EXPECT_GT(clock().timer, 1500 - 1);
    EXPECT_EQ(face(), "24:59");
    wait(3);
    EXPECT_NEAR(clock().timer, 1500 - 3, 0.5) << "and runs again";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamePlayClock, AClosedOfferAtTheTimeOutFailsTheLevelSayingWhy) {
    open(4);
    closeObjective();
    clock().timer = 1.5f;
    waitForPanel("/Panels/RevivePanel");
    tap("/Panels/RevivePanel/Card/Close");
    waitForPanel("/Panels/FailPanel");
    EXPECT_EQ(at("/Panels/FailPanel/Card/Why").get<Text>()->text,
              "The clock ran out before the last customer.");
}

TEST_F(GamePlayClock, AVideoForALostCustomerLeavesTheClockAlone) {
    open(4);
    closeObjective();
    wait(20);
    screen->Revive();  // as the end of the customer cycle does with one customer lost
    ASSERT_TRUE(active("/Panels/RevivePanel"));
    EXPECT_EQ(at("/Panels/RevivePanel/Card/Title").get<Text>()->text, "Customer lost!");
    const float timer = clock().timer;
    watchTheVideo();
    EXPECT_TRUE(screen->isRewardedVideoShown);
    EXPECT_LT(clock().timer, timer) << "no time given back";
}

TEST_F(GamePlayClock, TheHudPillsAndThePauseButtonDoNotOverlap) {
    open(4);
    const std::vector<std::string> parts{"/HUD/ClockPill", "/HUD/CustomersPill", "/HUD/CashPill",
                                         "/HUD/Pause"};
    std::vector<Rect> boxes;
    for (const std::string& p : parts) boxes.push_back(at(p).get<Image>()->bounds());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& a = boxes[i];
            const Rect& b = boxes[j];
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                << parts[i] << " overlaps " << parts[j];
        }
    // The terminal and the prompts over the counter stay clear of the HUD too.
    for (const char* p : {"Devices/Reader", "Devices/EyeScanner", "CardPrompt", "EyePrompt",
                          "PaymentText", "MakePaymentBtn"}) {
        const Rect r = at("/Playfield/ItemsCashCounterFront/Terminal/" + std::string(p))
                           .get<Image>()
                           ->bounds();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& b = boxes[i];
            EXPECT_FALSE(r.x0 < b.x1 && b.x0 < r.x1 && r.y0 < b.y1 && b.y0 < r.y1)
                << p << " overlaps " << parts[i];
        }
    }
}

}  // namespace
}  // namespace tilltime::test
