#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/ui_canvas.h"

namespace volley::platform {

class World;

// Where the interface catches presses: every press-catching element of every
// active canvas with its box, laid out in one walk and read by every hit test
// after it. A frame lays it out on its first question and again only once the
// tree has changed shape (a panel opened or closed, objects made or
// destroyed) or a control has handled the pointer; a new frame starts afresh.
// Within a frame, boxes are where they were at the frame's first question:
// the interface the player saw when pressing.
class UiHitLayout {
public:
    // The top-most element of any canvas under the point.
    UiHit HitTest(const World& world, Vec2 screenPx);
    // The next question lays the interface out again.
    void Invalidate() { laidOut_ = false; }

    // The layout this thread's game asks.
    static UiHitLayout& Shared();

private:
    struct Catcher {
        UiBox box;  // canvas units
        ObjectRef element;
    };
    // One canvas's catchers, in drawing order.
    struct Layer {
        Ref<UiCanvas> canvas;
        float scale = 1;
        size_t begin = 0;
        size_t end = 0;
    };
    struct Key {
        const World* world = nullptr;
        uint64_t treeVersion = 0;
        int64_t frame = -1;
        int screenWidth = 0;
        int screenHeight = 0;
        bool operator==(const Key&) const = default;
    };

    static Key KeyFor(const World& world);
    void LayOut(const World& world);

    bool laidOut_ = false;
    Key key_;
    std::vector<Layer> layers_;  // lowest order first
    std::vector<Catcher> catchers_;
    std::vector<Ref<UiCanvas>> canvases_;  // kept between layouts: no allocation per frame
};

}  // namespace volley::platform
