#include "engine/tween/tweener.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object.hpp"
#include "engine/time.hpp"

namespace tilltime {

namespace {
// Sums of frame steps rarely land exactly on 1; this close counts as the end.
constexpr double kEndSlack = 1e-9;

double wrap(double value, double period) {
    double r = std::fmod(value, period);
    if (r < 0) r += period;
    return r;
}

// A ball dropped from rest lands at the end of the first stretch, then hops three times, each
// hop half as long as the one before (so a quarter as high).
float bounce(float t) {
    constexpr float kRatio = 0.5f;
    constexpr float kFall = 1 / (1 + kRatio + kRatio * kRatio + kRatio * kRatio * kRatio);
    if (t >= 1) return 1;
    if (t < kFall) return (t / kFall) * (t / kFall);
    float begin = kFall;
    float length = kFall * kRatio;
    while (t >= begin + length && length > 1e-4f) {
        begin += length;
        length *= kRatio;
    }
    const float height = (length / kFall) * (length / kFall) / 4;
    const float u = 2 * (t - begin) / length - 1;  // -1 .. 1 across the hop
    return 1 - height * (1 - u * u);
}
}  // namespace

void Tweener::describe(OpTable& t) {
    t.add<&Tweener::PlayForward>("PlayForward");
    t.add<&Tweener::PlayReverse>("PlayReverse");
    t.add<&Tweener::ResetToBeginning>("ResetToBeginning");
}

float Tweener::applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::BackOut: {
            // Passes 1 at about 60% of the way, peaks some 10% beyond it, settles at 1.
            constexpr float kPull = 1.70158f;
            const float u = t - 1;
            return 1 + u * u * ((kPull + 1) * u + kPull);
        }
        case Ease::Bounce:
            return bounce(t);
    }
    return t;
}

double Tweener::clock() const {
    return ignoreTimeScale ? time().unscaledTime : time().time;
}

void Tweener::anchorNow() {
    lastClock_ = clock();
    lastUnscaled_ = ignoreTimeScale;
}

float Tweener::factor() const {
    if (style == TweenStyle::PingPong && phase_ > 1) return static_cast<float>(2 - phase_);
    return static_cast<float>(phase_);
}

void Tweener::show() {
    apply(applyEase(ease, factor()));
}

void Tweener::sample(float f) {
    phase_ = std::clamp(f, 0.0f, 1.0f);
    show();
}

void Tweener::ResetToBeginning() {
    phase_ = direction_ > 0 ? 0 : 1;
    waitLeft_ = delay;
    anchorNow();
    show();
}

void Tweener::play(bool forwardNow) {
    direction_ = forwardNow ? 1 : -1;
    setEnabled(true);
}

// Time spent disabled does not count.
void Tweener::onEnable() {
    anchorNow();
}

// Fields are set after the component is added, so the delay is read here, before the first
// advance.
void Tweener::start() {
    waitLeft_ = delay;
}

void Tweener::lateUpdate() {
    if (lastUnscaled_ != ignoreTimeScale) anchorNow();  // switched clocks: count from here
    const double now = clock();
    double dt = now - lastClock_;
    lastClock_ = now;
    if (waitLeft_ > 0) {
        const double waited = std::min(waitLeft_, dt);
        waitLeft_ -= waited;
        dt -= waited;
        if (waitLeft_ > 0) {
            show();
            return;
        }
    }

    const double step = duration > 0 ? dt / duration : 2.0;  // no duration: straight to the end
    phase_ += direction_ * step;
    bool finished = false;
    switch (style) {
        case TweenStyle::Once:
            if (direction_ > 0 && phase_ >= 1 - kEndSlack) {
                phase_ = 1;
                finished = true;
            } else if (direction_ < 0 && phase_ <= kEndSlack) {
                phase_ = 0;
                finished = true;
            }
            break;
        case TweenStyle::Loop:
            phase_ = duration > 0 ? wrap(phase_, 1) : (direction_ > 0 ? 1 : 0);
            break;
        case TweenStyle::PingPong:
            phase_ = duration > 0 ? wrap(phase_, 2) : (direction_ > 0 ? 1 : 0);
            break;
    }
    show();
    if (finished) {
        setEnabled(false);
        onFinished.fire();
    }
}

namespace {
Vec3 mix(Vec3 a, Vec3 b, float s) {
    return a + (b - a) * s;
}  // unclamped: eases overshoot
}  // namespace

void TweenPosition::apply(float eased) {
    const Vec3 at = mix(from, to, eased);
    if (worldSpace)
        object().setWorldPosition(at);
    else
        object().transform.position = at;
}

void TweenScale::apply(float eased) {
    object().transform.scale = mix(from, to, eased);
}

}  // namespace tilltime
