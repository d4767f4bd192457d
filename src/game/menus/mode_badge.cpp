/*
 * Reads the stored mode once, at start, to fill in the label and the picture. A press goes through
 * OpenDelay, which plays the click and queues Open by its registered name; Open then loads the
 * scene.
 */
#include "game/menus/mode_badge.hpp"

#include "engine/world.hpp"
#include "game/state/play_mode.hpp"

namespace tilltime {

void ModeBadge::describe(OpTable& t) {
    t.add<&ModeBadge::OpenDelay>("OpenDelay");
    t.add<&ModeBadge::Open>("Open");
}

void ModeBadge::start() {
    const bool relaxed = PlayMode::relaxed(world().prefs());
    if (Text* t = label.get()) t->text = relaxed ? "Relaxed" : "Classic";
    if (Image* i = icon.get()) i->sprite = relaxed ? relaxedIcon : classicIcon;
}

void ModeBadge::OpenDelay() {
    if (AudioSource* source = audioSource.get(); source && BtnClick) source->playOneShot(BtnClick);
    invoke("Open", 1);
}

void ModeBadge::Open() {
    world().scenes().load(OnOpenLevelLoad);
}

}  // namespace tilltime
