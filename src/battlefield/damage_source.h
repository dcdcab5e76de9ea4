#pragma once

#include "engine/component.h"
#include "foundations/decimal_value.h"

namespace volley {

// What a block reads off a body tagged "Ball" that touches it: the damage
// the ball was fired with. The ball behaviour derives from this
// (`class Ball : public platform::Behaviour<Ball, DamageSource>`), so blocks
// need not know the ball's other rules.
class DamageSource : public platform::Component {
public:
    DecimalValue damage;
};

}  // namespace volley
