// The gameplay screen controller in the smallest scene that carries it: its panels as plain
// objects, an effects source and a music source, the currency store, the local ad service and,
// where a revive has to bring a customer, the customer loop.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

// Fixed step of the world. At time scale 1 a game second is 60 steps, which the waits of 0.95 and
// 0.1 seconds in the tests are cut around.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kRateLink = "https://tilltime.example/rate";

// Builds a silent clip: zero samples, as many as sampleRate times seconds, cut to a whole number.
// The trace shows the name and the tests compare it, as in sound clip=click.
ClipPtr makeClip(std::string name, double seconds = 0.2) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples.assign(static_cast<std::size_t>(clip->sampleRate * seconds), 0);
    return clip;
}

// A trace event as one short line: `sound clip=click op=oneshot`, `ad op=showBanner placement=0`.
std::string compact(std::string_view kind, const Json& fields) {
    std::string out(kind);
    out += ' ';
    // Drops braces and quotes, turns a colon into = and a comma into a space:
    // {"clip":"click","op":"oneshot"} under the kind sound gives sound clip=click op=oneshot. The
    // replacement works by character, so it suits flat fields whose values hold none of these
    // signs.
    for (char c : fields.str()) {
        if (c == '{' || c == '}' || c == '"') continue;
        out += c == ':' ? '=' : c == ',' ? ' ' : c;
    }
    return out;
}

// What the gameplay scene of a test holds.
struct Screen {
    // These pointers own nothing. build() refills the whole struct on each load of GamePlay, so
    // after open() or a restart they name the new scene's objects, and a copy taken before must
    // not be used.
    UIHelper* ui = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    Object* success = nullptr;
    Object* fail = nullptr;
    Object* pause = nullptr;
    Object* revive = nullptr;
    Object* rate = nullptr;
    Object* objective = nullptr;
    Object* videoBtn = nullptr;
    // Same order as ui.Stars, so index 0 is the star lit first.
    std::vector<Object*> stars;
    Text* served = nullptr;
    Text* totalCash = nullptr;
    Text* cashText = nullptr;  // the currency store's
    // Null unless withCustomers was set before the scene was built.
    MainScript* customers = nullptr;
};

