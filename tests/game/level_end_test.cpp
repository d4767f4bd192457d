// The decision at the end of a level's last visit: won, the revive offer, or lost.
#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// Each row of the table plays a string of served and lost visits through a level of that many
// customers, and checks that no outcome exists until the last visit ends. The outcome is read from
// three flags in Constants, exactly one of which may be set by then. The revive tests go on from
// the offer: one extra customer comes, and that visit settles the level as won or lost.
enum class Result { Won, ReviveOffered, Lost };

struct Decision {
    const char* name;
    int total;
    std::string visits;  // 's' served, 'l' lost, in order
    bool reviveUsed;
    Result result;
};

class LevelEndTest : public ShopTest, public ::testing::WithParamInterface<Decision> {
  protected:
    void play(const std::string& visits) {
        for (char v : visits) v == 's' ? serveCustomer() : loseCustomer();
    }
    Result result() const {
        // The flags add up as 0 or 1 each, so a sum of 1 rules out both a missing outcome and two
        // at once.
        EXPECT_EQ(
            Constants::isLevelCompleted + Constants::isLevelFailed + Constants::isLevelRevivePanel,
            1);
        if (Constants::isLevelCompleted) return Result::Won;
        return Constants::isLevelFailed ? Result::Lost : Result::ReviveOffered;
    }
};

TEST_P(LevelEndTest, TheLastVisitDecidesTheLevel) {
    const Decision& d = GetParam();
    open(1, levelsOf(d.total));
    // Set before the first visit: a single loss then ends in Lost ("lss") instead of the offer
    // ("sls").
    s.screen->isRewardedVideoShown = d.reviveUsed;
    // "sls" is split into "sl" here and "s" below. A one-visit row plays an empty string first, so
    // the check that follows sees a level just opened.
    play(d.visits.substr(0, d.visits.size() - 1));
    EXPECT_FALSE(Constants::isLevelCompleted || Constants::isLevelFailed ||
                 Constants::isLevelRevivePanel);
    play(d.visits.substr(d.visits.size() - 1));

    EXPECT_EQ(result(), d.result);
    EXPECT_EQ(Constants::customerCount, d.total);
    EXPECT_EQ(count("Level Complete"), d.result == Result::Won ? 1 : 0);
    EXPECT_EQ(count("Level Fail"), d.result == Result::Lost ? 1 : 0);
    // No further customer comes once the level is decided.
    wait(6.0);
    EXPECT_EQ(countStarting("Bring Customer "), d.total);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelEndTest,
    ::testing::Values(Decision{"AllServed", 3, "sss", false, Result::Won},
                      Decision{"OneLost", 3, "sls", false, Result::ReviveOffered},
                      Decision{"OneLostReviveUsed", 3, "lss", true, Result::Lost},
                      Decision{"TwoLost", 3, "lsl", false, Result::Lost},
                      Decision{"SingleServed", 1, "s", false, Result::Won},
                      Decision{"SingleLost", 1, "l", false, Result::ReviveOffered}),
    NameEachCase());

using ReviveTest = ShopTest;

TEST_F(ReviveTest, ARevivedLevelIsWonByServingTheExtraCustomer) {
    open(1, levelsOf(2));
    serveCustomer();
    loseCustomer();
    ASSERT_TRUE(Constants::isLevelRevivePanel);

    s.screen->ReviveGame();                // the rewarded video was watched to its end
    EXPECT_EQ(s.main->customerNumber, 2);  // the next look in the cycle
    EXPECT_TRUE(s.main->visitOngoing());
    serveCustomer();
    // The level was built for 2 customers; the revived visit is counted as the third.
    EXPECT_EQ(Constants::customerCount, 3);
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(count("Level Complete"), 1);
}

TEST_F(ReviveTest, ARevivedLevelIsLostWhenTheExtraCustomerIsLostToo) {
    open(1, levelsOf(2));
    // The loss comes first this time, so the offer has to wait for the served visit that ends the
    // level.
    loseCustomer();
    serveCustomer();
    s.screen->ReviveGame();
    loseCustomer();
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelCompleted);
}

}  // namespace
}  // namespace tilltime::test
