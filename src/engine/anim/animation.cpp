#include "engine/anim/animation.hpp"

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace tilltime {

void Animation::describe(OpTable& t) {
    t.add<&Animation::playOp>("Play");
    t.add<&Animation::Stop>("Stop");
}

bool Animation::Play(const std::string& name) {
    for (const AnimationClipPtr& clip : clips) {
        if (!clip || clip->name != name) continue;
        player_.begin(clip);
        lastClock_ = time().time;
        ClipPlayer::sample(object(), *clip, 0);
        return true;
    }
    log().error("Animation on " + object().path() + " has no clip '" + name + "'");
    return false;
}

void Animation::Stop() {
    player_.stop();
}

bool Animation::isPlaying(std::string_view name) const {
    return player_.playing() && player_.clip()->name == name;
}

// Time spent disabled or inactive does not count.
void Animation::onEnable() {
    lastClock_ = time().time;
}

void Animation::start() {
    if (!playAutomatically || isPlaying() || clips.empty() || !clips.front()) return;
    // Counted from the enabling, so the clips of a loaded scene move on its first frame.
    const double enabledAt = lastClock_;
    Play(clips.front()->name);
    lastClock_ = enabledAt;
}

void Animation::lateUpdate() {
    const double now = time().time;
    const auto seconds = static_cast<float>(now - lastClock_);
    lastClock_ = now;
    player_.advance(object(), seconds);
}

}  // namespace tilltime
