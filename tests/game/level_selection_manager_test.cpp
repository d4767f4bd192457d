// The level grid's manager in the smallest scene that carries it: a row of plain level buttons
// built locked (star holder with filled stars off, label, a spare child, lock on), a sound
// source, a loading overlay, and empty "MainMenu" and "GamePlay" scenes to leave for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/game_world_fixture.hpp"
#include "game/menus/back_key.hpp"
#include "game/menus/level_selection_manager.hpp"
#include "game/menus/next_level_marker.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using test::kFrame;
using test::silentClip;

// Drives the level grid through whole scene loads and compares what the buttons show with what the
// preferences hold. A test first sets the scene fields and the stored records, then calls open(),
// which makes `build` read those fields and lets the manager start; changes made later don't reach
// the buttons already built. From then on the test calls the manager or presses a key, steps the
// world in fixed frames, and reads the result from the buttons, the log, the traced sounds and the
// active scene. Constants are global, so they are reset on both sides of each test.
class LevelSelectionTest : public ::testing::Test {
  protected:
    LevelSelectionTest() {
        Constants::resetToInitialValues();
        w.log().addSink(logs.sink());
        // Sound events are kept as their JSON text, which clicks() and the pop-up test search for
        // a clip name.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "sound") sounds.push_back(fields.str());
        });
        w.scenes().add("LevelSelection", [this](World& world) { build(world); });
        w.scenes().add("MainMenu", [](World&) {});
        w.scenes().add("GamePlay", [](World&) {});
    }
    ~LevelSelectionTest() override { Constants::resetToInitialValues(); }

    // Runs on each load of the scene, so the pointers it stores are replaced on a second visit.
    // The order in which a button's children are created is fixed: stars 0, label 1, marker 2,
    // lock 3. The helpers and the marker check find them by these indexes.
    void build(World& world) {
        Object& o = world.createObject("LevelSelectionManager");
        manager = &o.add<LevelSelectionManager>();
        marker = &o.add<NextLevelMarker>();
        marker->grid = manager;
        BackKey& backKey = o.add<BackKey>();
        // The key is tied to the manager's method by its name, so renaming BackDelay would have to
        // be followed here.
        backKey.onPressed.add(*manager, "BackDelay");
        if (withSounds) {
            manager->audioSource = &o.add<AudioSource>();
            manager->BtnClick = silentClip("click", 0.01);
            manager->PopUp = silentClip("popup", 0.01);
        }
        manager->LevelsYouWantToKeepUnlocked = keepUnlocked;
        manager->OnBackLevelLoad = "MainMenu";
        manager->OnSelectLevelLoad = "GamePlay";

        Object& grid = world.createObject("Levels");
        manager->levels = &grid;
        // The old pointers belong to the scene that was left. Without this, a second visit would
        // hold 40 entries, and level 1 would still be looked up in the first 20.
        buttons.clear();
        for (int level = 1; level <= buttonCount; ++level) {
            Object& b = grid.createChild("Level" + std::to_string(level));
            b.add<Button>().interactable = false;
            Object& holder = b.createChild("Stars");
            // Each slot holds its star as child 0 and the star alone is switched off, so a star
            // counts as filled once that child is active.
            for (int s = 0; s < starSlots; ++s)
                holder.createChild("Slot" + std::to_string(s)).createChild("Star").setActive(false);
            b.createChild("Label" + std::to_string(level));
            b.createChild("Marker").setActive(false);
            b.createChild("Lock");
            buttons.push_back(&b);
        }
        if (withOverlay) {
            Object& overlay = world.createObject("Loading");
            overlay.setActive(false);
            manager->loadingImg = &overlay;
        }
    }

    void open() {
        w.scenes().load("LevelSelection");
        // load() asks for the scene and applyPending() carries the change out; the frame after it
        // runs before a test looks at the grid.
        w.scenes().applyPending();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // Rounds to whole frames, so a quotient that falls just short of an integer doesn't lose a
    // frame: 0.95 s is 57 frames and 0.1 s is 6.
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // Levels count from 1 and the vector from 0; level 0 must not be passed to these helpers.
    bool pressable(int level) const { return buttons[level - 1]->get<Button>()->interactable; }
    bool locked(int level) const { return buttons[level - 1]->child(3)->activeSelf(); }
    int stars(int level) const {
        int n = 0;
        for (const auto& slot : buttons[level - 1]->child(0)->children())
            n += slot->child(0)->activeSelf();
        return n;
    }
    int openLevels() const {
        int n = 0;
        // A button counts only if both signs agree: it can be pressed and its lock is off.
        for (int level = 1; level <= buttonCount; ++level) n += pressable(level) && !locked(level);
        return n;
    }
    int count(std::string_view message) const {
        int n = 0;
        for (const auto& line : logs.lines) n += line.message == message;
        return n;
    }
    int clicks() const {
        int n = 0;
        // The quotes are part of the search, so a clip whose name merely contains the word isn't
        // counted.
        for (const auto& s : sounds) n += s.find("\"click\"") != std::string::npos;
        return n;
    }

    // The scene, read by `build`.
    int buttonCount = 20;
    int starSlots = 3;
    int keepUnlocked = 1;
    bool withSounds = true;
    bool withOverlay = true;

    // Both sinks write to these two members. Members are destroyed in reverse order, so they stand
    // before the world and outlive it.
    LogCapture logs;
    std::vector<std::string> sounds;
    World w;
    LevelSelectionManager* manager = nullptr;
    NextLevelMarker* marker = nullptr;
    std::vector<Object*> buttons;
};

