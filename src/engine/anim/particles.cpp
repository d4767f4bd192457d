/*
 * Throws bursts of particles and moves them by formula. Each burst appends particles with a random
 * launch velocity and the clock time of their birth; the late update derives everything else from
 * those two and drops the expired ones.
 */
#include "engine/anim/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace tilltime {

void ParticleSystem::describe(OpTable& t) {
    t.add<&ParticleSystem::Play>("Play");
    t.add<&ParticleSystem::Stop>("Stop");
}

void ParticleSystem::Play() {
    Random& random = world().visualRandom();
    const double now = time().time;
    for (int i = 0; i < burstCount; ++i) {
        // Degrees to radians; 90 gives a launch of about (0, speed).
        const float angle = random.range(angleMin, angleMax) * std::numbers::pi_v<float> / 180;
        const float speed = random.range(speedMin, speedMax);
        Particle p;
        p.launch = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.velocity = p.launch;
        p.spin = random.range(-spinMax, spinMax);
        p.born = now;
        particles_.push_back(p);
    }
}

void ParticleSystem::Stop() {
    particles_.clear();
}

float ParticleSystem::lifeLeft(const Particle& p) const {
    // A lifetime of zero would divide by zero, so it counts as no life left.
    return lifetime > 0 ? std::clamp(1 - p.age / lifetime, 0.0f, 1.0f) : 0.0f;
}

void ParticleSystem::start() {
    if (playOnAwake) Play();
}

// Each particle follows its throw exactly from the time of its burst, whatever the frame rate.
void ParticleSystem::lateUpdate() {
    const double now = time().time;
    for (Particle& p : particles_) {
        // Subtracted as doubles before narrowing, so a large clock value does not coarsen the age.
        const auto t = static_cast<float>(now - p.born);
        p.age = t;
        p.velocity = {p.launch.x, p.launch.y + gravity * t};
        // With launch.y = 5, gravity = -9 and t = 1, y is 5 - 4.5 = 0.5.
        p.position = {p.launch.x * t, p.launch.y * t + gravity * t * t / 2};
        p.rotation = p.spin * t;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
}

}  // namespace tilltime
