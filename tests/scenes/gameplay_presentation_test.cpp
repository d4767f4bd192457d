// The presentation pieces of the "GamePlay" scene at work: what the customer says and where
// the bubble goes, the revive offer running out, and the stars of a won level coming out one
// by one over their effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/star_fx_controller.hpp"
#include "game/presentation/vfx_controller.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

class GamePlayPresentation : public GamePlayScene {
  protected:
    Object& hi() { return at("/Playfield/Speech/Bubbles/Hi"); }
    Object& thanks() { return at("/Playfield/Speech/Bubbles/ThankYou"); }
    double since(double start) const { return w.time().time - start; }
    // Frames until `o` is shown (or hidden); the time that took, or -1 after `limit` seconds.
    double untilShown(Object& o, bool shown, double limit) {
        const double start = w.time().time;
        while (o.activeInHierarchy() != shown) {
            if (since(start) > limit) return -1;
            frames(1);
        }
        return since(start);
    }
};

TEST_F(GamePlayPresentation, TheCustomerSaysHiASecondAfterWalkingInAndThankYouWhenServed) {
    const double opened = w.time().time;
    open(1, {3, 15});
    EXPECT_FALSE(hi().activeInHierarchy());
    ASSERT_GE(untilShown(hi(), true, 5), 0);
    EXPECT_NEAR(since(opened), 4, 0.05) << "4 s after the customer set off, 1 s after they stop";
    EXPECT_EQ(hi().find("Words")->get<Text>()->text, "Hi!");
    // The bubble hangs over the customer's head, drawn over the counter.
    const Vec3 anchor = at("/Playfield/CustomerRoot/SpeechAnchor").worldPosition();
    const Vec3 speech = at("/Playfield/Speech").worldPosition();
    EXPECT_NEAR(speech.x, anchor.x, 1e-4);
    EXPECT_NEAR(speech.y, anchor.y, 1e-4);
    EXPECT_NEAR(untilShown(hi(), false, 3), 2, 0.05) << "gone 3 s after they stopped";

    closeObjective();
    serveOne(3, 15);
    EXPECT_TRUE(thanks().activeInHierarchy());
    EXPECT_EQ(thanks().find("Words")->get<Text>()->text, "Thank you!");
    const double leaving = w.time().time;
    wait(1.5);
    // A frame behind at most: it follows in the update, the walk moves in the tween phase.
    EXPECT_NEAR(at("/Playfield/Speech").worldPosition().x,
                at("/Playfield/CustomerRoot/SpeechAnchor").worldPosition().x, 0.1)
        << "the bubble goes with them as they walk away";
    EXPECT_GE(untilShown(thanks(), false, 3), 0);
    EXPECT_NEAR(since(leaving), 3, 0.1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamePlayPresentation, ACustomerWhoWalksOutSaysNothing) {
    open(1, {3, 15});
    closeObjective();
    main->health->child(0)->get<Image>()->fillAmount = 0.001f;
    wait(1);
    ASSERT_EQ(Constants::ServedCustomersCount, 0);
    wait(2);
    EXPECT_FALSE(thanks().activeInHierarchy());
}

TEST_F(GamePlayPresentation, TheReviveOfferCountsDownThenLeavesOnlyItsCloseButton) {
    open(1, {3, 15});
    closeObjective();
    screen->Revive();
    frames(1);
    const std::string card = "/Panels/RevivePanel/Card/";
    Object& video = at(card + "Video");
    EXPECT_TRUE(tappable(video));
    EXPECT_TRUE(active(card + "Countdown/Seconds8"));
    EXPECT_FALSE(active(card + "Countdown/Seconds7"));
    wait(3);
    EXPECT_TRUE(active(card + "Countdown/Seconds5"));
    EXPECT_NEAR(at(card + "Countdown/Track/Pivot").transform.scale.x, 5.0f / 8, 0.02f);
    EXPECT_TRUE(tappable(video)) << "the offer still stands";
    wait(5.1);
    EXPECT_FALSE(video.activeInHierarchy()) << "its time is up";
    EXPECT_FALSE(active(card + "Countdown"));
    EXPECT_TRUE(tappable(at(card + "Close")));

    // Shown again, the offer starts over with its video button.
    at("/Panels/RevivePanel").setActive(false);
    screen->Revive();
    frames(1);
    EXPECT_TRUE(tappable(video));
    EXPECT_TRUE(active(card + "Countdown/Seconds8"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamePlayPresentation, AWonLevelsStarsComeOutOneByOneOverTheirEffectsOnceTheAdIsClosed) {
    open(1, {3, 15});
    closeObjective();
    Constants::StarCount = 2;
    screen->levelCompleteFunction();
    const std::string stars = "/Panels/SuccessPanel/Card/Stars/Star";
    // The level's end shows a full-screen ad over the panel: the stars wait for it.
    ASSERT_TRUE(AdService::Instance()->interstitialShown());
    wait(2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(active(stars + std::to_string(i))) << i;
    closeAd();
    const double shown = w.time().time;
    std::vector<double> revealed(3, -1);
    while (since(shown) < 3) {
        frames(1);
        for (int i = 0; i < 3; ++i)
            if (revealed[i] < 0 && active(stars + std::to_string(i))) revealed[i] = since(shown);
    }
    EXPECT_NEAR(revealed[0], 0.45, 0.04);
    EXPECT_NEAR(revealed[1], 0.90, 0.04);
    EXPECT_EQ(revealed[2], -1) << "two stars earned, two shown";
    // One background and one star effect, both tagged for the next change to remove.
    const std::vector<Object*> effects = w.findAllWithTag(vfxController::kEffectsTag);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->path(), "/Panels/SuccessPanel/FxBack/Rays");
    EXPECT_EQ(effects[1]->path(), "/Panels/SuccessPanel/Card/FxFront/Twinkles");
    EXPECT_TRUE(tappable(at("/Panels/SuccessPanel/Card/Next"))) << "the effects take no taps";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tilltime::test
