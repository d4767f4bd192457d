#pragma once

#include "engine/component.hpp"
#include "engine/scene_event.hpp"
#include "engine/transform.hpp"

namespace tilltime {

enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, In, Out, InOut, BackOut, Bounce };

// A tween: moves a value from `from` to `to` over `duration` seconds after `delay`, while the
// component is enabled. Playing forward runs the factor 0 → 1, in reverse 1 → 0. A tween played
// once disables itself at its end and fires `onFinished`. Several can sit on one object; the
// game addresses them in component order.
class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // run on real time
    SceneEvent onFinished;

    // Puts the tween at its start for the current direction (0 forward, 1 in reverse), shows
    // that value, and makes the next play wait its delay again. The enabled flag is unchanged.
    void ResetToBeginning();
    void PlayForward() { play(true); }
    void PlayReverse() { play(false); }
    void play(bool forward);

    float factor() const { return factor_; }
    bool forward() const { return direction_ > 0; }
    // Shows the value at this factor (0 to 1) without changing the playing state.
    void sample(float factor);

    void onEnable() override;
    void lateUpdate() override;

    static float applyEase(Ease ease, float t);

protected:
    virtual void apply(float eased) = 0;

private:
    float factor_ = 0;
    int direction_ = 1;
    bool started_ = false;
    double startAt_ = 0;
    double lastClock_ = 0;
};

// Moves its object's local position (or world position with `worldSpace`).
class TweenPosition : public Behaviour<TweenPosition, Tweener> {
public:
    static constexpr std::string_view kType = "TweenPosition";
    static void describe(OpTable& t);
    Vec3 from, to;
    bool worldSpace = false;

protected:
    void apply(float eased) override;
};

// Scales its object's local scale.
class TweenScale : public Behaviour<TweenScale, Tweener> {
public:
    static constexpr std::string_view kType = "TweenScale";
    static void describe(OpTable& t);
    Vec3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void apply(float eased) override;
};

// Fades the alpha of the graphic (image, text or sprite renderer) on its object.
class TweenAlpha : public Behaviour<TweenAlpha, Tweener> {
public:
    static constexpr std::string_view kType = "TweenAlpha";
    static void describe(OpTable& t);
    float from = 1, to = 1;

protected:
    void apply(float eased) override;
};

}  // namespace tilltime
