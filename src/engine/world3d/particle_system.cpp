/*
 * Computes particles from the clock and stores none of them. play notes a start time and a seed,
 * from which particles() derives the birth, the age and the random numbers of each slot, so the
 * same moment gives the same picture however often it is asked for. stop only prevents later
 * births, while disabling clears the start and with it all that is in the air.
 */
#include "engine/world3d/particle_system.h"

#include "engine/scene/engine.h"
#include "engine/world3d/roster.h"

namespace engine {
namespace {

constexpr float FadeInShare = 0.08f, FadeOutShare = 0.4f;
constexpr float MostSpin = 6;

Vec3 scattered(Random& random, Vec3 most) {
    return Vec3{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)} * most;
}

// Runs anew for each picture with an equally seeded random source, so the draws must keep their
// order and number while a particle lives, or it would jump about.
ParticleSystem::Particle particleAt(const ParticleProfile& profile, float age, Random random) {
    const float life = age / profile.lifetime;
    const Vec3 birthplace = scattered(random, profile.area / 2.f);
    const Vec3 velocity = profile.velocity + scattered(random, profile.spread);
    const Color color = profile.colors.empty() ? Color{} : random.pick(profile.colors);
    // Rises over the first 8% of the life and falls over the last 40%: at 0.8 of it, 0.2 / 0.4
    // gives half.
    const float opacity = std::min({1.f, life / FadeInShare, (1 - life) / FadeOutShare});
    return {birthplace + velocity * age - Up * (profile.gravity * age * age / 2),
            glm::mix(profile.startSize, profile.endSize, life) * random.range(0.7f, 1.2f),
            random.range(-MostSpin, MostSpin) * (1 + age), color.withAlpha(color.a * opacity)};
}

} // namespace

void ParticleSystem::onCreate() {
    Roster<ParticleSystem>::join(*this);
}

void ParticleSystem::onEnable() {
    if (profile.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    startedAt.reset();
}

void ParticleSystem::play() {
    // A stopped loop does not count as playing, so it starts afresh with a new seed and drops what
    // was still in the air.
    if (profile.loop && isPlaying()) return;
    startedAt = time().elapsed;
    stoppedAt.reset();
    // The shift leaves headroom for the numbers that particles() adds to the seed.
    seed = static_cast<std::int64_t>(noise().next() >> 8);
}

void ParticleSystem::stop() {
    if (!stoppedAt) stoppedAt = time().elapsed;
}

bool ParticleSystem::isPlaying() const {
    return startedAt && !stoppedAt && (profile.loop || !time().hasReached(*startedAt + profile.lifetime));
}

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
    std::vector<Particle> alive;
    if (!startedAt || profile.lifetime <= 0) return alive;
    const double now = time().elapsed;
    for (int slot = 0; slot < profile.count; ++slot) {
        // In a loop the slots take turns, and each is born anew once in a lifetime.
        const double firstBirth = *startedAt + (profile.loop ? double{profile.lifetime} * slot / profile.count : 0);
        // With a lifetime of 2 and 4 slots, the first births are 0, 0.5, 1 and 1.5 after the
        // start. For a slot not yet born the cast rounds up to 0, so its birth lies ahead and it
        // is skipped below.
        const auto generation = profile.loop ? static_cast<std::int64_t>((now - firstBirth) / profile.lifetime) : 0;
        const double birth = firstBirth + static_cast<double>(generation) * profile.lifetime;
        if (birth > stoppedAt.value_or(now) || now >= birth + profile.lifetime) continue;
        alive.push_back(
            particleAt(profile, static_cast<float>(now - birth), Random(seed + generation * profile.count + slot)));
    }
    return alive;
}

} // namespace engine
