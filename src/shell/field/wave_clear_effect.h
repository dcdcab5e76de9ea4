#pragma once

#include <vector>

#include "engine/component.h"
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

    void ReserveCopies(std::size_t copies) const override;

    void OnStart() override;

private:
    platform::Routine Play();
    void SetAlpha(float alpha);

    // The texts and pictures that fade, found at the start, and their own
    // opacity. A copy of the effect finds its own; the lists' storage serves
    // the next effect cloned.
    struct FadedParts {
        std::vector<platform::Ref<platform::TextMesh>> texts;
        std::vector<platform::Ref<platform::SpriteRenderer>> sprites;
        std::vector<float> baseAlphas;
        FadedParts() = default;
        FadedParts(const FadedParts&) {}
        FadedParts& operator=(const FadedParts&) = delete;
        ~FadedParts();
    };
    FadedParts faded_;
};

}  // namespace volley::shell
