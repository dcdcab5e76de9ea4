/*
 * Tints a block's picture once at its start, then passes that colour on to the number and the
 * second picture.
 */
#include "shell/field/block_tint.h"

#include "battlefield/block.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace volley::shell {

void BlockTint::OnStart() {
    platform::Ref<Block> block = Object().GetComponent<Block>();
    if (!block || !block->sr) return;
    block->sr->color = block->startColor;
    // A block without colouring still gets its picture tinted, but its number and second picture
    // keep the colours they were built with.
    if (!block->coloring) return;
    // The same colouring the block applies after every hit.
    if (block->hpText) block->hpText->color = block->sr->color;
    if (block->sp) {
        const platform::Color tint = block->sr->color;
        block->sp->color = {tint.r, tint.g, tint.b, Block::kSecondPictureAlpha};
    }
}

}  // namespace volley::shell
