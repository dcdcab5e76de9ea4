#pragma once

#include "platform/window/frame_target.h"

namespace volley::platform {

// A window's loop with no game behind it: frames are counted and the clock's
// scale is a plain number.
struct FramesStub final : FrameTarget {
    void RunFrame(double) override { ++frames; }
    int TargetFrameRate() const override { return 60; }
    float RunningScale() const override { return scale; }
    void SetTimeScale(float value) override { scale = value; }

    int frames = 0;
    float scale = 1;
};

}  // namespace volley::platform
