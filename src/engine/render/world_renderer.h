#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/world_drawable.h"
#include "platform/render/render_device.h"

namespace volley::platform {

// Draws the world of a frame: the main camera's background colour, then
// every switched-on world drawable in draw order. The interface goes over it
// from the layer that composes the screen.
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
    struct DrawEntry {
        DrawKey key;
        Ref<WorldDrawable> drawable;
    };
    static void CollectInDrawOrder(const World& world, std::vector<DrawEntry>& entries);

    RenderDevice& device_;
    std::vector<DrawEntry> drawOrder_;  // kept between frames: drawing allocates nothing
    PoseSource poses_;
    MirroredPictures mirrors_;
};

}  // namespace volley::platform
