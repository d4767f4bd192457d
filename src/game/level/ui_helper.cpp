/*
 * Runs the panels, sounds and scene changes of a level, and keeps the Constants flags that tell
 * other components whether it is paused, over or waiting for a revive. Most buttons call a Delay
 * method, which queues the real action by name a second later. A revive offer ends in one of two
 * ways: a watched video leads to ReviveGame, which brings a customer, or closing the offer leads
 * to levelFailFunction. Panels and sound sources may be absent; the flags are set all the same.
 */
#include "game/level/ui_helper.hpp"

#include "engine/world.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/state/constants.hpp"
#include "game/state/play_mode.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {
constexpr const char* kNoAudioSource = "No AudioSource Found ";
constexpr const char* kNoRatePanel = "No Rate Panel Found ";
// Used both to load the video in start and to show it, so the two must stay the same.
constexpr int kRewardedPlacement = 5;
}  // namespace

// The one-second delays find their methods through these names, so an entry and its invoke call
// must be renamed together.
void UIHelper::describe(OpTable& t) {
    t.add<&UIHelper::playButtonSounds>("playButtonSounds");
    t.add<&UIHelper::playPopUpSounds>("playPopUpSounds");
    t.add<&UIHelper::FailSound>("FailSound");
    t.add<&UIHelper::SuccessSounds>("SuccessSounds");
    t.add<&UIHelper::StopGpMusic>("StopGpMusic");
    t.add<&UIHelper::PlayGpMusic>("PlayGpMusic");
    t.add<&UIHelper::Objective>("Objective");
    t.add<&UIHelper::CloseObjectivePressedTimeDelay>("CloseObjectivePressedTimeDelay");
    t.add<&UIHelper::CloseObjectivePressed>("CloseObjectivePressed");
    t.add<&UIHelper::Pause>("Pause");
    t.add<&UIHelper::ResumeDelay>("ResumeDelay");
    t.add<&UIHelper::Resume>("Resume");
    t.add<&UIHelper::PauseHomeDelay>("PauseHomeDelay");
    t.add<&UIHelper::PauseRestartDelay>("PauseRestartDelay");
    t.add<&UIHelper::RestartDelay>("RestartDelay");
    t.add<&UIHelper::HomeDelay>("HomeDelay");
    t.add<&UIHelper::NextDelay>("NextDelay");
    t.add<&UIHelper::Home>("Home");
    t.add<&UIHelper::PauseHome>("PauseHome");
    t.add<&UIHelper::Restart>("Restart");
    t.add<&UIHelper::Next>("Next");
    t.add<&UIHelper::levelCompleteFunction>("levelCompleteFunction");
    t.add<&UIHelper::levelFailFunction>("levelFailFunction");
    t.add<&UIHelper::CoinsPaid>("CoinsPaid");
    t.add<&UIHelper::Revive>("Revive");
    t.add<&UIHelper::VideoPressedDelay>("VideoPressedDelay");
    t.add<&UIHelper::ReviveGame>("ReviveGame");
    t.add<&UIHelper::CloseVideoPressedDelay>("CloseVideoPressedDelay");
    t.add<&UIHelper::CloseVideoPressed>("CloseVideoPressed");
    t.add<&UIHelper::RewardedVideBtn>("RewardedVideBtn");
    t.add<&UIHelper::RateUs>("RateUs");
    t.add<&UIHelper::RatePressedDelay>("RatePressedDelay");
    t.add<&UIHelper::RatePressed>("RatePressed");
    t.add<&UIHelper::RateLaterPressedDelay>("RateLaterPressedDelay");
    t.add<&UIHelper::RateLaterPressed>("RateLaterPressed");
}

// --- sounds and music ---

void UIHelper::playOnEffects(const ClipPtr& clip) {
    if (AudioSource* source = audioSource.get())
        source->playOneShot(clip);
    else
        log().info(kNoAudioSource);
}

void UIHelper::playButtonSounds() {
    playOnEffects(btnClick);
}
void UIHelper::playPopUpSounds() {
    playOnEffects(popUp);
}
void UIHelper::FailSound() {
    playOnEffects(fail);
}
void UIHelper::SuccessSounds() {
    playOnEffects(success);
}

