/*
 * Turns SDL mouse and touch events into one pointer state in output pixels, with y counted up from
 * the bottom. A frame starts with BeginFrame, then each event goes through Handle, which converts
 * its position and passes it to the mouse or finger methods; after that the state is ready to
 * read. Mouse and fingers never hold the pointer together: a finger going down ends a mouse press,
 * and a mouse press is refused while a finger is down.
 */
#include "platform/window/pointer_tracker.h"

#include <SDL.h>

#include <algorithm>

namespace volley::platform {
namespace {

// SDL counts y down from the top, so it is flipped here. With a window of 540x960 points drawn at
// 1080x1920 pixels, the point (100, 200) becomes (200, 1920 - 400 = 1520). A window size of 0
// gives a scale of 1 instead of a division by zero.
Vec2 FromWindowPoints(int x, int y, const PointerGeometry& geometry) {
    const float scaleX = geometry.windowPoints.x > 0 ? geometry.outputPixels.x / geometry.windowPoints.x : 1.f;
    const float scaleY = geometry.windowPoints.y > 0 ? geometry.outputPixels.y / geometry.windowPoints.y : 1.f;
    return {float(x) * scaleX, geometry.outputPixels.y - float(y) * scaleY};
}

// Touch positions come as fractions of the window.
Vec2 FromTouchFractions(float x, float y, const PointerGeometry& geometry) {
    return {x * geometry.outputPixels.x, (1.f - y) * geometry.outputPixels.y};
}

}  // namespace

// Position, held and touchCount carry over, so a long press stays held without a second press
// being reported.
void PointerTracker::BeginFrame() {
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    state_.firstTouchBegan = false;
}

bool PointerTracker::Handle(const SDL_Event& event, const PointerGeometry& geometry) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 position = FromWindowPoints(event.button.x, event.button.y, geometry);
            event.type == SDL_MOUSEBUTTONDOWN ? MouseDown(position) : MouseUp(position);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // While a finger is down the motion is still consumed, but the primary touch keeps the
            // position.
            if (fingers_.empty()) state_.position = FromWindowPoints(event.motion.x, event.motion.y, geometry);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const Vec2 position = FromTouchFractions(event.tfinger.x, event.tfinger.y, geometry);
            const int64_t id = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) FingerDown(id, position);
            if (event.type == SDL_FINGERMOTION) FingerMoved(id, position);
            if (event.type == SDL_FINGERUP) FingerUp(id, position);
            return true;
        }
        default:
            return false;
    }
}

// A button or finger that comes up later finds nothing held and is ignored, so one press never
// reports two releases.
void PointerTracker::ReleaseAll() {
    if (state_.held) state_.releasedThisFrame = true;
    state_.held = false;
    state_.touchCount = 0;
    fingers_.clear();
    mouseHeld_ = false;
}

void PointerTracker::MouseDown(Vec2 position) {
    if (!fingers_.empty()) return;
    mouseHeld_ = true;
    state_.held = true;
    state_.pressedThisFrame = true;
    state_.position = position;
    state_.fingerId = -1;
}

void PointerTracker::MouseUp(Vec2 position) {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    state_.held = false;
    state_.releasedThisFrame = true;
    state_.position = position;
}

void PointerTracker::FingerDown(int64_t id, Vec2 position) {
    if (FindFinger(id) != nullptr) return;
    // The mouse press ends where the pointer last was, so this frame can report both a release and
    // a press.
    if (mouseHeld_) MouseUp(state_.position);
    fingers_.push_back({id, position});
    state_.touchCount = int(fingers_.size());
    if (fingers_.size() > 1) return;
    state_.held = true;
    state_.pressedThisFrame = true;
    state_.firstTouchBegan = true;
    state_.fingerId = id;
    state_.position = position;
}

void PointerTracker::FingerMoved(int64_t id, Vec2 position) {
    Finger* finger = FindFinger(id);
    if (finger == nullptr) return;
    finger->position = position;
    if (id == state_.fingerId) state_.position = position;
}

void PointerTracker::FingerUp(int64_t id, Vec2 position) {
    if (FindFinger(id) == nullptr) return;
    std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
    state_.touchCount = int(fingers_.size());
    // Lifting any other finger changes only the touch count.
    if (id != state_.fingerId) return;
    if (fingers_.empty()) {
        state_.held = false;
        state_.releasedThisFrame = true;
        state_.position = position;
        return;
    }
    // The front is the oldest finger left: with 1, 2 and 3 down, lifting 1 hands the pointer to 2,
    // and it stays held.
    state_.fingerId = fingers_.front().id;
    state_.position = fingers_.front().position;
}

// The result points into fingers_, so it is valid only until a finger is added or removed.
PointerTracker::Finger* PointerTracker::FindFinger(int64_t id) {
    auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; });
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace volley::platform
