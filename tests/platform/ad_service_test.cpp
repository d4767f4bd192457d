// The local ad service: every request in the trace, the banner, interstitial and rewarded-video
// overlays, the watched-to-the-end event, --no-ads, and one service per run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

// One simulated frame, a sixtieth of a second; wait() turns seconds into a count of these.
constexpr double kFrame = 1.0 / 60.0;

// Fixture that registers three scenes and collects what the service logs and traces. Nothing is
// loaded in SetUp: `service` stays null until open() loads Splash, so each test calls open()
// before using it.
class AdServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.log().addSink(logs.sink());
        // Only lines of kind "ad" are kept, as JSON text in the order they were sent, so a test
        // can compare whole lines.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "ad") ads.push_back(fields.str());
        });
        // This function runs when Splash is loaded and reads the fixture's
        // showBannersAndInterstitials at that moment. A test that wants another value has to set
        // it before open().
        w.scenes().add("Splash", [this](World& world) {
            Object& o = world.createObject("AdService");
            // Without this the service's object would go with the Splash scene when a test loads
            // another one.
            o.keepAlive();
            service = &o.add<AdService>();
            service->showBannersAndInterstitials = showBannersAndInterstitials;
        });
        w.scenes().add("Menu", [](World& world) { world.createObject("Menu"); });
        w.scenes().add("WithItsOwnService", [](World& world) {
            world.createObject("SecondAdService").add<AdService>();
        });
    }
    // Every test also fails if anything was logged as an error, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(w.log().errorCount(), 0); }

    // load() on the world only asks for the scene; applyPending() makes the switch, and one frame
    // runs before the test looks at the result.
    void load(const char* scene) {
        w.scenes().load(scene);
        w.scenes().applyPending();
        frames(1);
    }
    // Clearing the list after the load means tests count only the lines their own calls cause.
    void open() {
        load("Splash");
        ads.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: 0.1 s is 6
    // frames, and a quotient a hair above 6 would otherwise become 7.
    void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

    // Asks whether the overlay is really visible, parents included. A missing overlay fails the
    // test and counts as not shown, so the caller never follows a null pointer.
    bool shown(const char* overlay) const {
        Object* o = service->object().find(overlay);
        EXPECT_NE(o, nullptr) << overlay;
        return o && o->activeInHierarchy();
    }
    // Fires the button's click event directly. The assertions leave only this helper, not the
    // calling test, which carries on with its own checks.
    void tapClose(const char* overlay) {
        Object* close = service->object().find(std::string(overlay) + "/Card/Close");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->activeInHierarchy());
        close->get<Button>()->onClick.fire();
    }
    // Counts the watched events from now on.
    int* countWatched() {
        // The handler holds its own share of the counter, so a late event cannot write to freed
        // memory. The fixture's share keeps the returned raw pointer valid until the test ends.
        auto counter = std::make_shared<int>(0);
        watchedCounters.push_back(counter);
        service->onRewardedVideoWatched([counter] { ++*counter; });
        return counter.get();
    }

    bool showBannersAndInterstitials = true;
    LogCapture logs;
    Lines ads;
    std::vector<std::shared_ptr<int>> watchedCounters;
    AdService* service = nullptr;
    // Declared last so that it is destroyed first, while the log capture and the list its sinks
    // write to still exist.
    World w;
};

// One row of the request table: the name shown for the test, the call to make and the exact trace
// line expected from it.
struct Request {
    const char* name;
    std::function<void(AdService&)> call;
    const char* line;
};

class AdServiceRequestTest : public AdServiceTest, public ::testing::WithParamInterface<Request> {};

// Comparing the whole list, not just looking for a line, also fails when a request traces
// something extra.
TEST_P(AdServiceRequestTest, EveryRequestIsOneAdLine) {
    open();
    GetParam().call(*service);
    EXPECT_EQ(ads, Lines{GetParam().line});
}

