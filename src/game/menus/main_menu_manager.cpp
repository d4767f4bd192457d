/*
 * Runs the menu's buttons, its exit prompt and the handover of its music between visits. Each
 * button has a Delay method that plays the click and schedules its partner by name, and the
 * partner does the work. update opens the exit panel on Escape, and Stay or Quit closes it; the
 * panel's own active flag records whether it is open, so there is no second state to keep in step.
 */
#include "game/menus/main_menu_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {

constexpr double kPressDelay = 1;  // seconds from a button's click to what it does

// The menu music object kept alive from an earlier visit, if one still plays.
Object* keptMusic(World& world, std::string_view name) {
    // The kept-alive test tells the earlier object from this visit's copy, which bears the same
    // name but has not been marked.
    return world.findIf([name](Object& o) { return o.keptAlive() && o.name() == name; });
}

}  // namespace

void MainMenuManager::describe(OpTable& t) {
    t.add<&MainMenuManager::PlayDelay>("PlayDelay");
    t.add<&MainMenuManager::Play>("Play");
    t.add<&MainMenuManager::MoreGamesDelay>("MoreGamesDelay");
    t.add<&MainMenuManager::MoreGames>("MoreGames");
    t.add<&MainMenuManager::QuitDelay>("QuitDelay");
    t.add<&MainMenuManager::Quit>("Quit");
    t.add<&MainMenuManager::StayDelay>("StayDelay");
    t.add<&MainMenuManager::Stay>("Stay");
    t.add<&MainMenuManager::ButtonClickSound>("ButtonClickSound");
    t.add<&MainMenuManager::PopUpSound>("PopUpSound");
}

void MainMenuManager::awake() {
    Object* music = BeforeGpMusic.get();
    // Once is static and so outlasts the menu scene: the first awake of a run marks its music to
    // be kept, and later ones look for that object instead.
    if (Once == 0) {
        if (music) music->keepAlive();
        Once = 1;
        return;
    }
    // Back on the menu before any level began: the first visit's music still plays, so this
    // visit's copy goes before it makes a sound, and the one tune plays on.
    Object* survivor = music ? keptMusic(world(), music->name()) : nullptr;
    // When no kept object is found, this visit's copy stays in place.
    if (survivor && survivor != music) {
        music->setActive(false);
        music->destroy();
        // Points the reference at the object that plays on, since the copy it named has just been
        // destroyed.
        BeforeGpMusic = survivor;
    }
}

bool MainMenuManager::exitPanelOpen() const {
    const Object* panel = ExitPanel.get();
    return panel && panel->activeSelf();
}

void MainMenuManager::update() {
    // While the panel is open, further presses are ignored, so the sounds and the interstitial do
    // not repeat.
    if (!world().service<Input>().keyPressed("Escape") || exitPanelOpen()) return;
    log().info("Escape Key Pressed");
    ButtonClickSound();
    PopUpSound();
    if (Object* panel = ExitPanel.get())
        panel->setActive(true);
    else
        log().info(" No Exit Panal Found");
    // The ad service may be absent, and the prompt works without it. The banner is hidden before
    // the interstitial is requested, then shown with 1; Stay later puts back the banner shown with
    // 0.
    if (AdService* ads = AdService::Instance()) {
        ads->hideBanner();
        ads->showInterstitial(0);
        ads->showBanner(1);
    }
}

void MainMenuManager::PlayDelay() {
    ButtonClickSound();
    invoke("Play", kPressDelay);
}

void MainMenuManager::Play() {
    world().scenes().load(OnPlayLevelLoad);
}

void MainMenuManager::MoreGamesDelay() {
    ButtonClickSound();
    invoke("MoreGames", kPressDelay);
}

void MainMenuManager::MoreGames() {
    world().openUrl(MoreGamesURL);
}

void MainMenuManager::QuitDelay() {
    ButtonClickSound();
    invoke("Quit", kPressDelay);
}

void MainMenuManager::Quit() {
    if (Object* panel = ExitPanel.get()) panel->setActive(false);
    world().quit();
}

void MainMenuManager::StayDelay() {
    ButtonClickSound();
    invoke("Stay", kPressDelay);
}

// Does nothing if the panel is already closed, so a repeated call does not hide and show the
// banner again. The same test proves that ExitPanel refers to an object, which the unchecked use
// at the end relies on.
void MainMenuManager::Stay() {
    if (!exitPanelOpen()) return;
    if (AdService* ads = AdService::Instance()) {
        ads->hideBanner();
        ads->showBanner(0);
    }
    ExitPanel->setActive(false);
}

void MainMenuManager::ButtonClickSound() {
    // Both the source and the clip are needed; lacking either costs only the sound, and the
    // calling button still schedules its action.
    if (AudioSource* source = audioSource.get(); source && BtnClick)
        source->playOneShot(BtnClick);
    else
        log().info("No Button Click Sound Found");
}

void MainMenuManager::PopUpSound() {
    if (AudioSource* source = audioSource.get(); source && PopUp)
        source->playOneShot(PopUp);
    else
        log().info("No Pop Up Sound Found");
}

}  // namespace tilltime
