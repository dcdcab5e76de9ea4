#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/part.h"

namespace volley::platform {
class SpriteRenderer;
}  // namespace volley::platform

namespace volley {

// The shooter's picture and the pointer marks: the alert picture and the
// marks show while blocks have come down too far.
class ShooterSpriteController : public platform::Behaviour<ShooterSpriteController> {
public:
    static inline platform::Part<ShooterSpriteController> THIS{"ShooterSpriteController"};

    platform::Ref<platform::SpriteRenderer> shooterSpriteRenderer;
    std::vector<std::string> shooterSprites;  // picture names: [0] normal, [1] blocks too low
    std::vector<platform::ObjectRef> boostPointer;
    void MapHandles(const platform::CloneMap& map) override { map(shooterSpriteRenderer, boostPointer); }

    void OnStart() override;

    void ShooterSpriteChanger(int32_t id);
    void BoostPointerShow();
    void BoostPointerHide();

private:
    void SwitchPointers(bool on);
};

}  // namespace volley
