#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/presentation/pill_switch.hpp"

namespace tilltime {

// The settings panel, on the main menu and over the pause panel: the sound and the music on or
// off, fullscreen, the privacy question again, and "Reset progress" behind a confirmation.
// Each switch acts at once and is remembered (PlayerSettings). The reset wipes the whole store
// through the currency store's clear-all, keeps the three settings the player chose, and goes
// back to the splash, where the game starts over.
class SettingsMenu : public Behaviour<SettingsMenu> {
  public:
    static constexpr std::string_view kType = "SettingsMenu";
    static void describe(OpTable& t);

    Ref<Object> SettingsPanel;
    Ref<Object> ResetPanel;    // the confirmation
    Ref<Object> PrivacyPanel;  // the consent panel
    Ref<PillSwitch> SoundSwitch, MusicSwitch, FullscreenSwitch;
    Ref<AudioSource> audioSource;
    ClipPtr BtnClick, PopUp;
    Ref<GamePlayerPrefs> store;  // whose clear-all resets (the scene's currency store)
    std::string ResetScene;      // where the game starts over

    void Open();
    void Close();
    void ToggleSound();
    void ToggleMusic();
    void ToggleFullscreen();
    void Privacy();
    void AskReset();
    void CancelReset();
    // The confirmation's yes: the click, then the reset a second later (on game time, so the
    // clock is set going first, in case the game was paused).
    void ResetDelay();
    void Reset();

    bool open() const;

  private:
    void click();
    void popUp();
    void refresh(bool animate);
};

}  // namespace tilltime
