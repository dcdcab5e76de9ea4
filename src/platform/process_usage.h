#pragma once

#include <cstdint>

namespace volley::platform {

// What this process costs the machine now, for soak runs and benchmarks.
// Each returns 0 where the system does not tell.
int64_t ResidentKilobytes();
// Processor time the calling thread has used, in seconds: unlike the wall
// clock it does not count the time other programs held the processor.
double ThreadCpuSeconds();

}  // namespace volley::platform
