// The level clock: its time table, the mm:ss display, the time-up at one second that offers the
// revive once until the clock is revived, the freeze while the level is not running, and the
// rating of a finished level by the share of time left.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine_fixtures.hpp"
#include "engine/render/graphics.hpp"
#include "game/level/count_down.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// The clock keeps its timer as a float, so expected values subtract the frame rounded to float.
// Subtracting the unrounded kFrame would give a slightly different number and break the exact
// EXPECT_EQ comparisons below.
const float kFrameF = static_cast<float>(kFrame);

// Notes the game time at which its object was first shown.
class ShownAt : public Behaviour<ShownAt> {
  public:
    static constexpr std::string_view kType = "ShownAt";
    // Stays negative until the first show, which is how the rating test tells a star that never
    // appeared from one shown at some game time.
    double at = -1;
    void onEnable() override {
        // A later hide and show keeps the first time, since the value is no longer negative by
        // then.
        if (at < 0) at = time().time;
    }
};

// Builds the clock scene and gives the tests direct pointers into it. A test opens a level, lets
// one frame pass so that the clock starts, then sets the timer or the flags by hand and steps
// again. The pointers are valid only after open().
class CountDownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level number and the flags are static and outlive a test. A completed or paused flag
        // left over from an earlier test would freeze the clock in the next one.
        Constants::resetToInitialValues();
        w.log().addSink(logs.sink());
    }

    // The gameplay manager with a real UIHelper and its hidden revive panel, and the clock
    // with its display and three hidden stars. Nothing has started yet.
    void open(int level) {
        // Has to be set before the first step, because the clock picks its time from the level
        // number when it starts.
        Constants::LevelNumber = level;
        loadScene(w, [this](World& w) {
            Object& manager = w.createObject("GamePlayManager");
            screen = &manager.add<UIHelper>();
            revivePanel = &manager.createChild("RevivePanel");
            // Hidden from the outset, so an active panel later can only come from the time-up.
            revivePanel->setActive(false);
            screen->revivePopup = revivePanel;

            Object& clockObject = w.createObject("Clock");
            clock = &clockObject.add<CountDown>();
            display = &clockObject.createChild("Display").add<Text>();
            // No time is ever formatted like this, so finding it later proves that the clock has
            // not written to the display yet.
            display->text = "--:--";
            clock->textObj = display;
            for (std::size_t i = 0; i < stars.size(); ++i) {
                Object& star = clockObject.createChild("Star" + std::to_string(i + 1));
                stars[i] = &star.add<ShownAt>();
                star.setActive(false);
                clock->Stars.emplace_back(&star);
            }
        });
    }

    // Level 1 after its first frame: the clock has started and made its first step.
    void openRunning() {
        // Leaves the timer one frame below 1500 and the display at "24:59". The threshold table
        // relies on that text as the one that remains when the display is not rewritten.
        open(1);
        w.step(kFrame);
    }

    // Counts log lines equal to the whole message, not lines that merely contain it; each match
    // adds 1 as a bool turned into an int.
    int count(const std::string& message) const {
        int n = 0;
        for (const auto& line : logs.lines) n += line.message == message;
        return n;
    }

    // Needs both the flag and the visible panel, so a time-up that does just one of the two does
    // not count.
    bool timeUpShown() const { return Constants::isLevelRevivePanel && revivePanel->activeSelf(); }

    LogCapture logs;  // outlives the world, which may log while it goes
    World w;
    UIHelper* screen = nullptr;
    Object* revivePanel = nullptr;
    CountDown* clock = nullptr;
    Text* display = nullptr;
    std::array<ShownAt*, 3> stars{};
};

// --- the level's time ---

struct LevelTime {
    int level;
    float seconds;
    const char* afterFirstFrame;  // the display once 1/60 s has gone
};

// The row has no name of its own, so the level supplies one. Test names in a suite must differ, so
// two rows may not share a level.
std::string caseName(const LevelTime& t) {
    return "level " + std::to_string(t.level);
}

