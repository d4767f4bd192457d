// The main menu's manager in the smallest scenes around it: the menu with its sounds, exit
// prompt and music object, a level selection, and a gameplay scene whose screen controller
// removes the menu music, as the game's own does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/world.hpp"
#include "game/game_world_fixture.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

using test::compact;
using test::kFrame;
using test::silentClip;
// Runs the menu in a world of three small scenes and checks the exact order of its sounds, ads and
// log lines, the one-second delays behind its buttons, and which music object survives a scene
// change. Trace events are turned into short lines in `events`, and log lines gather in `logs`.
// open() loads the menu and empties both, so a test sees only what it causes itself; the music
// tests that count starts use load() instead, to keep the first one. MainMenuManager::Once is
// static and lasts across scenes, so it is reset around each test.
constexpr const char* kMoreGames = "https://example.com/more-games";

class MainMenuManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainMenuManager::Once = 0;
        Constants::resetToInitialValues();
        w.log().addSink(logs.sink());
        w.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            // Other kinds of trace are left out, so the tests can compare the whole list and not
            // just search it.
            if (kind == "sound" || kind == "ad" || kind == "scene")
                events.push_back(compact(kind, fields));
        });
        w.scenes().add("MainMenu", [this](World& world) { build(world); });
        w.scenes().add("LevelSelection", [](World& world) { world.createObject("Grid"); });
        w.scenes().add("GamePlay",
                       [](World& world) { world.createObject("GamePlayManager").add<UIHelper>(); });
    }
    // Runs while the world still exists, so its error count can be read; the static state is then
    // put back for the next test in the process.
    void TearDown() override {
        EXPECT_EQ(w.log().errorCount(), 0) << "errors in the log";
        MainMenuManager::Once = 0;
        Constants::resetToInitialValues();
    }

    void build(World& world) {
        // The ad service is kept alive across scene loads. A second visit to the menu finds the
        // one from the first and must not add another.
        if (!AdService::Instance()) {
            Object& ads = world.createObject("AdService");
            ads.keepAlive();
            ads.add<AdService>();
        }
        Object& o = world.createObject("MainMenuManager");
        AudioSource& effects = o.add<AudioSource>();
        menu = &o.add<MainMenuManager>();
        // A name in `without` leaves that field of the manager unset, while the object it would
        // point to is still built. `without` must be filled before the scene loads.
        if (!without.count("audioSource")) menu->audioSource = &effects;
        if (!without.count("BtnClick")) menu->BtnClick = silentClip("click");
        if (!without.count("PopUp")) menu->PopUp = silentClip("popup");
        menu->OnPlayLevelLoad = "LevelSelection";
        menu->MoreGamesURL = kMoreGames;
        // Every visit builds a music object of its own, which starts by itself. When one from an
        // earlier visit is still playing, two exist for a moment, and the tests below check which
        // one stays.
        Object& music = world.createObject("BeforeGamePlayMusic");
        AudioSource& tune = music.add<AudioSource>();
        tune.clip = silentClip("menuMusic", 4);
        tune.loop = true;
        tune.playOnAwake = true;
        menu->BeforeGpMusic = &music;
        // Kept in the fixture as well as in the manager, so a test can look at the panel directly.
        exitPanel = &world.createObject("ExitPanel");
        exitPanel->setActive(false);
        if (!without.count("ExitPanel")) menu->ExitPanel = exitPanel;
    }

    void load(const char* scene) {
        w.scenes().load(scene);
        w.scenes().applyPending();
        frames(1);
    }
    // Clears what loading left behind, such as the scene event and the start of the menu music.
    void open() {
        load("MainMenu");
        events.clear();
        logs.lines.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // One press and one frame: enough for the prompt, its sounds and its ads, which come without a
    // delay.
    void backKey() {
        w.service<Input>().keyDown("Escape");
        frames(1);
    }
    Lines messages() const {
        Lines out;
        for (const auto& line : logs.lines) out.push_back(line.message);
        return out;
    }
    // Every object named like the menu music, and how many of them play.
    std::vector<Object*> musicObjects() const {
        std::vector<Object*> out;
        w.forEachObject([&](Object& o) {
            // An object already marked for destruction may still be visited, so it is skipped;
            // otherwise a tune on its way out would count as a second one.
            if (o.name() == "BeforeGamePlayMusic" && !o.destroyPending()) out.push_back(&o);
        });
        return out;
    }
    int musicPlaying() const {
        int n = 0;
        for (Object* o : musicObjects())
            if (AudioSource* s = o->get<AudioSource>(); s && s->isPlaying()) ++n;
        return n;
    }
    int count(const std::string& event) const {
        // Whole lines are compared, so the placement or the clip has to match too.
        int n = 0;
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }

    LogCapture logs;
    Lines events, opened;
    std::set<std::string> without;
    World w;  // after what its sinks write to: it still plays and stops sounds as it goes
    MainMenuManager* menu = nullptr;
    Object* exitPanel = nullptr;
};

