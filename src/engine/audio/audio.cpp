#include "engine/audio/audio.hpp"

#include "engine/object.hpp"

namespace tilltime {

namespace {

void traceSound(World& world, const AudioClip& clip, std::string_view op) {
    world.trace().emit("sound", Json().field("clip", clip.name).field("op", op));
}

}  // namespace

ClipPtr Audio::add(AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    clips_[shared->name] = shared;
    return shared;
}

ClipPtr Audio::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    world_.log().error("There is no sound clip named '" + std::string(name) + "'");
    return nullptr;
}

void Audio::playOneShot(const ClipPtr& clip, float volume) {
    if (!clip) {
        world_.log().error("A one-shot sound was asked for without a clip");
        return;
    }
    traceSound(world_, *clip, "oneshot");
    if (output_) output_->playOneShot(*clip, volume);
}

void Audio::play(int voice, const ClipPtr& clip, bool loop, float volume) {
    if (!clip) {
        world_.log().error("A sound was asked for without a clip");
        return;
    }
    traceSound(world_, *clip, "play");
    if (output_) output_->play(voice, *clip, loop, volume);
}

void Audio::stop(int voice, const ClipPtr& clip) {
    if (clip) traceSound(world_, *clip, "stop");
    if (output_ && voice > 0) output_->stop(voice);
}

void Audio::setVolume(int voice, float volume) {
    if (output_) output_->setVolume(voice, volume);
}

void AudioSource::play() {
    if (!clip) {
        log().error("The AudioSource on " + object().path() + " has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        log().warning("Can not play a disabled audio source (" + object().path() + ")");
        return;
    }
    Audio& audio = world().service<Audio>();
    if (voice_ == 0) voice_ = audio.newVoice();
    audio.play(voice_, clip, loop, volume);
    playing_ = true;
    endsAt_ = time().unscaledTime + clip->seconds();
}

void AudioSource::stop() {
    if (!clip && !playing_) return;
    world().service<Audio>().stop(voice_, clip);
    playing_ = false;
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        log().error("A one-shot sound on " + object().path() + " has no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        log().warning("Can not play a disabled audio source (" + object().path() + ")");
        return;
    }
    world().service<Audio>().playOneShot(oneShot, volume * volumeScale);
}

bool AudioSource::isPlaying() const {
    return playing_ && (loop || time().unscaledTime < endsAt_);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (playing_) world().service<Audio>().setVolume(voice_, v);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    if (isPlaying()) stop();
    playing_ = false;
}

}  // namespace tilltime
