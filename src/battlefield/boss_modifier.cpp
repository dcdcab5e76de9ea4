#include "battlefield/boss_modifier.h"

#include "battlefield/block.h"
#include "engine/game_object.h"
#include "engine/render/text_mesh.h"
#include "foundations/number_format.h"

namespace volley {

void BossModifier::OnStart() { StartRoutine(Strengthen()); }

platform::Routine BossModifier::Strengthen() {
    auto block = Object().GetComponent<Block>();
    if (!block) co_return;
    // The block copies hp into maxHp at its own set-up, which may come after ours.
    while (block->maxHp == 0) co_await platform::NextFrame{};
    block->maxHp = block->maxHp * multiplier;
    block->hp = block->maxHp;
    // The font size stays as the block's set-up chose it until the next hit.
    if (block->hpText) block->hpText->text = GetSuffix(block->hp);
}

}  // namespace volley
