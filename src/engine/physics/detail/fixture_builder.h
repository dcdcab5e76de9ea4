#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/fixture_tag.h"

namespace volley::platform {

// Turns a collider's outline into Box2D fixtures on one body. Shapes too thin
// to exist (a zone scaled to nothing along one axis) make no fixture instead
// of a degenerate one: they touch nothing until they grow again.
class FixtureBuilder {
public:
    // Nothing thinner than this becomes a fixture; Box2D welds points closer
    // than half its linear slop.
    static constexpr float kMinExtent = 0.5f * b2_linearSlop;

    FixtureBuilder(b2Body& body, const b2FixtureDef& material, std::vector<b2Fixture*>& made)
        : body_(body), material_(material), made_(made) {}

    void AddCircle(Vec2 center, float radius);
    void AddBox(Vec2 center, Vec2 halfExtents);
    // Convex outlines; more corners than one Box2D polygon holds are split
    // into a fan of triangles.
    void AddPolygon(std::span<const Vec2> points);
    // A two-sided segment: walls stop bodies from either side.
    void AddSegment(Vec2 from, Vec2 to);

private:
    void AddConvex(std::span<const Vec2> points);
    void Add(const b2Shape& shape);

    b2Body& body_;
    const b2FixtureDef& material_;
    std::vector<b2Fixture*>& made_;
};

}  // namespace volley::platform