// Builds the gameplay scene in a real World and records what the controller does there. A test
// sets the configuration members, calls open(), usually forget(), then a method of s.ui, and
// compares events, messages, stored values and panels. SetUp registers the scenes, but build()
// runs later, at each load, and reads the configuration then.
class UIHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Constants is static and shared by the tests of one process, so it is reset here and
        // again in TearDown.
        Constants::resetToInitialValues();
        w.prefs().open(dataDir / "prefs.txt");
        w.log().addSink(logs.sink());
        // Keeps three kinds of events so that whole-list comparisons are not upset by others the
        // world may trace.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "sound" || kind == "ad" || kind == "scene")
                events.push_back(compact(kind, fields));
        });
        w.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // Registered first, hence the index=0 that the scene events show for GamePlay.
        w.scenes().add("GamePlay", [this](World& world) { build(world); });
        w.scenes().add("MainMenu", [this](World& world) {
            // Left empty unless asked, so a test that goes home does not bring the music object
            // into being.
            if (!menuMusic) return;
            Object& music = world.createObject("BeforeGamePlayMusic");
            // Lets the object outlive the load of the next scene; otherwise its absence after
            // open() would say nothing about the controller.
            music.keepAlive();
            AudioSource& source = music.add<AudioSource>();
            source.clip = makeClip("menuMusic", 2);
            source.loop = true;
            source.playOnAwake = true;
        });
        w.scenes().add("LevelSelection", [](World&) {});
    }

    void TearDown() override {
        // Applies to every test of the fixture: a missing panel or source may be logged, but not
        // as an error.
        EXPECT_EQ(w.log().errorCount(), 0) << "errors in the log";
        Constants::resetToInitialValues();
    }

    // Loads the gameplay scene and runs its first frame, in which the components start.
    void open() {
        // load() only files a request; applyPending() carries it out now rather than during a
        // frame, so the frame below is already the first of the new scene.
        w.scenes().load("GamePlay");
        w.scenes().applyPending();
        frames(1);
    }
    // Forgets the log and the trace so far.
    void forget() {
        // Leaves opened, the store and Constants as they are, so links count from the start of the
        // test.
        logs.lines.clear();
        events.clear();
    }

    void build(World& world) {
        // The service is kept alive across loads, so a second load finds the first one; without
        // the check every further load would add another.
        if (withAds && !AdService::Instance()) {
            Object& ads = world.createObject("AdService");
            ads.keepAlive();
            ads.add<AdService>();
        }
        Object& manager = world.createObject("GamePlayManager");
        UIHelper& ui = manager.add<UIHelper>();
        ui.isRewardedVideoShown = true;  // whatever the scene says, a level starts without
        ui.RateUsLink = kRateLink;
        // Clears pointers into the scene before, so customers is null again when this scene has no
        // loop.
        s = Screen{};
        s.ui = &ui;

        Object& effects = manager.createChild("Effects");
        s.effects = &effects.add<AudioSource>();
        // The source is made either way; without decides just whether the controller is given it.
        if (!without.count("audioSource")) ui.audioSource = s.effects;
        // The names are the ones the events carry; they differ from the fields in popUp and
        // btnClick.
        ui.btnClick = makeClip("click");
        ui.popUp = makeClip("popup");
        ui.fail = makeClip("fail");
        ui.success = makeClip("success");
        Object& music = manager.createChild("Music");
        s.music = &music.add<AudioSource>();
        s.music->clip = makeClip("music", 2);
        s.music->loop = true;
        s.music->playOnAwake = true;
        if (!without.count("gamePlay")) ui.gamePlay = s.music;

        Object& canvas = world.createObject("Canvas");
        canvas.add<Canvas>();
        // Makes one panel and returns it. The object is created in any case, but the slot in the
        // UIHelper stays empty when field is listed in without; name is the object's own name and
        // plays no part in that.
        const auto panel = [&](const char* field, const char* name, Ref<Object>& slot) {
            Object& p = canvas.createChild(name);
            // Starts hidden, so a panel found active later was opened by the code under test.
            p.setActive(false);
            if (!without.count(field)) slot = &p;
            return &p;
        };
        s.success = panel("successPopUp", "SuccessPanel", ui.successPopUp);
        s.fail = panel("failPopUp", "FailPanel", ui.failPopUp);
        s.pause = panel("pausePopup", "PausePanel", ui.pausePopup);
        s.revive = panel("revivePopup", "RevivePanel", ui.revivePopup);
        s.rate = panel("rateUsPopup", "RatePanel", ui.rateUsPopup);
        s.objective = panel("objectivePopup", "ObjectivePanel", ui.objectivePopup);
        for (int i = 0; i < 3; ++i) {
            Object& star = s.success->createChild("Star" + std::to_string(i));
            star.setActive(false);
            // Order counts: the controller lights the stars from the front of this list.
            ui.Stars.push_back(&star);
            s.stars.push_back(&star);
        }
        ui.TotalCustomers = &s.success->createChild("TotalCustomers").add<Text>();
        ui.TotalCustomersServed = &s.success->createChild("Served").add<Text>();
        ui.CashEarned = &s.success->createChild("CashEarned").add<Text>();
        ui.TotalCash = &s.success->createChild("TotalCash").add<Text>();
        s.served = ui.TotalCustomersServed.get();
        s.totalCash = ui.TotalCash.get();
        Object& video = s.revive->createChild("VideoBtn");
        // Wired by method name, so firing onClick runs VideoPressedDelay on this controller, as
        // the watched-video test does.
        video.add<Button>().onClick.add(ui, "VideoPressedDelay");
        ui.VideoBtn = &video;
        s.videoBtn = &video;

        Object& store = world.createObject("Store");
        GamePlayerPrefs& currencies = store.add<GamePlayerPrefs>();
        currencies.isUsingCash = true;
        currencies.m_Cash = &store.createChild("Cash").add<Text>();
        s.cashText = currencies.m_Cash.get();

        if (withCustomers) {
            Object& shop = world.createObject("Customers");
            s.customers = &shop.add<MainScript>();
            // Twenty equal entries, one for each level of the grid, so level 5 of the customer
            // tests has its entry.
            s.customers->levelsArray.assign(20, Customers{3, 10});
        }
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // Rounds up to whole frames. The 1e-6 takes off floating-point noise, so 0.1 s is 6 frames and
    // not 7, and 0.95 s is 57. These are frames, not game time: at time scale 0 they run without
    // moving the clock.
    void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

    Lines messages() const {
        Lines out;
        for (const auto& line : logs.lines) out.push_back(line.message);
        return out;
    }
    int count(std::string_view message) const {
        // Counts lines equal to the whole message, not lines containing it: "Level Fail" does not
        // count "Level Fail Ad Called".
        int n = 0;
        for (const auto& line : logs.lines) n += line.message == message;
        return n;
    }
    // The events of one kind ("sound", "ad", "scene"), in order.
    Lines only(std::string_view kind) const {
        // The kind is matched with the space that compact() puts after it, so a kind that merely
        // begins the same is left out.
        Lines out;
        for (const auto& e : events)
            if (e.starts_with(std::string(kind) + " ")) out.push_back(e);
        return out;
    }
    // A key as the file on disk holds it now.
    std::optional<int> onDisk(std::string_view key) const {
        // A log of its own, so that reading the file adds nothing to the captured lines or to the
        // error count.
        Log quiet;
        // A second Prefs on the same file sees what has been written out, not what w.prefs() still
        // holds unsaved; the gap between onDisk() and stored() shows whether a call saved.
        Prefs disk(quiet);
        disk.open(dataDir / "prefs.txt");
        if (!disk.has(key)) return std::nullopt;
        return disk.get(key);
    }
    // Live value, saved or not. An absent key gives nullopt, so it cannot pass for a stored 0.
    std::optional<int> stored(std::string_view key) {
        if (!w.prefs().has(key)) return std::nullopt;
        return w.prefs().get(key);
    }
    int shownStars() const {
        // Uses the star's own flag, so a lit star counts even under a hidden panel.
        int n = 0;
        for (Object* star : s.stars) n += star->activeSelf();
        return n;
    }
    AdService& ads() const {
        AdService* service = AdService::Instance();
        // GoogleTest's ASSERT macros need a void function, hence EXPECT here. Call this after
        // open() in a scene with withAds left on.
        EXPECT_NE(service, nullptr);
        return *service;
    }
    double timeScale() { return w.time().timeScale; }

    // Scene configuration, read by `build`.
    std::set<std::string> without;  // fields of UIHelper the scene leaves empty
    // Read when GamePlay is built, so set it before open(). Turning it off later does not remove a
    // service that already lives.
    bool withAds = true;
    bool withCustomers = false;
    // Read at the load of MainMenu, not of GamePlay.
    bool menuMusic = false;

    // Declared before the world, which still logs and sounds as it goes.
    LogCapture logs;
    Lines events;
    Lines opened;
    // Members are destroyed in reverse order, so the world with its prefs file goes before the
    // directory that holds it.
    const test::TempDir dataDir{"ui-helper"};
    Screen s;
    World w;
};

