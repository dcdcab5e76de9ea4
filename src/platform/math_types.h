/*
 * Plain value types for 2D and 3D vectors and colours, plus the factor that turns degrees into
 * radians. Arithmetic returns new values and leaves its operands alone. Equality compares
 * components exactly, with no tolerance, so a value that went through rounding can differ from its
 * source.
 */
#pragma once

#include <cmath>

namespace volley::platform {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A length of 1e-6 or less gives the zero vector rather than a division by almost nothing. {3,
    // 4} has length 5 and becomes {0.6, 0.8}.
    Vec2 Normalized() const {
        float length = Length();
        return length > 1e-6f ? Vec2{x / length, y / length} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
};

// Colour channels 0..1, as scene data gives them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // The colour of what can be bought.
    static constexpr Color Orange() { return {1, 186.f / 255.f, 66.f / 255.f, 1}; }
    // 0 maps to 0 and 255 to 1. Nothing is clamped, so values outside 0..255 land outside 0..1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
                static_cast<float>(a) / 255.f};
    }
};

// Multiply degrees by this to get radians, divide radians by it to get degrees back.
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

}  // namespace volley::platform