class CountDownLevelTime : public CountDownTest, public ::testing::WithParamInterface<LevelTime> {};

// Loading alone leaves the placeholder in place. The first frame both starts the clock and takes
// off one step, so the timer is already one frame short of the full time, while totalTime() keeps
// the full value.
TEST_P(CountDownLevelTime, StartsWithTheLevelsTimeAndCountsFromTheFirstFrame) {
    const LevelTime& p = GetParam();
    open(p.level);
    EXPECT_EQ(display->text, "--:--");

    w.step(kFrame);
    EXPECT_EQ(CountDown::Instance.get(), clock);
    EXPECT_EQ(clock->totalTime(), p.seconds);
    EXPECT_EQ(clock->timer, p.seconds - kFrameF);
    EXPECT_EQ(display->text, p.afterFirstFrame);
    // The cast drops the decimals that a float would print, giving "Level Time  1500" with two
    // spaces. The match is exact, so the spacing matters.
    const std::string line = "Level Time  " + std::to_string(static_cast<int>(p.seconds));
    EXPECT_EQ(count(line), 1);
    EXPECT_FALSE(Constants::isLevelFailedTime);
}

// The levels sit on both sides of the changes in the time table: 9 and 10, 10 and 11, 12 and 13.
// Level 0 gets the same 1000 seconds as the levels from 13 on. For level 10, 1400 less a frame is
// 1399.98, which is 23 minutes (1380) and 19 whole seconds, so "23:19".
INSTANTIATE_TEST_SUITE_P(
    Table, CountDownLevelTime,
    ::testing::Values(LevelTime{1, 1500, "24:59"}, LevelTime{9, 1500, "24:59"},
                      LevelTime{10, 1400, "23:19"}, LevelTime{11, 3000, "49:59"},
                      LevelTime{12, 3000, "49:59"}, LevelTime{13, 1000, "16:39"},
                      LevelTime{20, 1000, "16:39"}, LevelTime{21, 1000, "16:39"},
                      LevelTime{40, 1000, "16:39"}, LevelTime{0, 1000, "16:39"}),
    NameEachCase());

// --- the display ---

struct Shown {
    float timer;
    const char* text;
};

std::string caseName(const Shown& s) {
    return std::string("shows ") + s.text;
}

class CountDownDisplay : public CountDownTest, public ::testing::WithParamInterface<Shown> {};

// With the time scale at 0 a step takes nothing off, so the display shows exactly the timer.
TEST_P(CountDownDisplay, ShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    // The clock must have started before the timer is set by hand, as starting sets the timer to
    // the level's time.
    openRunning();
    w.time().timeScale = 0;
    clock->timer = GetParam().timer;
    w.step(kFrame);
    EXPECT_EQ(clock->timer, GetParam().timer);
    EXPECT_EQ(display->text, GetParam().text);
}

// Fractions are cut off, not rounded: 59.99 shows "00:59" and 65.5 shows "01:05". Minutes do not
// roll over into hours, so 6000.5 seconds show as "100:00" with three digits. The timers here are
// above 1, which keeps the time-up out of the way.
INSTANTIATE_TEST_SUITE_P(Table, CountDownDisplay,
                         ::testing::Values(Shown{1500, "25:00"}, Shown{65.5f, "01:05"},
                                           Shown{3000, "50:00"}, Shown{60, "01:00"},
                                           Shown{59.99f, "00:59"}, Shown{600.9f, "10:00"},
                                           Shown{1.5f, "00:01"}, Shown{6000.5f, "100:00"}),
                         NameEachCase());

// Repeats the clock's own arithmetic: scale the frame in double, round it to float once, then
// subtract it frame by frame. Taking 45 frames off in a single subtraction could round differently
// and miss the exact match. At scale 1 about 0.75 s goes, at 0.5 about 0.375 s.
TEST_F(CountDownTest, CountsDownOnTheScaledClockInSinglePrecision) {
    openRunning();
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        w.time().timeScale = scale;
        clock->timer = 100;
        float expected = 100;
        for (int i = 0; i < 45; ++i) {
            w.step(kFrame);
            expected -= static_cast<float>(kFrame * scale);
        }
        EXPECT_EQ(clock->timer, expected);
    }
}

