// The gameplay screen controller at the start of a level, and its sounds and music.
#include <gtest/gtest.h>

#include "game/ui_helper_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// --- the start of the gameplay screen ---

TEST_F(UIHelperTest, StartDestroysTheMenuMusicClearsTheLevelFlagsAndLoadsTheVideo) {
    // Makes the main menu create its music object, which is kept alive across loads, so loading
    // the gameplay scene alone would not remove it.
    menuMusic = true;
    w.scenes().load("MainMenu");
    w.scenes().applyPending();
    frames(1);
    ASSERT_NE(w.find("BeforeGamePlayMusic"), nullptr);
    // Raises the six flags through their addresses, so the FALSE checks below prove that the start
    // cleared them.
    for (bool* flag : {&Constants::isLevelFailed, &Constants::isLevelCompleted,
                       &Constants::isLevelPaused, &Constants::isLevelFailedHealth,
                       &Constants::isLevelFailedTime, &Constants::isLevelRevivePanel})
        *flag = true;
    Constants::isTutorailShowing = true;

    open();

    EXPECT_EQ(w.find("BeforeGamePlayMusic"), nullptr);
    EXPECT_EQ(UIHelper::Instance.get(), s.ui);
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelCompleted);
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_FALSE(Constants::isLevelFailedHealth);
    EXPECT_FALSE(Constants::isLevelFailedTime);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(Constants::isTutorailShowing);  // the objective panel's own flag
    // Nothing has been forgotten since SetUp, so this is the full list of ad events, the menu
    // included.
    EXPECT_EQ(only("ad"), Lines{"ad op=loadRewardedVideo placement=5"});
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
    EXPECT_EQ(count("RateUsPref0"), 1);
}

TEST_F(UIHelperTest, StartGoesOnWithoutMenuMusicOrAdService) {
    // build() then makes no service, and TearDown still requires a log without errors.
    withAds = false;
    open();
    EXPECT_EQ(UIHelper::Instance.get(), s.ui);
    EXPECT_TRUE(only("ad").empty());
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
    EXPECT_EQ(count("RateUsPref0"), 1);
}

TEST_F(UIHelperTest, TheRatePreferenceIsCreatedOnlyByTheFirstStart) {
    open();
    s.ui->Restart();
    frames(2);
    // The first load is open()'s, the second Restart's. forget() was not called, so the log covers
    // both starts, yet the message stands there once.
    ASSERT_EQ(only("scene"), (Lines{"scene name=GamePlay index=0", "scene name=GamePlay index=0"}));
    EXPECT_EQ(count("RateUsPref0"), 1);
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
}

TEST_F(UIHelperTest, AStoredRateAnswerIsKeptAtStart) {
    w.prefs().set(Constants::RateUsPref, 1);
    open();
    EXPECT_EQ(stored(Constants::RateUsPref), 1);
    // The message goes with the creation of the key, so a stored answer must leave no line with
    // this prefix.
    for (const auto& line : messages()) EXPECT_FALSE(line.starts_with("RateUsPref")) << line;
}

// --- sounds and music ---

struct SoundCase {
    const char* op;
    const char* clip;
};

std::string caseName(const SoundCase& c) {
    return c.op;
}

class UIHelperSoundTest : public UIHelperTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(UIHelperSoundTest, PlaysItsClipOnceOnTheEffectsSource) {
    open();
    forget();
    ASSERT_TRUE(s.ui->call(GetParam().op));
    // Whole-list comparison: a second sound or another kind of event fails the case.
    EXPECT_EQ(events, Lines{std::string("sound clip=") + GetParam().clip + " op=oneshot"});
    EXPECT_TRUE(logs.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Helpers, UIHelperSoundTest,
                         ::testing::Values(SoundCase{"playButtonSounds", "click"},
                                           SoundCase{"playPopUpSounds", "popup"},
                                           SoundCase{"FailSound", "fail"},
                                           SoundCase{"SuccessSounds", "success"}),
                         NameEachCase());

TEST_F(UIHelperTest, MusicHelpersDriveTheGameplayMusic) {
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_EQ(events, (Lines{"sound clip=music op=stop", "sound clip=music op=play"}));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(UIHelperTest, MusicHelpersAskForTheEffectsSourceAndSkipAMissingMusicSource) {
    // The music helpers look at the effects source first: it is missing, so each logs its line and
    // leaves the music alone.
    without = {"audioSource"};
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_TRUE(events.empty());  // the music source is set, yet untouched
    EXPECT_EQ(messages(), (Lines{"No AudioSource Found ", "No AudioSource Found "}));

    // Now the other way round: a missing music source is passed over without a message. The second
    // open() rebuilds the scene with the new setting.
    without = {"gamePlay"};
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs.lines.empty());
}

}  // namespace
}  // namespace tilltime::test