// --- what the grid opens and shows ---

struct GridCase {
    const char* name;
    std::optional<int> storedLevels;  // "Levels" before the visit, none for an empty store
    int keepUnlocked;                 // the scene's first-run count
    std::map<int, int> best;          // "Stars" + level before the visit
    int open;                         // buttons pressable and unlocked after the start
    int levelsAfter;                  // "Levels" after the start
    std::map<int, int> shown;         // filled stars per level (others show none)
    int marked;                       // the level marked to play next (0: none)
};

// Joins the scene fixture to the table, so each row gets a fresh world and an empty store.
class GridFromTheStore : public LevelSelectionTest,
                         public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridFromTheStore, OpensTheUnlockedLevelsWithTheirBestStars) {
    const GridCase& c = GetParam();
    // Without a value the key is left out altogether, which differs from a stored 0; the table has
    // a row for each.
    if (c.storedLevels) w.prefs().set("Levels", *c.storedLevels);
    for (const auto& [level, best] : c.best) w.prefs().set("Stars" + std::to_string(level), best);
    keepUnlocked = c.keepUnlocked;
    open();

    EXPECT_EQ(w.prefs().get("Levels"), c.levelsAfter);
    EXPECT_EQ(manager->unlockedLevels(), c.levelsAfter);
    EXPECT_EQ(openLevels(), c.open);
    for (int level = 1; level <= buttonCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The open levels always form an unbroken run from level 1, so one number describes them:
        // with 3 open, levels 1 to 3 pass and level 4 must be locked.
        const bool isOpen = level <= c.open;
        EXPECT_EQ(pressable(level), isOpen);
        EXPECT_EQ(locked(level), !isOpen);
        const auto shown = c.shown.find(level);
        // A level absent from the map must show no star. This catches level 5 in the row that
        // stores a best of 3 for it while only 2 levels are open.
        EXPECT_EQ(stars(level), shown == c.shown.end() ? 0 : shown->second);
        // Levels start at 1, so a mark of 0 matches no button and requires every marker to be off.
        EXPECT_EQ(buttons[level - 1]->child(2)->activeSelf(), level == c.marked);
    }
    EXPECT_EQ(marker->marked(), c.marked);
    EXPECT_EQ(logs.count(LogLevel::Error), 0);
}

// The expected mark is the lowest open level without a star: 3 when levels 1 and 2 have stars and
// 3 is open, 0 when each open level has some, and 1 again when the best of level 1 is negative. A
// record of 50 opens the 20 buttons there are and stays 50 in the store. The best of 2147483647 is
// the largest 32-bit int, so the limit of three stars has to hold at the edge of the range too.
INSTANTIATE_TEST_SUITE_P(
    LevelSelection, GridFromTheStore,
    ::testing::Values(
        GridCase{"FirstRunOpensLevelOne", std::nullopt, 1, {}, 1, 1, {}, 1},
        GridCase{"FirstRunWithFiveToKeepOpensFive", std::nullopt, 5, {}, 5, 5, {}, 1},
        GridCase{"ARecordOfZeroIsAFirstRun", 0, 1, {}, 1, 1, {}, 1},
        GridCase{"ANegativeRecordStillOpensLevelOne", -4, 1, {}, 1, 1, {}, 1},
        GridCase{"AFirstRunCountBelowOneStillOpensLevelOne", std::nullopt, 0, {}, 1, 1, {}, 1},
        GridCase{
            "ARecordLargerThanTheGridOpensEveryButton", 50, 1, {{20, 2}}, 20, 50, {{20, 2}}, 1},
        GridCase{"LevelTwoWithThreeStarsAndLevelThreeWithNone",
                 3,
                 1,
                 {{1, 1}, {2, 3}},
                 3,
                 3,
                 {{1, 1}, {2, 3}},
                 3},
        GridCase{"StarsOfLockedLevelsStayHidden",
                 2,
                 1,
                 {{1, 2}, {2, 1}, {5, 3}},
                 2,
                 2,
                 {{1, 2}, {2, 1}},
                 0},
        GridCase{"ADamagedBestShowsAtMostThreeStars",
                 2,
                 1,
                 {{1, 7}, {2, 2147483647}},
                 2,
                 2,
                 {{1, 3}, {2, 3}},
                 0},
        GridCase{"ANegativeBestShowsNoneAndLeavesTheLevelToPlay", 2, 1, {{1, -3}}, 2, 2, {}, 1}),
    test::NameEachCase());

