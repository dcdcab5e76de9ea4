#pragma once

namespace volley::app {

// While one lives, SIGINT and SIGTERM do not end the process: they ask the
// run to stop after its frame, so it saves and prints what was asked as at
// any other end instead of losing the last seconds of play. A window run
// needs none: SDL turns both signals into a quit event.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Requested() const;
};

}  // namespace volley::app
