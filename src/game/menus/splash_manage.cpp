#include "game/menus/splash_manage.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {
constexpr double kSplashSeconds = 5;
}  // namespace

void SplashManage::describe(OpTable& t) {
    t.add<&SplashManage::OnClickYes>("OnClickYes");
    t.add<&SplashManage::OnClickNo>("OnClickNo");
    t.add<&SplashManage::LoadNextScene>("LoadNextScene");
}

bool SplashManage::inFirstScene() const {
    return world().scenes().activeIndex() == 0;
}

void SplashManage::start() {
    if (AdService* ads = AdService::Instance()) ads->addTestDevice(std::string(kTestDeviceID));
    if (!inFirstScene()) {
        if (Object* background = Background.get()) background->setActive(false);
        if (Object* button = PrivacyButton.get()) button->setActive(true);
        return;
    }
    Prefs& prefs = world().prefs();
    if (prefs.get("TermsShown") == 0) {
        if (Object* panel = TermsPanel.get()) panel->setActive(true);
        return;
    }
    userConsent = prefs.get("userConsent") != 0;
    initialiseAds();
    invoke("LoadNextScene", kSplashSeconds);
}

void SplashManage::OnClickYes() {
    answer(true);
}

void SplashManage::OnClickNo() {
    answer(false);
}

void SplashManage::answer(bool yes) {
    Prefs& prefs = world().prefs();
    prefs.set("userConsent", yes ? 1 : 0);
    prefs.set("TermsShown", 1);
    userConsent = yes;
    initialiseAds();
    if (Object* panel = TermsPanel.get()) panel->setActive(false);
    if (inFirstScene()) invoke("LoadNextScene", kSplashSeconds);
}

void SplashManage::initialiseAds() const {
    if (AdService* ads = AdService::Instance()) ads->initialize(userConsent);
}

void SplashManage::LoadNextScene() {
    if (inFirstScene()) world().scenes().load(MainMenuName);
}

}  // namespace tilltime
