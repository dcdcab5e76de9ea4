/*
 * Holds the height tables and the arithmetic for fitting the playfield: the aspect picks a band,
 * the camera's size gives a weight, and the weight blends the band's two ends.
 */
#include "shell/screen/screen_fitting.h"

#include <algorithm>
#include <array>

namespace volley::shell {
namespace {

struct Band {
    float upTo;  // aspects up to and including this
    HeightRange range;
};

// The first match wins, so bands have to be listed by rising upTo: 1.7 gets the 1.78 band. Past
// the last limit the result is empty and the caller supplies its own heights.
template <size_t N>
std::optional<HeightRange> Lookup(const std::array<Band, N>& bands, float aspect) {
    for (const Band& band : bands) {
        if (aspect <= band.upTo) return band.range;
    }
    return std::nullopt;
}

constexpr std::array<Band, 4> kPlayerBands{{
    {1.67f, {-2.5f, -2.45f}},
    {1.78f, {-2.75f, -2.7f}},
    {2.0f, {-3.35f, -3.2f}},
    {2.2f, {-3.35f, -3.25f}},
}};

constexpr std::array<Band, 4> kBottomBands{{
    {1.67f, {-3.5f, -3.15f}},
    {1.78f, {-4.f, -3.8f}},
    {2.0f, {-4.6f, -4.2f}},
    {2.2f, {-4.f, -4.2f}},
}};

// Its last band ends at 2.06.
constexpr std::array<Band, 4> kTopBands{{
    {1.67f, {3.6f, 4.6f}},
    {1.78f, {3.15f, 4.6f}},
    {2.0f, {3.15f, 4.45f}},
    {2.06f, {3.5f, 4.57f}},
}};

// The weight is 0 up to size 4.65, 0.525 at size 5, and 1 from about 5.32.
constexpr float kWeightFromSize = 4.65f;
constexpr float kWeightPerSize = 1.5f;

}  // namespace

float WidthKeepingCameraSize(float cameraAspect, float halfWidth) { return halfWidth / cameraAspect; }

std::optional<HeightRange> PlayerHeightBand(float aspect) { return Lookup(kPlayerBands, aspect); }
std::optional<HeightRange> BottomHeightBand(float aspect) { return Lookup(kBottomBands, aspect); }
std::optional<HeightRange> TopHeightBand(float aspect) { return Lookup(kTopBands, aspect); }

float PlacementWeight(float cameraSize) {
    return std::clamp((cameraSize - kWeightFromSize) * kWeightPerSize, 0.f, 1.f);
}

// The range may run downwards: {-4, -4.2} at weight 0.5 gives -4.1.
float PlacedHeight(HeightRange range, float weight) { return range.min + (range.max - range.min) * weight; }

}  // namespace volley::shell
