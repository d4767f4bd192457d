#pragma once

#include "engine/component.hpp"
#include "engine/scene_event.hpp"
#include "engine/transform.hpp"

namespace tilltime {

// Once: stops at the end. Loop: jumps back to the start. PingPong: turns round at each end.
enum class TweenStyle { Once, Loop, PingPong };
// In/Out/InOut are quadratic; BackOut overshoots the end a little before settling (panels
// popping in); Bounce lands with a few shrinking hops (small landings).
enum class Ease { Linear, In, Out, InOut, BackOut, Bounce };

// A tween: moves a value from `from` to `to` over `duration` seconds after `delay`, while the
// component is enabled (lateUpdate, the frame's tween phase). Playing forward runs the factor
// 0 → 1, in reverse 1 → 0. A tween played once shows its end value, disables itself and fires
// `onFinished`. Several can sit on one object; the game addresses them in component order.
//
// Time counts from the moment the tween starts: a tween enabled with its scene moves on the
// first frame, one enabled or reset during a frame from the next frame on.
class Tweener : public Component {
  public:
    float duration = 1;  // seconds of one run from 0 to 1
    float delay = 0;     // seconds waited after the tween starts and after each reset
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // run on unscaled time, so it moves while the game is paused
    SceneEvent onFinished;         // fired once at the end of a Once run

    // Puts the tween at its start for the current direction (0 forward, 1 in reverse), shows
    // that value, and makes it wait its delay again. The enabled flag is unchanged.
    void ResetToBeginning();
    // Set the direction and enable the tween; it goes on from the factor it is at.
    void PlayForward() { play(true); }
    void PlayReverse() { play(false); }
    void play(bool forward);
    // "PlayForward", "PlayReverse" and "ResetToBeginning", for every kind of tween.
    static void describe(OpTable& t);

    // The factor shown, 0 to 1, before easing.
    float factor() const;
    bool forward() const { return direction_ > 0; }
    // Shows the value at this factor (0 to 1) without changing the playing state.
    void sample(float factor);

    void onEnable() override;
    void start() override;
    void lateUpdate() override;

    // The eased value of t (0 to 1); 0 at 0 and 1 at 1 for every ease.
    static float applyEase(Ease ease, float t);

  protected:
    // Shows the value for an eased factor (which BackOut takes a little beyond 1).
    virtual void apply(float eased) = 0;

  private:
    double clock() const;
    // Restarts the count of time from now, on the clock the tween runs on.
    void anchorNow();
    void show();

    // The position of the run: 0..1 for Once and Loop; 0..2 for PingPong, where 1..2 is the
    // way back. The factor shown follows from it.
    double phase_ = 0;
    int direction_ = 1;
    double lastClock_ = 0;       // clock reading `phase_` belongs to
    bool lastUnscaled_ = false;  // which clock that was
    double waitLeft_ = 0;        // delay still to wait
};

// Moves its object's local position (or world position with `worldSpace`).
class TweenPosition : public Behaviour<TweenPosition, Tweener> {
  public:
    static constexpr std::string_view kType = "TweenPosition";
    Vec3 from, to;
    bool worldSpace = false;

  protected:
    void apply(float eased) override;
};

// Scales its object's local scale.
class TweenScale : public Behaviour<TweenScale, Tweener> {
  public:
    static constexpr std::string_view kType = "TweenScale";
    Vec3 from{1, 1, 1}, to{1, 1, 1};

  protected:
    void apply(float eased) override;
};

// Fades the alpha of the graphic (image, text or sprite renderer) on its object; the alpha
// stays within 0..1 even where the ease overshoots.
class TweenAlpha : public Behaviour<TweenAlpha, Tweener> {
  public:
    static constexpr std::string_view kType = "TweenAlpha";
    float from = 1, to = 1;

  protected:
    void apply(float eased) override;
};

}  // namespace tilltime
