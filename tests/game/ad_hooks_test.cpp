// The ad hooks: the gameplay scene's interstitials with the pause-ad counter, the main menu's
// test device and play button, the listener's background loads, and icon ads placed by slots
// through the manager, with the faults of a scene that gives bad positions or too few
// placeholders.
#include <gtest/gtest.h>

#include <cctype>

#include "game/services/ads_listener.hpp"
#include "game/services/game_play_ads.hpp"
#include "game/services/icon_ad_manager.hpp"
#include "game/services/icon_ad_slot.hpp"
#include "game/services/main_menu_ads.hpp"
#include "services_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// The pause ad and the home ad ask for the same placement, so both expect this line.
const char* kPauseAd = R"(ad {"op":"showInterstitial","placement":2})";

struct PauseCase {
    const char* name;
    std::vector<const char*> ops;
    Lines expected;
};

class GamePlayAdsTest : public ServicesWorld, public ::testing::WithParamInterface<PauseCase> {
  protected:
    // The hook belongs to the scene opened here, so the reference is good until another scene
    // replaces it.
    GamePlayAds& openGamePlay() {
        GamePlayAds* hook = nullptr;
        open([&](World& world) { hook = &world.createObject("GamePlayAds").add<GamePlayAds>(); });
        return *hook;
    }
};

TEST_P(GamePlayAdsTest, ShowsItsInterstitialsInOrder) {
    GamePlayAds& hook = openGamePlay();
    // An operation the hook does not have ends the test here, before the lines are compared.
    for (const char* op : GetParam().ops) ASSERT_TRUE(hook.call(op)) << op;
    EXPECT_EQ(take(), GetParam().expected);
}

// The pause counter links the first rows: the first PauseAd shows an ad and the next ones do not,
// and HomeAd shows one with no pause or two pauses before it but none after a single pause. The
// order of the lines counts: PauseAd shows and then logs, HomeAd logs and then shows.
INSTANTIATE_TEST_SUITE_P(
    Table, GamePlayAdsTest,
    ::testing::Values(
        PauseCase{"OnlyTheFirstPauseShowsAnAd",
                  {"PauseAd", "PauseAd", "PauseAd"},
                  {kPauseAd, "log On Pause Ad Called"}},
        PauseCase{"HomeAfterOnePauseShowsNone",
                  {"PauseAd", "HomeAd"},
                  {kPauseAd, "log On Pause Ad Called"}},
        PauseCase{"HomeAfterTwoPausesShowsOne",
                  {"PauseAd", "PauseAd", "HomeAd"},
                  {kPauseAd, "log On Pause Ad Called", "log On Pause Home Ad Called", kPauseAd}},
        PauseCase{
            "HomeWithoutAPauseShowsOneEachTime",
            {"HomeAd", "HomeAd"},
            {"log On Pause Home Ad Called", kPauseAd, "log On Pause Home Ad Called", kPauseAd}},
        PauseCase{
            "LevelComplete",
            {"LevelCompleteAd"},
            {"log Level Complete Ad Called", R"(ad {"op":"showInterstitial","placement":3})"}},
        PauseCase{"LevelFail",
                  {"LevelFailAd"},
                  {"log Level Fail Ad Called", R"(ad {"op":"showInterstitial","placement":4})"}},
        PauseCase{"PausePanelBannerDoesNothing", {"PausePannelBanner"}, {}}),
    NameEachCase());

using GamePlayAdsVisits = GamePlayAdsTest;

TEST_F(GamePlayAdsVisits, EachVisitOfTheSceneShowsItsOwnFirstPauseAd) {
    openGamePlay().PauseAd();
    openGamePlay().PauseAd();
    EXPECT_EQ(take(), (Lines{kPauseAd, "log On Pause Ad Called"}));
}

using MainMenuAdsTest = ServicesWorld;

TEST_F(MainMenuAdsTest, RegistersATestDeviceOfThirtyTwoHexDigitsAndLogsPlay) {
    MainMenuAds* hook = nullptr;
    open([&](World& world) { hook = &world.createObject("MainMenuAds").add<MainMenuAds>(); });
    const Lines started = take();
    // Opening the scene is enough for the hook to register its device.
    ASSERT_EQ(started.size(), 1u);
    const std::string id = MainMenuAds::kTestDevice;
    EXPECT_EQ(started[0], R"(ad {"op":"addTestDevice","arg":")" + id + R"("})");
    EXPECT_EQ(id.size(), 32u);
    for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << id;
    hook->PlayBtnAd();
    EXPECT_EQ(take(), (Lines{"log Play Ad Called"}));
}

