// The gameplay screen controller at the end of a level: the steps of a completion, stars,
// unlocks, the rate prompt and a failed level.
#include <gtest/gtest.h>

#include "game/ui_helper_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// --- the end of a level ---

TEST_F(UIHelperTest, CompletionRunsItsStepsInOrder) {
    // A completion raises the unlock count when the finished level equals it, so 5 stored and
    // LevelNumber 5 below give 6.
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    w.prefs().set(Constants::Cash, 40);
    open();
    w.prefs().set(Constants::Cash, 85);  // earned during the level; the store's text still says 40
    Constants::LevelNumber = 5;
    Constants::StarCount = 2;
    Constants::ServedCustomersCount = 4;
    // The completion counts itself before it decides on the rate prompt: 1 becomes 2, 2 % 2 is 0,
    // and with a stored rate answer of 0 the prompt opens.
    Constants::LevelCompleteCounter = 1;
    // Drops what the start logged and traced, since the lists below are compared whole: one extra
    // or misplaced line fails them.
    forget();

    s.ui->levelCompleteFunction();

    // The bare "5" is the unlock count before it is raised. "Modulae 0" is the new counter 2
    // modulo 2, and "Here" appears when the prompt opens.
    EXPECT_EQ(messages(), (Lines{"2 Stars", "Level Complete", "5", " Next UnLocked Level 6",
                                 "LevelCompleteCounter 2", "RateUsPlayerPref  0", "Modulae 0",
                                 "Here", "Level Complete Ad Called"}));
    // The music has to stop before the success clip; the pop-up sound belongs to the rate prompt,
    // not to the success panel, as the next test shows with that panel gone.
    EXPECT_EQ(events, (Lines{"sound clip=music op=stop", "sound clip=success op=oneshot",
                             "sound clip=popup op=oneshot", "ad op=hideBanner",
                             "ad op=showBanner placement=3"}));
    // Both texts must be read anew from the store at completion: the 40 from before the scene
    // opened would mean a stale value.
    EXPECT_EQ(s.totalCash->text, "85");
    EXPECT_EQ(s.cashText->text, "85");
    EXPECT_EQ(s.served->text, "4");
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::LevelCompleteCounter, 2);
    EXPECT_TRUE(s.success->activeSelf());
    EXPECT_TRUE(s.rate->activeSelf());
    EXPECT_EQ(shownStars(), 2);
    EXPECT_EQ(stored("Stars5"), 2);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), 6);
    EXPECT_EQ(timeScale(), 1);  // the game runs on behind the panel
}

TEST_F(UIHelperTest, CompletionWithoutSuccessPanelStillRecordsUnlocksAndPrompts) {
    without = {"successPopUp"};
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    open();
    // LevelNumber is not set here; it is 5 after SetUp and open(), which is why the key below is
    // Stars5.
    Constants::StarCount = 3;
    Constants::LevelCompleteCounter = 1;
    forget();
    s.ui->levelCompleteFunction();
    EXPECT_EQ(count(" No Success Panel Found "), 1);
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(stored("Stars5"), 3);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), 6);
    EXPECT_TRUE(s.rate->activeSelf());
    EXPECT_EQ(only("sound"), Lines{"sound clip=popup op=oneshot"});  // no success fanfare
}

struct StarsCase {
    int starCount;
    std::optional<int> storedBefore;
    int shown;
    const char* line;  // "" for none
    // nullopt demands that the key is still absent after the completion, as with 0 stars and
    // nothing stored.
    std::optional<int> storedAfter;
};

std::string caseName(const StarsCase& c) {
    return std::to_string(c.starCount) + (c.starCount == 1 ? " star" : " stars") + " over " +
           (c.storedBefore ? std::to_string(*c.storedBefore) : std::string("none")) + " stored";
}

class UIHelperStarsTest : public UIHelperTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(UIHelperStarsTest, ShowsTheStarsAndKeepsTheBest) {
    const StarsCase& c = GetParam();
    Constants::LevelNumber = 12;
    if (c.storedBefore) w.prefs().set("Stars12", *c.storedBefore);
    open();
    Constants::StarCount = c.starCount;
    forget();
    s.ui->levelCompleteFunction();
    EXPECT_EQ(shownStars(), c.shown);
    // The count alone would accept the wrong stars, so the lit ones must be the first c.shown.
    for (int i = 0; i < c.shown; ++i)
        EXPECT_TRUE(s.stars[static_cast<std::size_t>(i)]->activeSelf());
    for (const char* line : {"1 Star", "2 Stars", "3 Stars"})
        EXPECT_EQ(count(line), std::string_view(line) == c.line ? 1 : 0) << line;
    EXPECT_EQ(stored("Stars12"), c.storedAfter);
}

