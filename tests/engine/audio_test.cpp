// Audio sources and the audio service: what reaches the trace and the output.
#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "engine/audio/audio.hpp"
#include "engine/engine_fixtures.hpp"
#include "engine/input/window_state.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Notes what it was asked to sound.
class FakeOutput : public AudioOutput {
  public:
    Lines calls;
    void playOneShot(const AudioClip& clip, float volume) override {
        // std::to_string writes floats with six decimals, so a volume of 0.25 is noted as 0.250000
        // and expected lines must spell it that way.
        calls.push_back("oneshot " + clip.name + " " + std::to_string(volume));
    }
    void play(int voice, const AudioClip& clip, bool loop, float volume) override {
        calls.push_back("play " + std::to_string(voice) + " " + clip.name +
                        (loop ? " loop " : " once ") + std::to_string(volume));
    }
    void stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void setVolume(int voice, float volume) override {
        calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(volume));
    }
    void setPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// Makes a silent clip at 1000 samples a second, so lengths are easy to read off: 0.1 seconds is
// 100 samples and 2 seconds is 2000.
AudioClip makeClip(std::string name, double seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = 1000;
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
    return clip;
}

class AudioTest : public ::testing::Test {
  protected:
    // The sinks, the output and both clips are in place before the scene loads, so whatever sounds
    // while it loads would be noted too. The scene's builder hands back the source that the tests
    // drive.
    AudioTest() {
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            // The trace carries other kinds of lines as well. Only the sound ones are kept, as
            // their JSON text.
            if (kind == "sound") sounds.push_back(fields.str());
        });
        w.log().addSink(log.sink());
        Audio& audio = w.service<Audio>();
        audio.setOutput(&output);
        click = audio.add(makeClip("click", 0.1));
        music = audio.add(makeClip("music", 1.0));
        loadScene(w, [this](World& w) { source = &w.createObject("Speaker").add<AudioSource>(); });
    }
    // Runs before the members are destroyed, so stops made while the world goes no longer reach
    // the output, though they can still reach the trace sink and so need sounds alive.
    ~AudioTest() override { w.service<Audio>().setOutput(nullptr); }

    // Declared before the world, which still sounds (stops) as it goes.
    FakeOutput output;
    // The log and the sound lines are written through sinks the world holds. Members are destroyed
    // in reverse order, so both must stay above w to outlive it.
    LogCapture log;
    Lines sounds;
    World w;
    ClipPtr click, music;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotPlayAndStopEachLeaveASoundLine) {
    source->clip = music;
    source->volume = 0.5f;
    source->playOneShot(click, 0.5f);
    source->play();
    source->stop();
    EXPECT_EQ(sounds,
              (Lines{R"({"clip":"click","op":"oneshot"})", R"({"clip":"music","op":"play"})",
                     R"({"clip":"music","op":"stop"})"}));
    // Fatal, because the lines below index into calls.
    ASSERT_EQ(output.calls.size(), 3u);
    EXPECT_EQ(output.calls[0], "oneshot click 0.250000");  // the source's volume times the scale
    // The voice number is the service's own choice, so only the text on either side of it is
    // compared.
    EXPECT_EQ(output.calls[1].substr(0, 5), "play ");
    EXPECT_NE(output.calls[1].find("music once 0.5"), std::string::npos);
    EXPECT_EQ(output.calls[2].substr(0, 5), "stop ");
}

// The music lasts one second, which is 60 frames. After 30 it still plays, and after 61 it has
// ended, one frame being left as a margin.
TEST_F(AudioTest, PlayingRunsForTheClipsLengthUnlessLooped) {
    source->clip = music;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    w.time().timeScale = 0;  // sound runs on real time
    stepFrames(w, 30);
    EXPECT_TRUE(source->isPlaying());
    stepFrames(w, 31);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->play();
    // Two seconds, twice the clip's length, so only the loop can keep it playing.
    stepFrames(w, 120);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, DisablingAPlayingSourceStopsIt) {
    source->clip = music;
    source->loop = true;
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sounds.back(), R"({"clip":"music","op":"stop"})");
    EXPECT_EQ(output.calls.back().substr(0, 5), "stop ");
    // A disabled source plays nothing, with a warning.
    source->playOneShot(click);
    // The two lines are the play and the stop from above. The refused one-shot adds none.
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(log.contains("Can not play a disabled audio source (/Speaker)"));
}

