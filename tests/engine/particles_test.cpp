/*
 * Checks particle bursts by stepping a small world by hand and reading the live particles back.
 * Each test builds a scene with one particle system, adjusts its settings while the scene loads,
 * then plays it and runs whole frames of 1/16 s. Because that step is exact in binary, ages and
 * flight positions can be compared with figures worked out on paper. The last test also compares
 * separate worlds, to show that bursts repeat and leave the game's random numbers alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/anim/particles.hpp"
#include "engine/motion_fixtures.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using motion::loadScene;
using motion::run;

struct Coins {
    World w;
    ParticleSystem* fx = nullptr;

    // setUp runs after the default count of 10 is set, so a test can override it, and still inside
    // the scene build, before any frame has run. An empty function is skipped.
    explicit Coins(const std::function<void(ParticleSystem&)>& setUp = {}) {
        loadScene(w, [&](World& world) {
            fx = &world.createObject("CoinsParticles").add<ParticleSystem>();
            fx->burstCount = 10;
            if (setUp) setUp(*fx);
        });
    }
};

TEST(Particles, EachPlayIsABurstOfItsCount) {
    Coins c;
    EXPECT_FALSE(c.fx->isPlaying());
    c.fx->Play();
    EXPECT_EQ(c.fx->particles().size(), 10u);
    run(c.w, 2);
    c.fx->Play();
    EXPECT_EQ(c.fx->particles().size(), 20u);
    EXPECT_TRUE(c.fx->isPlaying());
    c.fx->Stop();
    EXPECT_FALSE(c.fx->isPlaying());
}

TEST(Particles, LaunchesWithinTheAngleAndSpeedRanges) {
    Coins c([](ParticleSystem& p) {
        p.burstCount = 200;
        p.angleMin = 60;
        p.angleMax = 120;
        p.speedMin = 2;
        p.speedMax = 3;
    });
    c.fx->Play();
    // Both start at the far end of the half circle, so the first particle replaces them.
    float lowest = 180, highest = 0;
    for (const ParticleSystem::Particle& p : c.fx->particles()) {
        const float speed = std::hypot(p.launch.x, p.launch.y);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        const float angle = std::atan2(p.launch.y, p.launch.x) * 180 / std::numbers::pi_v<float>;
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_GE(lowest, 60 - 1e-3f);
    EXPECT_LE(highest, 120 + 1e-3f);
    EXPECT_LT(lowest, 70);  // spread over the range, not one direction
    EXPECT_GT(highest, 110);
}

struct FlightCase {
    int frames;  // of 1/16 s
    float y;
    float vy;
};

std::string caseName(const FlightCase& f) {
    return "After" + std::to_string(f.frames) + "Sixteenths";
}

class ParticleFlight : public ::testing::TestWithParam<FlightCase> {};

// Thrown straight up at 4 with gravity −8: at the top after 0.5 s, back down after 1 s.
TEST_P(ParticleFlight, GravityBendsTheThrow) {
    const FlightCase& f = GetParam();
    Coins c([](ParticleSystem& p) {
        p.burstCount = 1;
        p.angleMin = p.angleMax = 90;
        p.speedMin = p.speedMax = 4;
        p.gravity = -8;
        p.lifetime = 5;
    });
    c.fx->Play();
    // With t = frames / 16 the expected height is 4t - 4t² and the speed 4 - 8t. For 24 frames, t
    // = 1.5 gives 6 - 9 = -3 and 4 - 12 = -8. Adding the new speed times the step each frame would
    // be 0.0625 off after only 4 frames, far outside the tolerance.
    run(c.w, f.frames);
    ASSERT_EQ(c.fx->particles().size(), 1u);
    const ParticleSystem::Particle& p = c.fx->particles()[0];
    EXPECT_NEAR(p.position.y, f.y, 1e-5);
    EXPECT_NEAR(p.velocity.y, f.vy, 1e-5);
    EXPECT_NEAR(p.position.x, 0, 1e-5);
    EXPECT_FLOAT_EQ(p.age, static_cast<float>(f.frames) / 16);
}

INSTANTIATE_TEST_SUITE_P(Times, ParticleFlight,
                         ::testing::Values(FlightCase{4, 0.75f, 2}, FlightCase{8, 1, 0},
                                           FlightCase{16, 0, -4}, FlightCase{24, -3, -8}),
                         test::NameEachCase());

TEST(Particles, ExpireAtTheEndOfTheirLifetime) {
    Coins c([](ParticleSystem& p) { p.lifetime = 0.5f; });
    c.fx->Play();
    run(c.w, 4);
    c.fx->Play();  // a second burst lives on after the first
    run(c.w, 3);
    EXPECT_EQ(c.fx->particles().size(), 20u);
    // The first burst is 4 + 3 = 7 frames old, 0.4375 s of its 0.5 s, which leaves 0.125 of its
    // life. The eighth frame brings it to exactly 0.5 s, and it must be gone then, not a frame
    // later.
    EXPECT_NEAR(c.fx->lifeLeft(c.fx->particles()[0]), 1 - 0.4375 / 0.5, 1e-6);
    run(c.w, 1);
    EXPECT_EQ(c.fx->particles().size(), 10u);
    run(c.w, 4);
    EXPECT_FALSE(c.fx->isPlaying());
}

TEST(Particles, StandStillWhileTheGameIsPaused) {
    Coins c;
    c.fx->Play();
    run(c.w, 2);
    const Vec2 at = c.fx->particles()[0].position;
    c.w.time().timeScale = 0;
    run(c.w, 10);
    EXPECT_EQ(c.fx->particles()[0].position, at);
}

TEST(Particles, BurstWhenTheyStartIfAskedTo) {
    Coins c([](ParticleSystem& p) { p.playOnAwake = true; });
    // Loading the scene does not start the burst; the first frame does.
    EXPECT_FALSE(c.fx->isPlaying());
    run(c.w, 1);
    EXPECT_EQ(c.fx->particles().size(), 10u);
}

TEST(Particles, OperationsByName) {
    Coins c;
    ASSERT_TRUE(c.fx->call("Play"));
    EXPECT_TRUE(c.fx->isPlaying());
    ASSERT_TRUE(c.fx->call("Stop"));
    EXPECT_FALSE(c.fx->isPlaying());
}

// Orders and prices come from the game's random source; a burst must not draw from it.
TEST(Particles, DrawOnlyFromTheVisualRandomSource) {
    Coins c;
    c.w.random().seed(42);
    c.w.random().queue(7);
    // A second generator with the same seed, never touched by the world. It matches the game's
    // source below only if neither the bursts nor the queued 7 used up a draw.
    Random same(42);
    c.fx->Play();
    run(c.w, 3);
    c.fx->Play();
    EXPECT_EQ(c.w.random().queued(), 1u);
    EXPECT_EQ(c.w.random().range(0, 100), 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.w.random().range(0, 1 << 30), same.range(0, 1 << 30));

    // And the visual source itself is deterministic from one run to the next.
    Coins again;
    again.fx->Play();
    Coins first;
    first.fx->Play();
    EXPECT_EQ(again.fx->particles()[3].launch, first.fx->particles()[3].launch);
}

}  // namespace
}  // namespace tilltime
