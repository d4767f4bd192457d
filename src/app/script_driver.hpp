#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/script.hpp"
#include "engine/transform.hpp"

namespace tilltime {

class World;

// What the driver needs of the program around it: frames and, with a renderer, screenshots.
class DriverHost {
  public:
    virtual ~DriverHost() = default;
    virtual World& world() = 0;
    // Runs one frame of 1/60 s.
    virtual void stepFrame() = 0;
    virtual bool screenshot(const std::string& file, std::string& error);
};

// Plays a script against the game, one command after another. A bad line (an unknown command,
// wrong arguments, a target that does not exist, an operation the target lacks, a queued random
// value a draw cannot take) stops the run: the error goes to the trace and stderr, naming the
// line, and run() returns 2. A script that runs to its end or to `quit` returns 0.
class ScriptDriver {
  public:
    explicit ScriptDriver(DriverHost& host);
    int run(const std::vector<ScriptLine>& lines);

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kDragSteps = 8;  // moves of a scripted drag, one a frame
    // The longest `wait` and `frames`: ten hours of game time, far past any level's clock.
    static constexpr double kMaxWaitSeconds = 36000;
    static constexpr long kMaxFrames = 2160000;

  private:
    bool execute(const ScriptLine& line);
    bool fail(const std::string& message);
    void frames(long count);
    // The screen centre of a target's hit area, through the pointer routing's own rules.
    bool hitPoint(const std::string& target, Vec2& at);
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    void dump();
    void tree(const std::string& target);

    DriverHost& host_;
    World& world_;
    int line_ = 0;
    std::string error_;
    bool quit_ = false;
};

}  // namespace tilltime