// --- time up ---

struct Threshold {
    const char* name;
    float timer;
    bool timeUp;
    const char* text;  // "24:59" is what the first frame showed: an empty timer is not shown
};

class CountDownThreshold : public CountDownTest, public ::testing::WithParamInterface<Threshold> {};

// The limit itself counts as time up. The scale of 0 keeps the timer at exactly the value of the
// row, so the neighbouring floats around 1 can be told apart.
TEST_P(CountDownThreshold, TheTimeIsUpAtOneSecondLeft) {
    const Threshold& p = GetParam();
    openRunning();
    w.time().timeScale = 0;
    clock->timer = p.timer;
    w.step(kFrame);
    EXPECT_EQ(timeUpShown(), p.timeUp);
    // Checked apart from timeUpShown(), which is also false when the flag is set but the panel
    // stays hidden.
    EXPECT_EQ(Constants::isLevelRevivePanel, p.timeUp);
    EXPECT_EQ(Constants::isLevelFailedTime, p.timeUp);
    EXPECT_EQ(clock->isZeroTimer(), p.timeUp);
    EXPECT_EQ(display->text, p.text);
}

// nextafter gives the smallest float above 1, the tightest value that must not end the level.
// Between 0 and 1 the display is still written, so 0.25 shows "00:00"; at 0 or below it keeps its
// former text.
INSTANTIATE_TEST_SUITE_P(Table, CountDownThreshold,
                         ::testing::Values(Threshold{"JustAboveOne", std::nextafter(1.0f, 2.0f),
                                                     false, "00:01"},
                                           Threshold{"ExactlyOne", 1.0f, true, "00:01"},
                                           Threshold{"BelowOne", 0.25f, true, "00:00"},
                                           Threshold{"Zero", 0.0f, true, "24:59"},
                                           Threshold{"Negative", -3.0f, true, "24:59"}),
                         NameEachCase());

TEST_F(CountDownTest, TheStepThatTakesTheTimerToOneSecondOrLessEndsIt) {
    openRunning();
    clock->timer = 1.5f;
    int frames = 0;
    // Finds the ending frame with the same float steps as the clock, roughly 30 for half a second.
    // Dividing instead could be off by one frame through rounding, and the test depends on
    // stopping exactly one frame early.
    for (float t = 1.5f; t > 1; t -= kFrameF) ++frames;
    stepFrames(w, frames - 1);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_GT(clock->timer, 1.0f);
    w.step(kFrame);
    EXPECT_TRUE(timeUpShown());
    EXPECT_LE(clock->timer, 1.0f);
    EXPECT_GT(clock->timer, 0.0f);
    // The timer has just passed below 1, so its whole seconds are 0.
    EXPECT_EQ(display->text, "00:00");
}

// After a time-up the clock stands still and does not open the panel again, even with the timer
// under the limit. Revive restores the full time and clears that state, so the next time-up makes
// a new offer.
TEST_F(CountDownTest, TimeUpOffersTheReviveOnceUntilTheClockIsRevived) {
    openRunning();
    clock->timer = 0.5f;
    w.step(kFrame);
    ASSERT_TRUE(timeUpShown());

    // Closed again by hand: a second time-up would open it again.
    Constants::isLevelRevivePanel = false;
    revivePanel->setActive(false);
    // Taken after the time-up step, so it is 0.5 less one frame. Two seconds of further frames
    // would carry a running clock below zero.
    const float stopped = clock->timer;
    const std::string shown = display->text;
    stepFrames(w, 120);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(revivePanel->activeSelf());
    EXPECT_EQ(clock->timer, stopped);
    EXPECT_EQ(display->text, shown);
    EXPECT_TRUE(Constants::isLevelFailedTime);

    ASSERT_TRUE(clock->call("Revive"));
    EXPECT_EQ(clock->timer, 1500.0f);
    EXPECT_EQ(clock->totalTime(), 1500.0f);
    EXPECT_FALSE(clock->isZeroTimer());
    EXPECT_FALSE(Constants::isLevelFailedTime);
    // One line from the start and one from the revive, which sets the level's time anew.
    EXPECT_EQ(count("Level Time  1500"), 2);
    EXPECT_EQ(display->text, shown);  // the display changes at the next step only

    w.step(kFrame);
    EXPECT_EQ(clock->timer, 1500.0f - kFrameF);
    EXPECT_EQ(display->text, "24:59");

    // Checks that the revive also re-armed the offer. The panel was closed above, so finding it
    // open means that this time-up opened it.
    clock->timer = 0.5f;
    w.step(kFrame);
    EXPECT_TRUE(timeUpShown());
    EXPECT_TRUE(Constants::isLevelFailedTime);
}

