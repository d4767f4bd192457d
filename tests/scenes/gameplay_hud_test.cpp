// The "GamePlay" scene's HUD and result panels agree: the customers pill counts those served
// out of the level's customers and, once any walked out, those lost, the moment it happens; a
// revived level never reads more served than it brings; the success panel says why stars went,
// and the objective how they are kept.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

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
    waitForTheCustomer();
    EXPECT_EQ(served(), "0/3");
    serveOne(3, 15);
    EXPECT_EQ(served(), "1/3") << "counted at the last coin";
    EXPECT_FALSE(lostShown());
    waitForTheCustomer();

    loseTheCustomer();
    frames(1);
    EXPECT_EQ(served(), "1/3") << "a walk-out is not served";
    ASSERT_TRUE(lostShown()) << "and shows at once";
    EXPECT_EQ(lost(), "1 lost");
    w.random().queue(20);
    w.random().queue(13);
    waitForTheCustomer();
    serveOne(20, 13);
    EXPECT_EQ(served(), "2/3");
    waitForPanel("/Panels/RevivePanel");

    w.random().queue(35);
    w.random().queue(19);
    watchTheVideo();
    waitForTheCustomer();
    EXPECT_EQ(served(), "2/3") << "the extra customer is one of the level's three";
    EXPECT_EQ(lost(), "1 lost");
    serveOne(35, 19);
    EXPECT_EQ(served(), "3/3") << "never 4/3";
    waitForPanel("/Panels/SuccessPanel");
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
        waitUntil([&] { return main->visitOngoing(); }, "the next customer");
        main->CustomerSuccessfullyServed();
    }
    waitForPanel("/Panels/SuccessPanel");
    EXPECT_EQ(Constants::StarCount, c.stars);
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/StarsWhy").get<Text>()->text, c.why);
}

INSTANTIATE_TEST_SUITE_P(Patience, GamePlayStarsWhy,
                         ::testing::Values(StarsCase{"NobodyWaitedLong", 1.0f, 3,
                                                     "Every customer was served in good time"},
                                           StarsCase{"ACustomerBelowHalf", 0.45f, 2,
                                                     "A customer waited too long"},
                                           StarsCase{"ACustomerBelowAQuarter", 0.2f, 1,
                                                     "A customer waited far too long"}),
                         NameEachCase());

// What the player reads in the aisle stays in sight at every stop: no pill of the HUD, nor the
// pause button, lies over a stop's sign (its board around the name) or the order bubble.
TEST_F(GamePlayHud, NothingOfTheHudCoversAnAisleSignOrTheOrderBubbleAtAnyStop) {
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const Rect view{-ReferenceView::kWidth / 2.0f, -ReferenceView::kHeight / 2.0f,
                    ReferenceView::kWidth / 2.0f, ReferenceView::kHeight / 2.0f};
    open(5);
    closeObjective();
    waitForTheCustomer();
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        if (stop > 0) {
            tap(*aisle->NextBtn);
            waitForTheAisle();
        }
        ASSERT_EQ(aisle->counter, stop);
        // The playfield is drawn one reference pixel to its pixel, like the HUD.
        std::vector<std::pair<std::string, Rect>> read;
        for (int sign = 0; sign < 3; ++sign) {
            Rect r =
                at("/Playfield/Market/Shelves/Sign" + std::to_string(sign)).get<Text>()->bounds();
            r = {r.x0 - 22, r.y0 - 24, r.x1 + 22, r.y1 + 16};  // the board and its frame
            if (overlap(r, view)) read.emplace_back("sign " + std::to_string(sign), r);
        }
        ASSERT_EQ(read.size(), 1u) << "one sign in view";
        ASSERT_TRUE(main->OrderBox->activeInHierarchy());
        read.emplace_back("order bubble", main->OrderBox->get<Image>()->bounds());
        for (const char* part :
             {"ClockPill", "CustomersPill", "CustomersPill/LostBadge", "CashPill", "Pause"}) {
            const Rect hud = at(std::string("/HUD/") + part).get<Image>()->bounds();
            for (const auto& [what, r] : read)
                EXPECT_FALSE(overlap(hud, r)) << part << " over " << what;
        }
    }
}

TEST_F(GamePlayHud, TheObjectiveSaysHowStarsAreKept) {
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        open(level);
        waitForPanel("/Panels/ObjectivePanel");
        EXPECT_EQ(at("/Panels/ObjectivePanel/Card/Stars").get<Text>()->text,
                  "Patience above half keeps 3 stars");
    }
}

}  // namespace
}  // namespace tilltime::test