void UIHelper::StopGpMusic() {
    // The effects source is checked although the music is a source of its own: without audioSource
    // the music is left alone.
    if (!audioSource) {
        log().info(kNoAudioSource);
        return;
    }
    if (AudioSource* music = gamePlay.get()) music->stop();
}

void UIHelper::PlayGpMusic() {
    if (!audioSource) {
        log().info(kNoAudioSource);
        return;
    }
    if (AudioSource* music = gamePlay.get()) music->play();
}

// --- objective panel ---

void UIHelper::Objective() {
    playPopUpSounds();
    if (Object* panel = objectivePopup.get())
        panel->setActive(true);
    else
        log().info("No Objective Panel Found ");
    Constants::isTutorailShowing = true;
}

bool UIHelper::objectiveShowing() {
    const UIHelper* screen = Instance.get();
    // Asks the panel itself rather than isTutorailShowing, so a panel shown by other means than
    // Objective counts too. No screen or no panel means false.
    return screen && screen->objectivePopup && screen->objectivePopup->activeInHierarchy();
}

void UIHelper::CloseObjectivePressedTimeDelay() {
    playButtonSounds();
    // The panel stays up for this second, and the level clock stands still with it.
    invoke("CloseObjectivePressed", 1);
}

void UIHelper::CloseObjectivePressed() {
    if (Object* panel = objectivePopup.get())
        panel->setActive(false);
    else
        log().info("No Objective Panel Found ");
    Constants::isTutorailShowing = false;
}

// --- pause and resume ---

void UIHelper::Pause() {
    playButtonSounds();
    if (Object* panel = pausePopup.get()) {
        playPopUpSounds();
        StopGpMusic();
        panel->setActive(true);
    } else {
        log().info("No Pause Panel Found ");
    }
    // Set even when there is no panel, so the level pauses either way.
    Constants::isLevelPaused = true;
    world().time().timeScale = 0;
}

void UIHelper::ResumeDelay() {
    playButtonSounds();
    invoke("Resume", 1);
    // Time runs again at once, but isLevelPaused holds the level clock until Resume clears it a
    // second later.
    world().time().timeScale = 1;
}

void UIHelper::Resume() {
    PlayGpMusic();
    if (Object* panel = pausePopup.get()) panel->setActive(false);
    Constants::isLevelPaused = false;
}

// --- leaving the level ---

void UIHelper::PauseHomeDelay() {
    playButtonSounds();
    invoke("Home", 1);
    // start resets the flags but not timeScale, so it has to be restored before leaving a paused
    // level or the next scene would begin with time stopped.
    world().time().timeScale = 1;
}

void UIHelper::PauseRestartDelay() {
    world().time().timeScale = 1;
    RestartDelay();
}

void UIHelper::RestartDelay() {
    playButtonSounds();
    invoke("Restart", 1);
    // Serves both the fail panel and, through PauseRestartDelay, the pause panel; the fail panel
    // goes at once while the reload waits its second.
    if (Object* panel = failPopUp.get()) panel->setActive(false);
    PlayGpMusic();
}

void UIHelper::HomeDelay() {
    playButtonSounds();
    invoke("Home", 1);
}

void UIHelper::NextDelay() {
    playButtonSounds();
    invoke("Next", 1);
}

void UIHelper::leaveTo(const char* scene) {
    world().scenes().load(scene);
    if (AdService* ads = AdService::Instance()) {
        // The old banner is taken down before the one for the next scene is asked for.
        ads->hideBanner();
        ads->showBanner(0);
    }
}

void UIHelper::Home() {
    leaveTo("MainMenu");
}
void UIHelper::PauseHome() {
    leaveTo("MainMenu");
}
void UIHelper::Restart() {
    leaveTo("GamePlay");
}
void UIHelper::Next() {
    leaveTo("LevelSelection");
}

// --- the end of a level ---

void UIHelper::CoinsPaid() {
    // The total is read from the prefs, so the payment must be stored there before this is called.
    if (Text* t = TotalCash.get()) t->text = std::to_string(world().prefs().get(Constants::Cash));
    if (GamePlayerPrefs* prefs = GamePlayerPrefs::Instance.get()) prefs->ShowCash();
}

