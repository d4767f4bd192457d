/*
 * Runs the settings panel and its reset confirmation. Each toggle works out the opposite of the
 * current state, hands it to PlayerSettings and then calls refresh, which reads the state back
 * instead of trusting the toggle. A reset goes from AskReset through ResetDelay to Reset, which
 * wipes the store, puts the settings back and loads ResetScene.
 */
#include "game/menus/settings_menu.hpp"

#include <utility>
#include <vector>

#include "engine/input/window_state.hpp"
#include "engine/world.hpp"
#include "game/menus/player_settings.hpp"

namespace tilltime {

namespace {
constexpr double kPressDelay = 1;

void setActive(const Ref<Object>& o, bool active) {
    if (Object* p = o.get()) p->setActive(active);
}
}  // namespace

void SettingsMenu::describe(OpTable& t) {
    t.add<&SettingsMenu::Open>("Open");
    t.add<&SettingsMenu::Close>("Close");
    t.add<&SettingsMenu::ToggleSound>("ToggleSound");
    t.add<&SettingsMenu::ToggleMusic>("ToggleMusic");
    t.add<&SettingsMenu::ToggleFullscreen>("ToggleFullscreen");
    t.add<&SettingsMenu::Privacy>("Privacy");
    t.add<&SettingsMenu::AskReset>("AskReset");
    t.add<&SettingsMenu::CancelReset>("CancelReset");
    t.add<&SettingsMenu::ResetDelay>("ResetDelay");
    t.add<&SettingsMenu::Reset>("Reset");
}

void SettingsMenu::click() {
    if (AudioSource* source = audioSource.get(); source && BtnClick) source->playOneShot(BtnClick);
}

void SettingsMenu::popUp() {
    if (AudioSource* source = audioSource.get(); source && PopUp) source->playOneShot(PopUp);
}

bool SettingsMenu::open() const {
    const Object* panel = SettingsPanel.get();
    return panel && panel->activeSelf();
}

// Sound and music come from the preferences, so this has to run after the setter; called before
// it, the switches would show the old choice.
void SettingsMenu::refresh(bool animate) {
    const Prefs& prefs = world().prefs();
    if (PillSwitch* s = SoundSwitch.get()) s->show(PlayerSettings::soundOn(prefs), animate);
    if (PillSwitch* s = MusicSwitch.get()) s->show(PlayerSettings::musicOn(prefs), animate);
    // The window may have changed on its own (F11).
    if (PillSwitch* s = FullscreenSwitch.get())
        s->show(world().service<WindowState>().fullscreen(), animate);
}

void SettingsMenu::Open() {
    click();
    popUp();
    // The switches are set without animation before the panel appears, so it opens with them
    // already in place.
    refresh(false);
    // Keeps a confirmation from showing as soon as the panel opens.
    setActive(ResetPanel, false);
    setActive(SettingsPanel, true);
}

void SettingsMenu::Close() {
    click();
    setActive(ResetPanel, false);
    setActive(SettingsPanel, false);
}

void SettingsMenu::ToggleSound() {
    const bool on = !PlayerSettings::soundOn(world().prefs());
    if (!on) click();  // heard before it goes quiet, or just after it comes back
    PlayerSettings::setSound(world(), on);
    if (on) click();
    refresh(true);
}

void SettingsMenu::ToggleMusic() {
    click();
    PlayerSettings::setMusic(world(), !PlayerSettings::musicOn(world().prefs()));
    refresh(true);
}

void SettingsMenu::ToggleFullscreen() {
    click();
    // Flips what the window reports, not what is stored: if the store says 0 but the window was
    // made fullscreen with F11, this press turns fullscreen off.
    PlayerSettings::setFullscreen(world(), !world().service<WindowState>().fullscreen());
    refresh(true);
}

void SettingsMenu::Privacy() {
    click();
    popUp();
    setActive(PrivacyPanel, true);
}

void SettingsMenu::AskReset() {
    click();
    popUp();
    setActive(ResetPanel, true);
}

void SettingsMenu::CancelReset() {
    click();
    setActive(ResetPanel, false);
}

void SettingsMenu::ResetDelay() {
    click();
    invoke("Reset", kPressDelay);
    world().time().timeScale = 1;
}

void SettingsMenu::Reset() {
    Prefs& prefs = world().prefs();
    // The player's own settings are not progress: they stay as chosen.
    std::vector<std::pair<std::string_view, int>> kept;
    // The copy has to be taken before the wipe below. Only keys that exist are kept, so a setting
    // the player never touched stays absent and goes on following its default.
    for (const std::string_view key :
         {PlayerSettings::kSound, PlayerSettings::kMusic, PlayerSettings::kFullscreen})
        if (prefs.has(key)) kept.emplace_back(key, prefs.get(key));
    if (GamePlayerPrefs* currencies = store.get())
        currencies->ClearData();
    else
        prefs.deleteAll();
    // Written back before the flush, so the wipe and the kept settings are flushed together.
    for (const auto& [key, value] : kept) prefs.set(key, value);
    prefs.flush();
    log().info("Progress reset");
    setActive(ResetPanel, false);
    setActive(SettingsPanel, false);
    world().scenes().load(ResetScene);
}

}  // namespace tilltime
