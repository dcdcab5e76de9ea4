#pragma once

#include <span>
#include <vector>

#include "platform/math_types.h"

// Signed distances to simple shapes, in pixels: negative inside, positive
// outside. Painting turns the distance at a pixel centre into its coverage,
// which gives clean edges at one sample per pixel.
namespace volley::platform::shape {

float Circle(Vec2 p, Vec2 center, float radius);
float Ring(Vec2 p, Vec2 center, float radius, float halfThickness);
float RoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float cornerRadius);
// A stroke from a to b with round caps.
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
// A round-capped stroke along a circle, centred on direction (a unit vector),
// spanning halfAperture radians to either side.
float Arc(Vec2 p, Vec2 center, float radius, float halfWidth, Vec2 direction, float halfAperture);
// Any simple polygon, convex or not.
float Polygon(Vec2 p, std::span<const Vec2> vertices);
// A convex polygon whose corners are rounded with the given radius while its
// edges stay where they are.
float RoundedConvexPolygon(Vec2 p, std::span<const Vec2> vertices, float cornerRadius);

// A simple polygon's area, positive when its corners run from +x towards +y.
float SignedArea(std::span<const Vec2> vertices);

// The convex polygon with every edge moved inwards by distance.
std::vector<Vec2> InsetConvexPolygon(std::span<const Vec2> vertices, float distance);

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float from, float cut) { return from > -cut ? from : -cut; }
inline float Intersect(float a, float b) { return a > b ? a : b; }
// A union whose inner corners are filled in with a fillet of about size k.
float SmoothUnion(float a, float b, float k);

// Fraction of a pixel covered by a shape whose distance at its centre is d.
float Coverage(float d);

}  // namespace volley::platform::shape
