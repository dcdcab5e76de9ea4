/*
 * Keeps one shared flag and passes each setting of it, repeats included, to a single optional
 * listener.
 */
#include "battlefield/tap_state.h"

namespace volley {

void TapState::SetBlockTapped(bool tapped) {
    blockTapped_ = tapped;
    if (listener_) listener_(tapped);
}

bool TapState::IsBlockTapped() { return blockTapped_; }

void TapState::Listen(std::function<void(bool tapped)> listener) { listener_ = std::move(listener); }

}  // namespace volley
