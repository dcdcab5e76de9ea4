/*
 * Ties an engine to physics, object presses and, when the run draws, pictures and a renderer. The
 * constructor sets the engine's input; DrawInto loads the pictures if none are loaded yet and sets
 * the renderer. The engine is given bare pointers to members here, so the destructor clears them.
 */
#include "app/engine_setup.h"

#include "engine/render/camera_2d.h"
#include "engine/ui/ui_interface.h"
#include "shell/screen/window_backdrop.h"

namespace volley::app {

using namespace platform;

Vec2 ScreenToWorldThroughMainCamera(Vec2 screenPixels) {
    if (Ref<Camera2D> camera = Camera2D::Main()) return camera->ScreenToWorld(screenPixels);
    return PointerPressDispatcher::DesignedViewToWorld(screenPixels);
}

void ScreenRenderer::Render(World& world, float interpolation) {
    const ScreenSize window = Pointer::Window();
    const ViewportPx viewport = Pointer::Viewport();
    // The viewport may still be set from the last frame and would confine the backdrop.
    device_.SetViewport(std::nullopt);
    if (!(viewport == ViewportPx{0, 0, window.width, window.height})) {
        shell::DrawWindowBackdrop(device_, window, viewport);
        // Flips y from a bottom to a top origin: in a window 800 high, y 100 and height 500 give
        // 200.
        device_.SetViewport(RectPx{float(viewport.x), float(window.height - viewport.y - viewport.height),
                                   float(viewport.width), float(viewport.height)});
    }
    world_.Render(world, interpolation);
    DrawInterface(world, device_, Pictures::Installed());
}

EngineServices::EngineServices(Engine& engine)
    : engine_(engine),
      physics_(engine),
      presses_(physics_, ScreenToWorldThroughMainCamera, [](Vec2 screenPixels) { return IsOverInterface(screenPixels); }) {
    engine_.SetInput(&presses_);
}

EngineServices::~EngineServices() {
    if (renderer_) engine_.SetRenderer(nullptr);
    engine_.SetInput(nullptr);
}

void EngineServices::LoadPictures(std::unique_ptr<PictureJob> started) {
    // A repeated call drops its job, so DrawInto can call this whether or not pictures were loaded
    // earlier.
    if (pictures_) return;
    if (!started) started = std::make_unique<PictureJob>(StandardPictureRecipes());
    auto library = std::make_unique<PictureLibrary>();
    started->Finish(*library);
    pictures_ = std::move(library);
    painting_ = std::move(started);  // it may still be keeping them for the next run
    // Declared after pictures_, so it is destroyed first, while the library still exists.
    installedPictures_.emplace(*pictures_);
}

void EngineServices::DrawInto(RenderDevice& device) {
    LoadPictures();
    renderer_.emplace(device);
    renderer_->WorldPart().SetPoseSource([this](const GameObject& object, float alpha) -> std::optional<BodyPose> {
        if (!physics_.HasMovingBody(object)) return std::nullopt;
        return BodyPose{physics_.InterpolatedPosition(object, alpha).xy(), physics_.InterpolatedRotation(object, alpha)};
    });
    engine_.SetRenderer(&*renderer_);
}

}  // namespace volley::app