// --- the start of the gameplay screen ---

TEST_F(UIHelperTest, StartDestroysTheMenuMusicClearsTheLevelFlagsAndLoadsTheVideo) {
    menuMusic = true;
    w.scenes().load("MainMenu");
    w.scenes().applyPending();
    frames(1);
    ASSERT_NE(w.find("BeforeGamePlayMusic"), nullptr);
    // The level flags are static and outlive a scene, so a start has to clear the six left over
    // from the last level; they are raised here through their addresses.
    for (bool* flag : {&Constants::isLevelFailed, &Constants::isLevelCompleted,
                       &Constants::isLevelPaused, &Constants::isLevelFailedHealth,
                       &Constants::isLevelFailedTime, &Constants::isLevelRevivePanel})
        *flag = true;
    Constants::isTutorailShowing = true;

    open();

    EXPECT_EQ(w.find("BeforeGamePlayMusic"), nullptr);
    EXPECT_EQ(UIHelper::Instance.get(), s.ui);
    // build() sets this to true, so false means that the start wrote it.
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelCompleted);
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_FALSE(Constants::isLevelFailedHealth);
    EXPECT_FALSE(Constants::isLevelFailedTime);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(Constants::isTutorailShowing);  // the objective panel's own flag
    EXPECT_EQ(only("ad"), Lines{"ad op=loadRewardedVideo placement=5"});
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
    EXPECT_EQ(count("RateUsPref0"), 1);
}

TEST_F(UIHelperTest, StartGoesOnWithoutMenuMusicOrAdService) {
    // With no service and no menu music, the start must still reach the rate preference, which the
    // checks below look for.
    withAds = false;
    open();
    EXPECT_EQ(UIHelper::Instance.get(), s.ui);
    EXPECT_TRUE(only("ad").empty());
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
    EXPECT_EQ(count("RateUsPref0"), 1);
}

TEST_F(UIHelperTest, TheRatePreferenceIsCreatedOnlyByTheFirstStart) {
    open();
    s.ui->Restart();
    frames(2);
    ASSERT_EQ(only("scene"), (Lines{"scene name=GamePlay index=0", "scene name=GamePlay index=0"}));
    EXPECT_EQ(count("RateUsPref0"), 1);
    EXPECT_EQ(stored(Constants::RateUsPref), 0);
}

TEST_F(UIHelperTest, AStoredRateAnswerIsKeptAtStart) {
    // Stored before the start, as if the player had rated in an earlier run; a start that wrote
    // the default 0 would bring the prompt back.
    w.prefs().set(Constants::RateUsPref, 1);
    open();
    EXPECT_EQ(stored(Constants::RateUsPref), 1);
    for (const auto& line : messages()) EXPECT_FALSE(line.starts_with("RateUsPref")) << line;
}

// --- sounds and music ---

struct SoundCase {
    const char* op;
    const char* clip;
};

std::string caseName(const SoundCase& c) {
    return c.op;
}