// Uses a world of its own because playOnAwake has to be set while the scene is built, before it
// wakes. The list of lines is declared before that world, so the sink stays valid until the world
// is gone.
TEST(Audio, PlayOnAwakeStartsWhenTheSceneWakesAndTheSceneGoingStopsIt) {
    Lines heard;
    World other;
    other.trace().addSink([&](std::string_view kind, const Json& f) {
        if (kind == "sound") heard.push_back(f.str());
    });
    const ClipPtr theme = other.service<Audio>().add(makeClip("theme", 2));
    loadScene(other, [&](World& w) {
        AudioSource& s = w.createObject("Music").add<AudioSource>();
        s.clip = theme;
        s.loop = true;
        s.playOnAwake = true;
    });
    EXPECT_EQ(heard, (Lines{R"({"clip":"theme","op":"play"})"}));
    other.scenes().add("Next", [](World&) {});
    other.scenes().load("Next");
    // The stop is looked for after a step, since the change to the asked-for scene is carried out
    // by the frame.
    other.step(kFrame);
    EXPECT_EQ(heard, (Lines{R"({"clip":"theme","op":"play"})", R"({"clip":"theme","op":"stop"})"}));
}

// Each of the three ways to lack a clip (an unknown name, a null one-shot, a source with none set)
// gives one error that says where, and neither the trace nor the output hears of it.
TEST_F(AudioTest, MissingClipsAreErrorsAndPlayNothing) {
    EXPECT_EQ(w.service<Audio>().clip("fanfare"), nullptr);
    EXPECT_TRUE(log.contains("There is no sound clip named 'fanfare'"));
    source->playOneShot(nullptr);
    EXPECT_TRUE(log.contains("A one-shot sound on /Speaker has no clip"));
    source->play();
    EXPECT_TRUE(log.contains("The AudioSource on /Speaker has no clip to play"));
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(output.calls.empty());
}

TEST_F(AudioTest, AGroupTurnedOffIsNeitherHeardNorTraced) {
    Audio& audio = w.service<Audio>();
    // The fixture's source has no group set, and turning off Sound silences it, so Sound is the
    // group a new source belongs to.
    audio.setGroupOn(AudioGroup::Sound, false);
    source->playOneShot(click);
    source->clip = click;
    source->play();
    source->stop();
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(output.calls.empty());
    // The music is a group of its own and still plays.
    source->group = AudioGroup::Music;
    source->playOneShot(click);
    EXPECT_EQ(sounds, (Lines{R"({"clip":"click","op":"oneshot"})"}));
}

TEST_F(AudioTest, MusicTurnedOffStopsAndTurnedOnComesBackFromItsStart) {
    Audio& audio = w.service<Audio>();
    source->group = AudioGroup::Music;
    source->clip = music;
    source->loop = true;
    source->play();
    // Turning the group off stops the voice but leaves the source's wish to play in place. That
    // wish is what isPlaying reports and what turning the group on again acts upon.
    audio.setGroupOn(AudioGroup::Music, false);
    EXPECT_EQ(sounds.back(), R"({"clip":"music","op":"stop"})");
    EXPECT_EQ(output.calls.back().substr(0, 5), "stop ");
    EXPECT_TRUE(source->isPlaying());  // still meant to play, unheard
    audio.setGroupOn(AudioGroup::Music, true);
    EXPECT_EQ(sounds.back(), R"({"clip":"music","op":"play"})");
    EXPECT_NE(output.calls.back().find("music loop"), std::string::npos);
    // A tune started while the music is off waits for it too; one stopped meanwhile does not.
    audio.setGroupOn(AudioGroup::Music, false);
    // This stop comes while nothing is heard, so it only withdraws the wish to play. The number of
    // lines is noted after it, and turning the music back on must leave that number as it is.
    source->stop();
    const std::size_t lines = sounds.size();
    audio.setGroupOn(AudioGroup::Music, true);
    EXPECT_EQ(sounds.size(), lines);
}

