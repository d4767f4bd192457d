// The SDL_mixer output on SDL's dummy sound driver: voices, the clip cache, and running
// silent without a device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "backends/sdl/sdl_audio.hpp"
#include "support/scoped_env.hpp"

namespace tilltime::sdl {
namespace {

using test::ScopedEnv;

AudioClip tone(std::string name, int sampleRate, double seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.samples.resize(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
    return clip;
}

TEST(SdlAudio, VoicesPlayAndStopAndClipsAreConvertedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    LogCapture capture;
    log.addSink(capture.sink());
    SdlAudio audio(log);
    ASSERT_TRUE(audio.isOpen()) << (capture.lines.empty() ? "" : capture.lines[0].message);

    const AudioClip music = tone("music", 22050, 2.0);  // resampled for the device
    const AudioClip click = tone("click", 44100, 1.0);  // long enough not to end meanwhile
    audio.play(1, music, true, 0.5f);
    audio.play(2, music, false, 1.0f);
    audio.playOneShot(click, 1.0f);
    EXPECT_TRUE(audio.voicePlaying(1));
    EXPECT_TRUE(audio.voicePlaying(2));
    EXPECT_EQ(audio.cachedClips(), 2u);

    audio.stop(1);
    EXPECT_FALSE(audio.voicePlaying(1));
    EXPECT_TRUE(audio.voicePlaying(2));
    audio.play(2, click, false, 1.0f);  // the voice now plays the other clip
    EXPECT_TRUE(audio.voicePlaying(2));
    audio.stop(2);
    EXPECT_FALSE(audio.voicePlaying(2));
    audio.stop(7);  // a voice that never played
    EXPECT_EQ(audio.cachedClips(), 2u);

    AudioClip empty;
    empty.name = "empty";
    audio.play(3, empty, false, 1.0f);
    EXPECT_FALSE(audio.voicePlaying(3));
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
}

TEST(SdlAudio, WithoutASoundDeviceItSaysSoOnceAndStaysSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log log;
    LogCapture capture;
    log.addSink(capture.sink());
    SdlAudio audio(log);
    EXPECT_FALSE(audio.isOpen());
    const AudioClip click = tone("click", 44100, 0.05);
    audio.playOneShot(click, 1.0f);
    audio.play(1, click, true, 1.0f);
    audio.setVolume(1, 0.2f);
    audio.stop(1);
    EXPECT_FALSE(audio.voicePlaying(1));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].level, LogLevel::Warning);
    EXPECT_NE(capture.lines[0].message.find("No sound device"), std::string::npos);
}

// Opened in the background, as the game opens it: looping sounds asked for meanwhile start on
// the device once it is ready, unless stopped first; one-shots meanwhile are not heard.
TEST(SdlAudio, OpenedInTheBackgroundLoopsAskedForMeanwhileStartOnIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    LogCapture capture;
    log.addSink(capture.sink());
    SdlAudio audio(log, SdlAudio::Opening::InBackground);
    const AudioClip music = tone("music", 44100, 1.0);
    audio.play(1, music, true, 0.5f);
    audio.play(2, music, true, 0.5f);
    audio.stop(2);
    audio.finishOpening();
    ASSERT_TRUE(audio.isOpen()) << (capture.lines.empty() ? "" : capture.lines[0].message);
    EXPECT_TRUE(audio.voicePlaying(1));
    EXPECT_FALSE(audio.voicePlaying(2));
    audio.play(3, music, false, 1.0f);
    EXPECT_TRUE(audio.voicePlaying(3));
    EXPECT_TRUE(capture.lines.empty());
}

// The same sound from another buffer (as a loop asked for while the device opened is kept)
// takes the chunk already made: what is playing it goes on.
TEST(SdlAudio, TheSameSoundFromAnotherBufferLeavesItsVoicesPlaying) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    SdlAudio audio(log, SdlAudio::Opening::Now);
    ASSERT_TRUE(audio.isOpen());
    const AudioClip music = tone("music", 44100, 1.0);
    const AudioClip copy = music;
    audio.play(1, music, true, 0.5f);
    audio.play(2, copy, true, 0.5f);
    EXPECT_TRUE(audio.voicePlaying(1));
    EXPECT_TRUE(audio.voicePlaying(2));
    audio.stop(2);
    EXPECT_TRUE(audio.voicePlaying(1));
    AudioClip other = tone("music", 44100, 1.0);
    other.samples[0] = 1234;  // another sound of that name: made afresh
    audio.play(3, other, false, 1.0f);
    EXPECT_TRUE(audio.voicePlaying(3));
}

TEST(SdlAudio, OpenedInTheBackgroundWithoutADeviceItSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log log;
    LogCapture capture;
    log.addSink(capture.sink());
    SdlAudio audio(log, SdlAudio::Opening::InBackground);
    const AudioClip music = tone("music", 44100, 1.0);
    audio.play(1, music, true, 0.5f);
    audio.finishOpening();
    audio.update();
    EXPECT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.voicePlaying(1));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].message.find("No sound device"), std::string::npos);
}

}  // namespace
}  // namespace tilltime::sdl
