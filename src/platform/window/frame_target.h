#pragma once

namespace volley::platform {

// What the window's loop runs, seen from below the engine: one frame per
// pass, the frame rate to pace it to, and the clock's running scale, which
// the loop sets to 0 while the player is away and puts back after.
class FrameTarget {
public:
    virtual void RunFrame(double realSeconds) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual float RunningScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;

protected:
    ~FrameTarget() = default;
};

}  // namespace volley::platform
