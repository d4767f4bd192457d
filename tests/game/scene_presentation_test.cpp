// The small presentation components scenes wire their objects with: a bar tinted by its fill,
// tweens replayed when their object shows, show/hide and sound cues for scene events, one-tap
// buttons with a hint, and the lit key of a keypad.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/presentation/fill_tint.hpp"
#include "game/presentation/lit_while_tappable.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/sound_cue.hpp"
#include "game/presentation/tap_once.hpp"
#include "game/presentation/tweens_on_show.hpp"

namespace tilltime::test {
namespace {

// Sixty steps make one second, so frames(60) outlasts the 0.5 s tweens used below.
constexpr double kStep = 1.0 / 60.0;

class ScenePresentation : public ::testing::Test {
  protected:
    // Builds a scene with `build` and wakes it, as a scene load does.
    void load(std::function<void(World&)> build) {
        // Applying the pending load runs the builder before load() returns, so the pointers that a
        // builder sets through its captures are ready for the test. No frame is stepped here; a
        // component that works per frame needs frames() first.
        w.scenes().add("Test", std::move(build));
        w.scenes().load("Test");
        w.scenes().applyPending();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kStep);
    }
    // The tests compare sprites by pointer, so two calls give two different sprites even under one
    // name.
    static SpritePtr sprite(std::string name) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->width = s->height = 10;
        return s;
    }

    World w;
};

// Both thresholds belong to the upper band: 0.5 still shows the full colour and 0.25 still shows
// the half colour. The cases sit on each threshold and 0.01 below it, plus the two ends of the
// range.
TEST_F(ScenePresentation, FillTintFollowsTheFillAcrossItsThresholds) {
    Image* bar = nullptr;
    FillTint* tint = nullptr;
    load([&](World& world) {
        Object& o = world.createObject("Canvas");
        o.add<Canvas>();
        bar = &o.createChild("Bar").add<Image>();
        bar->fillMethod = FillMethod::Horizontal;
        tint = &bar->object().add<FillTint>();
        tint->full = Color::hex(0x5CD65C);
        tint->half = Color::hex(0xFFB020);
        tint->low = Color::hex(0xFF4D4D);
    });
    const std::vector<std::pair<float, Color>> cases{{1.0f, tint->full},  {0.5f, tint->full},
                                                     {0.49f, tint->half}, {0.25f, tint->half},
                                                     {0.24f, tint->low},  {0.0f, tint->low}};
    for (const auto& [fill, colour] : cases) {
        bar->fillAmount = fill;
        // The tint is read after a frame because the component recolours the bar while the world
        // steps, not when fillAmount is written.
        frames(1);
        EXPECT_EQ(bar->color, colour) << "fill " << fill;
    }
}

// Two objects get the same tween and differ in the play flag alone. With play set, showing the
// object rewinds the tween and runs it; without it, showing the object just puts it back at the
// start.
TEST_F(ScenePresentation, TweensOnShowReplayOrResetEachTimeTheObjectShows) {
    Object* played = nullptr;
    Object* reset = nullptr;
    load([&](World& world) {
        for (bool play : {true, false}) {
            Object& o = world.createObject(play ? "Played" : "Reset");
            TweenPosition& slide = o.add<TweenPosition>();
            slide.from = {0, 0, 0};
            slide.to = {100, 0, 0};
            slide.duration = 0.5f;
            // The tween starts disabled, so whatever movement the test sees was started by
            // TweensOnShow.
            slide.setEnabled(false);
            TweensOnShow& show = o.add<TweensOnShow>();
            show.tweens = {&slide};
            show.play = play;
            (play ? played : reset) = &o;
        }
    });
    frames(60);
    EXPECT_FLOAT_EQ(played->transform.position.x, 100) << "played when the scene woke";
    EXPECT_FLOAT_EQ(reset->transform.position.x, 0);

    reset->transform.position.x = 70;  // moved meanwhile, as a good rung up at the till
    // Both objects are hidden before either is shown again, and no frame runs before the next
    // checks. The return to x = 0, from 100 and from 70, must therefore happen on showing and not
    // in a later step.
    for (Object* o : {played, reset}) o->setActive(false);
    for (Object* o : {played, reset}) o->setActive(true);
    EXPECT_FLOAT_EQ(played->transform.position.x, 0) << "back at the start when shown";
    EXPECT_FLOAT_EQ(reset->transform.position.x, 0);
    frames(60);
    EXPECT_FLOAT_EQ(played->transform.position.x, 100) << "and played again";
    EXPECT_FLOAT_EQ(reset->transform.position.x, 0) << "reset only: it stays at the start";
    EXPECT_FALSE(reset->get<TweenPosition>()->enabled());
}

