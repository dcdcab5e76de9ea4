/*
 * Passes each used boost to a replaceable table of function pointers, and drops the call while
 * that table reports no live field.
 */
#include "rewards/field_boosts.h"

namespace volley::field_boosts {
namespace {

Steps& Installed() {
    static Steps steps;
    return steps;
}

}  // namespace

void Install(const Steps& steps) { Installed() = steps; }

// Checks only its own pointer, so a table that sets live must set the four steps too.
bool Live() { return Installed().live && Installed().live(); }

void StartPentaEarnings(float seconds) {
    if (Live()) Installed().startPentaEarnings(seconds);
}

void StartTapBoost(float seconds) {
    if (Live()) Installed().startTapBoost(seconds);
}

void DestroyAllBlocks() {
    if (Live()) Installed().destroyAllBlocks();
}

void HalfLifeAllBlocks() {
    if (Live()) Installed().halfLifeAllBlocks();
}

}  // namespace volley::field_boosts
