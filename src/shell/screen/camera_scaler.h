#pragma once

#include <cstdint>

#include "engine/component.h"
#include "platform/input/pointer_state.h"
#include "platform/math_types.h"

namespace volley::shell {

// Fits the main camera to the screen on its first frame: it keeps the
// designed width (or the camera's own height) and lets the other side follow
// the screen's shape. adaptPosition picks the edge that stays in place: 1 the
// top (or right), -1 the bottom (or left), 0 the centre. When the screen
// changes size later (a resized window), it fits the camera again from the
// same first position.
class CameraScaler : public platform::Behaviour<CameraScaler> {
public:
    bool maintainWidth = true;
    int32_t adaptPosition = 0;
    float defaultWidth = 2.8125f;
    float defaultHeight = 5.f;
    platform::Vec3 CameraPos;

    void OnStart() override;
    void OnFrame() override;

private:
    void Fit();

    platform::ScreenSize fittedFor_;
};

}  // namespace volley::shell
