/*
 * Drives coroutines and named delayed calls from one list each, with the clock deciding when an
 * entry is due. Start lists a routine and runs it to its first wait; ResumeFrameRoutines then runs
 * due calls, due routines and those waiting on ended ones, while ResumeEndOfFrameRoutines takes
 * the end-of-frame waits. Stopping only sets a flag, and Sweep later drops flagged entries and
 * destroys their frames. running_ counts how deeply resumes are nested; starting and stopping
 * sweep only at zero, since a coroutine frame must not be destroyed while it runs.
 */
#include "engine/detail/routine_scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_clock.h"
#include "platform/missing_part.h"

namespace volley::platform {

// Ids start at 1, so 0 matches no routine; HasCurrent comes before Current so a handle can be
// asked when no engine is there.
bool RoutineHandle::Running() const {
    return id_ != 0 && Engine::HasCurrent() && Engine::Current().Routines().Running(id_);
}

RoutineScheduler::RoutineScheduler(const GameClock& clock) : clock_(clock) {
    // Room for a busy field (every block pulsing) up front.
    constexpr size_t kRoutinesAtOnce = 256;
    entries_.reserve(kRoutinesAtOnce);
    finished_.reserve(kRoutinesAtOnce);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(SlotId owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    uint64_t id = nextId_++;
    // Listed before its first step, so a routine that stops its owner's routines in that step
    // marks itself too.
    entries_.push_back({id, owner, handle, clock_.FrameCount(), clock_.GameTime(), clock_.RealTime()});
    Resume(entries_.size() - 1);
    if (running_ == 0) Sweep();
    return RoutineHandle(id);
}

void RoutineScheduler::StopAll(SlotId owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner) entry.stopped = true;
    }
    if (running_ == 0) Sweep();
}

void RoutineScheduler::StopEverything() {
    for (Entry& entry : entries_) entry.stopped = true;
    calls_.clear();
    if (running_ == 0) Sweep();
}

// False from the moment a routine is marked, even before its frame is freed, and for ids already
// swept; waits on another routine rely on both.
bool RoutineScheduler::Running(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.id == id && !entry.stopped; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.stopped; }));
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const WaitSpec& wait = entry.handle.promise().wait;
    // These waits belong to ResumeEndOfFrameRoutines alone.
    if (wait.kind == WaitSpec::Kind::EndOfFrame) return false;
    // Whatever the wait, a routine never resumes in the frame it suspended in.
    if (clock_.FrameCount() <= entry.suspendedFrame) return false;
    switch (wait.kind) {
        case WaitSpec::Kind::NextFrame: return true;
        case WaitSpec::Kind::GameSeconds: return HasWaited(entry.suspendedGameTime, clock_.GameTime(), wait.seconds);
        case WaitSpec::Kind::RealSeconds: return HasWaited(entry.suspendedRealTime, clock_.RealTime(), wait.seconds);
        // An empty condition counts as met, so such a wait lasts until the next frame.
        case WaitSpec::Kind::Until: return !wait.condition || wait.condition();
        case WaitSpec::Kind::Routine: return !Running(wait.routine);
        case WaitSpec::Kind::EndOfFrame: return false;
    }
    return false;
}

// A routine that asked for a missing part ends, and its owner goes off as
// after any other moment; every other failure goes on up.
void RoutineScheduler::SwitchOffOwnerIfPartMissing(SlotId owner, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const MissingPartError&) {
        if (Component* component = Registry::FindComponent(owner)) component->SetEnabled(false);
    }
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle handle = entries_[index].handle;
    ++running_;
    handle.resume();
    --running_;
    // Starting routines inside may have moved the entries: index, not reference.
    Entry& entry = entries_[index];
    // Stamped after the step, so the next wait is measured from where the routine suspended, not
    // from where it was resumed.
    entry.suspendedFrame = clock_.FrameCount();
    entry.suspendedGameTime = clock_.GameTime();
    entry.suspendedRealTime = clock_.RealTime();
    if (handle.done()) {
        entry.stopped = true;
        if (std::exception_ptr error = handle.promise().error) {
            handle.promise().error = nullptr;
            // Owner and error are copied out first, because Sweep erases the entry and destroys
            // the promise; it runs before the rethrow, which may leave this function.
            const SlotId owner = entry.owner;
            if (running_ == 0) Sweep();
            SwitchOffOwnerIfPartMissing(owner, error);
        }
    }
}