class UIHelperSoundTest : public UIHelperTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(UIHelperSoundTest, PlaysItsClipOnceOnTheEffectsSource) {
    open();
    forget();
    ASSERT_TRUE(s.ui->call(GetParam().op));
    EXPECT_EQ(events, Lines{std::string("sound clip=") + GetParam().clip + " op=oneshot"});
    EXPECT_TRUE(logs.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Helpers, UIHelperSoundTest,
                         ::testing::Values(SoundCase{"playButtonSounds", "click"},
                                           SoundCase{"playPopUpSounds", "popup"},
                                           SoundCase{"FailSound", "fail"},
                                           SoundCase{"SuccessSounds", "success"}),
                         test::NameEachCase());

TEST_F(UIHelperTest, MusicHelpersDriveTheGameplayMusic) {
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_EQ(events, (Lines{"sound clip=music op=stop", "sound clip=music op=play"}));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(UIHelperTest, MusicHelpersAskForTheEffectsSourceAndSkipAMissingMusicSource) {
    // The music source itself is set, but the helpers ask for the effects source before they touch
    // it, so both calls end in a message.
    without = {"audioSource"};
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_TRUE(events.empty());  // the music source is set, yet untouched
    EXPECT_EQ(messages(), (Lines{"No AudioSource Found ", "No AudioSource Found "}));

    // Rebuilds the scene with the effects source back and the music source gone. That case is
    // silent: no event and no line.
    without = {"gamePlay"};
    open();
    forget();
    s.ui->StopGpMusic();
    s.ui->PlayGpMusic();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs.lines.empty());
}

// --- what a scene without a panel or the effects source logs ---

struct MissingCase {
    const char* name;
    // Key for without, spelt like the UIHelper field; build() compares the text, and a key it does
    // not know would leave nothing out.
    const char* field;
    const char* op;
    const char* message;
    int times;
};

class UIHelperMissingTest : public UIHelperTest,
                            public ::testing::WithParamInterface<MissingCase> {};

TEST_P(UIHelperMissingTest, LogsItsMessageOnlyWhenTheReferenceIsMissing) {
    const MissingCase& c = GetParam();
    // First pass with a full scene: the message must be absent, otherwise its presence in the
    // second pass would not be due to the field.
    open();
    forget();
    ASSERT_TRUE(s.ui->call(c.op));
    EXPECT_EQ(count(c.message), 0) << "with every reference set";

    without = {c.field};
    // The first call may have left flags raised or, with Pause, the time scale at 0, so both go
    // back before the scene is loaded again.
    Constants::resetToInitialValues();
    w.time().timeScale = 1;
    open();
    forget();
    ASSERT_TRUE(s.ui->call(c.op));
    EXPECT_EQ(count(c.message), c.times);
}

// FailSounds expects 2 because a fail asks for the source for its clip and again for the music
// stop, the two sounds LevelFailShowsTheFailPanel lists.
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
    test::NameEachCase());

TEST_F(UIHelperTest, PauseWithoutItsPanelStillPausesTheLevel) {
    without = {"pausePopup"};
    open();
    forget();
    s.ui->Pause();
    // Pop-up sound and music stop belong to the panel's branch and are missing here; flag and time
    // scale are set outside it.
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});  // the music keeps playing
    EXPECT_EQ(messages(), Lines{"No Pause Panel Found "});
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 0);
}

// --- objective, pause and resume ---

TEST_F(UIHelperTest, TheObjectivePanelClosesOneSecondAfterThePress) {
    open();
    forget();
    s.ui->Objective();
    EXPECT_EQ(events, Lines{"sound clip=popup op=oneshot"});
    EXPECT_TRUE(s.objective->activeSelf());
    EXPECT_TRUE(Constants::isTutorailShowing);

    forget();
    s.ui->CloseObjectivePressedTimeDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.95);
    EXPECT_TRUE(s.objective->activeSelf());
    EXPECT_TRUE(Constants::isTutorailShowing);
    wait(0.1);
    EXPECT_FALSE(s.objective->activeSelf());
    EXPECT_FALSE(Constants::isTutorailShowing);
}

TEST_F(UIHelperTest, PauseFreezesAtOnceAndResumeRunsOneSecondAfterThePress) {
    open();
    forget();
    s.ui->Pause();
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=popup op=oneshot",
                             "sound clip=music op=stop"}));
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 0);

    // Waiting 5 seconds means 300 steps, yet the game clock must read the same afterwards.
    const double frozenAt = w.time().time;
    wait(5);
    EXPECT_EQ(w.time().time, frozenAt);
    EXPECT_TRUE(Constants::isLevelPaused);

    forget();
    // Raises the time scale first: the delay counts game time and could not run out at 0.
    s.ui->ResumeDelay();
    EXPECT_EQ(timeScale(), 1);  // at once
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.95);
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(Constants::isLevelPaused);  // the clock and the patience still stand
    wait(0.1);
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=music op=play"}));
    EXPECT_FALSE(s.pause->activeSelf());
    EXPECT_FALSE(Constants::isLevelPaused);
}

// --- leaving the level ---

struct LeaveCase {
    const char* press;
    const char* scene;
    // PauseHomeDelay lifts the time scale itself; the other three leave it at 0 and need
    // ResumeDelay before they get anywhere.
    bool raisesTimeScale;
    Lines atOnce;
};

std::string caseName(const LeaveCase& c) {
    return c.press;
}

class UIHelperLeaveTest : public UIHelperTest, public ::testing::WithParamInterface<LeaveCase> {};

