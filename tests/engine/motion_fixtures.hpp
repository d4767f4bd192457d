#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/world.hpp"

// Pieces shared by the tests of tweens, clips, particles, timed sequences and frame animations.
namespace tilltime::motion {

// A frame step that adds up exactly in binary, so times like 0.25 s are hit on the frame.
inline constexpr double kStep = 1.0 / 16.0;

// Registers a scene and loads it at once, as the program does before its first frame.
inline void loadScene(World& w, SceneManager::Builder build) {
    w.scenes().add("Test", std::move(build));
    w.scenes().load(w.scenes().count() - 1);
    w.scenes().applyPending();
}

inline void run(World& w, int frames, double step = kStep) {
    for (int i = 0; i < frames; ++i) w.step(step);
}

// Notes the calls it gets by name, with the frame they came in.
class Counter : public Behaviour<Counter> {
  public:
    static constexpr std::string_view kType = "Counter";
    static void describe(OpTable& t) {
        t.add<&Counter::Ping>("Ping");
        t.add<&Counter::Hit>("Hit");
    }

    struct Call {
        int value;
        std::int64_t frame;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

    void Ping() { Hit(-1); }
    void Hit(int value) { calls.push_back({value, time().frameCount}); }
};

}  // namespace tilltime::motion