// The rows include edge cases: placement 0 is still written out, a refused consent has its own
// text, and an icon ad with a null parent is still traced.
INSTANTIATE_TEST_SUITE_P(
    Table, AdServiceRequestTest,
    ::testing::Values(Request{"ShowBanner", [](AdService& a) { a.showBanner(3); },
                              R"({"op":"showBanner","placement":3})"},
                      Request{"ShowBannerZero", [](AdService& a) { a.showBanner(0); },
                              R"({"op":"showBanner","placement":0})"},
                      Request{"HideBanner", [](AdService& a) { a.hideBanner(); },
                              R"({"op":"hideBanner"})"},
                      Request{"Interstitial", [](AdService& a) { a.showInterstitial(2); },
                              R"({"op":"showInterstitial","placement":2})"},
                      Request{"LoadVideo", [](AdService& a) { a.loadRewardedVideo(5); },
                              R"({"op":"loadRewardedVideo","placement":5})"},
                      Request{"ShowVideo", [](AdService& a) { a.showRewardedVideo(5); },
                              R"({"op":"showRewardedVideo","placement":5})"},
                      Request{"InitializeWithConsent", [](AdService& a) { a.initialize(true); },
                              R"({"op":"initialize","arg":"consent"})"},
                      Request{"InitializeWithout", [](AdService& a) { a.initialize(false); },
                              R"({"op":"initialize","arg":"no consent"})"},
                      Request{"TestDevice", [](AdService& a) { a.addTestDevice("tablet-1"); },
                              R"({"op":"addTestDevice","arg":"tablet-1"})"},
                      Request{"IconAd", [](AdService& a) { a.showIconAd(1, nullptr); },
                              R"({"op":"showIconAd","placement":1})"},
                      Request{"DestroyIconAd", [](AdService& a) { a.destroyIconAd(1, nullptr); },
                              R"({"op":"destroyIconAd","placement":1})"}),
    test::NameEachCase());

TEST_F(AdServiceTest, NothingIsShownUntilAsked) {
    open();
    EXPECT_EQ(AdService::Instance(), service);
    EXPECT_FALSE(shown("Banner"));
    EXPECT_FALSE(shown("Interstitial"));
    EXPECT_FALSE(shown("RewardedVideo"));
    EXPECT_FALSE(service->initialized());
    // No answer yet is a third state, distinct from a refusal.
    EXPECT_EQ(service->userConsent(), std::nullopt);
}

// The service keeps the consent it was last started with: a later answer replaces it.
TEST_F(AdServiceTest, KeepsTheConsentOfItsLastInitialisation) {
    open();
    service->initialize(false);
    EXPECT_TRUE(service->initialized());
    // An optional equals false only when it holds a value, so this fails if the refusal was not
    // stored.
    EXPECT_EQ(service->userConsent(), false);
    service->initialize(true);
    EXPECT_EQ(service->userConsent(), true);
    EXPECT_EQ(ads, (Lines{R"({"op":"initialize","arg":"no consent"})",
                          R"({"op":"initialize","arg":"consent"})"}));
}

// The parameter is the value given to showBannersAndInterstitials: true shows ads, false is the
// ads-off run.
class AdServiceOverlayTest : public AdServiceTest, public ::testing::WithParamInterface<bool> {};

// With ads shown, and with --no-ads: the requests are the same, only what is seen differs.
TEST_P(AdServiceOverlayTest, BannerAndInterstitialShowUnlessAdsAreOff) {
    showBannersAndInterstitials = GetParam();
    open();
    service->showBanner(4);
    // bannerShown() reports what was asked for, while shown() looks at the overlay. With ads off
    // the first is true and the second false.
    EXPECT_TRUE(service->bannerShown());
    EXPECT_EQ(service->bannerPlacement(), 4);
    EXPECT_EQ(shown("Banner"), GetParam());
    service->hideBanner();
    EXPECT_FALSE(service->bannerShown());
    EXPECT_FALSE(shown("Banner"));

    service->showInterstitial(1);
    EXPECT_TRUE(service->interstitialShown());
    EXPECT_EQ(shown("Interstitial"), GetParam());
    // Closing is traced as well, with ads on or off, so the game's flow around an interstitial is
    // the same in both runs.
    service->CloseInterstitial();
    EXPECT_FALSE(service->interstitialShown());
    EXPECT_FALSE(shown("Interstitial"));
    EXPECT_EQ(ads, (Lines{R"({"op":"showBanner","placement":4})", R"({"op":"hideBanner"})",
                          R"({"op":"showInterstitial","placement":1})",
                          R"({"op":"closeInterstitial"})"}));
}

TEST_P(AdServiceOverlayTest, TheRewardedVideoPlaysEvenWithAdsOff) {
    showBannersAndInterstitials = GetParam();
    open();
    int* watched = countWatched();
    service->showRewardedVideo(5);
    EXPECT_TRUE(shown("RewardedVideo"));
    // A tenth of a second, six frames, past the end leaves room for rounding in the frame count.
    wait(service->rewardedVideoSeconds + 0.1);
    EXPECT_EQ(*watched, 1);
    EXPECT_FALSE(shown("RewardedVideo"));
}

