/*
 * Steps through the frames on a clock, with the enabled flag as the playing state. Play enables
 * the component and draws; update then moves frame_ one step whenever the clock has passed
 * nextFrameAt_, and UpdateSprite draws the frame and sets the next due time. It disables itself
 * when it has no frames, nothing to draw on, or a one-shot run has ended.
 */
#include "game/presentation/sprite_animation.hpp"

#include <cstdlib>

#include "engine/object.hpp"
#include "engine/time.hpp"

namespace tilltime {

void SpriteAnimation::describe(OpTable& t) {
    t.add<&SpriteAnimation::Play>("Play");
    t.add<&SpriteAnimation::Pause>("Pause");
    t.add<&SpriteAnimation::ResetToBeginning>("ResetToBeginning");
}

int SpriteAnimation::RepeatIndex(int val, int max) {
    // Without this the loops below could run forever on a max of 0. With a max of 8, -1 becomes 7
    // and 8 becomes 0.
    if (max < 1) return 0;
    while (val < 0) val += max;
    while (val >= max) val -= max;
    return val;
}

float SpriteAnimation::now() const {
    return static_cast<float>(ignoreTimeScale ? time().unscaledTime : time().time);
}

void SpriteAnimation::UpdateSprite() {
    if (!renderer_ || !image_) {
        renderer_ = getComponent<SpriteRenderer>();
        if (!renderer_) {
            // The Image is looked for only when there is no SpriteRenderer.
            image_ = getComponent<Image>();
            if (!image_) {
                setEnabled(false);
                return;
            }
        }
    }
    // At 20 or -20 frames a second the next is due 0.05 seconds from now; the test for 0 avoids
    // dividing by it.
    if (framerate != 0) nextFrameAt_ = now() + std::abs(1.0f / static_cast<float>(framerate));
    if (frame_ < 0 || frame_ >= length()) return;  // frames changed under it: show nothing new
    const SpritePtr& frame = frames[static_cast<std::size_t>(frame_)];
    if (renderer_) renderer_->sprite = frame;
    if (image_) image_->sprite = frame;
}

void SpriteAnimation::Play() {
    if (frames.empty()) return;
    // A one-shot stopped on its last frame has no next one: of 8 frames, 7 leads to 8, so it
    // restarts at 0. Paused earlier, it goes on from where it was.
    if (!enabled() && !loop) {
        const int next = frame_ + step();
        if (next < 0 || next >= length()) frame_ = framerate < 0 ? length() - 1 : 0;
    }
    setEnabled(true);
    UpdateSprite();
}

void SpriteAnimation::Pause() {
    setEnabled(false);
}

void SpriteAnimation::ResetToBeginning() {
    if (frames.empty()) return;
    frame_ = framerate < 0 ? length() - 1 : 0;
    UpdateSprite();
}

void SpriteAnimation::start() {
    Play();
}

// At most one step a frame; a late frame is not caught up.
void SpriteAnimation::update() {
    if (frames.empty()) {
        setEnabled(false);
        return;
    }
    if (framerate == 0) return;
    const float clock = now();
    if (!(nextFrameAt_ < clock)) return;
    nextFrameAt_ = clock;
    const int next = frame_ + step();
    // Tested before RepeatIndex, which would wrap the end round to the beginning.
    if (!loop && (next < 0 || next >= length())) {
        setEnabled(false);  // the last frame stays shown
        return;
    }
    frame_ = RepeatIndex(next, length());
    UpdateSprite();
}

}  // namespace tilltime
