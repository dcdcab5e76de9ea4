#pragma once

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pointer_press_dispatcher.h"
#include "engine/render/world_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/picture_painter.h"
#include "platform/render/render_device.h"

namespace volley::app {

// Draws a frame as the player sees it: the backdrop around the game's
// viewport, then in the viewport the world and every interface canvas over
// it, from low to high sort order. Presenting the frame is left to the
// caller, which may read it back first.
class ScreenRenderer final : public platform::FrameRenderer {
public:
    explicit ScreenRenderer(platform::RenderDevice& device) : device_(device), world_(device) {}

    void Render(platform::World& world, float interpolation) override;
    platform::WorldRenderer& WorldPart() { return world_; }

private:
    platform::RenderDevice& device_;
    platform::WorldRenderer world_;
};

// What the engine needs from the platform for one run, hooked up in one
// place so the window loop and the headless loop play the same game:
// physics, presses on objects (through the main camera, and never through
// the interface; the interface canvases route their own presses), and, when
// the run draws, the pictures and the world renderer.
//
// Make it after the engine and before the first scene; it unhooks itself
// when destroyed, before the engine goes.
class EngineServices {
public:
    explicit EngineServices(platform::Engine& engine);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // Installs the game's pictures for the scenes to find by name: those of
    // `started` when given (painted on helper threads meanwhile, waited for
    // here), otherwise painted now. Done once, before the first scene of a
    // run that draws.
    void LoadPictures(std::unique_ptr<platform::PictureJob> started = nullptr);
    // Draws every frame from now on into `device`, which must outlive this.
    void DrawInto(platform::RenderDevice& device);
    bool Draws() const { return renderer_.has_value(); }

    platform::PhysicsWorld& Physics() { return physics_; }

private:
    platform::Engine& engine_;
    platform::PhysicsWorld physics_;
    platform::PointerPressDispatcher presses_;
    std::unique_ptr<platform::PictureJob> painting_;
    std::unique_ptr<platform::PictureLibrary> pictures_;
    std::optional<platform::ScopedPictures> installedPictures_;
    std::optional<ScreenRenderer> renderer_;
};

// Pointer pixels to world units through the main camera, or the designed
// view when the scene has none.
platform::Vec2 ScreenToWorldThroughMainCamera(platform::Vec2 screenPixels);

}  // namespace volley::app
