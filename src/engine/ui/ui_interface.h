#pragma once

#include <vector>

#include "engine/ui/ui_canvas.h"

// The interface as a whole: every active canvas of a world, lowest order first.
namespace volley::platform {

class World;

std::vector<Ref<UiCanvas>> ActiveCanvases(const World& world);
// The same into storage the caller keeps, so asking every frame allocates nothing.
void CollectActiveCanvases(const World& world, std::vector<Ref<UiCanvas>>& canvases);
// Draws every active canvas over whatever is drawn already (the world).
void DrawInterface(const World& world, RenderDevice& device, const PictureLibrary* pictures = nullptr);
// The top-most active element of any canvas under the point that catches
// presses: an image, a text marked as a raycast target, a button or a slider.
// The interface is laid out once for all the questions of a frame (see UiHitLayout).
UiHit HitTestInterface(const World& world, Vec2 screenPx);
// Whether the point lies over an interface element of the running game, so a
// press there neither steers nor hits a block.
bool IsOverInterface(Vec2 screenPx);
bool IsPointerOverInterface();

}  // namespace volley::platform
