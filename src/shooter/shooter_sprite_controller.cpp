/*
 * Sets the shooter's picture by name from a list and switches the pointer marks together.
 */
#include "shooter/shooter_sprite_controller.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace volley {

void ShooterSpriteController::OnStart() {
    ShooterSpriteChanger(0);
}

void ShooterSpriteController::ShooterSpriteChanger(int32_t id) {
    // Dropped with the name change, so no picture from the former name stays attached.
    shooterSpriteRenderer->picture = nullptr;
    // A negative id turns into a huge index, so at() throws for it too.
    shooterSpriteRenderer->pictureName = shooterSprites.at(static_cast<size_t>(id));
}

void ShooterSpriteController::BoostPointerShow() { SwitchPointers(true); }

void ShooterSpriteController::BoostPointerHide() { SwitchPointers(false); }

void ShooterSpriteController::SwitchPointers(bool on) {
    for (const platform::ObjectRef& pointer : boostPointer) {
        if (pointer) pointer->SetActive(on);
    }
}

}  // namespace volley
