#pragma once

#include <functional>

#include "engine/ui/ui_layout.h"

namespace volley::platform {

class GameObject;
class UiCanvas;

// Draw layout differs from press layout only in the held button's shrink, so a
// finger near a button's edge does not slide off it by holding it.
enum class UiPass { Press, Draw };

using UiVisitor = std::function<void(GameObject& object, const UiLayout& layout)>;

// Visits the canvas's object and every active object below it in drawing order
// (depth first, parents before children, siblings in order) with its layout.
// Subtrees under another canvas are left to that canvas.
void WalkInterface(const UiCanvas& canvas, UiPass pass, const UiVisitor& visit);

// Whether the object catches presses: an enabled graphic marked as a raycast
// target, or an enabled button or slider.
bool CatchesPresses(const GameObject& object);

}  // namespace volley::platform
