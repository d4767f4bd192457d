/*
 * Both choices and the back button end in BackDelay, whose leaving_ flag lets one press through
 * and queues Back by name a second later. A choice is stored before the cards are redrawn, because
 * mark reads the mode back from the preferences rather than being told it.
 */
#include "game/menus/mode_selection_manager.hpp"

#include "engine/world.hpp"
#include "game/state/play_mode.hpp"

namespace tilltime {

namespace {
constexpr double kPressDelay = 1;
}

void ModeSelectionManager::describe(OpTable& t) {
    t.add<&ModeSelectionManager::ChooseClassicDelay>("ChooseClassicDelay");
    t.add<&ModeSelectionManager::ChooseRelaxedDelay>("ChooseRelaxedDelay");
    t.add<&ModeSelectionManager::BackDelay>("BackDelay");
    t.add<&ModeSelectionManager::Back>("Back");
}

void ModeSelectionManager::start() {
    mark();
}

void ModeSelectionManager::mark() {
    const bool relaxed = PlayMode::relaxed(world().prefs());
    if (Object* m = ClassicMark.get()) m->setActive(!relaxed);
    if (Object* m = RelaxedMark.get()) m->setActive(relaxed);
}

void ModeSelectionManager::choose(int mode) {
    if (leaving_) return;  // one choice a visit: the first one stands
    // Any value other than Relaxed is stored as Classic.
    PlayMode::choose(world().prefs(),
                     mode == PlayMode::Relaxed ? PlayMode::Relaxed : PlayMode::Classic);
    log().info(mode == PlayMode::Relaxed ? "Mode Relaxed" : "Mode Classic");
    mark();
    // leaving_ is still false here and has to be: BackDelay sets it itself, and would return
    // without queuing Back if choose had set it first.
    BackDelay();
}

void ModeSelectionManager::ChooseClassicDelay() {
    choose(PlayMode::Classic);
}

void ModeSelectionManager::ChooseRelaxedDelay() {
    choose(PlayMode::Relaxed);
}

void ModeSelectionManager::BackDelay() {
    if (leaving_) return;
    leaving_ = true;
    if (AudioSource* source = audioSource.get(); source && BtnClick) source->playOneShot(BtnClick);
    invoke("Back", kPressDelay);
}

void ModeSelectionManager::Back() {
    world().scenes().load(OnBackLevelLoad);
}

}  // namespace tilltime
