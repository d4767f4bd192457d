// The gameplay screen controller in a scene that lacks a panel or the effects source: what it
// logs, and what it still does.
#include <gtest/gtest.h>

#include "game/ui_helper_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// --- what a scene without a panel or the effects source logs ---

struct MissingCase {
    const char* name;
    const char* field;
    const char* op;
    const char* message;
    int times;
};

class UIHelperMissingTest : public UIHelperTest,
                            public ::testing::WithParamInterface<MissingCase> {};

TEST_P(UIHelperMissingTest, LogsItsMessageOnlyWhenTheReferenceIsMissing) {
    const MissingCase& c = GetParam();
    open();
    forget();
    ASSERT_TRUE(s.ui->call(c.op));
    EXPECT_EQ(count(c.message), 0) << "with every reference set";

    without = {c.field};
    Constants::resetToInitialValues();
    w.time().timeScale = 1;
    open();
    forget();
    ASSERT_TRUE(s.ui->call(c.op));
    EXPECT_EQ(count(c.message), c.times);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UIHelperMissingTest,
    ::testing::Values(
        MissingCase{"Objective", "objectivePopup", "Objective", "No Objective Panel Found ", 1},
        MissingCase{"CloseObjective", "objectivePopup", "CloseObjectivePressed",
                    "No Objective Panel Found ", 1},
        MissingCase{"Pause", "pausePopup", "Pause", "No Pause Panel Found ", 1},
        MissingCase{"Complete", "successPopUp", "levelCompleteFunction", " No Success Panel Found ",
                    1},
        MissingCase{"Fail", "failPopUp", "levelFailFunction", " No Fail Panel Found ", 1},
        MissingCase{"Revive", "revivePopup", "Revive", "No Revive Panel Found ", 1},
        MissingCase{"CloseVideo", "revivePopup", "CloseVideoPressed",
                    "No Revive Panel or Fail Panel  Found ", 1},
        MissingCase{"RateUs", "rateUsPopup", "RateUs", "No Rate Panel Found ", 1},
        MissingCase{"RatePressed", "rateUsPopup", "RatePressed", "No Rate Panel Found ", 1},
        MissingCase{"RateLater", "rateUsPopup", "RateLaterPressed", "No Rate Panel Found ", 1},
        MissingCase{"ClickSound", "audioSource", "playButtonSounds", "No AudioSource Found ", 1},
        // The click, the pop-up sound and the music stop each ask for the source.
        MissingCase{"PauseSounds", "audioSource", "Pause", "No AudioSource Found ", 3},
        MissingCase{"FailSounds", "audioSource", "levelFailFunction", "No AudioSource Found ", 2}),
    NameEachCase());

TEST_F(UIHelperTest, PauseWithoutItsPanelStillPausesTheLevel) {
    without = {"pausePopup"};
    open();
    forget();
    s.ui->Pause();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});  // the music keeps playing
    EXPECT_EQ(messages(), Lines{"No Pause Panel Found "});
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 0);
}

}  // namespace
}  // namespace tilltime::test
