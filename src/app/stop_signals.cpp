/*
 * Catches SIGINT and SIGTERM with a handler that only sets a flag, for the run to poll through
 * Requested(); the destructor puts the earlier handlers back.
 */
#include "app/stop_signals.h"

#include <csignal>

namespace volley::app {
namespace {

volatile std::sig_atomic_t stopAsked = 0;
struct sigaction previousInterrupt {}, previousTerminate {};

void AskToStop(int) { stopAsked = 1; }

}  // namespace

StopSignals::StopSignals() {
    // Clears a request left from an earlier object.
    stopAsked = 0;
    struct sigaction asking {};
    asking.sa_handler = AskToStop;
    sigemptyset(&asking.sa_mask);
    sigaction(SIGINT, &asking, &previousInterrupt);
    sigaction(SIGTERM, &asking, &previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool StopSignals::Requested() const { return stopAsked != 0; }

}  // namespace volley::app
