#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// The main menu: play (on to the level selection), the publisher's other games, and the exit
// prompt that the back key opens. It keeps the menu music going from the first visit into the
// level selection, until a level starts and the gameplay scene removes it.
class MainMenuManager : public Behaviour<MainMenuManager> {
  public:
    static constexpr std::string_view kType = "MainMenuManager";
    static void describe(OpTable& t);

    // 1 once a menu music object was made to outlive its scene (for the whole run).
    static inline int Once = 0;

    Ref<Object> ExitPanel;
    Ref<AudioSource> audioSource;
    ClipPtr BtnClick, PopUp;
    std::string OnPlayLevelLoad;
    std::string MoreGamesURL;  // the store page of the publisher's games
    Ref<Object> BeforeGpMusic;

    void PlayDelay();
    void Play();
    void MoreGamesDelay();
    void MoreGames();
    void QuitDelay();
    void Quit();
    void StayDelay();
    void Stay();
    void ButtonClickSound();
    void PopUpSound();

    void awake() override;
    void update() override;

  private:
    bool exitPanelOpen() const;
};

}  // namespace tilltime