// --- the exit prompt ---

TEST_F(MainMenuManagerTest, TheBackKeyOpensTheExitPromptWithTwoSoundsAndTheAdsInOrder) {
    open();
    backKey();
    EXPECT_TRUE(exitPanel->activeSelf());
    EXPECT_EQ(messages(), Lines{"Escape Key Pressed"});
    // The lists are compared in order: the banner must be hidden before the interstitial is shown,
    // and the prompt's banner, placement 1, comes last.
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=popup op=oneshot",
                             "ad op=hideBanner", "ad op=showInterstitial placement=0",
                             "ad op=showBanner placement=1"}));
}

TEST_F(MainMenuManagerTest, TheBackKeyDoesNothingWhileThePromptIsOpen) {
    open();
    backKey();
    events.clear();
    logs.lines.clear();
    backKey();
    // Two seconds is longer than the menu's delays, so a late effect of the second press would
    // show up as well.
    wait(2);
    EXPECT_TRUE(exitPanel->activeSelf());
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(MainMenuManagerTest, StayPressedTwiceWithinASecondClosesThePromptOnce) {
    open();
    backKey();
    events.clear();
    menu->StayDelay();
    wait(0.5);
    menu->StayDelay();
    // Both presses click, but neither has closed the prompt yet: only half a second has passed
    // since the first.
    EXPECT_EQ(events, Lines(2, "sound clip=click op=oneshot"));
    EXPECT_TRUE(exitPanel->activeSelf());
    events.clear();
    // Now 63 frames, or 1.05 s, have passed since the first press but only 0.55 s since the
    // second, so the first press is the one that closes the prompt.
    wait(0.55);
    EXPECT_FALSE(exitPanel->activeSelf());
    EXPECT_EQ(events, (Lines{"ad op=hideBanner", "ad op=showBanner placement=0"}));
    // Passes the moment, 1.5 s after the first press, when the second would take effect; still two
    // events means that it changed no banner again.
    wait(1);
    EXPECT_EQ(events.size(), 2u);
    // Closed, the prompt opens again on the next back key.
    backKey();
    EXPECT_TRUE(exitPanel->activeSelf());
}

TEST_F(MainMenuManagerTest, QuitClosesThePromptAndEndsTheGameASecondAfterThePress) {
    open();
    backKey();
    events.clear();
    menu->QuitDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    // 54 frames, then 9 more: the request to quit must fall between 0.9 s and 1.05 s after the
    // press.
    wait(0.9);
    EXPECT_FALSE(w.quitRequested());
    wait(0.15);
    EXPECT_TRUE(w.quitRequested());
    EXPECT_FALSE(exitPanel->activeSelf());
}

// One row for each field that can be left unset; `field` is the name that `build` looks up in
// `without`.
struct Missing {
    const char* name;
    const char* field;
    Lines logged;  // after the back key
};

class MainMenuMissing : public MainMenuManagerTest,
                        public ::testing::WithParamInterface<Missing> {};

TEST_P(MainMenuMissing, IsLoggedAndTheMenuGoesOn) {
    without.insert(GetParam().field);
    open();
    backKey();
    EXPECT_EQ(messages(), GetParam().logged);
    // The interstitial comes after the sounds and the panel in the sequence, so seeing it shows
    // that the missing part didn't cut the sequence short.
    EXPECT_EQ(count("ad op=showInterstitial placement=0"), 1);
}

// Without the source neither sound can play, so two messages are logged; without one clip only its
// own is missing. The texts must match the log to the letter, leading space included.
INSTANTIATE_TEST_SUITE_P(
    Fields, MainMenuMissing,
    ::testing::Values(
        Missing{"NoEffectsSource",
                "audioSource",
                {"Escape Key Pressed", "No Button Click Sound Found", "No Pop Up Sound Found"}},
        Missing{"NoClickClip", "BtnClick", {"Escape Key Pressed", "No Button Click Sound Found"}},
        Missing{"NoPopUpClip", "PopUp", {"Escape Key Pressed", "No Pop Up Sound Found"}},
        Missing{"NoExitPanel", "ExitPanel", {"Escape Key Pressed", " No Exit Panal Found"}}),
    test::NameEachCase());

// Without a prompt every back key goes through the whole sequence: there is nothing to close.
TEST_F(MainMenuManagerTest, WithoutAnExitPanelEachBackKeyRunsTheSequence) {
    without.insert("ExitPanel");
    open();
    backKey();
    backKey();
    // With a prompt the second key would have been ignored and the count would be 1.
    EXPECT_EQ(count("ad op=showInterstitial placement=0"), 2);
    // Quitting must also work with no panel to close.
    menu->QuitDelay();
    wait(1.1);
    EXPECT_TRUE(w.quitRequested());
}

// --- play and more games ---

TEST_F(MainMenuManagerTest, PlayClicksAtOnceAndOpensTheLevelSelectionASecondLater) {
    open();
    menu->PlayDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.9);
    // After 54 frames the click has sounded but the menu is still up; the 9 frames that follow
    // carry the time past the full second.
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
    wait(0.15);
    EXPECT_EQ(w.scenes().activeName(), "LevelSelection");
}

