/*
 * Adds up frame time and, once it passes the limit, starts again from zero, shows `a` and hides
 * `c`.
 */
#include "shell/scenes/resolve_bug.h"

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "widgets/scene_widgets.h"

namespace volley {

void ResolveBug::OnStart() {
    SetShown(a, true);
    if (content) content->SetLocalPosition({kContentOffsetX, 0, 0});
}

void ResolveBug::OnFrame() {
    timer += platform::Time::DeltaTime();
    if (timer <= kRestoreEvery) return;
    timer = 0;
    SetShown(a, true);
    SetShown(c, false);
}

}  // namespace volley
