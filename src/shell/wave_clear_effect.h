#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/math_types.h"

namespace volley::platform {
class SpriteRenderer;
class TextMesh;
}  // namespace volley::platform

namespace volley::shell {

// The cheer over the field when a wave is cleared: its texts pop in, hold,
// drift up while fading, and the effect removes itself.
class WaveClearEffect : public platform::Behaviour<WaveClearEffect> {
public:
    float popSeconds = 0.22f;
    float holdSeconds = 0.7f;
    float fadeSeconds = 0.8f;
    float rise = 0.9f;  // world units over the fade

    WaveClearEffect() = default;
    WaveClearEffect(const WaveClearEffect& other);
    WaveClearEffect& operator=(const WaveClearEffect&) = delete;
    ~WaveClearEffect() override;
    void ReserveCopies(std::size_t copies) const override;

    void OnStart() override;

private:
    platform::Routine Play();
    void SetAlpha(float alpha);

    // The texts and pictures that fade, found once, and their own opacity.
    std::vector<platform::Ref<platform::TextMesh>> texts_;
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites_;
    std::vector<float> baseAlphas_;
};

}  // namespace volley::shell
