#pragma once

#include "engine/base/color.h"
#include "engine/base/record.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(ParticleShape, Puff, Confetti, Spark);

struct ParticleProfile {
    ParticleShape shape = ParticleShape::Puff;
    // How many are in the air at a time.
    int count = 16;
    float lifetime = 1;
    // A loop gives off a steady stream until it is stopped; otherwise all burst out at once.
    bool loop = false;
    bool playOnEnable = false;
    // The size of the box around the node in which they are born.
    Vec3 area{0};
    Vec3 velocity{0, 1, 0};
    // The most that is added to the velocity along each axis, either way.
    Vec3 spread{1};
    float gravity = 0;
    float startSize = 0.5f, endSize = 0.5f;
    // Each particle takes one.
    std::vector<Color> colors = std::vector<Color>(1);

    ENGINE_FIELDS(shape, count, lifetime, loop, playOnEnable, area, velocity, spread, gravity, startSize, endSize,
                  colors)
};

// Smoke, dust, sparks or confetti that move with their node. A particle's place is worked out from
// the time when it is drawn, so an effect that nobody sees costs nothing.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position; // in the node's space
        float size, angle;
        Color color;
    };

    explicit ParticleSystem(ParticleProfile settings) : profile(std::move(settings)) {}

    ParticleProfile profile;

    // A loop that is already playing just goes on.
    void play();
    // Those in the air live out their time.
    void stop();
    bool isPlaying() const;
    std::vector<Particle> particles() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    std::optional<double> startedAt, stoppedAt;
    std::int64_t seed = 0;
};

} // namespace engine
