#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The gameplay screen: the objective and pause panels, the buttons that leave the level, the
// music and interface sounds, and the end of a level (success, fail, revive, rate prompt).
class UIHelper : public Behaviour<UIHelper> {
  public:
    static constexpr std::string_view kType = "UIHelper";
    static void describe(OpTable& t);

    static inline Ref<UIHelper> Instance;

    Ref<AudioSource> audioSource;
    ClipPtr btnClick, popUp, fail, success;
    Ref<AudioSource> gamePlay;
    Ref<Object> successPopUp, failPopUp, pausePopup, revivePopup, rateUsPopup, objectivePopup;
    std::string RateUsLink;
    std::vector<Ref<Object>> Stars;
    Ref<Text> TotalCustomers, TotalCustomersServed, CashEarned, TotalCash;
    bool isRewardedVideoShown = false;
    Ref<Object> VideoBtn;

    // Sounds and music.
    void playButtonSounds();
    void playPopUpSounds();
    void FailSound();
    void SuccessSounds();
    void StopGpMusic();
    void PlayGpMusic();

    // Objective panel.
    void Objective();
    // Whether the objective panel is on screen: the level waits behind it, as while paused.
    static bool objectiveShowing();
    void CloseObjectivePressedTimeDelay();
    void CloseObjectivePressed();

    // Pause and resume.
    void Pause();
    void ResumeDelay();
    void Resume();

    // Leaving the level.
    void PauseHomeDelay();
    // Restart from the pause panel: as RestartDelay, with the clock set going again first,
    // or the delayed restart would wait for ever.
    void PauseRestartDelay();
    void RestartDelay();
    void HomeDelay();
    void NextDelay();
    void Home();
    void PauseHome();
    void Restart();
    void Next();

    // The end of a level.
    void levelCompleteFunction();
    void levelFailFunction();
    void CoinsPaid();
    void Revive();
    void VideoPressedDelay();
    void ReviveGame();
    void CloseVideoPressedDelay();
    void CloseVideoPressed();
    void RewardedVideBtn();
    void RateUs();
    void RatePressedDelay();
    void RatePressed();
    void RateLaterPressedDelay();
    void RateLaterPressed();

    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void playOnEffects(const ClipPtr& clip);
    void leaveTo(const char* scene);
    void subscribeToRewards();
    int rewardSubscription_ = 0;
};

}  // namespace tilltime
