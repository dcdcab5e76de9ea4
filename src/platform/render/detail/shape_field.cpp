/*
 * Computes signed distances from a point to shapes, and the pixel coverage that follows from such
 * a distance. Strokes and rounded shapes share one idea: measure to a thinner core, then subtract
 * a radius or half width to grow it evenly. The functions keep no state. RoundedConvexPolygon
 * builds on InsetConvexPolygon and Polygon, and the inset takes its winding from SignedArea.
 */
#include "platform/render/detail/shape_field.h"

#include <algorithm>
#include <cmath>

namespace volley::platform::shape {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float SignedArea(std::span<const Vec2> v) {
    float area = 0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) area += Cross(v[j], v[i]);
    return area * 0.5f;
}

float Circle(Vec2 p, Vec2 center, float radius) { return (p - center).Length() - radius; }

float Ring(Vec2 p, Vec2 center, float radius, float halfThickness) {
    return std::abs((p - center).Length() - radius) - halfThickness;
}

float RoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float cornerRadius) {
    Vec2 d = p - center;
    // By symmetry one corner stands for all four, and q is the offset from that corner's circle
    // centre. With half size 10x6, radius 2 and d = (13, 0), q is (5, -4) and the result is 5 - 2
    // = 3.
    Vec2 q{std::abs(d.x) - halfSize.x + cornerRadius, std::abs(d.y) - halfSize.y + cornerRadius};
    Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    // The floor under the squared length covers a equal to b: along becomes 0 and the stroke is a
    // circle round a.
    float along = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.f, 1.f);
    return (pa - ba * along).Length() - halfWidth;
}

float Arc(Vec2 p, Vec2 center, float radius, float halfWidth, Vec2 direction, float halfAperture) {
    Vec2 q = p - center;
    // Local frame: the arc's middle along +y, mirrored so only one end is checked.
    Vec2 local{std::abs(Cross(direction, q)), Dot(direction, q)};
    Vec2 end{std::sin(halfAperture), std::cos(halfAperture)};
    // Compares angles by cross product; past the end, the distance is to the end point, which
    // makes the round cap.
    bool pastTheEnd = end.y * local.x > end.x * local.y;
    float distance = pastTheEnd ? (local - end * radius).Length() : std::abs(local.Length() - radius);
    return distance - halfWidth;
}

float Polygon(Vec2 p, std::span<const Vec2> v) {
    // Distances stay squared until the single root at the end. The outline needs at least one
    // corner, and neighbouring corners must differ because each edge's squared length is a
    // divisor.
    float nearest = Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 edge = v[j] - v[i];
        Vec2 w = p - v[i];
        Vec2 toEdge = w - edge * std::clamp(Dot(w, edge) / Dot(edge, edge), 0.f, 1.f);
        nearest = std::min(nearest, Dot(toEdge, toEdge));
        // Crossing count along a horizontal ray decides inside or outside.
        bool above = p.y >= v[i].y, below = p.y < v[j].y, left = edge.x * w.y > edge.y * w.x;
        // One side of the height test is inclusive and the other strict, so a corner level with p
        // is not counted twice.
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

std::vector<Vec2> InsetConvexPolygon(std::span<const Vec2> v, float distance) {
    // Flips the normals for the opposite winding, so either corner order moves edges inwards.
    const float orientation = SignedArea(v) > 0 ? 1.f : -1.f;
    const std::size_t n = v.size();
    auto inwardNormal = [&](std::size_t from) {
        Vec2 edge = (v[(from + 1) % n] - v[from]).Normalized();
        return Vec2{-edge.y, edge.x} * orientation;
    };
    std::vector<Vec2> inset;
    inset.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t previous = (i + n - 1) % n;
        // Shifted lines through the corner: a = previous edge, b = next edge.
        Vec2 aPoint = v[previous] + inwardNormal(previous) * distance;
        Vec2 aDir = v[i] - v[previous];
        Vec2 bPoint = v[i] + inwardNormal(i) * distance;
        Vec2 bDir = v[(i + 1) % n] - v[i];
        float denominator = Cross(aDir, bDir);
        // Parallel neighbours never meet, so t = 1 just shifts the corner itself. For a 10x10
        // square inset by 2, the corner (0, 0) gets t = 0.8 and lands on (2, 2).
        float t = std::abs(denominator) < 1e-9f ? 1.f : Cross(bPoint - aPoint, bDir) / denominator;
        inset.push_back(aPoint + aDir * t);
    }
    return inset;
}

float RoundedConvexPolygon(Vec2 p, std::span<const Vec2> vertices, float cornerRadius) {
    std::vector<Vec2> inner = InsetConvexPolygon(vertices, cornerRadius);
    // Growing the inset by the same radius puts straight edges back in place and leaves arcs at
    // the corners.
    return Polygon(p, inner) - cornerRadius;
}

float SmoothUnion(float a, float b, float k) {
    // Once the distances differ by k or more, h is 0 or 1 and the result is the plain minimum.
    // Equal distances drop by k / 4. k must be above zero.
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.f, 1.f);
    return b + (a - b) * h - k * h * (1.f - h);
}

// A one-pixel ramp: d = 0 gives 0.5, and half a pixel in or out gives 1 or 0.
float Coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

}  // namespace volley::platform::shape
