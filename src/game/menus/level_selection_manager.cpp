/*
 * Opens the buttons of a level grid from a stored unlock count, and moves to other scenes after
 * timed delays. start makes sure the count is at least 1, then hands each unlocked button to
 * openButton with its level number, counted from 1. SelectLevel only stores the choice in
 * Constants; Next starts the chain from click sound to loading overlay to scene load. The steps
 * are chained by the method names that describe registers, so a rename has to change both places.
 */
#include "game/menus/level_selection_manager.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {

// A button shows at most this many stars, whatever the store says.
constexpr int kMostStars = 3;

// These are positions among a button's children, so reordering the children in the scene means
// changing these values too.
constexpr std::size_t kStarHolder = 0;
constexpr std::size_t kLabel = 1;
constexpr std::size_t kLock = 3;

// openButton passes the level number counted from 1, so the best result of level 4 is kept under
// "Stars4".
std::string starsKey(int level) {
    return "Stars" + std::to_string(level);
}

}  // namespace

void LevelSelectionManager::describe(OpTable& t) {
    t.add<&LevelSelectionManager::SelectLevel>("SelectLevel");
    t.add<&LevelSelectionManager::Next>("Next");
    t.add<&LevelSelectionManager::ShowLoading>("ShowLoading");
    t.add<&LevelSelectionManager::LoadLevelAfterDelay>("LoadLevelAfterDelay");
    t.add<&LevelSelectionManager::BackDelay>("BackDelay");
    t.add<&LevelSelectionManager::Back>("Back");
    t.add<&LevelSelectionManager::ButtonClickSound>("ButtonClickSound");
    t.add<&LevelSelectionManager::PopUpSound>("PopUpSound");
}

void LevelSelectionManager::SelectLevel(int selectedLevel) {
    Constants::LevelNumber = selectedLevel;
}

// The scene loads about 4 seconds after the click: 1 until the overlay appears, then 3 more
// scheduled by ShowLoading.
void LevelSelectionManager::Next() {
    ButtonClickSound();
    invoke("ShowLoading", 1);
}

void LevelSelectionManager::ShowLoading() {
    if (Object* overlay = loadingImg.get())
        overlay->setActive(true);
    else
        log().info(" No Loading Image Found");
    // Scheduled whether or not an overlay was found, so a missing image does not block the level.
    invoke("LoadLevelAfterDelay", 3);
}

void LevelSelectionManager::LoadLevelAfterDelay() {
    world().scenes().load(OnSelectLevelLoad);
}

void LevelSelectionManager::BackDelay() {
    ButtonClickSound();
    invoke("Back", 1);
}

void LevelSelectionManager::Back() {
    world().scenes().load(OnBackLevelLoad);
}

void LevelSelectionManager::ButtonClickSound() {
    AudioSource* source = audioSource.get();
    if (source && BtnClick)
        source->playOneShot(BtnClick);
    else
        log().info("No Button Click Sound Found");
}

void LevelSelectionManager::PopUpSound() {
    AudioSource* source = audioSource.get();
    if (source && PopUp)
        source->playOneShot(PopUp);
    else
        log().info("No Pop Up Sound Found");
}

void LevelSelectionManager::start() {
    Prefs& prefs = world().prefs();
    const std::string& key = Constants::PlayerPrefsLevelsUnLocked;
    // A record below 1 is a cleared store or a damaged one: either way the player starts over
    // with the first-run levels, and level 1 at least is always open.
    if (prefs.get(key, 0) < 1) {
        // A setting of 3 stores 3, while a setting of 0 or less still stores 1.
        prefs.set(key, std::max(1, LevelsYouWantToKeepUnlocked));
        log().info("UnlockPrefernce" + std::to_string(prefs.get(key)));
    }
    levelsUnlocked = prefs.get(key);

    Object* grid = levels.get();
    // The child count bounds the loop, so a record beyond the grid is harmless to it: 12 unlocked
    // levels over 10 buttons open 10. With a record of 3, indexes 0 to 2 pass and become levels 1
    // to 3. Without a grid the loop does not run.
    for (std::size_t i = 0; grid && i < grid->childCount(); ++i) {
        if (static_cast<long long>(i) >= levelsUnlocked) continue;  // stays locked
        const int index = static_cast<int>(i);
        log().info(std::to_string(prefs.get(starsKey(index))));
        openButton(*grid->child(i), index + 1);
    }
}

// Each part is handled on its own, so a button that lacks a star holder, label or lock still gets
// the rest of its opening.
void LevelSelectionManager::openButton(Object& button, int level) {
    if (Object* holder = button.child(kStarHolder)) {
        // A damaged or edited best may be anything: show 0 to 3 stars, in the slots there are.
        const int slots = static_cast<int>(holder->childCount());
        // With three slots, a stored 5 shows 3 stars and a stored -2 shows none; with two slots, a
        // best of 3 shows 2.
        const int shown =
            std::clamp(world().prefs().get(starsKey(level)), 0, std::min(kMostStars, slots));
        for (int s = 0; s < shown; ++s)
            if (Object* star = holder->child(static_cast<std::size_t>(s))->child(0))
                star->setActive(true);
    }
    if (Button* pressable = button.get<Button>()) pressable->interactable = true;
    if (Object* label = button.child(kLabel)) log().info(label->name());
    if (Object* lock = button.child(kLock)) lock->setActive(false);
}

}  // namespace tilltime