TEST_F(LevelSelectionTest, AFirstRunStoresTheUnlockAndLogsIt) {
    open();
    EXPECT_EQ(count("UnlockPrefernce1"), 1);
    // One trace line per open button: the stars under "Stars" + its index, then its label.
    EXPECT_EQ(count("Label1"), 1);
    EXPECT_EQ(count("Label2"), 0);

    w.scenes().load("LevelSelection");  // the next visit finds the record
    w.scenes().applyPending();
    frames(1);
    // The log is kept across both visits, so a count still at 1 shows that the second one did not
    // store the unlock again.
    EXPECT_EQ(count("UnlockPrefernce1"), 1);
}

TEST_F(LevelSelectionTest, ABestAboveTheButtonsSlotsFillsOnlyTheSlotsThereAre) {
    starSlots = 2;
    w.prefs().set("Levels", 1);
    w.prefs().set("Stars1", 3);
    open();
    // A best of 3 meets two slots: both are filled and the third star is dropped.
    EXPECT_EQ(stars(1), 2);
    EXPECT_FALSE(locked(1));
}

TEST_F(LevelSelectionTest, AButtonWithoutItsChildrenIsOpenedWithoutAFault) {
    buttonCount = 1;
    // The star holder is built empty, so the best of 3 finds no slot to fill and stars() loops
    // over nothing.
    starSlots = 0;
    w.prefs().set("Stars1", 3);
    open();
    EXPECT_TRUE(pressable(1));
    EXPECT_EQ(stars(1), 0);
}

// --- choosing a level, going back ---

TEST_F(LevelSelectionTest, AChosenLevelShowsTheOverlayAfterOneSecondAndLoadsAfterFour) {
    w.prefs().set("Levels", 3);
    open();
    manager->SelectLevel(3);
    manager->Next();
    EXPECT_EQ(Constants::LevelNumber, 3);
    // One click for the two calls together: choosing the number is silent and Next() makes the
    // sound.
    EXPECT_EQ(clicks(), 1);
    Object& overlay = *manager->loadingImg;
    // The waits close in on each delay from both sides. They add up to 57 frames (0.95 s), 63
    // (1.05 s), 231 (3.85 s) and 243 (4.05 s), so the overlay must appear around 1 s and the level
    // load around 4 s.
    wait(0.95);
    EXPECT_FALSE(overlay.activeSelf());
    wait(0.1);
    EXPECT_TRUE(overlay.activeSelf());
    wait(2.8);
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
    wait(0.2);
    EXPECT_EQ(w.scenes().activeName(), "GamePlay");
    EXPECT_EQ(Constants::LevelNumber, 3);
}

TEST_F(LevelSelectionTest, SelectLevelTakesAnyNumberWithoutCheckingTheUnlock) {
    open();
    manager->SelectLevel(12);
    EXPECT_EQ(Constants::LevelNumber, 12);
    // Choosing level 12 leaves the unlock record at 1; the number is only passed on, not earned.
    EXPECT_EQ(w.prefs().get("Levels"), 1);
}

TEST_F(LevelSelectionTest, TheDelaysRunOnGameTime) {
    open();
    manager->Next();
    // The 120 frames below still run but add no game time. The full second is then needed after
    // the scale returns to 1, which shows that nothing was counted meanwhile.
    w.time().timeScale = 0;
    wait(2);
    EXPECT_FALSE(manager->loadingImg->activeSelf());
    w.time().timeScale = 1;
    wait(1.05);
    EXPECT_TRUE(manager->loadingImg->activeSelf());
}

TEST_F(LevelSelectionTest, BackClicksAndLeavesAfterOneSecondWithoutTheOverlay) {
    open();
    manager->BackDelay();
    EXPECT_EQ(clicks(), 1);
    wait(0.95);
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
    // Checked just before the scene is left, while the overlay still exists.
    EXPECT_FALSE(manager->loadingImg->activeSelf());
    wait(0.1);
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
}

TEST_F(LevelSelectionTest, TheBackKeyGoesBackAsTheBackButtonDoes) {
    open();
    w.service<Input>().keyDown("Escape");
    // The key is handled within this one frame, so the click is already there while the scene
    // change still waits its second.
    frames(1);
    EXPECT_EQ(clicks(), 1);
    wait(1.05);
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
}

// --- missing scene parts ---

TEST_F(LevelSelectionTest, MissingSoundsAndOverlayAreLoggedAndSkipped) {
    withSounds = false;
    withOverlay = false;
    open();
    manager->PopUpSound();
    EXPECT_EQ(count("No Pop Up Sound Found"), 1);
    manager->Next();
    EXPECT_EQ(count("No Button Click Sound Found"), 1);
    wait(1.05);
    // The leading space belongs to the logged message, and count() compares whole lines.
    EXPECT_EQ(count(" No Loading Image Found"), 1);
    // Brings the time since Next() to 4.05 s: the level loads on schedule although there was no
    // overlay to show.
    wait(3);
    EXPECT_EQ(w.scenes().activeName(), "GamePlay");
    EXPECT_TRUE(sounds.empty());
}

TEST_F(LevelSelectionTest, ThePopUpSoundPlaysOnTheSource) {
    open();
    manager->PopUpSound();
    // Stops the test here if nothing was traced, since the next line reads the first entry.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("\"popup\""), std::string::npos);
}

}  // namespace
}  // namespace tilltime
