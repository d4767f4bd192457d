#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"
#include "engine/component.hpp"

namespace tilltime {

// Plays named clips on its object, on the scaled clock, one at a time. Time counts from the
// moment of Play: a clip played with its scene moves on the first frame, one played during a
// frame from the next frame on.
class Animation : public Behaviour<Animation> {
  public:
    static constexpr std::string_view kType = "Animation";
    // "Play" (a clip name) and "Stop".
    static void describe(OpTable& t);

    std::vector<AnimationClipPtr> clips;
    bool playAutomatically = false;  // play the first clip when the component starts

    // Plays the clip from its start, showing its first pose at once; false (and an error in
    // the log) when there is no clip of that name.
    bool Play(const std::string& name);
    // Stops the clip; the pose it reached stays.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool isPlaying(std::string_view name) const;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;

  private:
    void playOp(const std::string& name) { Play(name); }

    ClipPlayer player_;
    double lastClock_ = 0;
};

class Animator;

// Code that runs when the state machine leaves a state.
class StateHook {
  public:
    virtual ~StateHook() = default;
    virtual void onStateExit(Animator& animator) = 0;
};

// A small state machine of clips, on the scaled clock. A state plays its clip; when the clip
// ends (a looping clip never does) the machine moves to the state's `next`, if it has one, and
// otherwise stays with the last pose. Leaving a state, by its end or by `play`, runs its hooks.
class Animator : public Behaviour<Animator> {
  public:
    static constexpr std::string_view kType = "Animator";
    // "Play" (a state name).
    static void describe(OpTable& t);

    struct State {
        std::string name;
        AnimationClipPtr clip;  // may be empty: the state lasts `length` seconds
        float length = 0;
        std::string next;
        std::vector<std::unique_ptr<StateHook>> hooks;
    };
    std::vector<State> states;
    std::string entryState;  // played when the component starts; the first state when empty

    // The reference is good until the next addState.
    State& addState(std::string name, AnimationClipPtr clip, std::string next = {});
    // Leaves the current state (running its hooks) and enters `state` at its start; an error
    // in the log when there is no such state.
    void play(std::string_view state);
    // The state being played, "" before the first.
    const std::string& currentState() const;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;

  private:
    void playOp(const std::string& name) { play(name); }
    int indexOf(std::string_view name) const;
    void enter(int index);

    int current_ = -1;
    int transitions_ = 0;  // counts entries, so a hook that plays a state wins over the caller
    ClipPlayer player_;
    double lastClock_ = 0;
};

}  // namespace tilltime
