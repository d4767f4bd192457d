#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A sound: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};
using ClipPtr = std::shared_ptr<const AudioClip>;

// What a sound belongs to, so that the player can turn each off on its own.
enum class AudioGroup { Sound, Music };

// Where sound is heard: SDL_mixer in a window, nothing in headless runs. Volumes run 0 to 1.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    // A voice that a source can stop; `voice` is the source's own id. Playing a voice again
    // replaces what it played.
    virtual void play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    // Holds every sound where it is (the window went away), or lets them go on.
    virtual void setPaused(bool /*paused*/) {}
};

// The clips by name and what is heard. Every one-shot, play and stop goes to the trace as a
// "sound" line {"clip", "op"}, also when nothing can be heard; a group turned off plays nothing
// and writes no line. Turning a group off stops what it plays; turning it on again brings back
// its loops that are still meant to play (the music), from their start.
class Audio : public Subsystem {
  public:
    explicit Audio(World& world) : world_(world) {}
    // Not owned; set it back to nullptr before the output goes away.
    void setOutput(AudioOutput* output) { output_ = output; }

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio() override;

    // Adds (or replaces) the clip under its name.
    ClipPtr add(AudioClip clip);
    // Clips slow to make, made on a thread of their own: their names are known at once, so
    // that scenes can hold them; their samples come when made. Playing one not made yet waits
    // for it; each frame takes in what was made meanwhile. A clip made but not named, or
    // named but not made, is an error in the log.
    void addLater(std::vector<std::string> names, std::function<std::vector<AudioClip>()> make);
    // Waits for every clip still being made.
    void finishMaking();

    void inputPhase() override { takeInMade(false); }
    ClipPtr clip(std::string_view name) const;  // nullptr and an error in the log when missing
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }

    // A null clip is an error in the log and plays nothing.
    void playOneShot(const ClipPtr& clip, float volume, AudioGroup group = AudioGroup::Sound);
    void play(int voice, const ClipPtr& clip, bool loop, float volume,
              AudioGroup group = AudioGroup::Sound);
    void stop(int voice, const ClipPtr& clip);
    void setVolume(int voice, float volume);
    int newVoice() { return nextVoice_++; }

    void setGroupOn(AudioGroup group, bool on);
    bool groupOn(AudioGroup group) const { return !off_[index(group)]; }
    // Everything holds while paused (and one-shots asked for meanwhile are not heard).
    void setPaused(bool paused);
    bool paused() const { return paused_; }

  private:
    struct Later {
        std::vector<std::shared_ptr<AudioClip>> clips;  // named, waiting for their samples
        std::future<std::vector<AudioClip>> made;
    };
    // Takes in the clips made so far, or (`wait`) all of them once made.
    void takeInMade(bool wait);
    void takeIn(Later& later);
    // Waits for the clip when it is still being made.
    void ensureMade(const AudioClip& clip);
    struct Voice {
        ClipPtr clip;
        bool loop = false;
        float volume = 1;
        AudioGroup group = AudioGroup::Sound;
        double endsAt = 0;  // unscaled time a clip that does not loop is over
    };
    bool sounding(const Voice& v) const;
    static std::size_t index(AudioGroup g) { return static_cast<std::size_t>(g); }

    World& world_;
    AudioOutput* output_ = nullptr;
    std::vector<Later> later_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::map<int, Voice> voices_;  // what each voice is meant to play, heard or not
    bool off_[2] = {false, false};
    bool paused_ = false;
    int nextVoice_ = 1;
};

// A sound source on an object: its own clip with play, stop, loop and volume, and one-shot
// sounds of any clip. Disabling it stops its clip. A disabled source plays nothing (a warning
// in the log); playing without a clip is an error in the log. Clips run on real time.
class AudioSource : public Behaviour<AudioSource> {
  public:
    static constexpr std::string_view kType = "AudioSource";

    ClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;
    AudioGroup group = AudioGroup::Sound;

    void play();  // from the start, also when already playing
    void stop();  // a "stop" line whenever the source has a clip
    void playOneShot(const ClipPtr& clip, float volumeScale = 1);
    bool isPlaying() const;
    void setVolume(float v);

    void onEnable() override;
    void onDisable() override;

  private:
    int voice_ = 0;
    double endsAt_ = -1;  // unscaled time the clip ends when not looping
    bool playing_ = false;
};

}  // namespace tilltime