// --- frozen while the level is not running ---

struct Halt {
    const char* name;
    // Points at the static flag itself, so the test can set and clear the flag of its row without
    // knowing which one it is.
    bool* flag;
};

class CountDownFreeze : public CountDownTest, public ::testing::WithParamInterface<Halt> {};

// Halting stops the countdown as well as the time-up check: even a timer already below the limit
// raises nothing until the flag is cleared. The first running frame then takes one step from the
// kept value and ends the time at once.
TEST_P(CountDownFreeze, KeepsItsExactTimeAndDisplayAndOffersNoRevive) {
    openRunning();
    *GetParam().flag = true;
    // 100.25 is exact in a float, so the slightest step taken while halted would show.
    clock->timer = 100.25f;
    const std::string shown = display->text;
    stepFrames(w, 120);
    EXPECT_EQ(clock->timer, 100.25f);
    EXPECT_EQ(display->text, shown);

    clock->timer = 0.5f;
    stepFrames(w, 10);
    EXPECT_EQ(clock->timer, 0.5f);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    // This is the time-up's own flag, distinct from the isLevelFailed that the "Failed" row sets.
    EXPECT_FALSE(Constants::isLevelFailedTime);

    *GetParam().flag = false;
    w.step(kFrame);
    EXPECT_EQ(clock->timer, 0.5f - kFrameF);
    EXPECT_TRUE(timeUpShown());
}

INSTANTIATE_TEST_SUITE_P(Table, CountDownFreeze,
                         ::testing::Values(Halt{"Paused", &Constants::isLevelPaused},
                                           Halt{"Failed", &Constants::isLevelFailed},
                                           Halt{"Completed", &Constants::isLevelCompleted}),
                         NameEachCase());

// --- the rating ---

struct Rating {
    int level;
    float left;
    int stars;
    std::vector<double> shownAfter;  // seconds after the rating, per star shown
};

std::string caseName(const Rating& r) {
    const int whole = static_cast<int>(r.left);
    // Tells a boundary value from the float just above it. Both 750 and its successor cut to 750,
    // so without "just over" their two rows would get the same name, which a suite does not allow.
    const std::string left = (static_cast<float>(whole) == r.left ? "" : "just over ") +
                             std::to_string(whole) + " s left";
    return "level " + std::to_string(r.level) + " with " + left + " gets " +
           std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars");
}

class CountDownRating : public CountDownTest, public ::testing::WithParamInterface<Rating> {};

// Sets the time left by hand on a completed level, rates it, then lets the stars appear and
// compares their first show times with the moment of the rating.
TEST_P(CountDownRating, RatesByTheShareOfTimeLeftAndShowsTheStarsOneByOne) {
    const Rating& p = GetParam();
    open(p.level);
    w.step(kFrame);
    Constants::isLevelCompleted = true;  // the clock stands still from here
    clock->timer = p.left;
    // Read before the rating call, so the delays of the stars are measured from the same instant.
    const double rated = w.time().time;
    clock->OnCompletionStars();

    EXPECT_EQ(Constants::StarCount, p.stars);
    const std::string line = std::to_string(p.stars) + "Stars";
    // Looks for all three lines, so a rating that logged a second line besides the right one fails
    // too.
    for (const char* rating : {"1Stars", "2Stars", "3Stars"})
        EXPECT_EQ(count(rating), line == rating ? 1 : 0) << rating;

    // That is 2.5 seconds, a full second beyond the last star at 1.5, so a star that should stay
    // hidden has time to give itself away.
    stepFrames(w, 150);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE("star " + std::to_string(i + 1));
        if (i < p.shownAfter.size()) {
            ASSERT_GE(stars[i]->at, 0);
            // Stars can appear on frame boundaries only, so a delay may land a frame off; one and
            // a half frames allow for that.
            EXPECT_NEAR(stars[i]->at - rated, p.shownAfter[i], 1.5 * kFrame);
        } else {
            EXPECT_LT(stars[i]->at, 0);
        }
    }
}

