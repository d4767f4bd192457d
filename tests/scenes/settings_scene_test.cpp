// The settings panel as built for the game, headless, driven by taps and keys: each switch
// acts at once and is kept, "Reset progress" wipes nothing until it is confirmed, and the
// pause panel's restart and settings work on a frozen level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/input/window_state.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/player_settings.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

class SettingsScene : public GamePlayScene {
  protected:
    SettingsScene() {
        // The world outlives this class's fields and still sounds as it goes: the sink keeps
        // its own share of what it writes to.
        w.trace().addSink([seen = seen_, this](std::string_view kind, const Json&) {
            if (kind == "scene") seen->push_back(w.scenes().activeName());
        });
    }

    Prefs& prefs() { return w.prefs(); }
    const std::string menuSettings = "/MenuCanvas/SettingsPanel/Card/";

    std::shared_ptr<Lines> seen_ = std::make_shared<Lines>();
    Lines& scenes = *seen_;
};

TEST_F(SettingsScene, EachSwitchActsAtOnceAndIsKept) {
    load("MainMenu");
    tap("/MenuCanvas/Settings");
    ASSERT_TRUE(active("/MenuCanvas/SettingsPanel"));
    Audio& audio = w.service<Audio>();

    tap(menuSettings + "MusicSwitch");
    EXPECT_EQ(prefs().get(PlayerSettings::kMusic, -1), 0);
    EXPECT_FALSE(audio.groupOn(AudioGroup::Music));
    EXPECT_TRUE(audio.groupOn(AudioGroup::Sound));
    tap(menuSettings + "SoundSwitch");
    EXPECT_EQ(prefs().get(PlayerSettings::kSound, -1), 0);
    EXPECT_FALSE(audio.groupOn(AudioGroup::Sound));
    sounds.clear();
    tap(menuSettings + "Done");  // a click that is not heard
    EXPECT_EQ(sounds, Lines{});

    tap("/MenuCanvas/Settings");
    tap(menuSettings + "MusicSwitch");  // back on: the menu's tune starts again
    EXPECT_EQ(sounds, (Lines{R"({"clip":"music_menu","op":"play"})"}));

    tap(menuSettings + "FullscreenSwitch");
    EXPECT_EQ(prefs().get(PlayerSettings::kFullscreen), 1);
    EXPECT_TRUE(w.service<WindowState>().fullscreen());  // headless: the state simply follows
}

TEST_F(SettingsScene, ResetProgressWipesNothingUntilConfirmedAndThenStartsOver) {
    prefs().set("Levels", 5);
    prefs().set("Stars1", 3);
    prefs().set("Cash", 40);
    prefs().set("TermsShown", 1);
    PlayerSettings::setMusic(w, false);
    load("MainMenu");
    tap("/MenuCanvas/Settings");
    tap(menuSettings + "ResetProgress");
    ASSERT_TRUE(active("/MenuCanvas/ResetPanel"));
    wait(1.5);
    EXPECT_EQ(prefs().get("Levels"), 5);  // asking is not doing
    tap("/MenuCanvas/ResetPanel/Card/Keep");
    EXPECT_FALSE(active("/MenuCanvas/ResetPanel"));
    EXPECT_EQ(prefs().get("Cash"), 40);

    tap(menuSettings + "ResetProgress");
    tap("/MenuCanvas/ResetPanel/Card/Reset");
    EXPECT_EQ(prefs().get("Levels"), 5);  // a second after the press
    waitForScene("Splash");
    for (const char* key : {"Levels", "Stars1", "Cash", "TermsShown"})
        EXPECT_FALSE(prefs().has(key)) << key;
    EXPECT_EQ(prefs().get(PlayerSettings::kMusic, -1), 0);  // the player's settings stay
    waitUntil([&] { return active("/SplashCanvas/TermsPanel"); },
              "the game to start over, question first");
}

TEST_F(SettingsScene, EscapeClosesTheSettingsAndTheConfirmationBeforeAnythingElse) {
    load("MainMenu");
    tap("/MenuCanvas/Settings");
    tap(menuSettings + "ResetProgress");
    press("Escape");
    EXPECT_FALSE(active("/MenuCanvas/ResetPanel"));
    EXPECT_TRUE(active("/MenuCanvas/SettingsPanel"));
    press("Escape");
    EXPECT_FALSE(active("/MenuCanvas/SettingsPanel"));
    EXPECT_FALSE(active("/MenuCanvas/ExitPanel"));  // the key closed a panel, nothing more
    press("Escape");
    EXPECT_TRUE(active("/MenuCanvas/ExitPanel"));
}

TEST_F(SettingsScene, ThePausePanelRestartsTheLevelAndOpensTheSettingsOverIt) {
    open(1);
    closeObjective();
    tap("/HUD/Pause");
    ASSERT_EQ(w.time().timeScale, 0);
    closeAd();
    tap("/Panels/PausePanel/Card/Settings");
    ASSERT_TRUE(active("/Panels/SettingsPanel"));
    tap("/Panels/SettingsPanel/Card/SoundSwitch");  // works on the frozen level
    EXPECT_FALSE(w.service<Audio>().groupOn(AudioGroup::Sound));
    tap("/Panels/SettingsPanel/Card/Close");
    EXPECT_TRUE(active("/Panels/PausePanel"));
    EXPECT_EQ(w.time().timeScale, 0);

    scenes.clear();
    const int loads = scenesLoaded();
    tap("/Panels/PausePanel/Card/Restart");
    EXPECT_EQ(w.time().timeScale, 1);  // or the restart would never come
    waitForSceneLoadsPast(loads, "GamePlay");
    EXPECT_EQ(scenes, Lines{"GamePlay"});
    EXPECT_FALSE(Constants::isLevelPaused);
}

}  // namespace
}  // namespace tilltime::test
