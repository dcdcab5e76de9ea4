/*
 * Sets the main camera's size and position from the screen's shape. OnStart records the camera's
 * placed position and the designed half extents, and Fit computes every position from those, not
 * from where the camera stands now, so repeated fits do not add up.
 */
#include "shell/screen/camera_scaler.h"

#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "shell/screen/screen_fitting.h"

namespace volley::shell {

void CameraScaler::OnStart() {
    platform::Ref<platform::Camera2D> camera = platform::Camera2D::Main();
    fittedFor_ = platform::Pointer::Screen();
    if (!camera) return;
    CameraPos = camera->Object().WorldPosition();
    // Whatever the scene placed, the designed view is this one.
    defaultWidth = look::kHalfWidth;
    defaultHeight = look::kDesignedHalfHeight;
    Fit();
}

void CameraScaler::OnFrame() {
    if (!(platform::Pointer::Screen() == fittedFor_)) Fit();
}

void CameraScaler::Fit() {
    fittedFor_ = platform::Pointer::Screen();
    platform::Ref<platform::Camera2D> camera = platform::Camera2D::Main();
    if (!camera) return;
    platform::GameObject& holder = camera->Object();
    const float aspect = camera->Aspect();
    const float edge = static_cast<float>(adaptPosition);
    if (maintainWidth) {
        camera->orthographicSize = WidthKeepingCameraSize(aspect, defaultWidth);
        // If the half height grows from 5 to 6, an edge of 1 lowers the camera by 1, and the top
        // of the view stays at CameraPos.y + 5.
        holder.SetWorldPosition(
            {CameraPos.x, CameraPos.y + (defaultHeight - camera->orthographicSize) * edge, CameraPos.z});
        return;
    }
    const float halfWidth = camera->orthographicSize * aspect;
    holder.SetWorldPosition({CameraPos.x + (defaultWidth - halfWidth) * edge, CameraPos.y, CameraPos.z});
}

}  // namespace volley::shell
