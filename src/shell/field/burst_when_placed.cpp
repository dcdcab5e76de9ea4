/*
 * Sets the opacity and starts the burst on the first frame; without a particle effect nothing
 * happens.
 */
#include "shell/field/burst_when_placed.h"

#include "engine/game_object.h"
#include "engine/render/particle_effect.h"

namespace volley::shell {

void BurstWhenPlaced::OnStart() {
    auto effect = Object().GetComponent<platform::ParticleEffect>();
    if (!effect) return;
    effect->startColor.a = opacity;
    effect->Play();
}

}  // namespace volley::shell
