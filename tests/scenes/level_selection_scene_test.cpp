// The "LevelSelection" scene as built for the game, driven headless by taps and keys through
// the real pointer routing and by time: what the grid opens and shows from the stored
// progress, choosing a level, going back, and the loading screen on the way into a level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/level_selection_manager.hpp"
#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

constexpr int kLevels = 20;

class LevelGridScene : public GamePlayScene {
  protected:
    // Opens the grid; `keepUnlocked` is the first-run count the scene is given.
    void openGrid(std::optional<int> keepUnlocked = std::nullopt) {
        ASSERT_TRUE(w.scenes().load("LevelSelection"));
        w.scenes().applyPending();
        manager = w.findComponent<LevelSelectionManager>();
        ASSERT_NE(manager, nullptr);
        if (keepUnlocked) manager->LevelsYouWantToKeepUnlocked = *keepUnlocked;
        frames(1);
    }

    Object& tile(int level) { return at("/Screen/Board/Levels/Level" + std::to_string(level)); }
    bool isOpen(int level) {
        Object& t = tile(level);
        return t.get<Button>()->interactable && tappable(t) && !t.find("Lock")->activeSelf();
    }
    int stars(int level) {
        int n = 0;
        for (const auto& slot : tile(level).find("Stars")->children())
            n += slot->child(0)->activeInHierarchy();
        return n;
    }
    bool glowing(int level) { return tile(level).find("NextRing")->activeInHierarchy(); }
    bool loadingShown() { return active("/LoadingScreen"); }

    LevelSelectionManager* manager = nullptr;
    int clicks() const { return soundsOf("click"); }
    int ticks() const { return soundsOf("key"); }
};

// --- the grid from the stored progress ---

struct GridCase {
    const char* name;
    std::map<std::string, int> prefs;  // stored before the visit
    std::optional<int> keepUnlocked;   // the scene's first-run count, when not its own 1
    int open;                          // levels 1..open are open, the others locked
    std::map<int, int> stars;          // filled stars shown per level (others none)
    int glowing;                       // the level marked to play next (0: none)
};

class GridFromPrefs : public LevelGridScene, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridFromPrefs, OpensTheUnlockedLevelsWithTheirStarsAndLocksTheRest) {
    const GridCase& c = GetParam();
    for (const auto& [key, value] : c.prefs) w.prefs().set(key, value);
    openGrid(c.keepUnlocked);
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(isOpen(level), level <= c.open);
        EXPECT_EQ(tile(level).find("Lock")->activeSelf(), level > c.open);
        const auto shown = c.stars.find(level);
        EXPECT_EQ(stars(level), shown == c.stars.end() ? 0 : shown->second);
        EXPECT_EQ(glowing(level), level == c.glowing);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    LevelGrid, GridFromPrefs,
    ::testing::Values(
        GridCase{"FirstRunOpensOnlyLevelOne", {}, std::nullopt, 1, {}, 1},
        GridCase{"FiveToKeepUnlockedOpensFiveAtOnce", {}, 5, 5, {}, 1},
        GridCase{
            "ARecordLargerThanTheGridOpensEveryTile", {{"Levels", 99}}, std::nullopt, 20, {}, 1},
        GridCase{"AFewWinsShowTheirStarsAndTheNextLevelGlows",
                 {{"Levels", 4}, {"Stars1", 3}, {"Stars2", 2}, {"Stars3", 1}},
                 std::nullopt,
                 4,
                 {{1, 3}, {2, 2}, {3, 1}},
                 4},
        GridCase{"ADamagedBestShowsAtMostThreeStarsAndANegativeOneNone",
                 {{"Levels", 3}, {"Stars1", 9}, {"Stars2", -5}, {"Stars3", 2}},
                 std::nullopt,
                 3,
                 {{1, 3}, {3, 2}},
                 2},
        GridCase{"ANegativeRecordStillOpensLevelOne", {{"Levels", -7}}, std::nullopt, 1, {}, 1}),
    NameEachCase());

