/*
 * Reads the system's own counters for the process's resident memory and the calling thread's
 * processor time, keeping nothing between calls.
 */
#include "platform/process_usage.h"

#include <ctime>
#include <fstream>

#include <unistd.h>

namespace volley::platform {

int64_t ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    // statm counts pages, not bytes: 2560 pages of 4096 bytes give 10240.
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

double ThreadCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace volley::platform