// Expects StarCount and ServedCustomersCount to be final, as it shows them straight away. It then
// stores the stars, unlocks the next level and may ask for a rating.
void UIHelper::levelCompleteFunction() {
    Prefs& prefs = world().prefs();
    CoinsPaid();
    if (Text* t = TotalCustomersServed.get())
        t->text = std::to_string(Constants::ServedCustomersCount);
    Constants::isLevelCompleted = true;
    Constants::LevelCompleteCounter += 1;

    // A relaxed level is won without stars: it shows none and keeps the best ones as they are.
    const bool relaxed = PlayMode::relaxed(prefs);
    static const char* const kStarLines[] = {"1 Star", "2 Stars", "3 Stars"};
    // The range check also guards the lookup in kStarLines: a count of 2 lights stars 0 and 1 and
    // logs entry 1, while 0 would reach before the array.
    if (!relaxed && Constants::StarCount >= 1 && Constants::StarCount <= 3) {
        for (int i = 0; i < Constants::StarCount && i < static_cast<int>(Stars.size()); ++i)
            if (Object* star = Stars[static_cast<std::size_t>(i)].get()) star->setActive(true);
        log().info(kStarLines[Constants::StarCount - 1]);
    }

    const std::string starsKey = "Stars" + std::to_string(Constants::LevelNumber);
    // CountDown::OnCompletionStars writes the same key by the same rule; both only raise it, so
    // neither can undo the other's better result.
    if (!relaxed && prefs.get(starsKey) < Constants::StarCount)
        prefs.set(starsKey, Constants::StarCount);
    log().info("Level Complete");

    if (Object* panel = successPopUp.get()) {
        StopGpMusic();
        SuccessSounds();
        panel->setActive(true);
    } else {
        log().info(" No Success Panel Found ");
    }

    const std::string& levelsKey = Constants::PlayerPrefsLevelsUnLocked;
    // Only finishing the newest unlocked level opens another. With 5 unlocked, finishing 5 stores
    // 6, while replaying 3 changes nothing.
    if (Constants::LevelNumber == prefs.get(levelsKey)) {
        const int unlocked = prefs.get(levelsKey);
        log().info(std::to_string(unlocked));
        prefs.set(levelsKey, unlocked + 1);
        log().info(" Next UnLocked Level " + std::to_string(prefs.get(levelsKey)));
        prefs.flush();
    }

    const int counter = Constants::LevelCompleteCounter;
    log().info("LevelCompleteCounter " + std::to_string(counter));
    log().info("RateUsPlayerPref  " + std::to_string(prefs.get(Constants::RateUsPref)));
    log().info("Modulae " + std::to_string(counter % 2));
    // Asks after every second completed level, until RatePressed stores 1. RateLaterPressed leaves
    // the 0, so the question comes back.
    if (counter % 2 == 0 && prefs.get(Constants::RateUsPref) == 0) {
        log().info("Here");
        RateUs();
    }

    log().info("Level Complete Ad Called");
    if (AdService* ads = AdService::Instance()) {
        ads->hideBanner();
        ads->showBanner(3);
    }
}

void UIHelper::levelFailFunction() {
    // Stops the level clock, which checks this flag before counting.
    Constants::isLevelFailed = true;
    log().info("Level Fail");
    if (Object* panel = failPopUp.get()) {
        FailSound();
        StopGpMusic();
        panel->setActive(true);
    } else {
        log().info(" No Fail Panel Found ");
    }
    log().info("Level Fail Ad Called");
    if (AdService* ads = AdService::Instance()) {
        ads->hideBanner();
        ads->showBanner(4);
    }
}

void UIHelper::Revive() {
    if (Object* panel = revivePopup.get()) {
        playPopUpSounds();
        StopGpMusic();
        panel->setActive(true);
    } else {
        log().info("No Revive Panel Found ");
    }
    // ReviveGame acts only while this is set, so it is set even if the panel is missing. The level
    // has not failed yet; that happens when the offer is closed.
    Constants::isLevelRevivePanel = true;
}

void UIHelper::VideoPressedDelay() {
    playButtonSounds();
    // This only starts the video. The reward arrives through the subscription made in
    // subscribeToRewards, which calls ReviveGame.
    if (AdService* ads = AdService::Instance()) ads->showRewardedVideo(kRewardedPlacement);
}

