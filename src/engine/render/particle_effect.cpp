/*
 * Launches, moves and draws bursts of sparks. Play appends sparks, OnFrame ages them through
 * Advance and drops the spent ones, and Draw derives size and opacity from the life each has left.
 * Positions are in world space, so sparks in flight do not follow the object, though their drawn
 * size uses its current scale. The vector's storage is taken from SpareStorage and given back on
 * destruction.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/game_api.h"
#include "engine/random.h"
#include "engine/spare_storage.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/render_device.h"

namespace volley::platform {

// The played flag is not copied either, so a copy cannot despawn itself before its own first
// burst.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Behaviour<ParticleEffect, WorldDrawable>(other),
      burstCount(other.burstCount),
      startColor(other.startColor),
      startSpeed(other.startSpeed),
      lifetime(other.lifetime),
      startSize(other.startSize),
      gravity(other.gravity),
      pictureName(other.pictureName),
      streakSeconds(other.streakSeconds),
      playOnEnable(other.playOnEnable),
      removeWhenDone(other.removeWhenDone) {}

// The sparks' storage serves the next burst cloned.
ParticleEffect::~ParticleEffect() { SpareStorage<Particle>::Give(particles_); }

void ParticleEffect::ReserveCopies(std::size_t copies) const {
    Behaviour::ReserveCopies(copies);
    // A negative burst count is raised to 0, as the cast would otherwise turn it into a huge size.
    for (std::size_t i = 0; i < copies; ++i) SpareStorage<Particle>::Add(static_cast<std::size_t>(std::max(burstCount, 0)));
}

void ParticleEffect::Play() {
    const Vec2 origin = Object().WorldPosition().xy();
    // Spare storage is taken only when there is none yet; replacing the vector later would lose
    // sparks still in flight.
    if (particles_.capacity() == 0) particles_ = SpareStorage<Particle>::Take();
    particles_.reserve(particles_.size() + static_cast<size_t>(std::max(burstCount, 0)));
    for (int i = 0; i < burstCount; ++i) {
        const float angle = Random::Range(0.f, 360.f) * kDegToRad;
        const float speed = startSpeed * Random::Range(0.5f, 1.f);
        // The floor keeps life above 0, because Draw divides by it.
        const float life = std::max(lifetime * Random::Range(0.7f, 1.f), 1e-3f);
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, life});
    }
    played_ = true;
}

void ParticleEffect::Advance(float seconds) {
    for (Particle& particle : particles_) {
        // Velocity changes before position, so the step already uses the new speed: from rest with
        // gravity 10, a step of 0.1 s gives speed -1 and moves the spark by -0.1.
        particle.velocity.y -= gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.age += seconds;
    }
    // Removal at exactly full age keeps the remaining share in Draw above 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnFrame() {
    Advance(Time::DeltaTime());
    // Without the played check, an effect waiting for a manual Play would despawn on its first
    // frame.
    if (removeWhenDone && played_ && particles_.empty()) Despawn(ObjectHandle());
}

void ParticleEffect::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    // Streaks need no picture, so the lookup is skipped and null then means streak in the loop
    // below.
    const Picture* spark = streakSeconds > 0 ? nullptr : Pictures::Find(pictureName);
    if (spark == nullptr && streakSeconds <= 0) return;
    const float scale = std::abs(Object().WorldScale().x);
    for (const Particle& particle : particles_) {
        const float left = 1.f - particle.age / particle.life;
        Color tint = startColor;
        tint.a *= left;
        // Size shrinks to 40 % while opacity goes to 0: at half life a spark has 0.7 of its size
        // and half its opacity.
        const float sizePx = context.view.ToPixels(startSize * scale * (0.4f + 0.6f * left));
        const Vec2 head = context.view.ToPixels(particle.position);
        if (spark != nullptr) {
            context.device.DrawPicture(*spark, head, {sizePx, sizePx}, 0, tint);
            continue;
        }
        // The tail follows the current velocity, so streaks bend with gravity and shorten as
        // sparks slow: 4 units a second over 0.05 s gives 0.2 units.
        const Vec2 tail = context.view.ToPixels(particle.position - particle.velocity * streakSeconds);
        Color faded = tint;
        faded.a = 0;
        context.device.DrawTaper(head, tail, sizePx, 0, tint, faded);
    }
}

}  // namespace volley::platform
