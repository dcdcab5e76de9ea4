#pragma once

#include <cstdint>

namespace volley::platform {

// What this process costs the machine now, for soak runs and benchmarks.
// Each returns 0 where the system does not tell.
int64_t ResidentKilobytes();
// Bytes the process holds from the heap allocator now (in use, not what it
// keeps free for later), the whole process's: unlike resident memory it
// does not hide growth in pages the allocator already had.
int64_t LiveHeapKilobytes();
// Processor time the calling thread has used, in seconds: unlike the wall
// clock it does not count the time other programs held the processor.
double ThreadCpuSeconds();

}  // namespace volley::platform
