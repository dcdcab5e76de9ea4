/*
 * Keeps a per-thread list of callbacks and runs them in the order they were added whenever
 * SceneGone is called.
 */
#include "engine/detail/scene_reservations.h"

#include <vector>

namespace volley::platform {
namespace {

std::vector<void (*)()>& Forgets() {
    thread_local std::vector<void (*)()> forgets;
    return forgets;
}

}  // namespace

void SceneReservations::OnSceneGone(void (*forget)()) { Forgets().push_back(forget); }

void SceneReservations::SceneGone() {
    for (void (*forget)() : Forgets()) forget();
}

}  // namespace volley::platform
