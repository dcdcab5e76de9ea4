#pragma once

#include <string>
#include <vector>

#include "engine/render/world_drawable.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {

// A burst of sparks from the object's position, soft dots or crisp streaks: they fly out in every
// direction, fall with gravity, shrink and fade over their lifetime. Runs on
// game time, so a paused game holds its sparks still.
class ParticleEffect : public Behaviour<ParticleEffect, WorldDrawable> {
public:
    int burstCount = 12;
    Color startColor = Color::White();
    float startSpeed = 2.f;     // world units a second; each spark draws 50-100 % of it
    float lifetime = 0.5f;      // seconds; each spark draws 70-100 % of it
    float startSize = 0.25f;    // world units, before the object's scale
    float gravity = 0.f;        // world units a second squared, downwards
    std::string pictureName{picture_names::kGlow};
    // Above 0: each spark is drawn as a crisp streak back along its flight,
    // this many seconds of it long and startSize wide at its head, instead
    // of as the picture.
    float streakSeconds = 0.f;
    bool playOnEnable = true;
    bool removeWhenDone = false;  // despawns the object once the last spark is gone

    ParticleEffect() = default;
    // A copy takes the settings, not the sparks in flight.
    ParticleEffect(const ParticleEffect& other);
    ParticleEffect& operator=(const ParticleEffect&) = delete;
    ~ParticleEffect() override;
    // Copies made ahead come with room for one burst each.
    void ReserveCopies(std::size_t copies) const override;

    // Starts a new burst; sparks still in flight carry on.
    void Play();
    bool IsPlaying() const { return !particles_.empty(); }
    std::size_t LiveParticles() const { return particles_.size(); }
    // Moves every spark on by seconds of game time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnFrame() override;
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
    };

    std::vector<Particle> particles_;
    bool played_ = false;
};

}  // namespace volley::platform
