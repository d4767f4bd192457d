#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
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
// Opening a device can take a while (and giving up on one waits for SDL's device watcher):
// a game opens it in the background, so that its first frame does not wait. Until the device
// is open, one-shots are not heard and looping sounds wait to start on it.
//
// Create it before the World that plays through it (or setOutput(nullptr) before it goes).
class SdlAudio : public tilltime::AudioOutput {
  public:
    enum class Opening { Now, InBackground };
    explicit SdlAudio(Log& log, Opening opening = Opening::Now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }
    // Once a device opened in the background is ready, starts on it the looping sounds that
    // wait; a frame's work.
    void update() { ready(); }
    // Waits for a background opening to end, and takes in its device.
    void finishOpening();

    void playOneShot(const AudioClip& clip, float volume) override;
    void play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void setPaused(bool paused) override;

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
        std::uint64_t digest = 0;       // of those samples, to know them in another buffer
        std::vector<std::uint8_t> pcm;  // the chunk plays from here
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };

    // What opening the device found; made on whichever thread opens it.
    struct Device {
        bool open = false;
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
        std::string error;
    };
    struct Waiting {
        AudioClip clip;
        float volume = 1;
    };
    static Device openDevice();
    void use(const Device& device);
    // Whether the device is open; first takes in a background opening that has finished.
    bool ready();

    Mix_Chunk* chunkFor(const AudioClip& clip);
    // The channel it plays on, or -1.
    int start(const AudioClip& clip, bool loop, float volume, int voice);
    int channelOf(int voice) const;

    Log& log_;
    std::thread opener_;
    std::atomic<bool> opened_{false};
    Device device_;                   // the opener's, until taken in
    std::map<int, Waiting> waiting_;  // looping voices asked for before the device was ready
    bool open_ = false;
    bool paused_ = false;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    std::map<std::string, Converted, std::less<>> chunks_;
    std::vector<int> channelVoice_;  // per mixer channel: the voice it plays, 0 for one-shots
    std::map<int, int> voiceChannel_;
};

}  // namespace tilltime::sdl