void UIHelper::ReviveGame() {
    // A video that ends after the offer was closed (or with no offer open) rewards nothing:
    // a revive brings one customer back only into a level that is waiting for it.
    if (!Constants::isLevelRevivePanel) return;
    // Cleared here so that a second report of a watched video brings no second customer for the
    // same offer.
    Constants::isLevelRevivePanel = false;
    if (Object* panel = revivePopup.get()) panel->setActive(false);
    // Only the customer is brought here; after a time-out, ClockRevive refills the clock from the
    // same ad event.
    if (MainScript* customers = MainScript::Instance.get()) customers->BringCustomer();
    isRewardedVideoShown = true;
    PlayGpMusic();  // the offer stopped it; the level plays on
}

void UIHelper::CloseVideoPressedDelay() {
    playButtonSounds();
    invoke("CloseVideoPressed", 1);
}

void UIHelper::CloseVideoPressed() {
    if (Object* panel = revivePopup.get()) {
        panel->setActive(false);
        if (Object* failPanel = failPopUp.get()) failPanel->setActive(true);
    } else {
        log().info("No Revive Panel or Fail Panel  Found ");
    }
    // Turning the offer down is what fails the level: this call sets the flag, plays the sound and
    // changes the banner. With the offer flag cleared after it, a video ending later revives
    // nothing.
    levelFailFunction();
    Constants::isLevelRevivePanel = false;
}

void UIHelper::RewardedVideBtn() {
    if (Object* button = VideoBtn.get()) button->setActive(false);
}

// --- rate prompt ---

void UIHelper::RateUs() {
    world().prefs().flush();
    if (Object* panel = rateUsPopup.get()) {
        playPopUpSounds();
        panel->setActive(true);
    } else {
        log().info(kNoRatePanel);
    }
}

void UIHelper::RatePressedDelay() {
    // The click is heard with the delayed call, not at the press as with the other buttons.
    invoke("RatePressed", 1);
}

void UIHelper::RatePressed() {
    playButtonSounds();
    if (Object* panel = rateUsPopup.get())
        panel->setActive(false);
    else
        log().info(kNoRatePanel);
    // Stored before the link opens, so the next completed level no longer asks.
    world().prefs().set(Constants::RateUsPref, 1);
    world().openUrl(RateUsLink);
}

void UIHelper::RateLaterPressedDelay() {
    invoke("RateLaterPressed", 1);
}

void UIHelper::RateLaterPressed() {
    playButtonSounds();
    if (Object* panel = rateUsPopup.get())
        panel->setActive(false);
    else
        log().info(kNoRatePanel);
}

// --- lifecycle ---

void UIHelper::start() {
    if (Object* menuMusic = world().find("BeforeGamePlayMusic")) menuMusic->destroy();
    Instance = this;
    // The Constants flags outlive the scene, so without this reset a restarted level would begin
    // failed, completed or paused and its clock would not run. LevelCompleteCounter is left out on
    // purpose of counting across levels.
    isRewardedVideoShown = false;
    Constants::isLevelFailed = false;
    Constants::isLevelCompleted = false;
    Constants::isLevelPaused = false;
    Constants::isLevelFailedHealth = false;
    Constants::isLevelFailedTime = false;
    Constants::isLevelRevivePanel = false;
    subscribeToRewards();
    if (AdService* ads = AdService::Instance()) ads->loadRewardedVideo(kRewardedPlacement);
    Prefs& prefs = world().prefs();
    if (!prefs.has(Constants::RateUsPref)) {
        // Gives the pref the 0 that levelCompleteFunction takes as not yet rated, without
        // overwriting a stored answer.
        prefs.set(Constants::RateUsPref, 0);
        log().info("RateUsPref" + std::to_string(prefs.get(Constants::RateUsPref)));
    }
}

void UIHelper::onEnable() {
    subscribeToRewards();
}

// Also tried at start: an ad service made later in the same scene load is there by then.
void UIHelper::subscribeToRewards() {
    // Both onEnable and start lead here, and subscribing twice would call ReviveGame twice for one
    // video.
    if (rewardSubscription_) return;
    if (AdService* ads = AdService::Instance())
        rewardSubscription_ = ads->onRewardedVideoWatched([this] { ReviveGame(); });
}

void UIHelper::onDisable() {
    // The callback holds a pointer to this object, so it must be removed before the object goes
    // away. The id returns to 0 so that enabling again subscribes anew.
    if (AdService* ads = AdService::Instance(); ads && rewardSubscription_)
        ads->removeRewardedVideoWatched(rewardSubscription_);
    rewardSubscription_ = 0;
}

}  // namespace tilltime
