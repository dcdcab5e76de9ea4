#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/render_device.h"
#include "platform/render/world_drawable.h"

namespace volley::platform {

// Draws a frame: the main camera's background colour, every switched-on
// world drawable in draw order, then every interface canvas over it, from
// low to high sort order. Presenting the frame is left to the caller, which
// may read it back first.
class WorldRenderer : public FrameRenderer {
public:
    // Used when a scene has no camera.
    static constexpr Color kNoCameraBackground = Color::FromBytes(10, 16, 38);

    explicit WorldRenderer(RenderDevice& device) : device_(device) {}

    // Where moving bodies are drawn between physics steps; without one every
    // object is drawn at its transform.
    void SetPoseSource(PoseSource source) { poses_ = std::move(source); }

    void Render(World& world, float interpolation) override;
    RenderDevice& Device() { return device_; }

    // The drawables of a frame, in the order they are drawn.
    static std::vector<Ref<WorldDrawable>> InDrawOrder(const World& world);

private:
    void DrawWorld(World& world, float interpolation);
    void DrawInterface(World& world);

    RenderDevice& device_;
    PoseSource poses_;
    MirroredPictures mirrors_;
};

}  // namespace volley::platform