// Pressed on the pause panel, where the time scale is 0.
TEST_P(UIHelperLeaveTest, LeavesOneSecondOfGameTimeAfterThePress) {
    const LeaveCase& c = GetParam();
    open();
    s.ui->Pause();
    forget();
    ASSERT_TRUE(s.ui->call(c.press));
    EXPECT_EQ(events, c.atOnce);
    EXPECT_EQ(timeScale(), c.raisesTimeScale ? 1 : 0);
    // 300 frames at time scale 0 bring no load, because the delay counts game time. ResumeDelay
    // sets the scale to 1 and the pending press then takes its second.
    if (!c.raisesTimeScale) {
        wait(5);
        EXPECT_TRUE(only("scene").empty()) << "left while the time scale was 0";
        s.ui->ResumeDelay();
    }
    wait(0.95);
    EXPECT_TRUE(only("scene").empty());
    EXPECT_TRUE(only("ad").empty());
    wait(0.1);
    const std::string loaded = std::string("scene name=") + c.scene +
                               " index=" + std::to_string(w.scenes().indexOf(c.scene));
    // The loop below runs until it meets this event and has no other end, so the test must stop
    // here when it is absent.
    ASSERT_EQ(only("scene"), Lines{loaded});
    // The banner calls follow the request to load, which takes effect later in the frame.
    Lines beforeLoad;
    for (auto e = events.begin(); *e != loaded; ++e)
        if (e->starts_with("ad ")) beforeLoad.push_back(*e);
    EXPECT_EQ(beforeLoad, (Lines{"ad op=hideBanner", "ad op=showBanner placement=0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, UIHelperLeaveTest,
    ::testing::Values(
        LeaveCase{"PauseHomeDelay", "MainMenu", true, {"sound clip=click op=oneshot"}},
        LeaveCase{"HomeDelay", "MainMenu", false, {"sound clip=click op=oneshot"}},
        LeaveCase{"NextDelay", "LevelSelection", false, {"sound clip=click op=oneshot"}},
        LeaveCase{"RestartDelay",
                  "GamePlay",
                  false,
                  {"sound clip=click op=oneshot", "sound clip=music op=play"}}),
    test::NameEachCase());

struct SceneOpCase {
    const char* op;
    const char* scene;
};

std::string caseName(const SceneOpCase& c) {
    return c.op;
}

class UIHelperSceneOpTest : public UIHelperTest,
                            public ::testing::WithParamInterface<SceneOpCase> {};

TEST_P(UIHelperSceneOpTest, LoadsItsSceneThenMovesTheBannerToPlacementZero) {
    open();
    forget();
    ASSERT_TRUE(s.ui->call(GetParam().op));
    // The load is still only a request at this point, so the banner events stand alone; the frame
    // after it makes the change.
    EXPECT_EQ(events, (Lines{"ad op=hideBanner", "ad op=showBanner placement=0"}));
    frames(1);
    EXPECT_EQ(w.scenes().activeName(), GetParam().scene);
    EXPECT_EQ(Constants::LevelNumber, 5);  // "GamePlay" replays the same level
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperSceneOpTest,
                         ::testing::Values(SceneOpCase{"Home", "MainMenu"},
                                           SceneOpCase{"PauseHome", "MainMenu"},
                                           SceneOpCase{"Restart", "GamePlay"},
                                           SceneOpCase{"Next", "LevelSelection"}),
                         test::NameEachCase());

TEST_F(UIHelperTest, RestartDelayClosesTheFailPanelAtOnce) {
    open();
    s.ui->levelFailFunction();
    ASSERT_TRUE(s.fail->activeSelf());
    forget();
    s.ui->RestartDelay();
    EXPECT_FALSE(s.fail->activeSelf());
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=music op=play"}));
}

// --- the end of a level ---

TEST_F(UIHelperTest, CompletionRunsItsStepsInOrder) {
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    w.prefs().set(Constants::Cash, 40);
    open();
    w.prefs().set(Constants::Cash, 85);  // earned during the level; the store's text still says 40
    Constants::LevelNumber = 5;
    Constants::StarCount = 2;
    Constants::ServedCustomersCount = 4;
    // Odd before, even after: the completion makes it 2, and 2 % 2 = 0 with no rating stored opens
    // the prompt.
    Constants::LevelCompleteCounter = 1;
    forget();

    s.ui->levelCompleteFunction();

    // Log order is the order of the steps: stars, completion, unlock count before and after, rate
    // decision, banner. The "5" is the count before the raise.
    EXPECT_EQ(messages(), (Lines{"2 Stars", "Level Complete", "5", " Next UnLocked Level 6",
                                 "LevelCompleteCounter 2", "RateUsPlayerPref  0", "Modulae 0",
                                 "Here", "Level Complete Ad Called"}));
    EXPECT_EQ(events, (Lines{"sound clip=music op=stop", "sound clip=success op=oneshot",
                             "sound clip=popup op=oneshot", "ad op=hideBanner",
                             "ad op=showBanner placement=3"}));
    // 45 was earned after the scene opened, so 85 in both texts shows that the completion reads
    // the store again.
    EXPECT_EQ(s.totalCash->text, "85");
    EXPECT_EQ(s.cashText->text, "85");
    EXPECT_EQ(s.served->text, "4");
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::LevelCompleteCounter, 2);
    EXPECT_TRUE(s.success->activeSelf());
    EXPECT_TRUE(s.rate->activeSelf());
    EXPECT_EQ(shownStars(), 2);
    EXPECT_EQ(stored("Stars5"), 2);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), 6);
    EXPECT_EQ(timeScale(), 1);  // the game runs on behind the panel
}

TEST_F(UIHelperTest, CompletionWithoutSuccessPanelStillRecordsUnlocksAndPrompts) {
    without = {"successPopUp"};
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    open();
    Constants::StarCount = 3;
    Constants::LevelCompleteCounter = 1;
    forget();
    s.ui->levelCompleteFunction();
    // The missing panel costs its message and the fanfare, not the progress: stars, unlock and
    // prompt are checked below.
    EXPECT_EQ(count(" No Success Panel Found "), 1);
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(stored("Stars5"), 3);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), 6);
    EXPECT_TRUE(s.rate->activeSelf());
    EXPECT_EQ(only("sound"), Lines{"sound clip=popup op=oneshot"});  // no success fanfare
}

