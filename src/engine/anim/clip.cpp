/*
 * Turns a clip's keyframes into object poses and calls its events as time passes. Starting a clip
 * sorts its events; each advance then moves the time, samples the tracks once and fires the events
 * that came due, so events see the new pose. Event calls can come back into the same player, so
 * the run counter is compared after each one to tell whether the clip was replaced or stopped.
 */
#include "engine/anim/clip.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {
// More passes than this in one frame (a tiny looping clip) are skipped, not played one by one.
constexpr int kMaxPassesPerFrame = 64;

// Needs at least one key, which sample() ensures. With keys (0 s, 0) and (2 s, 10), t = 0.5 gives
// 0 + 10 * 0.5 / 2 = 2.5.
float linearAt(const std::vector<Keyframe>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (t < b.time) {
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

// A key counts from its exact time: with 1 at 0 s and 0 at 2 s, t = 1.9 gives 1 and t = 2 gives 0.
float heldAt(const std::vector<Keyframe>& keys, float t) {
    float value = keys.front().value;
    for (const Keyframe& k : keys) {
        if (k.time > t) break;
        value = k.value;
    }
    return value;
}

void applyChannel(Object& target, Channel channel, float value) {
    Transform& tf = target.transform;
    switch (channel) {
        case Channel::PositionX:
            tf.position.x = value;
            break;
        case Channel::PositionY:
            tf.position.y = value;
            break;
        case Channel::PositionZ:
            tf.position.z = value;
            break;
        case Channel::ScaleX:
            tf.scale.x = value;
            break;
        case Channel::ScaleY:
            tf.scale.y = value;
            break;
        case Channel::RotationZ:
            tf.euler.z = value;
            break;
        case Channel::Active:
            target.setActive(value >= 0.5f);
            break;
    }
}
}  // namespace

void ClipPlayer::begin(AnimationClipPtr clip) {
    clip_ = std::move(clip);
    ++run_;
    time_ = 0;
    nextEvent_ = 0;
    order_.clear();
    if (!clip_) return;
    for (std::size_t i = 0; i < clip_->events.size(); ++i) order_.push_back(i);
    // Stable, so events with equal times keep the clip's order.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return clip_->events[a].time < clip_->events[b].time;
    });
}

void ClipPlayer::sample(Object& root, const AnimationClip& clip, float t) {
    for (const Track& track : clip.tracks) {
        if (track.keys.empty()) continue;
        Object* target = root.find(track.path);
        if (!target) continue;  // a missing child is left out, as if the track were not there
        const bool held = track.channel == Channel::Active;
        applyChannel(*target, track.channel,
                     held ? heldAt(track.keys, t) : linearAt(track.keys, t));
    }
}

bool ClipPlayer::fireUntil(Object& root, float until, int run) {
    const AnimationClipPtr clip = clip_;  // an event may replace ours; keep this one alive
    while (nextEvent_ < order_.size()) {
        const AnimationEvent& event = clip->events[order_[nextEvent_]];
        if (event.time > until) break;
        // Stepped before the call: an event that begins a clip resets this to 0, and a later step
        // would skip that clip's first event.
        ++nextEvent_;
        if (Component* target = root.componentWithOp(event.op))
            target->call(event.op, event.arg);
        else
            root.world().log().error("Animation event of clip '" + clip->name + "' on " +
                                     root.path() + ": no component has the operation '" + event.op +
                                     "'");
        // The order and position now belong to another run, so nothing more may be read from them
        // here.
        if (run_ != run) return false;
    }
    return true;
}

bool ClipPlayer::advance(Object& root, float seconds) {
    if (!clip_) return false;
    const AnimationClipPtr clip = clip_;
    const int run = run_;
    float t = time_ + std::max(seconds, 0.0f);

    if (clip->loop && clip->length > 0) {
        int passes = 0;
        // With length 1, t = 2.25 makes two passes and leaves 0.25: events fire to the end twice,
        // then up to 0.25.
        while (t >= clip->length && passes < kMaxPassesPerFrame) {
            t -= clip->length;
            ++passes;
        }
        // Past the limit the remaining whole passes are dropped, along with their events.
        if (t >= clip->length) t = std::fmod(t, clip->length);
        time_ = t;
        sample(root, *clip, t);
        for (int i = 0; i < passes; ++i) {
            if (!fireUntil(root, clip->length, run)) return false;
            nextEvent_ = 0;
        }
        fireUntil(root, t, run);
        return false;
    }

    const bool ended = t >= clip->length;
    time_ = ended ? clip->length : t;
    sample(root, *clip, time_);
    // Infinity also fires events timed after the clip's length. On false, clip_ may already hold a
    // new clip, so it must not be reset.
    if (!fireUntil(root, ended ? std::numeric_limits<float>::infinity() : time_, run)) return false;
    if (!ended) return false;
    clip_.reset();
    return true;
}

}  // namespace tilltime