// The window's state is taken over by the audio during a step, so each change is followed by one
// frame before it is checked.
TEST_F(AudioTest, TheWindowGoingOffTheScreenPausesTheSoundUntilItComesBack) {
    WindowState& window = w.service<WindowState>();
    window.visibilityChanged(false);
    w.step(kFrame);
    EXPECT_TRUE(w.service<Audio>().paused());
    EXPECT_TRUE(window.wentAway());
    source->playOneShot(click);  // not heard meanwhile
    window.visibilityChanged(true);
    w.step(kFrame);
    EXPECT_FALSE(w.service<Audio>().paused());
    EXPECT_FALSE(window.wentAway());
    // Just the pause and the resume: the one-shot asked for in between is dropped, not kept for
    // later.
    EXPECT_EQ(output.calls, (Lines{"pause", "resume"}));
    // Losing the focus alone leaves the sound on.
    window.focusChanged(false);
    w.step(kFrame);
    EXPECT_TRUE(window.wentAway());
    EXPECT_FALSE(w.service<Audio>().paused());
}

TEST_F(AudioTest, ClipsAreFoundByNameAndReplacedByName) {
    EXPECT_EQ(w.service<Audio>().clip("click"), click);
    // The new clip takes over the name, while click still holds the old one, so the two pointers
    // can be told apart.
    const ClipPtr longer = w.service<Audio>().add(makeClip("click", 0.3));
    EXPECT_EQ(w.service<Audio>().clip("click"), longer);
    EXPECT_DOUBLE_EQ(longer->seconds(), 0.3);
}

// Sounds slow to make come from a maker on another thread: named at once, their samples
// there by the time they are played, whatever the maker's pace.
class MadeLater : public AudioTest {
  protected:
    // A maker that waits until released, so the test decides when it is done.
    std::function<std::vector<AudioClip>()> gatedMaker(std::vector<AudioClip> clips) {
        // The clips are copied into the function, as it may run on the other thread after the
        // caller's arguments are gone.
        return [this, clips] {
            released.wait();
            return clips;
        };
    }
    // Setting this promise opens the gate. It must be declared before released, whose initialiser
    // takes the future from it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};

TEST_F(MadeLater, ClipsAreNamedAtOnceAndPlayingOneWaitsForItsSamples) {
    Audio& audio = w.service<Audio>();
    audio.addLater({"tune", "chime"}, gatedMaker({makeClip("tune", 2.0), makeClip("chime", 0.5)}));
    ASSERT_TRUE(audio.has("tune"));
    const ClipPtr tune = audio.clip("tune");
    EXPECT_TRUE(tune->samples.empty()) << "not made yet";
    // The gate has to open before play(), which waits for the samples. The other way round, this
    // thread would wait for a maker that waits for this thread.
    release.set_value();
    source->clip = tune;
    source->play();
    // The pointer taken before the samples existed is the one that gets them, so code may hold on
    // to a clip from the moment it is named.
    EXPECT_EQ(tune->samples.size(), 2000u);
    EXPECT_DOUBLE_EQ(tune->seconds(), 2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.clip("chime")->samples.size(), 500u) << "made in the same batch";
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(MadeLater, EachFrameTakesInWhatWasMadeMeanwhile) {
    Audio& audio = w.service<Audio>();
    audio.addLater({"tune"}, gatedMaker({makeClip("tune", 1.0)}));
    const ClipPtr tune = audio.clip("tune");
    // The gate is still shut here. If a step waited for the maker, the test would hang at this
    // line.
    w.step(1.0 / 60);
    EXPECT_TRUE(tune->samples.empty()) << "a frame does not wait for the maker";
    release.set_value();
    // Waits for the maker, so the check below does not depend on how fast the other thread is.
    audio.finishMaking();
    EXPECT_EQ(tune->samples.size(), 1000u);
}

TEST_F(MadeLater, AClipMadeButNotNamedOrNamedButNotMadeIsAnError) {
    Audio& audio = w.service<Audio>();
    // Opened in advance, so the maker runs straight through.
    release.set_value();
    audio.addLater({"tune", "ghost"}, gatedMaker({makeClip("tune", 1.0), makeClip("stray", 1.0)}));
    audio.finishMaking();
    EXPECT_EQ(audio.clip("tune")->samples.size(), 1000u);
    EXPECT_FALSE(audio.has("stray"));
    // One error for ghost, which was named but not made, and one for stray, which was made but not
    // named. The tune of the same batch arrives all the same.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace tilltime::test
