#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace tilltime {

// The game-wide state: one copy for the whole process, kept across scene loads, never saved.
// The text fields are the preference keys the game stores its progress under.
class Constants {
  public:
    static inline std::string Gold = "Gold";
    static inline std::string Diamond = "Diamond";
    static inline std::string Cash = "Cash";
    static inline std::string Gem = "Gem";
    static inline std::string Points = "Points";
    static inline std::int32_t ServedCustomersCount = 0;
    static inline std::int32_t charcaterNo = 0;
    static inline std::int32_t itemCount = 0;
    static inline std::int32_t customerCount = 0;
    static inline std::int32_t wrongItemCount = 0;
    static inline std::int32_t LevelNumber = 5;
    static inline std::int32_t randomNumber0 = 0;
    static inline std::int32_t randomNumber1 = 0;
    static inline std::int32_t randomNumber2 = 0;
    static inline std::int32_t randomNumber3 = 0;
    static inline std::int32_t randomNumber4 = 0;
    static inline std::int32_t randomNumber5 = 0;
    static inline std::int32_t randomNumber6 = 0;
    static inline std::int32_t randomNumber7 = 0;
    static inline std::int32_t randomNumber8 = 0;
    static inline std::string PlayerPrefsLevelsUnLocked = "Levels";
    static inline std::string RateUsPref = "RateUs";
    static inline std::int32_t LevelCompleteCounter = 0;
    static inline bool isGameEnd = false;
    static inline bool isLevelFailed = false;
    static inline bool isLevelFailedTime = false;
    static inline bool isLevelFailedHealth = false;
    static inline bool isLevelCompleted = false;
    static inline bool isLevelPaused = false;
    static inline bool isLevelRevivePanel = false;
    static inline bool isTutorailShowing = false;
    static inline std::int32_t OrderType = 0;
    static inline std::int32_t StarCount = 3;
    static inline std::int32_t Catagory = 1;

    // The three flags under which the level is not running: patience and the clock stand still.
    static bool levelHalted() { return isLevelFailed || isLevelCompleted || isLevelPaused; }

    using FieldValue = std::variant<std::int32_t, bool, std::string>;
    // Every field by name, in declaration order (for state dumps).
    static void forEachField(const std::function<void(std::string_view, FieldValue)>& visit);
    // Back to the values of a fresh process (for tests that run several levels in one process).
    static void resetToInitialValues();
};

}  // namespace tilltime
