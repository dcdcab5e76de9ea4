#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "platform/math_types.h"

namespace volley::shell {

// A label that pops up, rises and fades out, then removes itself: the short
// note shown when a block gets through. It runs on real time, so the freeze
// of a game over that may follow does not leave it hanging on the screen.
class FloatingText : public platform::Behaviour<FloatingText> {
public:
    float lifetime = 1.0f;  // seconds
    float rise = 170;       // canvas units over the lifetime
    // Read when the copy appears, for a note that depends on the moment.
    std::function<std::string()> caption;

    void OnStart() override;
    void OnFrame() override;

private:
    void Show(float t);

    float age_ = 0;
    platform::Vec3 start_;
    float startAlpha_ = 1;
};

}  // namespace volley::shell
