/*
 * Plays a short timed animation on a cloned effect and then despawns it. OnStart gathers the texts
 * and pictures below the object with their opacities and starts Play, which scales the object,
 * waits, then lifts it while SetAlpha fades the parts. The lists borrow their storage from
 * SpareStorage, which ReserveCopies stocks beforehand and the FadedParts destructor refills.
 */
#include "shell/field/wave_clear_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/game_api.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/spare_storage.h"

namespace volley::shell {
namespace {

// Overshoots a little before settling, like a stamp.
float PopScale(float t) {
    // Starts at 0.55, passes 1 on the way and ends at 1: halfway, eased is 0.75 and the sine is 1,
    // which gives 0.55 + 0.3375 + 0.18, about 1.07.
    const float eased = 1 - (1 - t) * (1 - t);
    return 0.55f + 0.45f * eased + 0.18f * std::sin(3.14159265f * t);
}

}  // namespace

WaveClearEffect::FadedParts::~FadedParts() {
    platform::SpareStorage<platform::Ref<platform::TextMesh>>::Give(texts);
    platform::SpareStorage<platform::Ref<platform::SpriteRenderer>>::Give(sprites);
    platform::SpareStorage<float>::Give(baseAlphas);
}

// Room for the few parts an effect fades (a glow and two texts).
void WaveClearEffect::ReserveCopies(std::size_t copies) const {
    Behaviour::ReserveCopies(copies);
    constexpr std::size_t kParts = 4;
    for (std::size_t i = 0; i < copies; ++i) {
        platform::SpareStorage<platform::Ref<platform::TextMesh>>::Add(kParts);
        platform::SpareStorage<platform::Ref<platform::SpriteRenderer>>::Add(kParts);
        // Twice the room, because baseAlphas holds one entry for each text and one for each
        // sprite.
        platform::SpareStorage<float>::Add(2 * kParts);
    }
}

void WaveClearEffect::OnStart() {
    faded_.texts = platform::SpareStorage<platform::Ref<platform::TextMesh>>::Take();
    faded_.sprites = platform::SpareStorage<platform::Ref<platform::SpriteRenderer>>::Take();
    faded_.baseAlphas = platform::SpareStorage<float>::Take();
    Object().GetComponentsInChildren(faded_.texts);
    Object().GetComponentsInChildren(faded_.sprites);
    // Texts first, then sprites: SetAlpha walks the lists in the same order to find each part's
    // opacity.
    for (const auto& text : faded_.texts) faded_.baseAlphas.push_back(text->color.a);
    for (const auto& sprite : faded_.sprites) faded_.baseAlphas.push_back(sprite->color.a);
    StartRoutine(Play());
}

void WaveClearEffect::SetAlpha(float alpha) {
    size_t i = 0;
    for (const auto& text : faded_.texts) {
        if (text) text->color.a = faded_.baseAlphas[i] * alpha;
        // Counts on even when the part is gone, so the later parts still meet their own opacity.
        ++i;
    }
    for (const auto& sprite : faded_.sprites) {
        if (sprite) sprite->color.a = faded_.baseAlphas[i] * alpha;
        ++i;
    }
}

platform::Routine WaveClearEffect::Play() {
    const platform::Vec3 scale = Object().LocalScale();
    const platform::Vec3 start = Object().LocalPosition();
    for (float t = 0; t < popSeconds; t += platform::Time::DeltaTime()) {
        Object().SetLocalScale(scale * PopScale(t / popSeconds));
        co_await platform::NextFrame{};
    }
    // The loop ends on the frame that reaches popSeconds without drawing it, so the exact scale is
    // set here.
    Object().SetLocalScale(scale);
    co_await platform::WaitSeconds{holdSeconds};
    for (float t = 0; t < fadeSeconds; t += platform::Time::DeltaTime()) {
        const float k = t / fadeSeconds;
        Object().SetLocalPosition({start.x, start.y + rise * k, start.z});
        SetAlpha(1 - k);
        co_await platform::NextFrame{};
    }
    platform::Despawn(ObjectHandle());
}

}  // namespace volley::shell
