#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// The level grid: opens the levels the player has unlocked, with the best stars of each, and
// starts a chosen level after a short loading screen. Creates the unlock record on a first run.
//
// `levels` holds one button per level, in order. Each button's children: 0 the star holder
// (each slot's child 0 is the filled star), 1 the label, 2 free for the scene, 3 the lock.
// The scene builds every button locked; the start only ever unlocks.
class LevelSelectionManager : public Behaviour<LevelSelectionManager> {
  public:
    static constexpr std::string_view kType = "LevelSelectionManager";
    static void describe(OpTable& t);

    // How many levels a first run opens.
    int LevelsYouWantToKeepUnlocked = 1;
    Ref<AudioSource> audioSource;
    ClipPtr BtnClick, PopUp;
    Ref<Object> levels;
    Ref<Object> loadingImg;
    std::string OnBackLevelLoad;
    std::string OnSelectLevelLoad;

    void SelectLevel(int selectedLevel);
    void Next();
    void ShowLoading();
    void LoadLevelAfterDelay();
    void BackDelay();
    void Back();
    void ButtonClickSound();
    void PopUpSound();

    void start() override;

    // The unlock record as this visit read it.
    int unlockedLevels() const { return levelsUnlocked; }

  private:
    void openButton(Object& button, int level);

    int levelsUnlocked = 0;
};

}  // namespace tilltime
