#pragma once

#include <vector>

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
        std::vector<std::vector<T>>& spares = Spares();
        if (spares.empty()) return {};
        std::vector<T> storage = std::move(spares.back());
        spares.pop_back();
        return storage;
    }
    // Leaves `storage` empty; keeps what it held for the next Take.
    static void Give(std::vector<T>& storage) noexcept {
        storage.clear();
        if (storage.capacity() == 0) return;
        try {
            Spares().push_back(std::move(storage));
        } catch (...) {
            // no room to keep it: the storage goes with its owner
        }
    }

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }
};

}  // namespace volley::platform
