/*
 * Chooses a height range when the object starts, then leaves the placing to a routine that runs
 * once the frame has ended.
 */
#include "shell/lerpos.h"

#include "platform/engine/game_object.h"
#include "platform/input/pointer_state.h"
#include "platform/render/camera_2d.h"

namespace volley::shell {

void Lerpos::OnStart() {
    if (std::optional<HeightRange> band = BandFor(platform::Pointer::Screen().Aspect())) {
        min = band->min;
        max = band->max;
    }
    StartRoutine(PlaceAtEndOfFrame());
}

platform::Routine Lerpos::PlaceAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    platform::Ref<platform::Camera2D> camera = platform::Camera2D::Main();
    // Read after the wait, so the camera's size is already the fitted one. Without a main camera
    // the weight is 0.
    const float weight = camera ? PlacementWeight(camera->orthographicSize) : 0.f;
    Object().SetWorldPosition({0, PlacedHeight({min, max}, weight), 0});
}

}  // namespace volley::shell
