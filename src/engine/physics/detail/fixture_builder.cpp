/*
 * Checks each outline for thickness and creates Box2D fixtures from those that pass, adding them
 * to the caller's list. Boxes and circles are tested by their extents, polygons by area over
 * longest span, segments by length. What fails is skipped without a report, so a collider may end
 * up with an empty fixture list.
 */
#include "engine/physics/detail/fixture_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace volley::platform {
namespace {

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

float LongestSpan(std::span<const Vec2> points) {
    float longest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) longest = std::max(longest, (points[j] - points[i]).Length());
    }
    return longest;
}

// Box2D's hull gives up on points that are (nearly) in a line; the area over
// the longest span is how thick the outline is.
bool ThickEnough(std::span<const Vec2> points) {
    if (points.size() < 3) return false;
    float area = 0;
    // The fan from the first corner adds up to the outline's area as long as the outline is
    // convex.
    for (size_t i = 1; i + 1 < points.size(); ++i) area += TriangleArea(points[0], points[i], points[i + 1]);
    float span = LongestSpan(points);
    // The span is tested first, so coinciding points never lead to a division by zero. A triangle
    // with base 2 and height 0.1 has area 0.1 and span 2, giving a thickness of 0.1.
    return span > FixtureBuilder::kMinExtent && 2 * area / span > FixtureBuilder::kMinExtent;
}

}  // namespace

void FixtureBuilder::AddCircle(Vec2 center, float radius) {
    if (radius < kMinExtent) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    Add(circle);
}

void FixtureBuilder::AddBox(Vec2 center, Vec2 halfExtents) {
    // A mirrored scale makes half extents negative; the box is symmetric, so their size is enough.
    float hx = std::abs(halfExtents.x), hy = std::abs(halfExtents.y);
    if (hx < kMinExtent || hy < kMinExtent) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ToB2(center), 0);
    Add(box);
}

void FixtureBuilder::AddPolygon(std::span<const Vec2> points) {
    // AddConvex copies into an array of b2_maxPolygonVertices corners, so longer outlines must not
    // reach it whole.
    if (points.size() <= b2_maxPolygonVertices) {
        AddConvex(points);
        return;
    }
    // An outline of n corners gives n - 2 triangles, each tested for thickness by itself, so a
    // thin one drops out alone.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        std::array<Vec2, 3> triangle{points[0], points[i], points[i + 1]};
        AddConvex(triangle);
    }
}

void FixtureBuilder::AddConvex(std::span<const Vec2> points) {
    if (!ThickEnough(points)) return;
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    for (size_t i = 0; i < points.size(); ++i) corners[i] = ToB2(points[i]);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(points.size()));
    Add(polygon);
}

void FixtureBuilder::AddSegment(Vec2 from, Vec2 to) {
    if ((to - from).Length() < b2_linearSlop) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(from), ToB2(to));
    Add(edge);
}

void FixtureBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def = material_;
    def.shape = &shape;
    // CreateFixture clones the shape, so the callers' shapes may live on the stack.
    made_.push_back(body_.CreateFixture(&def));
}

}  // namespace volley::platform
