/*
 * Finds the press-catching element under a screen point by searching a flat list of boxes kept
 * between questions. HitTest compares a key of world, tree version, frame and screen size with the
 * stored one and calls LayOut when they differ or the layout was invalidated. Each layer marks its
 * canvas's range in the shared catcher list.
 */
#include "engine/ui/detail/ui_hit_layout.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/detail/ui_tree.h"
#include "engine/ui/ui_interface.h"

namespace volley::platform {

UiHitLayout& UiHitLayout::Shared() {
    thread_local UiHitLayout layout;
    return layout;
}

UiHitLayout::Key UiHitLayout::KeyFor(const World& world) {
    const ScreenSize& screen = Pointer::Screen();
    // Outside a running engine there is no frame to share a layout with.
    const int64_t frame = Engine::HasCurrent() && &Engine::Current().GetWorld() == &world
                              ? Engine::Current().Clock().FrameCount()
                              : -1;
    return {&world, world.TreeVersion(), frame, screen.width, screen.height};
}

UiHit UiHitLayout::HitTest(const World& world, Vec2 screenPx) {
    const Key key = KeyFor(world);
    // A frame of -1 forces a new layout even when the keys match.
    if (!laidOut_ || key.frame < 0 || !(key == key_)) {
        LayOut(world);
        key_ = key;
        laidOut_ = key.frame >= 0;
    }
    // Higher canvases first; within one, later in drawing order is on top.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        // Boxes are in canvas units: at scale 1.5, pixel (300,150) becomes (200,100).
        const Vec2 point = screenPx / layer->scale;
        // Counting one past the index keeps the unsigned counter from wrapping at zero; an empty
        // range is skipped.
        for (size_t i = layer->end; i > layer->begin; --i) {
            const Catcher& catcher = catchers_[i - 1];
            if (catcher.box.Contains(point)) return {catcher.element, layer->canvas};
        }
    }
    return {};
}

void UiHitLayout::LayOut(const World& world) {
    layers_.clear();
    catchers_.clear();
    CollectActiveCanvases(world, canvases_);
    for (const Ref<UiCanvas>& canvas : canvases_) {
        Layer layer{canvas, canvas->Scale(), catchers_.size(), 0};
        WalkInterface(*canvas, UiPass::Press, [this](GameObject& object, const UiLayout& layout) {
            if (CatchesPresses(object)) catchers_.push_back({layout.CanvasBox(), object.Handle()});
        });
        // The end is known only after the walk has added this canvas's catchers.
        layer.end = catchers_.size();
        layers_.push_back(layer);
    }
}

}  // namespace volley::platform
