#pragma once

#include <optional>

#include "app/gesture_queue.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A skilled player for one level, through taps and drags at what the screen shows, so that
// every gesture goes through the real pointer routing (a covered or locked button does not
// fire). It closes the objective, picks the wanted goods along the aisle, prices them key by
// key on the till, counts the change in the fewest coins or pays at the terminal, and stops
// when the level is decided: won (the success panel is up) or lost (the fail or revive offer).
// It runs in the input phase of every frame, headless or in a window alike.
class Autoplay : public Subsystem {
  public:
    enum class Outcome { Playing, Won, Lost };
    static constexpr int kReactionFrames = 12;  // a quick hand: 0.2 s between two gestures

    explicit Autoplay(World& world) : world_(world) {}

    // Once the level is decided, asks the world to quit after this many seconds (never when
    // negative, the default).
    void quitWhenDecided(double afterSeconds) { quitAfter_ = afterSeconds; }

    Outcome outcome() const { return outcome_; }
    int stars() const { return stars_; }              // the level's rating when won
    float clockLeft() const { return clockLeft_; }    // seconds left on the level clock
    double secondsPlayed() const { return played_; }  // game time from the first frame
    int gestures() const { return gestures_; }

    void inputPhase() override;

  private:
    void watchOutcome();
    // Queues the most useful gesture there is now; false when nothing is worth doing.
    bool decide();
    bool tapIfTappable(const char* path);
    bool payWithCoins();
    bool payAtTerminal();
    bool tapFirstTappableBelow(const char* path);
    bool pickWantedGood();
    // The screen point where a tap on `o`'s button lands on it, when it would.
    std::optional<Vec2> tappable(Object* o) const;
    bool panelShown(const char* path) const;

    World& world_;
    GestureQueue queue_;
    Outcome outcome_ = Outcome::Playing;
    int stars_ = 0;
    float clockLeft_ = 0;
    double played_ = 0;
    double started_ = -1;
    double decidedAt_ = 0;
    double quitAfter_ = -1;
    int cooldown_ = 0;
    int gestures_ = 0;
};

}  // namespace tilltime
