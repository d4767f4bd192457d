#include <utility>

#include "engine/anim/animation.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace tilltime {

void Animator::describe(OpTable& t) {
    t.add<&Animator::playOp>("Play");
}

Animator::State& Animator::addState(std::string name, AnimationClipPtr clip, std::string next) {
    states.push_back(State{std::move(name), std::move(clip), 0, std::move(next), {}});
    return states.back();
}

int Animator::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states[static_cast<std::size_t>(current_)].name : none;
}

void Animator::play(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        log().error("Animator on " + object().path() + " has no state '" + std::string(name) + "'");
        return;
    }
    const int transition = ++transitions_;
    const int left = std::exchange(current_, -1);
    player_.stop();
    if (left >= 0) {
        // By index: a hook may add states, which moves them.
        const auto at = static_cast<std::size_t>(left);
        for (std::size_t i = 0; i < states[at].hooks.size(); ++i)
            states[at].hooks[i]->onStateExit(*this);
    }
    if (transitions_ != transition) return;  // a hook went on to a state of its own
    enter(index);
}

void Animator::enter(int index) {
    current_ = index;
    const State& state = states[static_cast<std::size_t>(index)];
    AnimationClipPtr clip = state.clip;
    if (!clip) {
        auto timed = std::make_shared<AnimationClip>();
        timed->name = state.name;
        timed->length = state.length;
        clip = std::move(timed);
    }
    player_.begin(clip);
    lastClock_ = time().time;
    ClipPlayer::sample(object(), *clip, 0);
}

// Time spent disabled or inactive does not count.
void Animator::onEnable() {
    lastClock_ = time().time;
}

void Animator::start() {
    if (current_ >= 0 || states.empty()) return;
    // Counted from the enabling, so the machine of a loaded scene moves on its first frame.
    const double enabledAt = lastClock_;
    play(entryState.empty() ? std::string_view(states.front().name) : std::string_view(entryState));
    lastClock_ = enabledAt;
}

void Animator::lateUpdate() {
    const double now = time().time;
    const auto seconds = static_cast<float>(now - lastClock_);
    lastClock_ = now;
    if (current_ < 0 || !player_.advance(object(), seconds)) return;
    // The state's clip has ended: on to the next state, if there is one.
    const std::string next = states[static_cast<std::size_t>(current_)].next;
    if (!next.empty()) play(next);
}

}  // namespace tilltime
