#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/render/color.hpp"
#include "engine/render/sprite.hpp"

namespace tilltime {

// How a burst flies: how many particles, how long they live, how fast and which way they
// leave, how they fall and turn, and their size and tint.
struct ParticleShape {
    int burstCount = 24;
    float lifetime = 1.5f;                // seconds
    float speedMin = 2, speedMax = 5;     // units (or pixels) a second
    float angleMin = 30, angleMax = 150;  // degrees, 90 is straight up
    float gravity = -9;                   // units (or pixels) a second², on y
    float spinMax = 180;                  // degrees a second, either way
    float size = 0.4f;                    // particle size (units, or pixels under a canvas)
    bool playOnAwake = false;             // burst when the component starts
    Color color{};                        // tint (white: as drawn)
};

// A burst of sprites flying out of its object with a random velocity, pulled by gravity, fading
// at the end of their lifetime (the drawing is the renderer's). Units follow the object's
// space: world units in the world, pixels under a canvas. Runs on the scaled clock. Uses the
// world's visual random source, never the game's, so bursts leave the game's draws alone.
class ParticleSystem : public Behaviour<ParticleSystem>, public ParticleShape {
  public:
    static constexpr std::string_view kType = "ParticleSystem";
    // "Play" and "Stop".
    static void describe(OpTable& t);

    SpritePtr sprite;
    // Its shape as a whole, to set in one go.
    ParticleShape& shape() { return *this; }

    struct Particle {
        Vec2 position;  // relative to the object
        Vec2 velocity;
        float age = 0;       // seconds since the burst
        float rotation = 0;  // degrees
        float spin = 0;      // degrees a second
        Vec2 launch;         // velocity at the burst
        double born = 0;     // scaled clock at the burst
    };

    // Sends out a burst of `burstCount` particles; those of earlier bursts fly on.
    void Play();
    // Removes every particle at once.
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Fraction of its life a particle has left, 1 at the burst and 0 at its end.
    float lifeLeft(const Particle& p) const;

    void start() override;
    void lateUpdate() override;

  private:
    std::vector<Particle> particles_;
};

}  // namespace tilltime