TEST_F(MainMenuManagerTest, MoreGamesOpensThePublishersStorePageASecondLater) {
    open();
    menu->MoreGamesDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.9);
    // The opener set in SetUp only records the address, so an empty list means that nothing was
    // asked for yet.
    EXPECT_TRUE(opened.empty());
    wait(0.15);
    EXPECT_EQ(opened, Lines{kMoreGames});
}

// --- the menu music across scene loads ---

// First visit: the menu's tune plays on into the level selection and stops when a level starts.
TEST_F(MainMenuManagerTest, TheFirstVisitsMusicPlaysIntoTheLevelSelectionUntilALevelStarts) {
    open();
    EXPECT_EQ(MainMenuManager::Once, 1);
    // Stops the test if the list is empty, since the next check reads its first entry.
    ASSERT_EQ(musicObjects().size(), 1u);
    EXPECT_TRUE(musicObjects()[0]->keptAlive());
    EXPECT_EQ(musicPlaying(), 1);
    load("LevelSelection");
    EXPECT_EQ(musicPlaying(), 1);
    load("GamePlay");
    // load() has already run one frame; this second one gives the music's removal time to finish
    // before it is looked for.
    frames(1);
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_TRUE(musicObjects().empty());
}

// Back on the menu before a level began: one tune, the one that was already playing, with no
// restart; it still goes on into the level selection and stops when a level starts.
TEST_F(MainMenuManagerTest, BackOnTheMenuBeforeALevelOneTunePlaysOnAndStillStopsAtALevel) {
    // Uses load() and not open(), so the tune's first start stays in `events` and the counts below
    // cover every visit.
    load("MainMenu");
    Object* first = musicObjects().at(0);
    load("LevelSelection");
    load("MainMenu");
    frames(1);
    // Comparing the pointer shows that the first object is the one that stayed and that the one
    // built by the second visit is gone.
    EXPECT_EQ(musicObjects(), std::vector<Object*>{first});
    EXPECT_EQ(musicPlaying(), 1);
    // Still one start after two visits: the tune was neither restarted nor joined by another.
    EXPECT_EQ(count("sound clip=menuMusic op=play"), 1);
    // A third visit checks that the rule holds each time the player returns, not just once.
    load("LevelSelection");
    load("MainMenu");
    frames(1);
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(count("sound clip=menuMusic op=play"), 1);
    load("LevelSelection");
    EXPECT_EQ(musicPlaying(), 1);
    load("GamePlay");
    frames(1);
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_TRUE(musicObjects().empty());
}

// After a level: the menu plays its own tune while it is up, and it goes with the menu.
TEST_F(MainMenuManagerTest, AfterALevelTheMenuPlaysItsOwnTuneWhileItIsUp) {
    load("MainMenu");
    load("LevelSelection");
    load("GamePlay");
    frames(1);
    load("MainMenu");
    ASSERT_EQ(musicObjects().size(), 1u);
    // Not kept alive, unlike on the first visit, so this object belongs to the menu scene and is
    // destroyed with it.
    EXPECT_FALSE(musicObjects()[0]->keptAlive());
    EXPECT_EQ(musicPlaying(), 1);
    load("LevelSelection");
    // The same step to the level selection let the music play on before a level had begun; now it
    // ends there.
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_TRUE(musicObjects().empty());
}

}  // namespace
}  // namespace tilltime
