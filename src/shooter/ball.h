#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/damage_source.h"
#include "engine/component.h"
#include "platform/math_types.h"

namespace volley::platform {
class Collider2D;
class Rigidbody2D;
class SoundClip;
}  // namespace volley::platform

namespace volley {

// How a ball looks in one skin: the pictures are white and take their
// colour from the tint.
struct BallSkin {
    std::string picture;  // picture name
    platform::Color color = platform::Color::White();
};

// The skins, indexed by id, in one table every ball shares: a ball cloned
// for the pool points at it instead of copying each skin's picture name.
class BallSkinTable {
public:
    BallSkinTable() = default;
    BallSkinTable(std::vector<BallSkin> skins);
    BallSkinTable(std::initializer_list<BallSkin> skins) : BallSkinTable(std::vector<BallSkin>(skins)) {}

    bool empty() const { return skins_ == nullptr || skins_->empty(); }
    std::size_t size() const { return skins_ ? skins_->size() : 0; }
    const BallSkin& operator[](std::size_t id) const { return (*skins_)[id]; }
    // Whether both are the very same table, not merely equal ones.
    bool SharedWith(const BallSkinTable& other) const { return skins_ == other.skins_; }

private:
    std::shared_ptr<const std::vector<BallSkin>> skins_;
};

// The skin the balls wear: the saved selection, or skin 0 (logged once)
// when the saved id names no skin of the table. `skins` must not be empty.
const BallSkin& ActiveBallSkin(const BallSkinTable& skins);

// Shows the active skin on a sprite of its object: on enable and every frame
// after, so a skin picked in the shop shows at once. Balls have it built in;
// other ball pictures (the menu's) can take this one.
class ActiveSkinSprite : public platform::Behaviour<ActiveSkinSprite> {
public:
    BallSkinTable ballSkinSprites;
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();
};

// A ball of the shooter's pool. It bounces without gravity, carries the
// damage it was fired with (read by the blocks through DamageSource), wears
// the active skin, and leaves play in the boundary zone at the bottom. Two
// speed rules keep it from drifting slowly or bouncing flat across the field.
class Ball : public platform::Behaviour<Ball, DamageSource> {
public:
    // `damage` comes first, from DamageSource.
    platform::ObjectRef trail;         // the normal trail, shown during a recall
    platform::ObjectRef trailBooster;  // shown for a shot fired during a long earnings boost
    platform::Ref<platform::Rigidbody2D> rb;
    void MapHandles(const platform::CloneMap& map) override { map(trail, trailBooster, rb); }
    std::shared_ptr<const platform::SoundClip> music;  // the hit sound
    BallSkinTable ballSkinSprites;

    static constexpr float kSlowSpeed = 4.5f;        // below this on both axes a ball is sent down
    static constexpr float kFlatBounceSpeed = 1.f;   // a bounce flatter than this gets a push down
    static constexpr float kFlatBouncePush = 2.f;
    static constexpr float kBoosterTrailBoost = 5.f;  // earnings-boost seconds a shot needs for the trail

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnContactBegin(const platform::Contact& contact) override;
    void OnZoneEnter(const platform::Contact& contact) override;

    // Back to normal flight: solid, no gravity, both trails off.
    void ResetBall();
    // Flies back to the shooter: passes through everything, falls, shows the
    // normal trail.
    void Recall(platform::Vec2 velocity);

private:
    void ShowActiveSkin();
    void SendDownIfSlow();
    void LeavePlay();
    platform::Rigidbody2D& Body();
    platform::Collider2D& Shape();
};

}  // namespace volley