struct StarsCase {
    int starCount;
    std::optional<int> storedBefore;
    int shown;
    const char* line;  // "" for none
    std::optional<int> storedAfter;
};

std::string caseName(const StarsCase& c) {
    return std::to_string(c.starCount) + (c.starCount == 1 ? " star" : " stars") + " over " +
           (c.storedBefore ? std::to_string(*c.storedBefore) : std::string("none")) + " stored";
}

class UIHelperStarsTest : public UIHelperTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(UIHelperStarsTest, ShowsTheStarsAndKeepsTheBest) {
    const StarsCase& c = GetParam();
    Constants::LevelNumber = 12;
    if (c.storedBefore) w.prefs().set("Stars12", *c.storedBefore);
    open();
    Constants::StarCount = c.starCount;
    forget();
    s.ui->levelCompleteFunction();
    EXPECT_EQ(shownStars(), c.shown);
    for (int i = 0; i < c.shown; ++i)
        EXPECT_TRUE(s.stars[static_cast<std::size_t>(i)]->activeSelf());
    // For 0 and 4 stars the line is empty, so none of the three may be logged.
    for (const char* line : {"1 Star", "2 Stars", "3 Stars"})
        EXPECT_EQ(count(line), std::string_view(line) == c.line ? 1 : 0) << line;
    EXPECT_EQ(stored("Stars12"), c.storedAfter);
}

// 2 over 3 shows two stars but keeps the 3; 4 over 3 stores 4 though nothing is lit, so showing
// and storing are decided apart.
INSTANTIATE_TEST_SUITE_P(Table, UIHelperStarsTest,
                         ::testing::Values(StarsCase{1, std::nullopt, 1, "1 Star", 1},
                                           StarsCase{2, 3, 2, "2 Stars", 3},
                                           StarsCase{3, 2, 3, "3 Stars", 3},
                                           StarsCase{2, 2, 2, "2 Stars", 2},
                                           StarsCase{0, std::nullopt, 0, "", std::nullopt},
                                           // Shown as none, yet a better count than stored.
                                           StarsCase{4, 3, 0, "", 4}),
                         test::NameEachCase());

struct UnlockCase {
    int level;
    int levelsBefore;
    int levelsAfter;
    bool flushed;
};

std::string caseName(const UnlockCase& c) {
    return "level " + std::to_string(c.level) + " of " + std::to_string(c.levelsBefore) +
           " unlocked";
}

