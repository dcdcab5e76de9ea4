/*
 * Reads memory and processor use from Linux's /proc, glibc's allocator and the thread clock.
 */
#include "platform/process_usage.h"

#include <ctime>
#include <fstream>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace volley::platform {

int64_t ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0, residentPages = 0;
    // Both counts are in pages; the total is read only to reach the resident one.
    if (!(statm >> totalPages >> residentPages)) return 0;
    // 300 pages of 4096 bytes give 1200.
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

int64_t LiveHeapKilobytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // The version check above is needed because mallinfo2 first came with glibc 2.33.
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and counted apart.
    return static_cast<int64_t>((heap.uordblks + heap.hblkhd) / 1024);
#else
    return 0;
#endif
}

double ThreadCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace volley::platform
