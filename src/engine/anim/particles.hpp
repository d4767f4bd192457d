#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/render/color.hpp"
#include "engine/render/sprite.hpp"

namespace tilltime {

// A burst of sprites flying out of its object with a random velocity, pulled by gravity, fading
// at the end of their lifetime. Units follow the object's space: world units in the world,
// pixels under a canvas. Uses the world's visual random source, never the game's.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    static constexpr std::string_view kType = "ParticleSystem";
    static void describe(OpTable& t);

    SpritePtr sprite;
    int burstCount = 24;
    float lifetime = 1.5f;
    float speedMin = 2, speedMax = 5;
    float angleMin = 30, angleMax = 150;  // degrees, 90 is straight up
    float gravity = -9;
    float size = 0.4f;  // particle size (units, or pixels under a canvas)
    bool playOnAwake = false;
    Color color;

    struct Particle {
        Vec2 position;  // relative to the object
        Vec2 velocity;
        float age = 0;
        float spin = 0;
    };

    void Play();
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void start() override;
    void lateUpdate() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace tilltime
