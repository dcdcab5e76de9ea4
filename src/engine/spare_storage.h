#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/detail/scene_reservations.h"

namespace volley::platform {

// Lists a kind of component fills over and over (the sparks of a burst, the
// parts of an effect): a copy that goes gives its list's storage back, and
// the next one to need a list takes it, so effects cloned in a steady frame
// do not ask the heap. Per thread, like the objects that use it.
template <class T>
class SpareStorage {
public:
    // An empty list, with the storage of one given back if there is one.
    static std::vector<T> Take() {
        Kept& kept = Spares();
        if (kept.lists.empty()) {
            // The list about to be made comes back one day: room for it here.
            NoteOneMore(kept);
            return {};
        }
        std::vector<T> storage = std::move(kept.lists.back());
        kept.lists.pop_back();
        return storage;
    }
    // Leaves `storage` empty; keeps what it held for the next Take.
    static void Give(std::vector<T>& storage) noexcept {
        storage.clear();
        if (storage.capacity() == 0) return;
        try {
            Spares().lists.push_back(std::move(storage));
        } catch (...) {
            // no room to keep it: the storage goes with its owner
        }
    }
    // A spare list with room for `capacity` items, made ahead of a busy
    // moment. A kept list the scene has not counted on yet serves first,
    // grown if it must be (see SceneReservations).
    static void Add(std::size_t capacity) {
        Kept& kept = Spares();
        capacity = std::max<std::size_t>(capacity, 1);
        if (kept.promised < kept.lists.size()) {
            std::vector<T>& storage = kept.lists[kept.promised++];
            if (storage.capacity() < capacity) storage.reserve(capacity);
            return;
        }
        NoteOneMore(kept);
        std::vector<T> storage;
        storage.reserve(capacity);
        kept.lists.push_back(std::move(storage));
        ++kept.promised;
    }

private:
    struct Kept {
        Kept() {
            SceneReservations::OnSceneGone([] { Spares().promised = 0; });
        }
        std::vector<std::vector<T>> lists;
        std::size_t made = 0;      // lists handed out empty or added: all may come back
        std::size_t promised = 0;  // kept lists the scene's Add calls count on
    };
    static void NoteOneMore(Kept& kept) {
        ++kept.made;
        if (kept.lists.capacity() < kept.made) kept.lists.reserve(std::max<std::size_t>(2 * kept.made, 8));
    }
    static Kept& Spares() {
        thread_local Kept kept;
        return kept;
    }
};

}  // namespace volley::platform