using AdsListenerTest = ServicesWorld;

TEST_F(AdsListenerTest, LoadsTheScenesAtPositionsTwoAndOneInTheBackground) {
    AdsListener* hook = nullptr;
    open([&](World& world) { hook = &world.createObject("AdsListener").add<AdsListener>(); });
    open([](World& world) { world.createObject("One"); });
    open([](World& world) { world.createObject("Two"); });
    // The three opened scenes take positions 0, 1 and 2, so the listener's scene is 0 and is no
    // longer the active one.
    ASSERT_EQ(w.scenes().activeIndex(), 2);
    w.scenes().load(0);
    w.scenes().applyPending();
    ASSERT_NE(w.findComponent<AdsListener>(), nullptr);
    // The scene was loaded afresh, so the hook is looked up again; the first pointer belongs to
    // the earlier load.
    hook = w.findComponent<AdsListener>();

    // Each operation asks for a background load: the active scene is still 0 right after the call
    // and has changed three frames later. Then scene 0 is loaded again for the next round, with a
    // new listener to look up.
    for (auto [op, index] : {std::pair{"FirebaseScene", 2}, std::pair{"AdsScene", 1}}) {
        ASSERT_TRUE(hook->call(op));
        EXPECT_EQ(w.scenes().activeIndex(), 0) << op << ": a background load waits a frame";
        frames(3);
        EXPECT_EQ(w.scenes().activeIndex(), index) << op;
        w.scenes().load(0);
        w.scenes().applyPending();
        hook = w.findComponent<AdsListener>();
    }
    // The hook must have these operations. Whatever the calls write is thrown away by take();
    // after that, two frames must bring no scene change and no further lines.
    for (const char* op :
         {"ShowBanner", "RequestIntSelection", "RequestIntGameplay", "MainMenuPlay",
          "NextLevelSelectoion", "AppExit", "RequectRect", "CallingRect", "DestroyRect",
          "DestroyRect2", "LevelFailed", "Pause", "LevelComplete"})
        EXPECT_TRUE(hook->call(op)) << op;
    take();
    frames(2);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    EXPECT_TRUE(take().empty());
}

// A screen with an icon-ad manager of `placeholders` placeholder objects and one slot.
class IconAdTest : public ServicesWorld {
  protected:
    // The manager and its placeholders are made before the slot. The order in objs is what a
    // position selects from. Counts other than nine and positions out of range are let through
    // here, for the fault cases.
    void openScreen(std::size_t placeholders, PositionLocation pos, int placement) {
        open([=, this](World& world) {
            Object& screen = world.createObject("Screen");
            manager = &screen.add<IconAdManager>();
            for (std::size_t i = 0; i < placeholders; ++i)
                manager->objs.push_back(&screen.createChild("Place" + std::to_string(i)));
            Object& slotObject = world.createObject("Slot");
            slot = &slotObject.add<IconAdSlot>();
            slot->pos = pos;
            slot->sceneIndex = placement;
        });
    }
    // Dereferences the lookup, so i must be below the number of placeholders the screen was opened
    // with.
    Object& place(int i) { return *w.findByPath("/Screen/Place" + std::to_string(i)); }
    IconAdManager* manager = nullptr;
    IconAdSlot* slot = nullptr;
};

TEST_F(IconAdTest, ASlotShowsItsAdWhileEnabledAndAgainWhenEnabledOnceMore) {
    openScreen(9, PositionLocation::BottomRight, 4);
    const char* show = R"(ad {"op":"showIconAd","placement":4})";
    const char* destroy = R"(ad {"op":"destroyIconAd","placement":4})";
    // BottomRight picks the last of the nine. The positions do not follow reading order: the tests
    // below find TopLeft at 1 and Center at 3.
    ASSERT_NE(ads->iconAdIn(place(8), 4), nullptr);
    EXPECT_TRUE(ads->iconAdIn(place(8), 4)->activeInHierarchy());

    slot->setEnabled(false);
    frames(1);
    EXPECT_EQ(ads->iconAdIn(place(8), 4), nullptr);
    slot->setEnabled(true);
    frames(1);
    ASSERT_NE(ads->iconAdIn(place(8), 4), nullptr) << "the same placement at the same position";
    // One child: the old tile was removed, not covered by a second one.
    EXPECT_EQ(place(8).childCount(), 1u);
    EXPECT_EQ(take(), (Lines{destroy, show}));

    slot->object().destroy();
    frames(1);
    EXPECT_EQ(ads->iconAdIn(place(8), 4), nullptr);
    // The number of lines is left open; those that come must be destroys.
    for (const std::string& line : take()) EXPECT_EQ(line, destroy);
    EXPECT_TRUE(errors.empty());
}

