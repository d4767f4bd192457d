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
    if (max < 1) return 0;
    while (val < 0) val += max;
    while (val >= max) val -= max;
    return val;
}

float SpriteAnimation::now() const {
    return static_cast<float>(ignoreTimeScale ? time().unscaledTime : time().time);
}

void SpriteAnimation::UpdateSprite() {
    if (!mUnitySprite || !mUnityImage) {
        mUnitySprite = getComponent<SpriteRenderer>();
        if (!mUnitySprite) {
            mUnityImage = getComponent<Image>();
            if (!mUnityImage) {
                setEnabled(false);
                return;
            }
        }
    }
    if (framerate != 0) mUpdate = now() + std::abs(1.0f / static_cast<float>(framerate));
    if (mIndex < 0 || mIndex >= length()) return;  // frames changed under it: show nothing new
    const SpritePtr& frame = frames[static_cast<std::size_t>(mIndex)];
    if (mUnitySprite) mUnitySprite->sprite = frame;
    if (mUnityImage) mUnityImage->sprite = frame;
}

void SpriteAnimation::Play() {
    if (frames.empty()) return;
    if (!enabled() && !loop) {
        const int next = mIndex + step();
        if (next < 0 || next >= length()) mIndex = framerate < 0 ? length() - 1 : 0;
    }
    setEnabled(true);
    UpdateSprite();
}

void SpriteAnimation::Pause() {
    setEnabled(false);
}

void SpriteAnimation::ResetToBeginning() {
    if (frames.empty()) return;
    mIndex = framerate < 0 ? length() - 1 : 0;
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
    if (!(mUpdate < clock)) return;
    mUpdate = clock;
    const int next = mIndex + step();
    if (!loop && (next < 0 || next >= length())) {
        setEnabled(false);  // the last frame stays shown
        return;
    }
    mIndex = RepeatIndex(next, length());
    UpdateSprite();
}

}  // namespace tilltime
