#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sprite.hpp"

namespace tilltime {

// A flip-book: steps through `frames` at `framerate` frames a second (backwards when negative,
// frozen at 0), once or looping, on real or game time, and shows each frame on the sprite
// renderer of its object, or else on its UI image. It plays exactly while it is enabled.
class SpriteAnimation : public Behaviour<SpriteAnimation> {
  public:
    static constexpr std::string_view kType = "SpriteAnimation";
    // "Play", "Pause" and "ResetToBeginning".
    static void describe(OpTable& t);

  protected:
    int framerate = 20;

  public:
    bool ignoreTimeScale = true;  // real time: it goes on while the game is paused
    bool loop = true;
    std::vector<SpritePtr> frames;

    bool isPlaying() const { return enabled(); }
    int framesPerSecond() const { return framerate; }
    void setFramesPerSecond(int fps) { framerate = fps; }
    // The index of the frame shown.
    int frameIndex() const { return frame_; }

    // Enables it and shows the current frame; a finished one-shot animation starts over.
    void Play();
    // Disables it; the frame shown stays.
    void Pause();
    // Back to the first frame (the last when playing backwards), shown at once; playing or
    // not stays as it was.
    void ResetToBeginning();

    // `val` wrapped into 0..max-1; 0 when max < 1.
    static int RepeatIndex(int val, int max);

    void start() override;
    void update() override;

  private:
    // The clock the frames run on, in seconds.
    float now() const;
    int step() const { return framerate > 0 ? 1 : -1; }
    int length() const { return static_cast<int>(frames.size()); }
    void UpdateSprite();

    Ref<SpriteRenderer> renderer_;
    Ref<Image> image_;
    int frame_ = 0;
    float nextFrameAt_ = 0;  // the next frame is due once the clock is past this
};

}  // namespace tilltime
