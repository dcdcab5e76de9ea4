#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/math_types.h"
#include "platform/render/picture_painter.h"
#include "rewards/level.h"

namespace volley {
enum class BoostKind : int32_t;
}

// How each thing the game names is drawn (the ball shop as a ball, the rest
// as their icons), on every screen that shows it:
// its one picture and its colour (of the disc under a white icon, or of the
// icon itself where it stands alone).
namespace volley::shell::icons {

enum class Meaning {
    Money,
    LevelUp,
    Boosts,
    Quests,
    BallShop,
    RateUs,
    BallCount,
    BallDamage,
    TapDamage,
    BallSpeed,
    FireRate,
    OfflineIncome,
    PentaEarnings,
    TapBoost,
    HalfLife,
    DestroyAll,
    ProfileIcon,
    Done,
};

struct Icon {
    Meaning meaning;
    std::string_view name;  // as tests and logs say it
    std::string_view picture;
    platform::Color color;
};

namespace names = platform::picture_names;
using platform::Color;

inline constexpr std::array kIcons{
    Icon{Meaning::Money, "money", names::kIconCoin, Color::FromBytes(255, 206, 84)},
    Icon{Meaning::LevelUp, "level-up", names::kIconLevelUp, Color::FromBytes(255, 206, 84)},
    Icon{Meaning::Boosts, "boosts", names::kIconBoosts, Color::FromBytes(255, 145, 0)},
    Icon{Meaning::Quests, "quests", names::kIconQuests, Color::FromBytes(255, 206, 84)},
    Icon{Meaning::BallShop, "ball shop", names::kBallShaded, Color::FromBytes(0, 229, 255)},
    Icon{Meaning::RateUs, "rate us", names::kIconRateUs, Color::FromBytes(255, 92, 122)},
    Icon{Meaning::BallCount, "ball count", names::kIconBallCount, Color::FromBytes(0, 229, 255)},
    Icon{Meaning::BallDamage, "ball damage", names::kIconBallDamage, Color::FromBytes(255, 64, 129)},
    Icon{Meaning::TapDamage, "tap damage", names::kIconTapDamage, Color::FromBytes(255, 145, 0)},
    Icon{Meaning::BallSpeed, "ball speed", names::kIconBallSpeed, Color::FromBytes(0, 230, 118)},
    Icon{Meaning::FireRate, "fire rate", names::kIconFireRate, Color::FromBytes(213, 0, 249)},
    Icon{Meaning::OfflineIncome, "offline income", names::kIconOffline, Color::FromBytes(124, 140, 255)},
    Icon{Meaning::PentaEarnings, "5x earnings", names::kIconPenta, Color::FromBytes(255, 196, 0)},
    Icon{Meaning::TapBoost, "tap boost", names::kIconTapBoost, Color::FromBytes(255, 87, 34)},
    Icon{Meaning::HalfLife, "half life", names::kIconHalfLife, Color::FromBytes(0, 200, 230)},
    Icon{Meaning::DestroyAll, "destroy all", names::kIconDestroyAll, Color::FromBytes(255, 72, 96)},
    Icon{Meaning::ProfileIcon, "profile icon", names::kIconProfile, Color::FromBytes(63, 200, 255)},
    Icon{Meaning::Done, "done", names::kIconDone, Color::FromBytes(46, 204, 113)},
};

constexpr const Icon& Of(Meaning meaning) { return kIcons[static_cast<std::size_t>(meaning)]; }

// The icon of a boost, and of what a quest pays.
Meaning OfBoost(BoostKind boost);
Meaning OfReward(Level::RewardKind reward);

}  // namespace volley::shell::icons
