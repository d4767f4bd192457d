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
    ConsentPrompt::describe(t);
    t.add<&UserConsentManager::LoadNextScene>("LoadNextScene");
}

void UserConsentManager::start() {
    world().time().timeScale = 1;
    askOrGoOn();
}

void UserConsentManager::consentKnown() const {
    log().info("***** Setting User Consent For " + std::string(AdService::kShortName) + ": " +
               (userConsent ? "True" : "False") + " *****");
}

void UserConsentManager::goOn() {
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