TEST_F(LevelGridScene, EveryTileAndTheBackArrowSitAboveTheBannerStrip) {
    w.prefs().set("Levels", kLevels);
    openGrid();
    std::vector<std::string> low;
    for (int level = 1; level <= kLevels; ++level)
        if (tile(level).get<Image>()->bounds().y0 < kBannerTop) low.push_back(tile(level).path());
    EXPECT_TRUE(low.empty()) << low.front();
    EXPECT_TRUE(tappable(at("/Screen/Back")));
    // Big enough for a thumb.
    EXPECT_GE(tile(1).get<Image>()->bounds().x1 - tile(1).get<Image>()->bounds().x0, 64);
}

// --- choosing a level ---

TEST_F(LevelGridScene, ATappedLevelShowsTheLoadingScreenAtOneSecondAndOpensAtFour) {
    w.prefs().set("Levels", 3);
    openGrid();
    tap(tile(3));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Constants::LevelNumber, 3);
    EXPECT_NE(tile(3).transform.scale.x, 1.0f) << "the tile dips when pressed";
    wait(0.85);
    EXPECT_FALSE(loadingShown());
    wait(0.2);
    ASSERT_TRUE(loadingShown());
    EXPECT_EQ(at("/LoadingScreen/Level").get<Text>()->text, "Level 3");
    EXPECT_EQ(at("/LoadingScreen/Tip/Text").get<Text>()->text,
              "The glowing key is the next one to press");
    // It covers the grid: nothing under it takes a tap.
    EXPECT_FALSE(tappable(tile(1)));
    EXPECT_FALSE(tappable(at("/Screen/Back")));
    // The trolley rolls along the bar as it fills.
    const float startX = at("/LoadingScreen/Trolley").transform.position.x;
    const float startFill = at("/LoadingScreen/Bar/Progress").transform.scale.x;
    wait(1.5);
    EXPECT_GT(at("/LoadingScreen/Trolley").transform.position.x, startX + 100);
    EXPECT_GT(at("/LoadingScreen/Bar/Progress").transform.scale.x, startFill + 0.3f);
    wait(1.3);  // 3.9 s after the tap
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
    wait(0.2);
    ASSERT_EQ(w.scenes().activeName(), "GamePlay");
    waitForPanel("/Panels/ObjectivePanel");
    EXPECT_EQ(at("/Panels/ObjectivePanel/Card/Title").get<Text>()->text, "Level 3");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelGridScene, ALockedTileOnlyShakesAndTicks) {
    openGrid();
    const float x = tile(2).transform.position.x;
    tap(tile(2));
    EXPECT_EQ(ticks(), 1);
    frames(3);
    EXPECT_NE(tile(2).transform.position.x, x) << "it shakes";
    wait(4.5);
    EXPECT_FLOAT_EQ(tile(2).transform.position.x, x) << "and settles where it was";
    EXPECT_EQ(clicks(), 0);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
    EXPECT_EQ(Constants::LevelNumber, 5) << "the game-wide level is left alone";
}

// --- going back ---

struct BackCase {
    const char* name;
    bool byKey;  // the back key, else the arrow
};

class GoingBack : public LevelGridScene, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GoingBack, ClicksAndOpensTheMainMenuOneSecondLaterWithoutTheLoadingScreen) {
    openGrid();
    if (GetParam().byKey) {
        w.service<Input>().keyDown("Escape");
        frames(1);
    } else {
        tap("/Screen/Back");
    }
    EXPECT_EQ(clicks(), 1);
    wait(0.85);
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
    EXPECT_FALSE(loadingShown());
    wait(0.2);
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(LevelGrid, GoingBack,
                         ::testing::Values(BackCase{"ByTheBackArrow", false},
                                           BackCase{"ByTheBackKey", true}),
                         NameEachCase());

// --- coming from a level ---

TEST_F(LevelGridScene, HomeFromAPausedLevelLeadsToTheMainMenuWhosePlayOpensTheGrid) {
    w.prefs().set("Levels", 1);
    open(1);
    closeObjective();
    tap("/HUD/Pause");
    closeAd();  // the pause brings a full-screen ad first
    waitForPanel("/Panels/PausePanel");
    tap("/Panels/PausePanel/Card/Home");
    waitForScene("MainMenu");
    tap("/MenuCanvas/Play");
    waitForScene("LevelSelection");
    EXPECT_TRUE(isOpen(1));
    EXPECT_FALSE(isOpen(2));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tilltime::test
