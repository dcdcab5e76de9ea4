/*
 * Keeps one shelf for each template and moves clones through it. Stock and StockInParts only
 * record what is wanted; Refill, called over many frames, does the cloning and PutReady files each
 * finished clone with its lists of colliders and drawables. Take removes the oldest ready clone,
 * poses it and moves it under its new parent, or clones afresh when the shelf has none. The lists
 * circulate through shared spare storage, so whatever takes a piece off a shelf must give them
 * back.
 */
#include "battlefield/piece_stock.h"

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/world_drawable.h"
#include "engine/spare_storage.h"

namespace volley {

using platform::ObjectRef;
using Colliders = platform::SpareStorage<platform::Ref<platform::Collider2D>>;
using Drawables = platform::SpareStorage<platform::Ref<platform::WorldDrawable>>;

PieceStock::~PieceStock() {
    for (Shelf& shelf : shelves_) {
        for (Piece& piece : shelf.ready) {
            Colliders::Give(piece.colliders);
            Drawables::Give(piece.drawables);
        }
    }
}

void PieceStock::Stock(ObjectRef original, size_t ready) { Add(original, ready, false); }

void PieceStock::StockInParts(ObjectRef original) { Add(original, 1, true); }

void PieceStock::Add(ObjectRef original, size_t ready, bool inParts) {
    if (!original) return;
    if (Shelf* shelf = Find(original)) {
        // Stocking a template again only changes the number. A lower one discards nothing: Refill
        // just adds no more until Take has brought the shelf below it.
        shelf->wanted = ready;
        return;
    }
    shelves_.push_back({original, ready, inParts, {}, {}, {}, 0});
}

void PieceStock::Refill(size_t clones) {
    while (clones > 0) {
        Shelf* emptiest = nullptr;
        for (Shelf& shelf : shelves_) {
            // Passes over full shelves and lost templates. It also keeps the unsigned subtractions
            // below from wrapping round.
            if (!shelf.original || shelf.ready.size() >= shelf.wanted) continue;
            // Picks the largest shortage, not the fewest ready: 10 of 16 lacks 6 and goes before
            // 50 of 52, which lacks 2. Ties go to the earlier shelf, and a map's shelf, lacking at
            // most 1, waits for those that lack more.
            if (emptiest == nullptr || shelf.wanted - shelf.ready.size() > emptiest->wanted - emptiest->ready.size())
                emptiest = &shelf;
        }
        if (emptiest == nullptr) return;
        if (!emptiest->holder) {
            emptiest->holder = platform::CreateObject("Piece Stock");
            // Switched off before the first clone goes in, or that clone would wake here.
            emptiest->holder->SetActive(false);
        }
        CloneFor(*emptiest);
        // A single part of a map uses up as much of the allowance as a whole piece.
        --clones;
    }
}

void PieceStock::CloneFor(Shelf& shelf) {
    if (!shelf.inParts) {
        PutReady(shelf, platform::Instantiate(shelf.original, shelf.holder));
        return;
    }
    // The first step makes the bare object and each later one adds the next child, so a map of 40
    // pieces takes 41 steps.
    if (!shelf.building) {
        shelf.building = platform::InstantiateWithoutChildren(shelf.original, shelf.holder);
        shelf.nextPart = 0;
    } else {
        platform::Instantiate(shelf.original->Child(shelf.nextPart), shelf.building);
        ++shelf.nextPart;
    }
    // Also true right after the first step for a template without children, which is then ready at
    // once.
    if (shelf.nextPart < shelf.original->ChildCount()) return;
    PutReady(shelf, shelf.building);
    // Cleared so that the next call starts a new clone instead of adding to the finished one.
    shelf.building = {};
}

void PieceStock::PutReady(Shelf& shelf, ObjectRef clone) {
    // The lists take storage that placed pieces gave back.
    Piece piece{clone, Colliders::Take(), Drawables::Take()};
    clone->GetComponentsInChildren(piece.colliders, true);
    clone->GetComponentsInChildren(piece.drawables, true);
    shelf.ready.push_back(std::move(piece));
}

ObjectRef PieceStock::Take(ObjectRef original, ObjectRef parent, const PiecePose& pose) {
    Shelf* shelf = Find(original);
    while (shelf != nullptr && !shelf->ready.empty()) {
        Piece piece = std::move(shelf->ready.front());
        shelf->ready.pop_front();
        // A stocked clone can be destroyed while it waits. It is dropped, and the loop tries the
        // next oldest.
        const bool gone = !piece.root || piece.root->PendingDestroy();
        if (!gone) {
            // Ties in pressing and drawing go by when things were made, and a
            // fresh clone would be made now, depth first as the lists are.
            for (const auto& collider : piece.colliders) collider->CountAsMadeNow();
            for (const auto& drawable : piece.drawables) drawable->CountAsMadeNow();
        }
        // The lists go back either way, so the next piece stocked takes them.
        Colliders::Give(piece.colliders);
        Drawables::Give(piece.drawables);
        if (gone) continue;
        piece.root->SetLocalPosition(pose.position);
        piece.root->SetLocalScale(pose.scale);
        // Leaving the switched-off holder is what lets the clone wake, so this comes after the
        // pose. With keepWorldPose false, the pose counts relative to the new parent.
        piece.root->SetParent(parent, /*keepWorldPose=*/false);
        return piece.root;
    }
    // Reached when the template has no shelf or its shelf holds no usable clone, so callers get a
    // piece either way.
    ObjectRef fresh = platform::Instantiate(original, parent);
    fresh->SetLocalPosition(pose.position);
    fresh->SetLocalScale(pose.scale);
    return fresh;
}

size_t PieceStock::Ready(ObjectRef original) const {
    const Shelf* shelf = Find(original);
    // A map still being built part by part is not counted.
    return shelf != nullptr ? shelf->ready.size() : 0;
}

PieceStock::Shelf* PieceStock::Find(ObjectRef original) {
    for (Shelf& shelf : shelves_) {
        // The pointer is good only until Add puts in another shelf, which may move them all.
        if (shelf.original == original) return &shelf;
    }
    return nullptr;
}

const PieceStock::Shelf* PieceStock::Find(ObjectRef original) const {
    for (const Shelf& shelf : shelves_) {
        if (shelf.original == original) return &shelf;
    }
    return nullptr;
}

}  // namespace volley