class UIHelperUnlockTest : public UIHelperTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UIHelperUnlockTest, CompletingTheHighestUnlockedLevelUnlocksTheNextAndSaves) {
    const UnlockCase& c = GetParam();
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, c.levelsBefore);
    Constants::LevelNumber = c.level;
    open();  // the engine saves the store at the end of the frame
    ASSERT_EQ(onDisk(Constants::PlayerPrefsLevelsUnLocked), c.levelsBefore);
    forget();

    s.ui->levelCompleteFunction();  // the first completion: no rate prompt

    const std::string starsKey = "Stars" + std::to_string(c.level);
    EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
    EXPECT_EQ(onDisk(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
    EXPECT_EQ(onDisk(starsKey).has_value(), c.flushed) << "saved at once";
    // The bare count is logged when a level is unlocked. count() needs the whole line to match, so
    // a digit inside another message does not disturb it.
    EXPECT_EQ(count(std::to_string(c.levelsBefore)), c.flushed ? 1 : 0);
    EXPECT_EQ(count(" Next UnLocked Level " + std::to_string(c.levelsAfter)), c.flushed ? 1 : 0);
    // For level 3 of 5 this frame is what brings the stars to disk; the other two cases had them
    // there already.
    frames(1);
    EXPECT_EQ(onDisk(starsKey), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperUnlockTest,
                         ::testing::Values(UnlockCase{5, 5, 6, true}, UnlockCase{3, 5, 5, false},
                                           // The last level of the grid still raises it.
                                           UnlockCase{20, 20, 21, true}),
                         test::NameEachCase());

enum class Answer { None, Later, Rate };

struct Completion {
    int level;
    int stars;
    int levelsAfter;
    int bestAfter;
    bool prompt;
    bool saved;  // the store was written out at once (unlock or prompt)
    Answer answer;
    int rateUsAfter;
};

// One run of the app: completions of several levels, each in a freshly loaded gameplay scene.
TEST_F(UIHelperTest, UnlockBestStarsAndRatePromptAcrossSeveralCompletions) {
    // A prompt needs an even completion and no rating: 2 and 4 qualify, 6 does not after the 4th
    // was rated. Completions 5 and 6 neither unlock nor prompt, so they save nothing at once.
    const std::vector<Completion> run = {
        {5, 2, 6, 2, false, true, Answer::None, 0},   // 1st: unlocks 6
        {3, 3, 6, 3, true, true, Answer::Later, 0},   // 2nd: prompt, later
        {6, 1, 7, 1, false, true, Answer::None, 0},   // 3rd: unlocks 7
        {4, 2, 7, 2, true, true, Answer::Rate, 1},    // 4th: prompt again, rated
        {5, 3, 7, 3, false, false, Answer::None, 1},  // 5th: a better best
        {5, 1, 7, 3, false, false, Answer::None, 1},  // 6th: even, yet rated: no prompt
        {7, 3, 8, 3, false, true, Answer::None, 1},   // 7th: unlocks 8
    };
    w.prefs().set(Constants::PlayerPrefsLevelsUnLocked, 5);
    // Nothing is reset between rounds: store, counter and rating carry on, so moving a row changes
    // what later rows have to expect.
    for (std::size_t i = 0; i < run.size(); ++i) {
        const Completion& c = run[i];
        SCOPED_TRACE("completion " + std::to_string(i + 1));
        Constants::LevelNumber = c.level;
        open();
        Constants::StarCount = c.stars;
        forget();
        // Equals the completion counter and is new each round, so the number left on disk by the
        // round before cannot match.
        const int probe = static_cast<int>(i) + 1;
        w.prefs().set("Probe", probe);  // in the store only, until it is saved

        s.ui->levelCompleteFunction();

        EXPECT_EQ(Constants::LevelCompleteCounter, probe);
        EXPECT_EQ(stored(Constants::PlayerPrefsLevelsUnLocked), c.levelsAfter);
        EXPECT_EQ(stored("Stars" + std::to_string(c.level)), c.bestAfter);
        EXPECT_EQ(onDisk("Probe") == probe, c.saved);
        EXPECT_EQ(s.rate->activeSelf(), c.prompt);
        EXPECT_EQ(count("Here"), c.prompt ? 1 : 0);
        EXPECT_EQ(count("Modulae " + std::to_string(probe % 2)), 1);

        if (c.answer == Answer::Later) s.ui->RateLaterPressedDelay();
        if (c.answer == Answer::Rate) s.ui->RatePressedDelay();
        // 66 frames: long enough for a pressed answer to take effect, and their end-of-frame save
        // puts probe on disk.
        wait(1.1);
        EXPECT_FALSE(s.rate->activeSelf());
        EXPECT_EQ(stored(Constants::RateUsPref), c.rateUsAfter);
    }
    EXPECT_EQ(opened, Lines{kRateLink});
}

struct RateAnswerCase {
    const char* press;
    int rateUsAfter;
    bool opensLink;
};

std::string caseName(const RateAnswerCase& c) {
    return c.press;
}

class UIHelperRateAnswerTest : public UIHelperTest,
                               public ::testing::WithParamInterface<RateAnswerCase> {};

TEST_P(UIHelperRateAnswerTest, ClosesThePromptOneSecondAfterThePress) {
    const RateAnswerCase& c = GetParam();
    open();
    s.ui->RateUs();
    ASSERT_TRUE(s.rate->activeSelf());
    forget();
    ASSERT_TRUE(s.ui->call(c.press));
    EXPECT_TRUE(events.empty());  // no sound at the press
    wait(0.95);
    EXPECT_TRUE(s.rate->activeSelf());
    wait(0.1);
    // Unlike the other delayed presses tested here, this one plays its click when the delay ends.
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    EXPECT_FALSE(s.rate->activeSelf());
    EXPECT_EQ(stored(Constants::RateUsPref), c.rateUsAfter);
    EXPECT_EQ(opened, c.opensLink ? Lines{kRateLink} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperRateAnswerTest,
                         ::testing::Values(RateAnswerCase{"RatePressedDelay", 1, true},
                                           RateAnswerCase{"RateLaterPressedDelay", 0, false}),
                         test::NameEachCase());

TEST_F(UIHelperTest, LevelFailShowsTheFailPanel) {
    open();
    forget();
    s.ui->levelFailFunction();
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_TRUE(s.fail->activeSelf());
    EXPECT_EQ(messages(), (Lines{"Level Fail", "Level Fail Ad Called"}));
    // Clip first, then the music stop; a completion does it the other way round. Placement 4 is
    // the banner's place after a fail, 3 after a completion.
    EXPECT_EQ(events, (Lines{"sound clip=fail op=oneshot", "sound clip=music op=stop",
                             "ad op=hideBanner", "ad op=showBanner placement=4"}));
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(UIHelperTest, FailWithoutItsPanelStillFailsAndMovesTheBanner) {
    without = {"failPopUp"};
    open();
    forget();
    s.ui->levelFailFunction();
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_EQ(messages(), (Lines{"Level Fail", " No Fail Panel Found ", "Level Fail Ad Called"}));
    EXPECT_EQ(events, (Lines{"ad op=hideBanner", "ad op=showBanner placement=4"}));
}

// --- the revive offer ---

TEST_F(UIHelperTest, ReviveOffersTheVideoWithoutPausing) {
    open();
    forget();
    s.ui->Revive();
    EXPECT_EQ(events, (Lines{"sound clip=popup op=oneshot", "sound clip=music op=stop"}));
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 1);
}

class UIHelperWatchedTest : public UIHelperTest, public ::testing::WithParamInterface<bool> {};

// With the customer loop in the scene, and without it (the revive still takes).
TEST_P(UIHelperWatchedTest, AVideoWatchedToTheEndRevivesTheLevel) {
    withCustomers = GetParam();
    open();
    const int visits = withCustomers ? s.customers->visitNumber() : 0;
    s.ui->Revive();
    forget();
    // Presses the real button, so the listener that build() wired by name is exercised too.
    s.videoBtn->get<Button>()->onClick.fire();
    EXPECT_EQ(events,
              (Lines{"sound clip=click op=oneshot", "ad op=showRewardedVideo placement=5"}));
    ASSERT_TRUE(ads().rewardedVideoPlaying());

    // Ends 0.1 s before the video does; the next wait of 0.2 s passes the end, so the reward falls
    // between the two checks.
    wait(ads().rewardedVideoSeconds - 0.1);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_FALSE(s.ui->isRewardedVideoShown);

    wait(0.2);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(s.revive->activeSelf());
    EXPECT_TRUE(s.ui->isRewardedVideoShown);
    if (withCustomers) {
        EXPECT_EQ(s.customers->visitNumber(), visits + 1);
    }
    // The offer stopped the music; the revived level plays on with it.
    const auto sounds = only("sound");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound clip=music op=play"), 1);
}

INSTANTIATE_TEST_SUITE_P(CustomerLoop, UIHelperWatchedTest, ::testing::Bool(),
                         test::NameBoolCases("with the customer loop",
                                             "without the customer loop"));

TEST_F(UIHelperTest, AVideoClosedBeforeItsEndRewardsNothing) {
    withCustomers = true;
    open();
    const int visits = s.customers->visitNumber();
    s.ui->Revive();
    s.ui->VideoPressedDelay();
    wait(1);
    Object* close = w.findByPath("/AdService/RewardedVideo/Card/Close");
    ASSERT_NE(close, nullptr);
    close->get<Button>()->onClick.fire();
    ASSERT_FALSE(ads().rewardedVideoPlaying());
    wait(10);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_EQ(s.customers->visitNumber(), visits);

    // The offer stays until the player closes it: then the level fails.
    forget();
    s.ui->CloseVideoPressedDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.95);
    EXPECT_TRUE(s.revive->activeSelf());
    wait(0.1);
    EXPECT_FALSE(s.revive->activeSelf());
    EXPECT_TRUE(s.fail->activeSelf());
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    // Whole-line match: the ad line that begins the same is not counted, so the level failed once.
    EXPECT_EQ(count("Level Fail"), 1);
}

struct NoOfferCase {
    const char* name;
    // Chooses between an offer never made and one turned down, where the fail panel is up already.
    bool offeredThenDeclined;
};

class UIHelperNoOfferTest : public UIHelperTest,
                            public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(UIHelperNoOfferTest, AWatchedVideoWithNoReviveOfferOpenDoesNothing) {
    withCustomers = true;
    open();
    if (GetParam().offeredThenDeclined) {
        s.ui->Revive();
        s.ui->CloseVideoPressed();
    }
    // A snapshot, since the panel is hidden in one case and shown in the other; the reward must
    // leave it as it was.
    const bool failShown = s.fail->activeSelf();
    const int visits = s.customers->visitNumber();
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    // Proves that the watched event did arrive; otherwise the checks below could pass on a video
    // that never ended.
    ASSERT_EQ(only("ad").back(), "ad op=rewardedVideoWatched placement=5");
    s.ui->ReviveGame();  // also when called directly

    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_EQ(s.customers->visitNumber(), visits);
    EXPECT_EQ(s.fail->activeSelf(), failShown);
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperNoOfferTest,
                         ::testing::Values(NoOfferCase{"NeverOffered", false},
                                           NoOfferCase{"Declined", true}),
                         test::NameEachCase());

TEST_F(UIHelperTest, TheVideoRewardFollowsTheScreenThatIsEnabled) {
    withCustomers = true;
    open();
    s.ui->Restart();  // the old screen goes and must let go of the ad service
    frames(2);
    s.ui->Revive();
    const int visits = s.customers->visitNumber();
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    // One visit for one video: two screens have been listening in this test, but the old one is
    // gone.
    EXPECT_EQ(s.customers->visitNumber(), visits + 1);
    EXPECT_TRUE(s.ui->isRewardedVideoShown);

    // A disabled screen hears nothing.
    s.ui->isRewardedVideoShown = false;
    // Puts the offer up again, so the flag that stays true below shows the reward was not heard.
    s.ui->Revive();
    s.ui->setEnabled(false);
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_EQ(s.customers->visitNumber(), visits + 1);
}

TEST_F(UIHelperTest, RewardedVideBtnWithdrawsTheVideoButton) {
    open();
    s.ui->Revive();
    // Needs the panel open, since activeInHierarchy also looks at the parents.
    ASSERT_TRUE(s.videoBtn->activeInHierarchy());
    s.ui->RewardedVideBtn();
    EXPECT_FALSE(s.videoBtn->activeSelf());
    EXPECT_TRUE(s.revive->activeSelf());
}

}  // namespace
}  // namespace tilltime
