#pragma once

#include <cstdint>

namespace volley {

// Which reward the next rewarded advert watched to the end pays.
enum class RewardsType : int32_t {
    MoneyPack = 0,
    TapBooster = 1,
    PentaEarnings = 2,
    DoubleMoney = 3,
    DestroyAllBlocks = 4,
    HalfLifeBlocks = 5,
    UseDestroyAllBlocks = 6,
    UseHalfLifeBlocks = 7,
    OfflineDoubleMoney = 8,
};

}  // namespace volley