// Binds two components to one event by method name. ShowHide sits on a hidden object, so the test
// also covers an event that reaches a component whose object is inactive.
TEST_F(ScenePresentation, ShowHideAndSoundCueAnswerSceneEvents) {
    Object* tag = nullptr;
    SceneEvent event;
    std::vector<std::string> sounds;
    w.trace().addSink([&](std::string_view kind, const Json& fields) {
        if (kind == "sound") sounds.push_back(fields.str());
    });
    // 441 zero samples at 44100 Hz are 10 ms of silence. The clip is registered before the scene
    // loads because the builder looks it up by name.
    w.service<Audio>().add(AudioClip{"coin", 44100, std::vector<std::int16_t>(441, 0)});
    load([&](World& world) {
        tag = &world.createObject("Tag");
        ShowHide& toggle = tag->add<ShowHide>();
        tag->setActive(false);
        Object& coin = world.createObject("Coin");
        SoundCue& cue = coin.add<SoundCue>();
        cue.clip = world.service<Audio>().clip("coin");
        EXPECT_TRUE(event.add(toggle, "Show"));
        EXPECT_TRUE(event.add(cue, "Play"));
    });
    event.fire();
    EXPECT_TRUE(tag->activeSelf()) << "shown from a hidden start";
    // Asserted rather than expected, since the lines below index sounds[0].
    ASSERT_EQ(sounds.size(), 1u);
    // The checks search the serialised JSON text, so they depend on its having no space after the
    // colon.
    EXPECT_NE(sounds[0].find("\"clip\":\"coin\""), std::string::npos) << sounds[0];
    EXPECT_NE(sounds[0].find("\"op\":\"oneshot\""), std::string::npos) << sounds[0];
    EXPECT_TRUE(tag->get<ShowHide>()->call("Hide"));
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(ScenePresentation, TapOnceTakesOneTapEachTimeItIsShown) {
    Object* good = nullptr;
    Image* hint = nullptr;
    load([&](World& world) {
        Object& canvas = world.createObject("Canvas");
        canvas.add<Canvas>();
        good = &canvas.createChild("Good");
        good->add<Image>();
        Button& button = good->add<Button>();
        // Locked at first, so a button that is tappable after the load was unlocked by TapOnce.
        button.interactable = false;
        hint = &good->createChild("Hint").add<Image>();
        TapOnce& once = good->add<TapOnce>();
        once.hint = hint;
        button.onClick.add(once, "Taken");
    });
    Button& button = *good->get<Button>();
    EXPECT_TRUE(button.interactable) << "tappable once shown";
    EXPECT_TRUE(hint->enabled());
    button.onClick.fire();
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(hint->enabled());
    // Hiding and showing the object starts a new turn: the tap used up above is given back
    // together with the hint.
    good->setActive(false);
    good->setActive(true);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(hint->enabled());
}

// The key's sprite follows interactable in both directions. Each change is followed by one frame,
// because the component picks the sprite while the world steps.
TEST_F(ScenePresentation, LitWhileTappableLightsTheLiveKeyOnly) {
    Object* key = nullptr;
    const SpritePtr lit = sprite("lit"), unlit = sprite("unlit");
    load([&](World& world) {
        Object& canvas = world.createObject("Canvas");
        canvas.add<Canvas>();
        key = &canvas.createChild("Key");
        key->add<Image>().sprite = unlit;
        // Starts locked, so the first check proves that a dead key stays unlit.
        key->add<Button>().interactable = false;
        LitWhileTappable& glow = key->add<LitWhileTappable>();
        glow.lit = lit;
        glow.unlit = unlit;
    });
    frames(1);
    EXPECT_EQ(key->get<Image>()->sprite, unlit);
    key->get<Button>()->interactable = true;
    frames(1);
    EXPECT_EQ(key->get<Image>()->sprite, lit);
    key->get<Button>()->interactable = false;
    frames(1);
    EXPECT_EQ(key->get<Image>()->sprite, unlit);
}

}  // namespace
}  // namespace tilltime::test
