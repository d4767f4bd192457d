/*
 * Holds the named sound clips, tracks what each voice is meant to play, and passes sound on to an
 * optional output. An AudioSource takes a voice id from Audio and sends its plays and stops
 * through it; Audio checks the group switch, writes the trace line, makes sure the samples are
 * there and only then calls the output. Slow clips are registered as empty placeholders that are
 * filled in from a future, either by the polling in each frame or by the first play that needs
 * them.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/object.hpp"

namespace tilltime {

namespace {

void traceSound(World& world, const AudioClip& clip, std::string_view op) {
    world.trace().emit("sound", Json().field("clip", clip.name).field("op", op));
}

}  // namespace

Audio::~Audio() {
    // The makers' threads end with their futures; nothing they make is taken in any more.
    for (Later& later : later_)
        if (later.made.valid()) later.made.wait();
}

// Each placeholder is shared between clips_ and the Later entry, so a ClipPtr handed out before
// the samples exist sees them once takeIn has filled it. The make function runs on another thread
// and hands its clips back through the future, so it never touches clips_ itself.
void Audio::addLater(std::vector<std::string> names, std::function<std::vector<AudioClip>()> make) {
    Later later;
    for (std::string& name : names) {
        auto waiting = std::make_shared<AudioClip>();
        waiting->name = std::move(name);
        clips_[waiting->name] = waiting;
        later.clips.push_back(std::move(waiting));
    }
    try {
        later.made = std::async(std::launch::async, std::move(make));
    } catch (const std::system_error&) {  // no thread to be had: made when first needed
        later.made = std::async(std::launch::deferred, std::move(make));
    }
    later_.push_back(std::move(later));
}

void Audio::finishMaking() {
    takeInMade(true);
}

void Audio::takeInMade(bool wait) {
    for (Later& later : later_) {
        if (!later.made.valid()) continue;
        // A zero timeout only asks whether the result is there, so the frame does not block on a
        // clip still being made.
        if (wait || later.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            takeIn(later);
    }
    // takeIn calls get(), which leaves the future invalid; that marks the entry as done. Erasing
    // waits until the loop is over to keep its iteration valid.
    std::erase_if(later_, [](const Later& l) { return !l.made.valid(); });
}

void Audio::takeIn(Later& later) {
    // get() blocks until the clips are made and passes on an exception thrown by the make
    // function.
    for (AudioClip& clip : later.made.get()) {
        const auto named = std::find_if(later.clips.begin(), later.clips.end(),
                                        [&](const auto& c) { return c && c->name == clip.name; });
        if (named == later.clips.end()) {
            world_.log().error("The sound '" + clip.name + "' was made but never named");
            continue;
        }
        (*named)->sampleRate = clip.sampleRate;
        (*named)->samples = std::move(clip.samples);
        // Dropping the pointer marks this name as delivered. Whatever is still set after the loop
        // was never made, and a second clip of the same name no longer finds a match.
        named->reset();
    }
    for (const auto& missing : later.clips)
        if (missing) world_.log().error("The sound '" + missing->name + "' was never made");
}

// Samples that are already there end the search at once. Otherwise the placeholder is looked up by
// address, not by name, because a later add may have put another clip under the same name. A clip
// that is empty and awaited by no entry simply passes through.
void Audio::ensureMade(const AudioClip& clip) {
    if (!clip.samples.empty()) return;
    for (Later& later : later_)
        if (later.made.valid() && std::any_of(later.clips.begin(), later.clips.end(),
                                              [&](const auto& c) { return c.get() == &clip; }))
            takeIn(later);
    std::erase_if(later_, [](const Later& l) { return !l.made.valid(); });
}

ClipPtr Audio::add(AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // Replaces the entry only: whoever holds the earlier ClipPtr keeps the earlier clip.
    clips_[shared->name] = shared;
    return shared;
}

ClipPtr Audio::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    world_.log().error("There is no sound clip named '" + std::string(name) + "'");
    return nullptr;
}

void Audio::playOneShot(const ClipPtr& clip, float volume, AudioGroup group) {
    if (!clip) {
        world_.log().error("A one-shot sound was asked for without a clip");
        return;
    }
    if (!groupOn(group)) return;
    // Traced before the output and the pause are looked at, so the trace reads the same with or
    // without an output.
    traceSound(world_, *clip, "oneshot");
    ensureMade(*clip);
    if (output_ && !paused_) output_->playOneShot(*clip, volume);
}

void Audio::play(int voice, const ClipPtr& clip, bool loop, float volume, AudioGroup group) {
    if (!clip) {
        world_.log().error("A sound was asked for without a clip");
        return;
    }
    // Recorded even when the group is off, so that setGroupOn can start a loop later that was
    // asked for in silence.
    voices_[voice] = {clip, loop, volume, group, world_.time().unscaledTime + clip->seconds()};
    if (!groupOn(group)) return;
    traceSound(world_, *clip, "play");
    ensureMade(*clip);
    if (output_) output_->play(voice, *clip, loop, volume);
}

void Audio::stop(int voice, const ClipPtr& clip) {
    const auto it = voices_.find(voice);
    // A voice without a record counts as heard, so its stop is still traced. The group has to be
    // read before the erase, which invalidates the iterator.
    const bool heard = it == voices_.end() || groupOn(it->second.group);
    if (it != voices_.end()) voices_.erase(it);
    if (!heard) return;
    if (clip) traceSound(world_, *clip, "stop");
    // Ids from newVoice start at 1; a source that has never played passes 0, which has nothing to
    // stop in the output.
    if (output_ && voice > 0) output_->stop(voice);
}

void Audio::setVolume(int voice, float volume) {
    // Remembered so that a loop brought back by setGroupOn returns at the current volume.
    if (const auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    if (output_) output_->setVolume(voice, volume);
}

void Audio::setGroupOn(AudioGroup group, bool on) {
    if (groupOn(group) == on) return;
    if (!on)  // what it plays now stops, while it is still on and heard
        for (const auto& [voice, v] : voices_)
            if (v.group == group && sounding(v)) {
                traceSound(world_, *v.clip, "stop");
                if (output_) output_->stop(voice);
            }
    off_[index(group)] = !on;
    // Only loops come back; a clip that plays once stays silent even if its end time is still
    // ahead.
    if (on)
        for (const auto& [voice, v] : voices_)
            if (v.group == group && v.loop) {
                traceSound(world_, *v.clip, "play");
                ensureMade(*v.clip);
                if (output_) output_->play(voice, *v.clip, true, v.volume);
            }
}

bool Audio::sounding(const Voice& v) const {
    return v.loop || world_.time().unscaledTime < v.endsAt;
}

void Audio::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (output_) output_->setPaused(paused);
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
    // 0 means no voice yet. The id is then kept for good, so playing again replaces this source's
    // earlier sound instead of adding a second one.
    if (voice_ == 0) voice_ = audio.newVoice();
    audio.play(voice_, clip, loop, volume, group);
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
    // The two volumes multiply: a source at 0.5 with a scale of 0.5 is heard at 0.25.
    world().service<Audio>().playOneShot(oneShot, volume * volumeScale, group);
}

bool AudioSource::isPlaying() const {
    return playing_ && (loop || time().unscaledTime < endsAt_);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (playing_) world().service<Audio>().setVolume(voice_, v);
}

// Runs at every enabling, not just the first, so the clip starts over whenever the source comes
// back.
void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    // A clip that has already run out gets no stop line; only the flag is cleared.
    if (isPlaying()) stop();
    playing_ = false;
}

}  // namespace tilltime