const std::vector<double> kThree{0.5, 1.0, 1.5};
// With two stars the second one waits until 1.5 seconds, the moment of the third in a full rating,
// and not until 1.0.
const std::vector<double> kTwo{0.5, 1.5};
const std::vector<double> kOne{0.5};

// Three stars need more than half of the level's time and two need more than a quarter, so exact
// shares fall to the lower rating. Level 1 has 1500 seconds: 750 gives two stars and 375 gives
// one. The limits follow the level: 1500 left is full time in level 1 and three stars, but just
// half of 3000 in level 11 and two. A single second left still earns one star.
INSTANTIATE_TEST_SUITE_P(Table, CountDownRating,
                         ::testing::Values(Rating{1, 1500, 3, kThree},
                                           Rating{1, std::nextafter(750.0f, 1500.0f), 3, kThree},
                                           Rating{1, 750, 2, kTwo},  // exactly half left
                                           Rating{1, std::nextafter(375.0f, 1500.0f), 2, kTwo},
                                           Rating{1, 375, 1, kOne},  // exactly a quarter left
                                           Rating{1, 1, 1, kOne}, Rating{10, 700, 2, kTwo},
                                           Rating{10, 350, 1, kOne}, Rating{11, 1501, 3, kThree},
                                           Rating{11, 1500, 2, kTwo}, Rating{21, 251, 2, kTwo},
                                           Rating{21, 250, 1, kOne}),
                         NameEachCase());

struct Best {
    const char* name;
    int stored;  // -1: no rating stored yet
    int stars;
    // The value in the store afterwards, which differs from the new rating when the stored one was
    // better.
    int kept;
};

class CountDownBest : public CountDownTest, public ::testing::WithParamInterface<Best> {};

// StarCount reports the rating of this run even if it is worse, while the stored value only goes
// up. With 3 stored and 2 earned, StarCount is 2 and the store keeps 3.
TEST_P(CountDownBest, ABetterRatingReplacesTheStoredBest) {
    const Best& p = GetParam();
    open(12);
    w.step(kFrame);
    if (p.stored >= 0) w.prefs().set("Stars12", p.stored);
    Constants::isLevelCompleted = true;
    // Level 12 has 3000 seconds. The full time gives three stars, exactly half gives two and
    // exactly a quarter gives one.
    clock->timer = p.stars == 3 ? 3000.0f : p.stars == 2 ? 1500.0f : 750.0f;
    clock->OnCompletionStars();
    EXPECT_EQ(Constants::StarCount, p.stars);
    EXPECT_EQ(w.prefs().get("Stars12", -1), p.kept);
    // The key carries the level played, so rating level 12 must not touch the entry of level 1.
    EXPECT_FALSE(w.prefs().has("Stars1"));
}

INSTANTIATE_TEST_SUITE_P(Table, CountDownBest,
                         ::testing::Values(Best{"FirstRating", -1, 2, 2},
                                           Best{"BetterThanOne", 1, 3, 3},
                                           Best{"BetterThanTwo", 2, 3, 3}, Best{"Equal", 2, 2, 2},
                                           Best{"WorseThanThree", 3, 2, 3},
                                           Best{"WorseThanTwo", 2, 1, 2}),
                         NameEachCase());

}  // namespace
}  // namespace tilltime::test
