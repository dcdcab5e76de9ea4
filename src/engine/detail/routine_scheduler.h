#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"

namespace volley::platform {

class GameClock;

// Runs routines and delayed calls between frames. Routines are stopped by
// marking; their frames are freed only when none of them is running, so a
// routine may stop itself or its owner's others.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(SlotId owner, Routine routine);
    void StopAll(SlotId owner);
    void StopEverything();
    bool Running(uint64_t id) const;
    size_t Count() const;

    void Invoke(SlotId owner, std::string name, double seconds, std::function<void()> call);
    void CancelInvoke(SlotId owner, std::string_view name);
    bool IsInvoking(SlotId owner, std::string_view name) const;
    void DropInvokes(SlotId owner);

    // The routine pass after the frame steps, and the end-of-frame pass.
    void ResumeFrameRoutines();
    void ResumeEndOfFrameRoutines();

private:
    struct Entry {
        uint64_t id;
        SlotId owner;
        Routine::Handle handle;
        int64_t suspendedFrame;
        double suspendedGameTime;
        double suspendedRealTime;
        bool stopped = false;
    };
    struct DelayedCall {
        SlotId owner;
        std::string name;
        double madeGameTime;
        double seconds;
        std::function<void()> call;
        bool cancelled = false;
    };

    bool Ready(const Entry& entry) const;
    void Resume(size_t index);
    static void SwitchOffOwnerIfPartMissing(SlotId owner, const std::exception_ptr& error);
    void ResumeWaitersOfEndedRoutines(size_t count);
    void Sweep();
    void RunDueCalls();

    const GameClock& clock_;
    std::vector<Entry> entries_;
    std::vector<DelayedCall> calls_;
    std::vector<Routine::Handle> finished_;  // kept between sweeps
    uint64_t nextId_ = 1;
    int running_ = 0;
};

}  // namespace volley::platform
