/*
 * Translates boosts and quest rewards into the meanings whose icons stand for them, and checks the
 * icon table's order at compile time.
 */
#include "shell/look/meaning_icons.h"

#include "rewards/boost_shop_controller.h"

namespace volley::shell::icons {

static_assert([] {
    // The loop covers the entries present, so a new meaning needs its own entry at the same
    // position.
    for (std::size_t i = 0; i < kIcons.size(); ++i)
        if (static_cast<std::size_t>(kIcons[i].meaning) != i) return false;
    return true;
}(), "kIcons lists the meanings in their order, so Of() finds each by its number");

Meaning OfBoost(BoostKind boost) {
    switch (boost) {
        case BoostKind::PentaEarnings: return Meaning::PentaEarnings;
        case BoostKind::TapBooster: return Meaning::TapBoost;
        case BoostKind::HalfLifeBlocks: return Meaning::HalfLife;
        case BoostKind::DestroyAllBlocks: return Meaning::DestroyAll;
    }
    // A value matching no case, which a cast can produce, gets the general boosts icon.
    return Meaning::Boosts;
}

Meaning OfReward(Level::RewardKind reward) {
    switch (reward) {
        case Level::RewardKind::money: return Meaning::Money;
        case Level::RewardKind::pentaEarnings: return Meaning::PentaEarnings;
        case Level::RewardKind::profileIcon: return Meaning::ProfileIcon;
    }
    return Meaning::Money;
}

}  // namespace volley::shell::icons
