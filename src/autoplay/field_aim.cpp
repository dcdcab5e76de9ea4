/*
 * Chooses which block to shoot at and where on the screen a finger can go to aim or tap. Every
 * answer is worked out from the view passed in and nothing is kept between calls, so a caller asks
 * again when the field has moved. An empty result means there is no block, no shooter or no usable
 * point.
 */
#include "autoplay/field_aim.h"

#include <algorithm>
#include <array>

#include "engine/ui/ui_interface.h"

namespace volley::autoplay {
namespace {

using platform::Vec2;

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

bool OnAnyBlock(const shell::PlayerView& view, Vec2 point) {
    return std::any_of(view.blocks.begin(), view.blocks.end(), [point](const shell::SeenBlock& block) {
        // The 1.3 adds a rim around each block: with radius 20, a point 25 away still counts as on
        // it.
        return Distance(block.centre, point) < block.radius * 1.3f;
    });
}

bool OnScreen(const shell::PlayerView& view, Vec2 point) {
    return point.x > 2 && point.y > 2 && point.x < static_cast<float>(view.screen.width) - 2 &&
           point.y < static_cast<float>(view.screen.height) - 2;
}

// The block finds itself in the list too, which adds the same one to each candidate's count.
int NeighboursOf(const shell::PlayerView& view, const shell::SeenBlock& block) {
    return static_cast<int>(std::count_if(view.blocks.begin(), view.blocks.end(), [&block](const shell::SeenBlock& other) {
        return Distance(other.centre, block.centre) < block.radius * 6;
    }));
}

}  // namespace

std::optional<shell::SeenBlock> MostThreatening(const shell::PlayerView& view) {
    if (view.blocks.empty()) return std::nullopt;
    const auto lowest = std::min_element(view.blocks.begin(), view.blocks.end(),
                                         [](const auto& a, const auto& b) { return a.centre.y < b.centre.y; });
    // "About as low": within one block's height of the lowest.
    const float band = lowest->centre.y + lowest->radius * 2;
    const shell::SeenBlock* best = &*lowest;
    int bestCount = NeighboursOf(view, *lowest);
    for (const shell::SeenBlock& block : view.blocks) {
        if (block.centre.y > band) continue;
        const int count = NeighboursOf(view, block);
        // The strict comparison lets the lowest block win a tie, because the search starts from
        // it.
        if (count > bestCount) best = &block, bestCount = count;
    }
    return *best;
}

std::optional<Vec2> AimPoint(const shell::PlayerView& view, Vec2 target) {
    if (!view.shooter) return std::nullopt;
    const Vec2 from = *view.shooter;
    const Vec2 along = target - from;
    const float margin = static_cast<float>(view.screen.height) * 0.03f;
    // Nearer the shooter first: the field there is emptiest. Past the target
    // when the target itself is down in the band.
    constexpr std::array<float, 13> kSteps{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.2f, 1.5f, 2.f, 2.5f, 3.f};
    for (float step : kSteps) {
        // Step 0.5 is halfway to the target and 1.2 a fifth beyond it; all steps aim along the
        // same line.
        const Vec2 point = from + along * step;
        if (point.y <= view.noSteerHeight + margin || !OnScreen(view, point)) continue;
        if (OnAnyBlock(view, point) || platform::IsOverInterface(point)) continue;
        return point;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const shell::PlayerView& view, const shell::SeenBlock& block) {
    if (!OnScreen(view, block.centre)) return std::nullopt;
    if (platform::IsOverInterface(block.centre)) return std::nullopt;
    return block.centre;
}

}  // namespace volley::autoplay