void RoutineScheduler::ResumeFrameRoutines() {
    RunDueCalls();
    // Routines started during the pass are added past this count and are not visited until a later
    // frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].stopped && Ready(entries_[i])) Resume(i);
    }
    ResumeWaitersOfEndedRoutines(count);
    Sweep();
}

// A routine waiting for one that ended in this pass goes on in the same pass.
void RoutineScheduler::ResumeWaitersOfEndedRoutines(size_t count) {
    // Rounds repeat until one resumes nothing. With A waiting for B and B for C, listed in that
    // order, C ending lets B go on in the first round and A in the second if B ended. It
    // terminates because a resume stamps the current frame, which makes Ready refuse that routine
    // until the next.
    for (bool resumed = true; resumed;) {
        resumed = false;
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = entries_[i];
            if (entry.stopped || entry.handle.promise().wait.kind != WaitSpec::Kind::Routine) continue;
            if (entry.suspendedFrame < clock_.FrameCount() && Ready(entry)) {
                Resume(i);
                resumed = true;
            }
        }
    }
}

void RoutineScheduler::ResumeEndOfFrameRoutines() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        // Ready is not asked, so a routine that began this wait earlier in the same frame resumes
        // now; one that waits for end of frame again is visited once per pass.
        if (!entry.stopped && entry.handle.promise().wait.kind == WaitSpec::Kind::EndOfFrame) Resume(i);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::vector<Routine::Handle>& finished = finished_;
    finished.clear();
    for (const Entry& entry : entries_) {
        if (entry.stopped) finished.push_back(entry.handle);
    }
    if (finished.empty()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
    // Destroying a frame runs destructors of its locals, which must not see a half-swept list.
    // A destructor may start routines of its own; it never sweeps, so the list stays whole.
    std::vector<Routine::Handle> destroying;
    destroying.swap(finished);
    for (Routine::Handle handle : destroying) handle.destroy();
    destroying.clear();
    // Hands the emptied list's storage back, so later sweeps can reuse its capacity.
    finished.swap(destroying);
}

void RoutineScheduler::Invoke(SlotId owner, std::string name, double seconds, std::function<void()> call) {
    calls_.push_back({owner, std::move(name), clock_.GameTime(), seconds, std::move(call)});
}

void RoutineScheduler::CancelInvoke(SlotId owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        // Marked rather than erased, since RunDueCalls may be walking the list by index; it erases
        // the marked calls when it finishes.
        if (call.owner == owner && call.name == name) call.cancelled = true;
    }
}

bool RoutineScheduler::IsInvoking(SlotId owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == owner && call.name == name && !call.cancelled;
    });
}

void RoutineScheduler::DropInvokes(SlotId owner) {
    for (DelayedCall& call : calls_) {
        if (call.owner == owner) call.cancelled = true;
    }
}

void RoutineScheduler::RunDueCalls() {
    // Calls made by a call wait for the next pass.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        const DelayedCall& pending = calls_[i];
        if (pending.cancelled || !HasWaited(pending.madeGameTime, clock_.GameTime(), pending.seconds)) continue;
        // Marked before it runs, so inside the call IsInvoking no longer counts it and the same
        // name can be invoked afresh.
        calls_[i].cancelled = true;
        // Moved out together with the owner, because the call may add to calls_ and reallocate it.
        std::function<void()> call = std::move(calls_[i].call);
        const SlotId owner = calls_[i].owner;
        try {
            call();
        } catch (const MissingPartError&) {
            SwitchOffOwnerIfPartMissing(owner, std::current_exception());
        }
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace volley::platform
