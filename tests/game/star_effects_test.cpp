// The success panel's star effects: stars revealed one after another, and effect copies that
// the next choice of effect replaces.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/pointer_fixtures.hpp"
#include "game/presentation/star_fx_controller.hpp"
#include "game/presentation/vfx_controller.hpp"

namespace tilltime::test {
namespace {

class StarReveal : public ::testing::Test {
  protected:
    // The delay and the count are set while the scene is being built, so they are in place before
    // the first frame is stepped. The stars start hidden, which lets `shown` count reveals from
    // zero.
    starFxController& build(float delay, int ea) {
        loadScene(w, [&](World& world) {
            Object& o = world.createObject("Stars");
            stars = &o.add<starFxController>();
            for (int i = 0; i < 3; ++i) {
                Object& star = o.createChild("Star" + std::to_string(i));
                star.setActive(false);
                stars->starFX.emplace_back(&star);
            }
            stars->delay = delay;
            stars->ea = ea;
        });
        return *stars;
    }
    int shown() const {
        int n = 0;
        for (const Ref<Object>& star : stars->starFX) n += star->activeSelf();
        return n;
    }
    // The frame (from the first) on which each star showed, and on which the sequence ended.
    std::vector<int> run(int frames) {
        // Frames are numbered from this call, not from the start of the scene, so a second run
        // begins at 1 again.
        std::vector<int> events;
        int before = shown();
        bool ended = false;
        for (int f = 1; f <= frames; ++f) {
            w.step(kFrame);
            const int now = shown();
            // Without this, stars hidden by a reset and shown again would not exceed the old count
            // and their reveals would go unrecorded.
            if (now < before) before = now;  // reset
            // Two stars that appear in the same frame give that frame number twice, so the list
            // keeps one entry for each star.
            for (; before < now; ++before) events.push_back(f);
            if (stars->isEnd && !ended) {
                events.push_back(-f);  // the end, marked negative
                ended = true;
            }
        }
        return events;
    }
    World w;
    starFxController* stars = nullptr;
};

struct Reveal {
    const char* name;
    float delay;
    int ea;
    std::vector<int> frames;  // star reveals, then the end as a negative frame
};

void PrintTo(const Reveal& r, std::ostream* os) {
    *os << r.name;
}

class StarRevealTimes : public StarReveal, public ::testing::WithParamInterface<Reveal> {};

// Half a second is 30 frames, so three stars show on frames 30, 60 and 90 and the end follows on
// 120. The run goes on to frame 150 so that a surplus reveal would show up in the list.
TEST_P(StarRevealTimes, RevealsEachStarOneIntervalAfterTheLastAndEndsOneIntervalLater) {
    const Reveal& r = GetParam();
    build(r.delay, r.ea);
    EXPECT_EQ(run(150), r.frames);
    EXPECT_EQ(stars->currentEa, 0);
}

// A count of zero still waits one whole interval before it ends, and a delay of zero still spends
// one frame on each star and one on the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarRevealTimes,
    ::testing::Values(Reveal{"ThreeStarsHalfASecondApart", 0.5f, 3, {30, 60, 90, -120}},
                      Reveal{"NoStarEndsAfterOneInterval", 0.5f, 0, {-30}},
                      Reveal{"NoDelayShowsOneStarAFrame", 0, 3, {1, 2, 3, -4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarReveal, ResetHidesTheStarsAndStartsAgainAndTheDownKeyResetsToo) {
    build(0.5f, 2);
    // Two stars show on frames 30 and 60 and the end comes on 90, so 100 frames are enough to
    // finish. The next 30 are one full interval, in which a third star would have shown had the
    // sequence still been running.
    run(100);
    ASSERT_TRUE(stars->isEnd);
    stars->ea = 3;
    run(30);
    EXPECT_EQ(shown(), 2) << "an ended sequence ignores a new count";
    w.service<Input>().keyDown("Down");
    // Reset in the key's frame, after that frame's countdown: the intervals count from there.
    EXPECT_EQ(run(130), (std::vector<int>{31, 61, 91, -121}));
}

TEST_F(StarReveal, ACountLoweredUnderTheStarsShownEndsTheSequence) {
    build(0.25f, 3);
    // An interval of 0.25 s is 15 frames: stars show on 15 and 30, and the third would be due on
    // 45. Frame 35 lies between, and 16 more frames carry the run past 45, where it ends and
    // leaves the two stars showing.
    run(35);
    ASSERT_EQ(shown(), 2);
    stars->ea = 1;
    run(16);
    EXPECT_TRUE(stars->isEnd);
    EXPECT_EQ(shown(), 2);
}

class Effects : public ::testing::Test {
  protected:
    // Copies of named effects under "Holder": tagged "Effects" unless `untagged`.
    EffectTemplate effect(std::string name, bool tagged = true) {
        return [this, name, tagged](World& world) {
            Object& copy = world.find("Holder")->createChild(name);
            if (tagged) copy.setTag(vfxController::kEffectsTag);
            made.push_back(name);
            return &copy;
        };
    }
    void SetUp() override {
        loadScene(w, [this](World& world) {
            world.createObject("Holder");
            Object& o = world.createObject("Fx");
            stars = &o.add<starFxController>();
            for (int i = 0; i < 3; ++i) stars->starFX.emplace_back(&o.createChild("Star"));
            // A starting count of 2 differs from the 0 and 3 that the tests expect, so a count
            // that was never passed on would be noticed.
            stars->ea = 2;
            fx = &o.add<vfxController>();
            // Index 0 is an empty template, the choice of no background. Index 2 makes a copy
            // without the tag, which later changes do not remove.
            fx->bgFxPrefabs = {nullptr, effect("Rays"), effect("Glow", false)};
            fx->starFx01Prefabs = {effect("Twinkle"), effect("Burst")};
            fx->starFx05Prefabs = {effect("Hearts")};
        });
        stepFrames(w, 1);
    }
    // The effects in the scene after the frame has ended.
    std::vector<std::string> present() {
        // The frame is stepped before the names are read so that copies replaced since the last
        // one are no longer listed. Names come in the order of the holder's children.
        stepFrames(w, 1);
        std::vector<std::string> names;
        for (const auto& c : w.find("Holder")->children()) names.push_back(c->name());
        return names;
    }
    World w;
    starFxController* stars = nullptr;
    vfxController* fx = nullptr;
    std::vector<std::string> made;
};

TEST_F(Effects, EachChangeReplacesTheTaggedEffectsAndTellsTheRevealerTheCount) {
    // Choosing a background also makes the star effect anew, which is why Twinkle appears although
    // only Rays was asked for.
    fx->ChangedBgFx(1);
    EXPECT_EQ(present(), (std::vector<std::string>{"Rays", "Twinkle"}));
    EXPECT_EQ(stars->ea, 0);
    fx->ChangedLevel(3);
    EXPECT_EQ(present(), (std::vector<std::string>{"Rays", "Twinkle"}));
    EXPECT_EQ(stars->ea, 3);
    EXPECT_EQ(fx->DesStarFxObjs.size(), 2u);
    fx->ChangedStarFX(1);
    EXPECT_EQ(present(), (std::vector<std::string>{"Rays", "Burst"}));
    // Look 4 draws on `starFx05Prefabs`, which holds a single effect, so index 0 is chosen before
    // the scene is read.
    fx->ChangedStarImage(4);
    fx->ChangedStarFX(0);
    EXPECT_EQ(present(), (std::vector<std::string>{"Rays", "Hearts"}));
}

TEST_F(Effects, BackgroundZeroRemovesTheBackgroundAndMakesNone) {
    fx->ChangedBgFx(1);
    fx->ChangedBgFx(0);
    EXPECT_EQ(present(), (std::vector<std::string>{"Twinkle"}));
}

TEST_F(Effects, AStarLookOutOfRangeLeavesOnlyTheBackgroundAndTheCountAsItWas) {
    fx->ChangedLevel(3);
    fx->ChangedBgFx(1);
    // Both ends of the range are tried. `made` is cleared each time to show that the background is
    // created again while no star effect is, not even for a moment.
    for (int look : {7, -1}) {
        made.clear();
        fx->ChangedStarImage(look);
        EXPECT_EQ(present(), (std::vector<std::string>{"Rays"})) << look;
        EXPECT_EQ(made, (std::vector<std::string>{"Rays"}));
        EXPECT_EQ(stars->ea, 3);
    }
}

TEST_F(Effects, CopiesWithoutTheTagStayAndIndexesTheSceneDidNotFillMakeNothing) {
    fx->ChangedBgFx(2);
    fx->ChangedBgFx(1);
    EXPECT_EQ(present(), (std::vector<std::string>{"Glow", "Rays", "Twinkle"}));
    // Index 9 is past the two star effects and index 5 past the three backgrounds. The tagged
    // copies are still removed, so only the untagged Glow is left.
    fx->ChangedStarFX(9);
    fx->ChangedBgFx(5);
    EXPECT_EQ(present(), (std::vector<std::string>{"Glow"}));
}

}  // namespace
}  // namespace tilltime::test
