/*
 * Rebuilds the effects in the scene from four stored settings. Each Changed method stores its
 * value and calls PlayStarFX, which removes the old effects, copies the chosen templates and
 * passes currentLevel on to the star revealer. start sets the settings back to 0 without
 * replaying, so a choice made before it does not carry over to later calls.
 */
#include "game/presentation/vfx_controller.hpp"

#include "engine/world.hpp"
#include "game/presentation/star_fx_controller.hpp"

namespace tilltime {

void vfxController::describe(OpTable& t) {
    t.add<&vfxController::ChangedStarImage>("ChangedStarImage");
    t.add<&vfxController::ChangedStarFX>("ChangedStarFX");
    t.add<&vfxController::ChangedLevel>("ChangedLevel");
    t.add<&vfxController::ChangedBgFx>("ChangedBgFx");
    t.add<&vfxController::PlayStarFX>("PlayStarFX");
}

void vfxController::start() {
    currentStarImage = 0;
    currentStarFx = 0;
    currentLevel = 0;
    currentBgFx = 0;
}

void vfxController::ChangedStarImage(int i) {
    currentStarImage = i;
    PlayStarFX();
}

void vfxController::ChangedStarFX(int i) {
    currentStarFx = i;
    PlayStarFX();
}

void vfxController::ChangedLevel(int i) {
    currentLevel = i;
    PlayStarFX();
}

void vfxController::ChangedBgFx(int i) {
    currentBgFx = i;
    PlayStarFX();
}

const std::vector<EffectTemplate>* vfxController::starLook(int look) const {
    switch (look) {
        case 0:
            return &starFx01Prefabs;
        case 1:
            return &starFx02Prefabs;
        case 2:
            return &starFx03Prefabs;
        case 3:
            return &starFx04Prefabs;
        case 4:
            return &starFx05Prefabs;
        default:
            return nullptr;
    }
}

void vfxController::copy(const std::vector<EffectTemplate>& templates, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size()) return;
    // A slot may hold an empty std::function, which tests false here; calling it would throw.
    if (const EffectTemplate& make = templates[static_cast<std::size_t>(index)]) make(world());
}

void vfxController::PlayStarFX() {
    DesStarFxObjs.clear();
    // The old effects go before the new copies are made, because copies can carry the same tag and
    // would be removed with them.
    for (Object* effect : world().findAllWithTag(kEffectsTag)) {
        DesStarFxObjs.emplace_back(effect);
        effect->destroy();
    }
    // Background 0 means none, so bgFxPrefabs[0] is not used and 1 takes the second entry; star
    // effects count from 0.
    if (currentBgFx != 0) copy(bgFxPrefabs, currentBgFx);
    const std::vector<EffectTemplate>* look = starLook(currentStarImage);
    // Returning here also skips the revealer, whose `ea` then keeps its former count.
    if (!look) return;
    copy(*look, currentStarFx);
    if (starFxController* stars = starFxController::myStarFxController.get())
        stars->ea = currentLevel;
}

}  // namespace tilltime
