#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "app/gesture_queue.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A seeded random player for finding faults: taps (on the buttons in view, or anywhere),
// drags, keys and pauses, one event after another over whatever scene the taps lead to, and
// after every event a check that the game is still sound: no error was logged, the time scale
// is never 0 without a pause or panel in view, a level's clock runs unless a panel is up or
// the level has ended, something stays tappable, and the store keeps its rules. Every event is
// also written down as a script line, so that the first broken rule can be replayed with
// `--seed S --script FILE`. The game's own quit (the main menu's exit) sends it back to the
// first scene instead.
class Monkey : public Subsystem {
  public:
    explicit Monkey(World& world);
    ~Monkey() override;
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays `events` events drawn from `seed`, starting with the next frame; once done (or at
    // a broken rule) it asks the world to quit when `quitWhenFinished`.
    void start(std::uint64_t seed, long events, bool quitWhenFinished = false);
    bool finished() const { return finished_; }
    long eventsDone() const { return done_; }  // events played out with every rule holding
    const std::string& finding() const { return finding_; }  // empty while every rule holds
    // The script that replays the run up to the first broken rule (with --seed, from the start).
    const std::string& replay() const { return replay_; }
    int scenesVisited() const;

    void inputPhase() override;

  private:
    void check();
    void finish();
    void nextEvent();
    std::string timeScaleRule() const;
    std::string clockRule();
    std::string storeRule() const;
    std::string tappableRule();
    void writeLine(const std::string& line, int frames);
    bool anythingTappable() const;

    World& world_;
    std::mt19937_64 rng_;
    long events_ = 0;
    long started_ = 0;
    long done_ = 0;
    bool running_ = false;
    bool finished_ = false;
    bool quitWhenFinished_ = false;
    GestureQueue queue_;
    int idle_ = 0;  // frames to wait before the next event
    int logSink_ = 0;
    int lastErrors_ = 0;
    std::string lastErrorMessage_;
    std::string finding_;
    std::string replay_;
    std::int64_t scriptFrames_ = 0;  // frames the replay has run so far
    std::uint64_t scenesSeen_ = 0;   // a bit per scene index
    // The level clock's last value and the game time it last moved at.
    float lastClock_ = -1;
    double clockMovedAt_ = 0;
    double lastTappableAt_ = 0;  // unscaled
};

}  // namespace tilltime
