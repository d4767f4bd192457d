#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/arg.hpp"

namespace tilltime {

class Object;

enum class Channel { PositionX, PositionY, PositionZ, ScaleX, ScaleY, RotationZ, Active };

struct Keyframe {
    float time;
    float value;  // for Active: 0 or 1, held until the next key
};

// One animated value of the animated object or of a child at `path` below it ("" for itself).
// Before the first key the track shows the first value, after the last key the last.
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
    float length = 1;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // in any order
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The playing of one clip on an object: its time and the events still ahead of it. Shared by
// the animation component and the state machine.
class ClipPlayer {
  public:
    // Starts `clip` at time 0 with all its events ahead.
    void begin(AnimationClipPtr clip);
    void stop() {
        clip_.reset();
        ++run_;
    }
    bool playing() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_.get(); }
    float time() const { return time_; }

    // Moves on `seconds`: shows the tracks at the new time on `root` and below it, then calls
    // the events passed on the way, in time order, each once per pass (also those a long frame
    // jumps over). A clip that does not loop stops at its end, showing its last pose, after
    // calling every event left; that frame returns true. An event that plays or stops a clip
    // on this player ends the pass at once (and the call returns false).
    bool advance(Object& root, float seconds);

    // Shows the tracks of `clip` at time `t`.
    static void sample(Object& root, const AnimationClip& clip, float t);

  private:
    // Calls the events due up to `until`; false when one of them played or stopped a clip.
    bool fireUntil(Object& root, float until, int run);

    AnimationClipPtr clip_;
    std::vector<std::size_t> order_;  // event indices in time order
    std::size_t nextEvent_ = 0;       // into order_
    float time_ = 0;
    int run_ = 0;  // counts begin() and stop(), to notice an event that replaced the clip
};

}  // namespace tilltime