INSTANTIATE_TEST_SUITE_P(AdsShown, AdServiceOverlayTest, ::testing::Bool(),
                         test::NameBoolCases("ads shown", "ads off"));

TEST_F(AdServiceTest, TheInterstitialClosesWithItsButton) {
    open();
    service->showInterstitial(2);
    tapClose("Interstitial");
    EXPECT_FALSE(shown("Interstitial"));
    EXPECT_EQ(ads.back(), R"({"op":"closeInterstitial"})");
}

// Looks just before and just after the end: 0.1 s short, then 0.2 s more, which is 0.1 s past it.
// The long wait afterwards shows the event does not repeat.
TEST_F(AdServiceTest, ARewardedVideoIsWatchedOnlyAtItsEnd) {
    open();
    int* watched = countWatched();
    service->showRewardedVideo(5);
    ASSERT_TRUE(service->rewardedVideoPlaying());
    wait(service->rewardedVideoSeconds - 0.1);
    EXPECT_EQ(*watched, 0);
    EXPECT_TRUE(shown("RewardedVideo"));
    wait(0.2);
    EXPECT_EQ(*watched, 1);
    EXPECT_FALSE(service->rewardedVideoPlaying());
    EXPECT_EQ(ads, (Lines{R"({"op":"showRewardedVideo","placement":5})",
                          R"({"op":"rewardedVideoWatched","placement":5})"}));
    wait(10);
    EXPECT_EQ(*watched, 1);
}

TEST_F(AdServiceTest, TheVideoRunsOnRealTimeWhileTheGameIsPaused) {
    open();
    int* watched = countWatched();
    // With a time scale of 0 game time stands still although frames keep stepping, so a video
    // timed by game time would never finish.
    w.time().timeScale = 0;
    service->showRewardedVideo(5);
    wait(service->rewardedVideoSeconds + 0.1);
    EXPECT_EQ(*watched, 1);
}

TEST_F(AdServiceTest, AVideoClosedBeforeItsEndRewardsNothing) {
    open();
    int* watched = countWatched();
    service->showRewardedVideo(5);
    // Closed one second early. The ten seconds waited later go well past the original end, so a
    // timer left running would show up as a reward.
    wait(service->rewardedVideoSeconds - 1);
    tapClose("RewardedVideo");
    EXPECT_FALSE(service->rewardedVideoPlaying());
    EXPECT_FALSE(shown("RewardedVideo"));
    wait(10);
    EXPECT_EQ(*watched, 0);
    EXPECT_EQ(ads, (Lines{R"({"op":"showRewardedVideo","placement":5})",
                          R"({"op":"closeRewardedVideo","placement":5})"}));
}

TEST_F(AdServiceTest, OneVideoAtATime) {
    open();
    int* watched = countWatched();
    service->showRewardedVideo(5);
    wait(2);
    service->showRewardedVideo(5);  // recorded, but it neither restarts nor adds a video
    // 2 s have already run, so this reaches 0.1 s past the first video's end. Had the second
    // request restarted it, 2 s would still be left and the count would be 0.
    wait(service->rewardedVideoSeconds - 2 + 0.1);
    EXPECT_EQ(*watched, 1);
    // Another full length would reveal a second video that had been queued behind the first.
    wait(service->rewardedVideoSeconds);
    EXPECT_EQ(*watched, 1);
}

TEST_F(AdServiceTest, AnUnsubscribedHandlerHearsNothingAndAHandlerMayLeaveDuringTheEvent) {
    open();
    int gone = 0, selfRemoving = 0, staying = 0;
    const int id = service->onRewardedVideoWatched([&] { ++gone; });
    // The handler captures this by reference because its id is known only after subscribing
    // returns.
    int self = 0;
    self = service->onRewardedVideoWatched([&] {
        ++selfRemoving;
        service->removeRewardedVideoWatched(self);
    });
    service->onRewardedVideoWatched([&] { ++staying; });
    service->removeRewardedVideoWatched(id);
    // Two videos separate the handlers: the one removed beforehand hears neither, the one that
    // removes itself hears the first, and the last hears both. The last also shows that a removal
    // during the event does not make the service skip the next handler.
    for (int round = 0; round < 2; ++round) {
        service->showRewardedVideo(5);
        wait(service->rewardedVideoSeconds + 0.1);
    }
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(staying, 2);
}

