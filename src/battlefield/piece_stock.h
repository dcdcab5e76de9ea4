#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/clone_map.h"
#include "platform/math_types.h"

namespace volley::platform {
class Collider2D;
class WorldDrawable;
}  // namespace volley::platform

namespace volley {

// Wave pieces cloned ahead of need. A wave places up to 52 pieces at once,
// and cloning them all in the frame it starts made that frame cost many
// ordinary frames; so the stock clones a few a frame between waves, keeps
// them asleep under a switched-off holder, and a wave wakes ready clones
// where it places them. A clone from the stock is the same as a fresh one:
// made from the same template, never woken, placed with its own local pose.
// When a shelf runs out the piece is cloned on the spot.
//
// A clone takes its pose before it wakes: its shapes are made once, where and
// as large as it stands, instead of again at the next physics step.
struct PiecePose {
    platform::Vec3 position;
    platform::Vec3 scale{1, 1, 1};
};

class PieceStock {
public:
    PieceStock() = default;
    PieceStock(const PieceStock&) = default;  // a manager's copy starts with its template's (empty) stock
    PieceStock& operator=(const PieceStock&) = default;
    // The ready pieces' lists go back to be kept, so the next scene's stock takes them.
    ~PieceStock();

    // Keeps up to `ready` clones of `original` (one shelf each), each cloned in one go.
    void Stock(platform::ObjectRef original, size_t ready);
    // Keeps one clone of a large `original` (a boss map of forty pieces)
    // ready, cloned a part at a time: the object alone, then a child per clone.
    void StockInParts(platform::ObjectRef original);
    // Makes at most `clones` clones, of pieces or parts, for the emptiest
    // shelves; nothing while all are full.
    void Refill(size_t clones);
    // A clone of `original` placed under `parent` with the local `pose`, woken there.
    platform::ObjectRef Take(platform::ObjectRef original, platform::ObjectRef parent, const PiecePose& pose);

    size_t Ready(platform::ObjectRef original) const;
    void MapHandles(const platform::CloneMap& map) { map(shelves_); }

private:
    // A ready clone and what must count as made when it is placed, found
    // while stocking so placing searches nothing.
    struct Piece {
        platform::ObjectRef root;
        std::vector<platform::Ref<platform::Collider2D>> colliders;
        std::vector<platform::Ref<platform::WorldDrawable>> drawables;
        void MapHandles(const platform::CloneMap& map) { map(root, colliders, drawables); }
    };
    struct Shelf {
        platform::ObjectRef original;
        size_t wanted = 0;
        bool inParts = false;
        // Switched off, so its clones are not woken; its own, so the oldest
        // clone is its first child and leaves it without a search.
        platform::ObjectRef holder;
        std::deque<Piece> ready;  // oldest first
        // A clone made a part at a time, and the original's next child it lacks.
        platform::ObjectRef building;
        size_t nextPart = 0;
        void MapHandles(const platform::CloneMap& map) { map(original, holder, ready, building); }
    };
    void Add(platform::ObjectRef original, size_t ready, bool inParts);
    void CloneFor(Shelf& shelf);
    void PutReady(Shelf& shelf, platform::ObjectRef clone);
    Shelf* Find(platform::ObjectRef original);
    const Shelf* Find(platform::ObjectRef original) const;

    std::vector<Shelf> shelves_;
};

}  // namespace volley
