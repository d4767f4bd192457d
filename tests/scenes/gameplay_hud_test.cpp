// The "GamePlay" scene's HUD and result panels agree: the customers pill counts those served
// out of the level's customers and, once any walked out, those lost, the moment it happens; a
// revived level never reads more served than it brings; the success panel says why stars went,
// and the objective how they are kept.
#include <gtest/gtest.h>

#include <string>

#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

class GamePlayHud : public GamePlayScene {
  protected:
    std::string served() { return at("/HUD/CustomersPill/Served").get<Text>()->text; }
    bool lostShown() { return active("/HUD/CustomersPill/LostBadge"); }
    std::string lost() { return at("/HUD/CustomersPill/LostBadge/Lost").get<Text>()->text; }
    // The customer on stage walks out (their bar a step from empty).
    void loseTheCustomer() {
        main->health->child(0)->get<Image>()->fillAmount = 0.001f;
        for (int guard = 0; main->visitOngoing() && guard < 3 * 60; ++guard) frames(1);
        ASSERT_FALSE(main->visitOngoing());
    }
};

TEST_F(GamePlayHud, CountsServedLostAndRevivedCustomersAsTheResultPanelDoes) {
    open(1, {3, 15});
    closeObjective();
    wait(1.5);
    EXPECT_EQ(served(), "0/3");
    serveOne(3, 15);
    EXPECT_EQ(served(), "1/3") << "counted at the last coin";
    EXPECT_FALSE(lostShown());
    wait(3.2);

    loseTheCustomer();
    frames(1);
    EXPECT_EQ(served(), "1/3") << "a walk-out is not served";
    ASSERT_TRUE(lostShown()) << "and shows at once";
    EXPECT_EQ(lost(), "1 lost");
    w.random().queue(20);
    w.random().queue(13);
    wait(3.2);
    wait(3.1);
    serveOne(20, 13);
    EXPECT_EQ(served(), "2/3");
    wait(3.2);
    ASSERT_TRUE(active("/Panels/RevivePanel"));

    w.random().queue(35);
    w.random().queue(19);
    tap(*screen->VideoBtn);
    wait(AdService::Instance()->rewardedVideoSeconds + 0.2);
    wait(3.1);
    EXPECT_EQ(served(), "2/3") << "the extra customer is one of the level's three";
    EXPECT_EQ(lost(), "1 lost");
    serveOne(35, 19);
    EXPECT_EQ(served(), "3/3") << "never 4/3";
    wait(3.2);
    ASSERT_TRUE(active("/Panels/SuccessPanel"));
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/Served").get<Text>()->text +
                  at("/Panels/SuccessPanel/Card/OfCustomers").get<Text>()->text,
              served());
    EXPECT_EQ(at("/Panels/PausePanel/Card/VisitsDone").get<Text>()->text, "4")
        << "four visits: three customers and the one called in by the video";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct StarsCase {
    const char* name;
    float fillAtClose;  // the first customer's patience when the level is made to end
    int stars;
    const char* why;
};

class GamePlayStarsWhy : public GamePlayHud, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(GamePlayStarsWhy, TheSuccessPanelSaysWhyStarsWereLost) {
    const StarsCase& c = GetParam();
    open(1);
    closeObjective();
    Image& bar = *main->health->child(0)->get<Image>();
    bar.fillAmount = c.fillAtClose;
    wait(0.7);  // a patience step or two at that fill
    main->CustomerSuccessfullyServed();
    for (int i = 0; i < 2; ++i) {
        wait(3.2);
        main->CustomerSuccessfullyServed();
    }
    wait(3.2);
    ASSERT_TRUE(active("/Panels/SuccessPanel"));
    EXPECT_EQ(Constants::StarCount, c.stars);
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/StarsWhy").get<Text>()->text, c.why);
}

INSTANTIATE_TEST_SUITE_P(Patience, GamePlayStarsWhy,
                         ::testing::Values(StarsCase{"NobodyWaitedLong", 1.0f, 3,
                                                     "Every customer was served in good time"},
                                           StarsCase{"ACustomerBelowHalf", 0.45f, 2,
                                                     "A customer waited too long"},
                                           StarsCase{"ACustomerBelowAQuarter", 0.2f, 1,
                                                     "Customers waited far too long"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayHud, TheObjectiveSaysHowStarsAreKept) {
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        open(level);
        wait(0.7);
        EXPECT_EQ(at("/Panels/ObjectivePanel/Card/Stars").get<Text>()->text,
                  "Patience above half keeps 3 stars");
    }
}

}  // namespace
}  // namespace tilltime::test
