/*
 * Registers the test device, then leaves the consent question to the shared prompt through
 * askOrGoOn. The goOn override queues LoadNextScene by its registered name, five seconds later.
 */
#include "game/menus/splash_manage.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {
constexpr double kSplashSeconds = 5;
}  // namespace

void SplashManage::describe(OpTable& t) {
    ConsentPrompt::describe(t);
    t.add<&SplashManage::LoadNextScene>("LoadNextScene");
}

void SplashManage::start() {
    if (AdService* ads = AdService::Instance()) ads->addTestDevice(std::string(kTestDeviceID));
    askOrGoOn();
}

void SplashManage::showInLaterScene() {
    if (Object* button = PrivacyButton.get()) button->setActive(true);
}

void SplashManage::goOn() {
    invoke("LoadNextScene", kSplashSeconds);
}

void SplashManage::LoadNextScene() {
    // The scene check makes this do nothing in a later scene, even when it is called by name.
    if (inFirstScene()) world().scenes().load(MainMenuName);
}

}  // namespace tilltime
