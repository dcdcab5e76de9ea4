/*
 * Picks a picture at each switching on without remembering the last, so one may repeat; an empty
 * list changes nothing.
 */
#include "shell/look/random_sprite.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/ui_image.h"

namespace volley {

void RandomSprite::OnEnable() {
    if (sprites.empty()) return;
    auto image = Object().GetComponent<platform::UiImage>();
    if (!image) return;
    const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(sprites.size()));
    image->SetPicture(sprites[static_cast<size_t>(pick)]);
}

}  // namespace volley
