/*
 * Sets an object's height by blending min and max with a weight from the camera's size. OnStart
 * saves the scene's values before ChooseBand overwrites them, so a later resize beyond the bands
 * can bring them back.
 */
#include "shell/screen/lerpos.h"

#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "platform/input/pointer_state.h"

namespace volley::shell {

void Lerpos::OnStart() {
    sceneRange_ = {min, max};
    ChooseBand();
    StartRoutine(PlaceAtEndOfFrame());
}

void Lerpos::OnFrame() {
    if (platform::Pointer::Screen() == fittedFor_) return;
    ChooseBand();
    StartRoutine(PlaceAtEndOfFrame());
}

void Lerpos::ChooseBand() {
    fittedFor_ = platform::Pointer::Screen();
    const HeightRange range = BandFor(fittedFor_.Aspect()).value_or(sceneRange_);
    min = range.min;
    max = range.max;
}

platform::Routine Lerpos::PlaceAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    platform::Ref<platform::Camera2D> camera = platform::Camera2D::Main();
    // Without a main camera the object is placed at min.
    const float weight = camera ? PlacementWeight(camera->orthographicSize) : 0.f;
    Object().SetWorldPosition({0, PlacedHeight({min, max}, weight), 0});
}

}  // namespace volley::shell
