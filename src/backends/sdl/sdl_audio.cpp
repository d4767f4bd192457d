/*
 * Plays mono 16-bit clips through SDL_mixer, on a device opened at once or on a background thread.
 * ready() takes in what the thread opened, and until then looped sounds wait in waiting_. start()
 * gets a clip converted to the device's format from chunkFor(), which keeps it under the clip's
 * name, and puts it on a free channel. voiceChannel_ and channelVoice_ link voices and channels
 * both ways, and a voice holds a channel only while the two agree.
 */
#include "backends/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace tilltime::sdl {

namespace {

// FNV-1a over the samples' bytes.
std::uint64_t digestOf(const std::vector<std::int16_t>& samples) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::int16_t v : samples) {
        const auto u = static_cast<std::uint16_t>(v);
        // Low byte first, taken by value, so the digest does not depend on the machine's byte
        // order.
        h = (h ^ (u & 0xffu)) * 1099511628211ull;
        h = (h ^ (u >> 8)) * 1099511628211ull;
    }
    return h;
}

int mixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(Log& log, Opening opening) : log_(log) {
    if (opening == Opening::Now) {
        use(openDevice());
        return;
    }
    opener_ = std::thread([this] {
        // The thread touches only device_ and opened_, in this order; logging and the channel
        // setup are left to use(), on the thread that calls ready().
        device_ = openDevice();
        opened_ = true;
    });
}

SdlAudio::Device SdlAudio::openDevice() {
    Device d;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // SDL keeps its error text per thread, so it is copied here, on the thread that failed.
        d.error = SDL_GetError();
        return d;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        d.error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // waits for SDL's device watcher to stop
        return d;
    }
    // The device may settle on another rate or channel count than asked for; clips are converted
    // to what it really has.
    Mix_QuerySpec(&d.frequency, &d.format, &d.channels);
    d.open = true;
    return d;
}

void SdlAudio::use(const Device& device) {
    if (!device.open) {
        log_.warning("No sound device (" + device.error + "): the game plays silent");
        return;
    }
    frequency_ = device.frequency;
    format_ = device.format;
    channels_ = device.channels;
    Mix_AllocateChannels(kChannels);
    // One entry a channel; 0 means no voice, and is also what one-shots play under.
    channelVoice_.assign(kChannels, 0);
    open_ = true;
}

bool SdlAudio::ready() {
    // Past this line at most once: the join below leaves opener_ not joinable, so the play() calls
    // further down get open_ straight back from their own ready().
    if (!opener_.joinable() || !opened_) return open_;
    opener_.join();
    use(device_);
    // Moved out first, since play() calls stop(), which erases from waiting_ and would upset a
    // loop over it. If the device failed to open, these sounds are dropped.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [voice, w] : waiting) play(voice, w.clip, true, w.volume);
    return open_;
}

void SdlAudio::finishOpening() {
    if (!opener_.joinable()) return;
    while (!opened_) std::this_thread::yield();
    ready();
}

SdlAudio::~SdlAudio() {
    // Joined before anything else, as the thread writes to members of this object.
    if (opener_.joinable()) opener_.join();
    if (!open_ && !opened_) return;
    if (!open_) {
        if (device_.open) {  // opened in the background, never taken in
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return;
    }
    // Channels stop before the chunks they play are freed, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end() && it->second.count == clip.samples.size() &&
        it->second.sampleRate == clip.sampleRate) {
        Converted& kept = it->second;
        // With the same address, count and rate the sound is taken as unchanged without reading
        // its samples; only another address costs a digest.
        if (kept.source == clip.samples.data()) return kept.chunk.get();
        // The same sound in another buffer (a copy kept while the device opened): the chunk
        // stays, and so does whatever is playing it.
        if (kept.digest == digestOf(clip.samples)) {
            kept.source = clip.samples.data();
            return kept.chunk.get();
        }
    }
    if (it != chunks_.end()) chunks_.erase(it);  // the clip of that name was replaced
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_,
                                         static_cast<Uint8>(channels_), frequency_);
    if (needed < 0) {
        log_.error("The sound " + clip.name +
                   " cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.source = clip.samples.data();
    converted.count = clip.samples.size();
    converted.sampleRate = clip.sampleRate;
    converted.digest = digestOf(clip.samples);
    const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest stage. 1000 mono samples at
    // 22050 Hz are 2000 bytes, and become 8000 as 16-bit stereo at 44100 Hz.
    converted.pcm.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.pcm.data(), clip.samples.data(), bytes);
    std::size_t length = bytes;
    // 0 means the clip already has the device's format, and its bytes are used as they are.
    if (needed == 1) {
        cvt.buf = converted.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            log_.error("The sound " + clip.name + " cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        length = static_cast<std::size_t>(cvt.len_cvt);
    }
    converted.pcm.resize(length);
    // The chunk points into pcm rather than copying it, so pcm has its final length by now and
    // must stay in place as long as the chunk lives.
    converted.chunk.reset(Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(length)));
    if (!converted.chunk) {
        log_.error("The sound " + clip.name + " cannot be loaded: " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk.get();
    chunks_.emplace(clip.name, std::move(converted));
    return chunk;
}

int SdlAudio::start(const AudioClip& clip, bool loop, float volume, int voice) {
    if (!ready()) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: not heard
    Mix_Volume(channel, mixerVolume(volume));
    if (paused_) Mix_Pause(channel);  // it waits with the others
    // Overwriting the entry also cuts off the voice that had the channel before. If voice 7 ended
    // on channel 2 and a one-shot takes it, the entry becomes 0 and channelOf(7) gives -1, though
    // voiceChannel_ still says 2.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return channel;
}

int SdlAudio::channelOf(int voice) const {
    const auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // The channel may since have ended and been taken by another sound.
    return channelVoice_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void SdlAudio::playOneShot(const AudioClip& clip, float volume) {
    start(clip, false, volume, 0);
}

void SdlAudio::play(int voice, const AudioClip& clip, bool loop, float volume) {
    // Also drops a loop still waiting under this voice, so a voice has one sound at most.
    stop(voice);
    if (!ready()) {
        // Only a loop waits for the device; a sound played once is dropped, as is any sound once
        // opening has failed.
        if (loop && opener_.joinable()) waiting_[voice] = {clip, volume};
        return;
    }
    const int channel = start(clip, loop, volume, voice);
    if (channel >= 0) voiceChannel_[voice] = channel;
}

void SdlAudio::stop(int voice) {
    waiting_.erase(voice);
    // Looked up before the erase below, which removes what channelOf() searches.
    const int channel = channelOf(voice);
    voiceChannel_.erase(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudio::setVolume(int voice, float volume) {
    // A waiting loop has no channel yet; ready() starts it at the volume kept here.
    if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.volume = volume;
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
    // Kept even without a device, so that start() pauses the loops that begin once it opens.
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool SdlAudio::voicePlaying(int voice) const {
    const int channel = channelOf(voice);
    // Mix_Playing counts a paused channel as playing, so pausing does not make a voice look ended.
    // A loop still waiting for the device has no channel and counts as not playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace tilltime::sdl
