#pragma once

#include <cstdint>

namespace volley {

// What happened in this run of the program, for the reports of tools and
// the bot: nothing of it is saved, and scene changes keep it.
struct PlayRecord {
    int32_t gameOvers = 0;
    int32_t bossesMet = 0;     // boss waves that entered the field
    int32_t bossesBeaten = 0;  // boss bars run empty
    double moneyEarned = 0;    // every payment, before anything was spent

    static PlayRecord& OfThisRun();
};

}  // namespace volley
