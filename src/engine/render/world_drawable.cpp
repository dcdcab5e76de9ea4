/*
 * Gives world drawables a repeatable draw order and works out the pose each is drawn at. Serials
 * come from one shared counter, and DrawsBefore falls back on them when sorting order and depth
 * tie. PoseOf starts from the object's transform and shifts it by how far the carrying body's
 * drawn pose differs from its holder's transform.
 */
#include "engine/render/world_drawable.h"

#include <cmath>

#include "engine/game_object.h"

namespace volley::platform {
namespace {

uint64_t NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}

WorldDrawable::WorldDrawable() : serial_(NextSerial()) {}

// Copying the other's serial would give both drawables equal keys whenever order and depth match,
// leaving std::sort free to swap them.
WorldDrawable::WorldDrawable(const WorldDrawable& other)
    : Component(other), sortingOrder(other.sortingOrder), serial_(NextSerial()) {}

void WorldDrawable::CountAsMadeNow() { serial_ = NextSerial(); }

DrawKey WorldDrawable::Key() const { return {sortingOrder, Object().WorldPosition().z, serial_}; }

DrawPose DrawContext::PoseOf(const GameObject& object) const {
    const Vec3 world = object.WorldPosition();
    DrawPose pose{world.xy(), world.z, object.WorldRotation(), object.WorldScale()};
    if (poses == nullptr || !*poses) return pose;
    // The nearest body up the tree carries this object along.
    for (const GameObject* holder = &object; holder != nullptr; holder = holder->Parent().Get()) {
        std::optional<BodyPose> body = (*poses)(*holder, interpolation);
        if (!body) continue;
        const Vec2 holderPosition = holder->WorldPosition().xy();
        const float turn = body->rotationDeg - holder->WorldRotation();
        // The offset turns with the body: holder at (1,0) unrotated, object at (3,0), body drawn
        // at (1,1) turned 90 degrees gives (1,1) + (0,2) = (1,3).
        pose.position = body->position + Rotate(pose.position - holderPosition, turn);
        pose.rotationDeg += turn;
        break;
    }
    return pose;
}

}  // namespace volley::platform