TEST_F(IconAdTest, TheTileLeavesWithItsScreen) {
    openScreen(9, PositionLocation::TopLeft, 1);
    // A Ref turns false when its object is destroyed, where a plain pointer would dangle and could
    // not be tested.
    Ref<Object> tile = ads->iconAdIn(place(1), 1);
    ASSERT_TRUE(tile);
    open([](World& world) { world.createObject("Elsewhere"); });
    EXPECT_FALSE(tile);
    EXPECT_TRUE(errors.empty());
}

TEST_F(IconAdTest, WithAdsOffTheTileIsMadeButNotShown) {
    // Set before the screen opens, because the slot asks for its tile as soon as it is enabled.
    ads->setShowBannersAndInterstitials(false);
    openScreen(9, PositionLocation::Center, 2);
    Object* tile = ads->iconAdIn(place(3), 2);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->activeInHierarchy());
}

TEST_F(IconAdTest, WithoutTheAdServiceNothingIsAsked) {
    ads->object().destroy();
    // Lets the destruction take effect before the slot asks; ads must not be used from here on.
    frames(1);
    openScreen(9, PositionLocation::Center, 2);
    slot->setEnabled(false);
    frames(1);
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(IconAdTest, TheManagerThatWokeLastPlacesTheAds) {
    openScreen(9, PositionLocation::TopCenter, 3);
    IconAdManager& first = *manager;
    Object& second = w.createObject("SecondScreen");
    // Both managers are alive; the frame below lets the second one wake and take over Instance().
    IconAdManager& later = second.add<IconAdManager>();
    frames(1);
    EXPECT_EQ(IconAdManager::Instance(), &later);
    EXPECT_NE(IconAdManager::Instance(), &first);
}

struct FaultCase {
    const char* name;
    std::size_t placeholders;
    // An int, so that a row can hold numbers outside the range of positions; the test casts it.
    int pos;
    const char* error;
};

class IconAdFaultTest : public IconAdTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(IconAdFaultTest, LogsAnErrorAndShowsNothing) {
    const FaultCase& c = GetParam();
    openScreen(c.placeholders, static_cast<PositionLocation>(c.pos), 5);
    // Switching the slot off makes it ask for a destroy, which fails as well and gives the second
    // error.
    slot->setEnabled(false);
    frames(1);
    // rfind at 0 is a prefix test: npos means the line does not record a request for an ad.
    for (const std::string& line : take())
        EXPECT_EQ(line.rfind("ad ", 0), std::string::npos) << line;
    ASSERT_EQ(errors.size(), 2u) << "one for the show, one for the destroy";
    EXPECT_EQ(errors[0], c.error);
    for (std::size_t i = 0; i < c.placeholders; ++i)
        EXPECT_EQ(place(static_cast<int>(i)).childCount(), 0u);
}

// 9 and -1 lie just outside 0 to 8. Position 2 does exist among five placeholders, so that row
// shows that the count itself is checked, not whether the one place is there.
INSTANTIATE_TEST_SUITE_P(
    Table, IconAdFaultTest,
    ::testing::Values(FaultCase{"PositionNine", 9, 9,
                                "IconAdManager: no icon-ad position 9 (positions go from 0 to 8)"},
                      FaultCase{"NegativePosition", 9, -1,
                                "IconAdManager: no icon-ad position -1 (positions go from 0 to 8)"},
                      FaultCase{"FivePlaceholders", 5, 2,
                                "IconAdManager: the scene gives 5 icon-ad placeholders, not 9"},
                      FaultCase{"NoPlaceholders", 0, 0,
                                "IconAdManager: the scene gives 0 icon-ad placeholders, not 9"}),
    NameEachCase());

}  // namespace
}  // namespace tilltime::test
