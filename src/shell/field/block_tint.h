#pragma once

#include "engine/component.h"

namespace volley::shell {

// The block pictures are white shapes, so a block takes the colour it drew
// at set-up (its startColor) as the tint of its picture. The number and the
// glow then follow the picture's colour by the block's own rule, and so does
// the explosion, which takes the glow's colour. Sits after the Block on the
// same object, so it starts right after the block's set-up.
class BlockTint : public platform::Behaviour<BlockTint> {
public:
    void OnStart() override;
};

}  // namespace volley::shell
