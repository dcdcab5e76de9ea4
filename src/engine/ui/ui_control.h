#pragma once

#include "engine/component.h"
#include "platform/math_types.h"

namespace volley::platform {

// An element the pointer works: a button or a slider. The input dispatcher
// finds the nearest control at or above the element that was hit and feeds it
// the press, the drag and the release. Positions are screen pixels from the
// bottom left.
class UiControl : public Component {
public:
    bool interactable = true;

    virtual void PointerDown(Vec2 screenPx) = 0;
    virtual void PointerDrag(Vec2 screenPx, bool overSelf) = 0;
    // overSelf: the release happened over this same control.
    virtual void PointerUp(Vec2 screenPx, bool overSelf) = 0;
    // The press was lost: the control was switched off, or the pointer vanished.
    virtual void PointerCancel() = 0;
    // Whether its press and drag may change the interface (a slider moves its
    // handle and tells the game); a button's only change how it looks.
    virtual bool HoldChangesInterface() const { return true; }
};

}  // namespace volley::platform
