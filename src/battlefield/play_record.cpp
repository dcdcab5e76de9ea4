/*
 * Hands out one record, built on first use and shared by its callers.
 */
#include "battlefield/play_record.h"

namespace volley {

PlayRecord& PlayRecord::OfThisRun() {
    static PlayRecord record;
    return record;
}

}  // namespace volley