// The best count changes only upwards: 2 over 3 leaves 3, 3 over 2 writes 3. With 0 stars nothing
// beats the absent key, so no key is made.
INSTANTIATE_TEST_SUITE_P(Table, UIHelperStarsTest,
                         ::testing::Values(StarsCase{1, std::nullopt, 1, "1 Star", 1},
                                           StarsCase{2, 3, 2, "2 Stars", 3},
                                           StarsCase{3, 2, 3, "3 Stars", 3},
                                           StarsCase{2, 2, 2, "2 Stars", 2},
                                           StarsCase{0, std::nullopt, 0, "", std::nullopt},
                                           // Shown as none, yet a better count than stored.
                                           StarsCase{4, 3, 0, "", 4}),
                         NameEachCase());

struct UnlockCase {
    int level;
    int levelsBefore;
    int levelsAfter;
    // Whether the call itself writes the store to disk, or leaves that to the end of the frame.
    bool flushed;
};

std::string caseName(const UnlockCase& c) {
    return "level " + std::to_string(c.level) + " of " + std::to_string(c.levelsBefore) +
           " unlocked";
}

class UIHelperUnlockTest : public UIHelperTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UIHelperUnlockTest, CompletingTheHighestUnlockedLevelUnlocksTheNextAndSaves) {
    const UnlockCase& c = GetParam();
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, c.levelsBefore);
    Constants::LevelNumber = c.level;
    open();  // the engine saves the store at the end of the frame
    ASSERT_EQ(onDisk(Constants::PlayerPrefsLevelsUnLocked), c.levelsBefore);
    forget();

    s.ui->levelCompleteFunction();  // the first completion: no rate prompt

    const std::string starsKey = "Stars" + std::to_string(c.level);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
    EXPECT_EQ(onDisk(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
    // The new star key is in the store either way, but no frame has run since, so it is on disk
    // just when the unlock saved.
    EXPECT_EQ(onDisk(starsKey).has_value(), c.flushed) << "saved at once";
    EXPECT_EQ(count(std::to_string(c.levelsBefore)), c.flushed ? 1 : 0);
    EXPECT_EQ(count(" Next UnLocked Level " + std::to_string(c.levelsAfter)), c.flushed ? 1 : 0);
    // The end of this frame writes the stars of the case that did not save. StarCount was never
    // set here, and 3 is what it holds after SetUp and open().
    frames(1);
    EXPECT_EQ(onDisk(starsKey), 3);
}

// {3, 5}: level 3 is below the count, so 5 stays, nothing is logged about it and the save waits.
INSTANTIATE_TEST_SUITE_P(Table, UIHelperUnlockTest,
                         ::testing::Values(UnlockCase{5, 5, 6, true}, UnlockCase{3, 5, 5, false},
                                           // The last level of the grid still raises it.
                                           UnlockCase{20, 20, 21, true}),
                         NameEachCase());

enum class Answer { None, Later, Rate };

struct Completion {
    int level;
    int stars;
    int levelsAfter;
    int bestAfter;
    bool prompt;
    bool saved;  // the store was written out at once (unlock or prompt)
    Answer answer;
    int rateUsAfter;
};

// One run of the app: completions of several levels, each in a freshly loaded gameplay scene.
TEST_F(UIHelperTest, UnlockBestStarsAndRatePromptAcrossSeveralCompletions) {
    const std::vector<Completion> run = {
        {5, 2, 6, 2, false, true, Answer::None, 0},   // 1st: unlocks 6
        {3, 3, 6, 3, true, true, Answer::Later, 0},   // 2nd: prompt, later
        {6, 1, 7, 1, false, true, Answer::None, 0},   // 3rd: unlocks 7
        {4, 2, 7, 2, true, true, Answer::Rate, 1},    // 4th: prompt again, rated
        {5, 3, 7, 3, false, false, Answer::None, 1},  // 5th: a better best
        {5, 1, 7, 3, false, false, Answer::None, 1},  // 6th: even, yet rated: no prompt
        {7, 3, 8, 3, false, true, Answer::None, 1},   // 7th: unlocks 8
    };
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    // World, store and counter carry over between rounds, so the rows depend on their order: the
    // 4th row's answer is what keeps the prompt shut in the 6th.
    for (std::size_t i = 0; i < run.size(); ++i) {
        const Completion& c = run[i];
        SCOPED_TRACE("completion " + std::to_string(i + 1));
        Constants::LevelNumber = c.level;
        open();
        Constants::StarCount = c.stars;
        forget();
        // A new number each round, written after open() has saved the store, so finding it on disk
        // proves a write inside the call; the last round's number would not match.
        const int probe = static_cast<int>(i) + 1;
        w.prefs().set("Probe", probe);  // in the store only, until it is saved

        s.ui->levelCompleteFunction();

        EXPECT_EQ(Constants::LevelCompleteCounter, probe);
        EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
        EXPECT_EQ(stored("Stars" + std::to_string(c.level)), c.bestAfter);
        EXPECT_EQ(onDisk("Probe") == probe, c.saved);
        EXPECT_EQ(s.rate->activeSelf(), c.prompt);
        EXPECT_EQ(count("Here"), c.prompt ? 1 : 0);
        EXPECT_EQ(count("Modulae " + std::to_string(probe % 2)), 1);

        // These presses only start the delay; the answer takes effect a second later, within the
        // 66 frames of the wait.
        if (c.answer == Answer::Later) s.ui->RateLaterPressedDelay();
        if (c.answer == Answer::Rate) s.ui->RatePressedDelay();
        wait(1.1);
        EXPECT_FALSE(s.rate->activeSelf());
        EXPECT_EQ(stored(Constants::RateUsPref), c.rateUsAfter);
    }
    // One entry over seven rounds: Rate opens the link in the 4th, Later in the 2nd does not.
    EXPECT_EQ(opened, Lines{kRateLink});
}

struct RateAnswerCase {
    const char* press;
    int rateUsAfter;
    bool opensLink;
};

std::string caseName(const RateAnswerCase& c) {
    return c.press;
}

class UIHelperRateAnswerTest : public UIHelperTest,
                               public ::testing::WithParamInterface<RateAnswerCase> {};

TEST_P(UIHelperRateAnswerTest, ClosesThePromptOneSecondAfterThePress) {
    const RateAnswerCase& c = GetParam();
    open();
    s.ui->RateUs();
    ASSERT_TRUE(s.rate->activeSelf());
    forget();
    ASSERT_TRUE(s.ui->call(c.press));
    EXPECT_TRUE(events.empty());  // no sound at the press
    // 57 frames of 1/60 s, just short of the second; the 6 after them pass it.
    wait(0.95);
    EXPECT_TRUE(s.rate->activeSelf());
    wait(0.1);
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    EXPECT_FALSE(s.rate->activeSelf());
    EXPECT_EQ(stored(Constants::RateUsPref), c.rateUsAfter);
    EXPECT_EQ(opened, c.opensLink ? Lines{kRateLink} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperRateAnswerTest,
                         ::testing::Values(RateAnswerCase{"RatePressedDelay", 1, true},
                                           RateAnswerCase{"RateLaterPressedDelay", 0, false}),
                         NameEachCase());

TEST_F(UIHelperTest, LevelFailShowsTheFailPanel) {
    open();
    forget();
    s.ui->levelFailFunction();
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_TRUE(s.fail->activeSelf());
    EXPECT_EQ(messages(), (Lines{"Level Fail", "Level Fail Ad Called"}));
    // Here the clip comes before the music stops, the reverse of a completion, and the banner goes
    // to placement 4 instead of 3.
    EXPECT_EQ(events, (Lines{"sound clip=fail op=oneshot", "sound clip=music op=stop",
                             "ad op=hideBanner", "ad op=showBanner placement=4"}));
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(UIHelperTest, FailWithoutItsPanelStillFailsAndMovesTheBanner) {
    without = {"failPopUp"};
    open();
    forget();
    s.ui->levelFailFunction();
    EXPECT_TRUE(Constants::isLevelFailed);
    // Without the panel neither the fail clip nor the music stop is heard, so both belong to the
    // panel's branch; flag, log and banner do not.
    EXPECT_EQ(messages(), (Lines{"Level Fail", " No Fail Panel Found ", "Level Fail Ad Called"}));
    EXPECT_EQ(events, (Lines{"ad op=hideBanner", "ad op=showBanner placement=4"}));
}

}  // namespace
}  // namespace tilltime::test