TEST_F(AdServiceTest, TheServiceOutlivesSceneLoadsAndASecondOneStepsAside) {
    open();
    // Subscribed before the scene changes, so the final count also proves that handlers survive
    // them.
    int* watched = countWatched();
    load("Menu");
    EXPECT_EQ(AdService::Instance(), service);

    load("WithItsOwnService");
    EXPECT_EQ(AdService::Instance(), service);
    // The frame stepped by load() is enough for the second service's object to be gone.
    EXPECT_EQ(w.find("SecondAdService"), nullptr);
    AdService::Instance()->showRewardedVideo(5);
    wait(service->rewardedVideoSeconds + 0.1);
    EXPECT_EQ(*watched, 1);
}

TEST_F(AdServiceTest, NoServiceOnceItIsDestroyed) {
    open();
    service->object().destroy();
    frames(1);
    // The instance pointer has to be cleared with the object, or later callers would reach a
    // destroyed service.
    EXPECT_EQ(AdService::Instance(), nullptr);
}

// Every text the service draws under `root`.
void textsUnder(const Object& root, std::vector<std::string>& out) {
    // Hidden texts are skipped, but the walk still goes through their children, each of which is
    // tested for itself.
    if (const Text* t = root.get<Text>(); t && root.activeInHierarchy()) out.push_back(t->text);
    for (const auto& child : root.children()) textsUnder(*child, out);
}

// None of these texts holds a digit, so any digit found on screen must have come from the service.
const std::vector<HouseAd> kHouseAds = {{"", "Fresh bread daily", "Baked this morning", "Bread"},
                                        {"", "Try the till", "Key the prices in", "Till"}};

TEST_F(AdServiceTest, ShowsHouseAdsInTurnAndNeverAPlacementNumber) {
    open();
    service->setHouseAds(kHouseAds);
    // The icon ad is placed under this object, outside the service's own, so its texts have to be
    // collected separately.
    Object& screen = w.createObject("Screen");
    frames(1);
    service->showBanner(3);
    service->showInterstitial(7);
    service->showIconAd(5, &screen);
    frames(1);
    std::vector<std::string> texts;
    textsUnder(service->object(), texts);
    textsUnder(screen, texts);
    for (const std::string& text : texts)
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    const std::string banner = service->object().find("Banner/Title")->get<Text>()->text;
    const std::string card = service->object().find("Interstitial/Card/Title")->get<Text>()->text;
    for (const std::string& title : {banner, card})
        EXPECT_TRUE(title == kHouseAds[0].title || title == kHouseAds[1].title) << title;
    // Unlike the two titles above, this choice is fixed: placement 5 with two house ads must show
    // the second.
    EXPECT_EQ(service->iconAdIn(screen, 5)->find("Label")->get<Text>()->text, kHouseAds[1].label);

    // The banner moves on to the next house ad every few seconds.
    wait(8.1);
    // With two ads taking turns, an even number of changes would bring the first title back, so an
    // odd number must have happened by now.
    EXPECT_NE(service->object().find("Banner/Title")->get<Text>()->text, banner);
}

TEST_F(AdServiceTest, WithoutHouseAdsItShowsTheGamesName) {
    open();
    service->showBanner(1);
    EXPECT_EQ(service->object().find("Banner/Title")->get<Text>()->text, "Till Time");
}

TEST_F(AdServiceTest, TheInterstitialsCloseButtonIsThereFromTheFirstFrameAndContinueClosesToo) {
    open();
    service->showInterstitial(2);
    // Checked before any frame is stepped, so a button that appears after a delay would fail here.
    EXPECT_TRUE(service->object().find("Interstitial/Card/Close")->activeInHierarchy());
    service->object().find("Interstitial/Card/Continue")->get<Button>()->onClick.fire();
    EXPECT_FALSE(service->interstitialShown());
}

TEST_F(AdServiceTest, AnIconAdIsATileInItsPlaceholderUntilDestroyed) {
    open();
    Object& screen = w.createObject("Screen");
    frames(1);
    service->showIconAd(2, &screen);
    service->showIconAd(2, &screen);  // asked again: still one tile
    frames(1);
    ASSERT_NE(service->iconAdIn(screen, 2), nullptr);
    EXPECT_EQ(screen.childCount(), 1u);
    EXPECT_EQ(service->iconAdIn(screen, 1), nullptr) << "another placement";
    // Destroying another placement in the same parent must leave this tile alone.
    service->destroyIconAd(1, &screen);
    frames(1);
    EXPECT_EQ(screen.childCount(), 1u);
    service->destroyIconAd(2, &screen);
    frames(1);
    EXPECT_EQ(screen.childCount(), 0u);
}

}  // namespace
}  // namespace tilltime
