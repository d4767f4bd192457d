#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/log.hpp"

struct Mix_Chunk;

namespace tilltime::sdl {

// Sound through SDL2_mixer at 44.1 kHz (stereo, or what the device offers). Each clip is
// converted once to the device's format and kept; every sound plays on a mixer channel of its
// own, and a voice remembers its channel so that it can be stopped or turned down. Without a
// sound device it says so once in the log and stays silent.
//
// Create it before the World that plays through it (or setOutput(nullptr) before it goes).
class SdlAudio : public tilltime::AudioOutput {
  public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }

    void playOneShot(const AudioClip& clip, float volume) override;
    void play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;

    // For checks: whether the voice's sound is still going, and how many clips are converted.
    bool voicePlaying(int voice) const;
    std::size_t cachedClips() const { return chunks_.size(); }

    static constexpr int kChannels = 32;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        const std::int16_t* source = nullptr;  // which samples it was made from
        std::size_t count = 0;
        int sampleRate = 0;
        std::vector<std::uint8_t> pcm;  // the chunk plays from here
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };

    Mix_Chunk* chunkFor(const AudioClip& clip);
    // The channel it plays on, or -1.
    int start(const AudioClip& clip, bool loop, float volume, int voice);
    int channelOf(int voice) const;

    Log& log_;
    bool open_ = false;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    std::map<std::string, Converted, std::less<>> chunks_;
    std::vector<int> channelVoice_;  // per mixer channel: the voice it plays, 0 for one-shots
    std::map<int, int> voiceChannel_;
};

}  // namespace tilltime::sdl
