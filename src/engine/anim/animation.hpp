#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/arg.hpp"
#include "engine/component.hpp"

namespace tilltime {

enum class Channel { PositionX, PositionY, PositionZ, ScaleX, ScaleY, RotationZ, Active };

struct Keyframe {
    float time;
    float value;  // for Active: 0 or 1, held until the next key
};

// One animated value of the animated object or of a child at `path` below it ("" for itself).
struct Track {
    std::string path;
    Channel channel;
    std::vector<Keyframe> keys;  // in time order; linear in between
};

// At `time` the clip calls `op` on the animated object (its first component that has it).
struct AnimationEvent {
    float time;
    std::string op;
    Arg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Plays named clips on its object, on the scaled clock, one at a time.
class Animation : public Behaviour<Animation> {
public:
    static constexpr std::string_view kType = "Animation";
    static void describe(OpTable& t);

    std::vector<AnimationClipPtr> clips;
    bool playAutomatically = false;  // play the first clip when enabled

    // Plays the clip from its start; false (and an error in the log) when there is none.
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool isPlaying(std::string_view name) const;
    float clipTime() const { return time_; }

    void start() override;
    void lateUpdate() override;

private:
    void sampleAt(float t);
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
};

class Animator;

// Code that runs when the state machine leaves a state.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void onStateExit(Animator& animator) = 0;
};

// A small state machine of clips. A state plays its clip; when the clip ends the machine moves
// to the state's `next` (if any). Leaving a state, by its end or by `play`, runs its hooks.
class Animator : public Behaviour<Animator> {
public:
    static constexpr std::string_view kType = "Animator";

    struct State {
        std::string name;
        AnimationClipPtr clip;  // may be empty: the state lasts `length` seconds
        float length = 0;
        std::string next;
        std::vector<std::unique_ptr<StateHook>> hooks;
    };
    std::vector<State> states;
    std::string entryState;  // played when the component starts

    State& addState(std::string name, AnimationClipPtr clip, std::string next = {});
    void play(std::string_view state);
    const std::string& currentState() const;

    void start() override;
    void lateUpdate() override;

private:
    int current_ = -1;
    float time_ = 0;
};

}  // namespace tilltime
