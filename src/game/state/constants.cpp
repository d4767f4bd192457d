/*
 * Lists the game-wide state for dumps and puts it back to its starting values. Both functions
 * spell the fields out by hand, so a field added to the class has to be added to each of them as
 * well.
 */
#include "game/state/constants.hpp"

namespace tilltime {

// The visitor receives each value as a copy inside a variant, so it can read the state but not
// change it. The names are plain strings, apart from the fields themselves: renaming a field
// leaves the dump's key as it was.
void Constants::forEachField(const std::function<void(std::string_view, FieldValue)>& visit) {
    visit("Gold", Gold);
    visit("Diamond", Diamond);
    visit("Cash", Cash);
    visit("Gem", Gem);
    visit("Points", Points);
    visit("ServedCustomersCount", ServedCustomersCount);
    visit("charcaterNo", charcaterNo);
    visit("itemCount", itemCount);
    visit("customerCount", customerCount);
    visit("wrongItemCount", wrongItemCount);
    visit("LevelNumber", LevelNumber);
    visit("randomNumber0", randomNumber0);
    visit("randomNumber1", randomNumber1);
    visit("randomNumber2", randomNumber2);
    visit("randomNumber3", randomNumber3);
    visit("randomNumber4", randomNumber4);
    visit("randomNumber5", randomNumber5);
    visit("randomNumber6", randomNumber6);
    visit("randomNumber7", randomNumber7);
    visit("randomNumber8", randomNumber8);
    visit("PlayerPrefsLevelsUnLocked", PlayerPrefsLevelsUnLocked);
    visit("RateUsPref", RateUsPref);
    visit("LevelCompleteCounter", LevelCompleteCounter);
    visit("isGameEnd", isGameEnd);
    visit("isLevelFailed", isLevelFailed);
    visit("isLevelFailedTime", isLevelFailedTime);
    visit("isLevelFailedHealth", isLevelFailedHealth);
    visit("isLevelCompleted", isLevelCompleted);
    visit("isLevelPaused", isLevelPaused);
    visit("isLevelRevivePanel", isLevelRevivePanel);
    visit("isTutorailShowing", isTutorailShowing);
    visit("OrderType", OrderType);
    visit("StarCount", StarCount);
    visit("Catagory", Catagory);
}

// Repeats the initialisers of the class declaration, and the two must stay equal or a reset
// differs from a fresh process. Not everything returns to zero: LevelNumber goes to 5, StarCount
// to 3 and Catagory to 1.
void Constants::resetToInitialValues() {
    Gold = "Gold";
    Diamond = "Diamond";
    Cash = "Cash";
    Gem = "Gem";
    Points = "Points";
    ServedCustomersCount = charcaterNo = itemCount = customerCount = wrongItemCount = 0;
    LevelNumber = 5;
    randomNumber0 = randomNumber1 = randomNumber2 = randomNumber3 = randomNumber4 = 0;
    randomNumber5 = randomNumber6 = randomNumber7 = randomNumber8 = 0;
    PlayerPrefsLevelsUnLocked = "Levels";
    RateUsPref = "RateUs";
    LevelCompleteCounter = 0;
    isGameEnd = isLevelFailed = isLevelFailedTime = isLevelFailedHealth = false;
    isLevelCompleted = isLevelPaused = isLevelRevivePanel = isTutorailShowing = false;
    OrderType = 0;
    StarCount = 3;
    Catagory = 1;
}

}  // namespace tilltime
