#include "game/menus/user_consent_manager.hpp"

#include "engine/anim/timed_sequence.hpp"
#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {
constexpr double kBeforeLogo = 3;      // seconds from the splash's start to the logo
constexpr double kLogoToNext = 2;      // seconds the logo shows before the next scene loads
constexpr int kRewardedPlacement = 6;  // the video the service gets ready during the splash
}  // namespace

void UserConsentManager::describe(OpTable& t) {
    t.add<&UserConsentManager::OnClickYes>("OnClickYes");
    t.add<&UserConsentManager::OnClickNo>("OnClickNo");
    t.add<&UserConsentManager::LoadNextScene>("LoadNextScene");
}

bool UserConsentManager::inFirstScene() const {
    return world().scenes().activeIndex() == 0;
}

void UserConsentManager::start() {
    world().time().timeScale = 1;
    if (!inFirstScene()) {
        if (Object* background = Background.get()) background->setActive(false);
        return;
    }
    Prefs& prefs = world().prefs();
    if (prefs.get("TermsShown") == 0) {
        if (Object* panel = TermsPanel.get()) panel->setActive(true);
        return;  // the answer buttons go on from here
    }
    userConsent = prefs.get("userConsent") != 0;
    logConsent();
    initialiseAds();
    startSplash();
}

void UserConsentManager::OnClickYes() {
    answer(true);
}

void UserConsentManager::OnClickNo() {
    answer(false);
}

void UserConsentManager::answer(bool yes) {
    Prefs& prefs = world().prefs();
    prefs.set("userConsent", yes ? 1 : 0);
    prefs.set("TermsShown", 1);
    userConsent = yes;
    logConsent();
    initialiseAds();
    if (Object* panel = TermsPanel.get()) panel->setActive(false);
    if (inFirstScene()) startSplash();
}

void UserConsentManager::logConsent() const {
    log().info("***** Setting User Consent For " + std::string(AdService::kShortName) + ": " +
               (userConsent ? "True" : "False") + " *****");
}

void UserConsentManager::initialiseAds() const {
    if (AdService* ads = AdService::Instance()) ads->initialize(userConsent);
}

void UserConsentManager::startSplash() {
    TimedSequence()
        .then(kBeforeLogo,
              [this] {
                  if (AdService* ads = AdService::Instance()) {
                      ads->addTestDevice(testDeviceID);
                      ads->loadRewardedVideo(kRewardedPlacement);
                  }
                  if (Object* shown = logo.get()) shown->setActive(true);
              })
        .then(kLogoToNext, [this] { LoadNextScene(); })
        .start(*this);
}

void UserConsentManager::LoadNextScene() {
    world().scenes().load(world().scenes().activeIndex() + 1, true);
}

}  // namespace tilltime
