/*
 * Drives coroutine routines and delayed calls through the test engine one frame at a time and
 * counts the frames until each goes on, or checks that it never does. Components start their
 * routines in OnStart, which runs in the first frame after they are added, so a test sets up the
 * component first, then runs one start frame, then counts. The expected numbers rest on 60 frames
 * to a second of game time at normal speed. The rest concerns ownership: a routine belongs to the
 * component that started it and ends when that component is stopped, switched off or destroyed.
 */
#include <cmath>

#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

// Counts how far a routine got; each test picks one kind of wait.
class Waiter : public Behaviour<Waiter> {
public:
    // Must be set before the first frame, since OnStart reads it once. Left empty, the waiter
    // starts no routine and merely holds delayed calls.
    std::function<Routine(Waiter&)> body;
    int reached = 0;
    void OnStart() override {
        if (body) StartRoutine(body(*this));
    }
};

struct WaitCase {
    const char* name;
    std::function<Routine(Waiter&)> body;
    // Speed of game time against real time: 0 freezes WaitSeconds but not WaitRealSeconds.
    float timeScale;
    int framesUntilResumed;  // frames after the start frame; -1: never within 120
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

// The component is held by reference across the wait, so the routine must not be resumed once its
// waiter is gone; the stop cases further down check that.
Routine AfterGameSeconds(Waiter& w, double seconds) {
    co_await WaitSeconds{seconds};
    w.reached = 1;
}
Routine AfterRealSeconds(Waiter& w, double seconds) {
    co_await WaitRealSeconds{seconds};
    w.reached = 1;
}
Routine AfterOneFrame(Waiter& w) {
    co_await NextFrame{};
    w.reached = 1;
}
Routine UntilFrame(Waiter& w, int64_t frame) {
    co_await WaitUntil{[frame] { return Time::FrameCount() >= frame; }};
    w.reached = 1;
}

class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    engine.Clock().SetTimeScale(c.timeScale);
    ObjectRef object = world().CreateObject("waiter");
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    waiter->body = c.body;
    // Kept out of the count, so a routine that waits for NextFrame gives 1 and not 2.
    Frames(1);  // start frame: the routine runs to its first wait
    int resumedAfter = -1;
    // Ends at the first frame in which the routine went on. If none does within 120 frames, two
    // seconds at normal speed, resumedAfter keeps its -1, which is what the frozen case expects.
    for (int frame = 1; frame <= 120 && resumedAfter < 0; ++frame) {
        Frames(1);
        if (waiter->reached) resumedAfter = frame;
    }
    EXPECT_EQ(resumedAfter, c.framesUntilResumed);
}

// Half a second is 0.5 * 60 = 30 frames; at half speed each frame brings half the game time, so
// 60. The start frame is number 1, so waiting for frame 10 takes 9 more. A wait of zero seconds
// still gives up the current frame.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(
        WaitCase{"OneFrame", [](Waiter& w) { return AfterOneFrame(w); }, 1, 1},
        WaitCase{"HalfSecond", [](Waiter& w) { return AfterGameSeconds(w, 0.5); }, 1, 30},
        WaitCase{"HalfSecondAtHalfSpeed", [](Waiter& w) { return AfterGameSeconds(w, 0.5); }, 0.5f, 60},
        WaitCase{"GameTimeFrozen", [](Waiter& w) { return AfterGameSeconds(w, 0.5); }, 0, -1},
        WaitCase{"ZeroSecondsWaitsAFrame", [](Waiter& w) { return AfterGameSeconds(w, 0); }, 1, 1},
        WaitCase{"RealTimeWhileFrozen", [](Waiter& w) { return AfterRealSeconds(w, 0.5); }, 0, 30},
        WaitCase{"UntilCondition", [](Waiter& w) { return UntilFrame(w, 10); }, 1, 9}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Two kinds of wait in a row: NextFrame moves on to the following frame, while EndOfFrame ends
// within the same frame, after its late step.
Routine Steps(std::vector<std::string>& journal) {
    journal.push_back("first");
    co_await NextFrame{};
    journal.push_back("second");
    co_await EndOfFrame{};
    journal.push_back("end of frame");
}

class Stepper : public Behaviour<Stepper> {
public:
    std::vector<std::string>* journal = nullptr;
    // Dereferences the journal, so the test must set the pointer before the first frame.
    void OnStart() override { StartRoutine(Steps(*journal)); }
    void OnLateFrame() override { journal->push_back("late"); }
};

// "late" is written by the component itself and marks where the routine's entries fall. Frame 1
// has "first" before it because the routine runs inside OnStart up to its first wait; frame 2 has
// "second" before it and "end of frame" after it.
TEST_F(EngineTest, RoutineRunsAtOnceThenBetweenFrameAndLateSteps) {
    ObjectRef object = world().CreateObject("stepper");
    object->AddComponent<Stepper>()->journal = &journal;
    Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"first", "late"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"second", "late", "end of frame"}));
}

// Adds 10 where the parent adds 1, so the total tells who has finished: 10 is the child alone, 11
// both.
Routine Child(Waiter& w) {
    co_await WaitSeconds{0.1};
    w.reached += 10;
}
Routine Parent(Waiter& w) {
    co_await w.StartRoutine(Child(w));
    w.reached += 1;
}

TEST_F(EngineTest, RoutineWaitsForARoutineItStarted) {
    ObjectRef object = world().CreateObject("waiter");
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    waiter->body = [](Waiter& w) { return Parent(w); };
    Frames(6);  // started in frame 1; 0.1 s later is frame 7
    EXPECT_EQ(waiter->reached, 0);
    // Frame 7 must bring both additions. A parent resumed one frame after its child would leave 10
    // here.
    Frames(1);
    EXPECT_EQ(waiter->reached, 11) << "the parent goes on in the frame its child ends";
}

// Never ends by itself, so only its owner can stop it. It counts before it waits, so after n
// frames reached is n, the start frame included.
Routine Forever(Waiter& w) {
    for (;;) {
        ++w.reached;
        co_await NextFrame{};
    }
}

struct StopCase {
    const char* name;
    std::function<void(ObjectRef, Ref<Waiter>)> stop;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class RoutineStops : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, OwnerGoneOrOffStopsItsRoutines) {
    ObjectRef object = world().CreateObject("waiter");
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    waiter->body = [](Waiter& w) { return Forever(w); };
    Frames(3);
    EXPECT_EQ(engine.Routines().Count(), 1u);
    GetParam().stop(object, waiter);
    // The count at the moment of stopping. Later frames must not add to it, so a routine that got
    // even one more step would show.
    int reached = waiter ? waiter->reached : 0;
    Frames(3);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // Skipped when the component was destroyed, as there is nothing left to read or switch back
    // on.
    if (waiter) {
        EXPECT_EQ(waiter->reached, reached);
        // Switching back on does not bring the old routine back.
        object->SetActive(true);
        // Each case turns off one switch at most, the object's or the component's, so turning both
        // on serves every case without asking which it was.
        waiter->SetEnabled(true);
        Frames(2);
        EXPECT_EQ(waiter->reached, reached);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineStops,
    ::testing::Values(StopCase{"Destroyed", [](ObjectRef o, Ref<Waiter>) { Destroy(o); }},
                      StopCase{"ObjectSwitchedOff", [](ObjectRef o, Ref<Waiter>) { o->SetActive(false); }},
                      StopCase{"ComponentDisabled", [](ObjectRef, Ref<Waiter> w) { w->SetEnabled(false); }},
                      StopCase{"StoppedByHand", [](ObjectRef, Ref<Waiter> w) { w->StopAllRoutines(); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Frame 1 sets 1. Frame 2 resumes it, stops the owner's routines and still sets 2, as a running
// coroutine gives up control only at a co_await. The 3 is never reached.
Routine StopsItself(Waiter& w) {
    w.reached = 1;
    co_await NextFrame{};
    w.StopAllRoutines();
    w.reached = 2;  // the routine still runs to its next wait
    co_await NextFrame{};
    w.reached = 3;
}

TEST_F(EngineTest, RoutineCanStopItsOwnOwner) {
    ObjectRef object = world().CreateObject("waiter");
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    waiter->body = [](Waiter& w) { return StopsItself(w); };
    // Four frames leave room for the step after the second wait, which would come in frame 3 if
    // the stop had not held.
    Frames(4);
    EXPECT_EQ(waiter->reached, 2);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(EngineTest, DelayedCallRunsOnASwitchedOffObjectButNotADestroyedOne) {
    ObjectRef toast = world().CreateObject("toast");
    Ref<Waiter> holder = toast->AddComponent<Waiter>();
    int hidden = 0;
    // Half a second is 30 frames. The checks after 29 and 31 frames bracket the call without
    // fixing its exact frame; the count of 1 also shows that it does not repeat.
    holder->Invoke("Hide", 0.5f, [&] { ++hidden; });
    EXPECT_TRUE(holder->IsInvoking("Hide"));
    toast->SetActive(false);
    Frames(29);
    EXPECT_EQ(hidden, 0);
    Frames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(holder->IsInvoking("Hide"));

    // Two ways to lose a pending call: the first is cancelled by name, the second is still waiting
    // when its object is destroyed. Twenty frames are well past 0.1 s, so either one would have
    // raised hidden to 2.
    holder->Invoke("Hide", 0.1f, [&] { ++hidden; });
    holder->CancelInvoke("Hide");
    holder->Invoke("CompleteHiding", 0.1f, [&] { ++hidden; });
    Destroy(toast);
    Frames(20);
    EXPECT_EQ(hidden, 1);
}

// A delayed call and a routine wait of the same length, begun together, end in
// the same frame: a float delay such as 0.3f (0.30000001) is not a frame late.
class DelayedCallTimes : public EngineTest, public ::testing::WithParamInterface<float> {};

TEST_P(DelayedCallTimes, EndInTheFrameOfARoutineWaitOfTheSameLength) {
    const float seconds = GetParam();
    Ref<Waiter> waiter = world().CreateObject("waiter")->AddComponent<Waiter>();
    int calledIn = -1;
    // Begins both delays in the same OnStart, which makes their end frames comparable. The lambda
    // is no coroutine itself: it calls Invoke at once and hands back the routine made by
    // AfterGameSeconds.
    waiter->body = [&, seconds](Waiter& w) {
        w.Invoke("Hide", seconds, [&] { calledIn = static_cast<int>(Time::FrameCount()); });
        return AfterGameSeconds(w, seconds);
    };
    Frames(1);
    const int start = static_cast<int>(Time::FrameCount());
    int resumedIn = -1;
    // The longest case, 2.6 s, takes 156 frames and fits in 200. The loop stops as soon as the
    // routine goes on, so a delayed call that came later would leave calledIn at -1 and fail.
    for (int frame = 0; frame < 200 && resumedIn < 0; ++frame) {
        Frames(1);
        if (waiter->reached) resumedIn = static_cast<int>(Time::FrameCount());
    }
    // Rounds to the nearest frame so that float error does not count: 0.3f * 60 is slightly above
    // 18 and gives 18, where rounding up would give 19.
    const int expected = static_cast<int>(std::lround(seconds * 60));
    EXPECT_EQ(resumedIn - start, expected);
    EXPECT_EQ(calledIn - start, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DelayedCallTimes, ::testing::Values(0.1f, 0.3f, 0.5f, 1.f, 1.3f, 2.f, 2.6f),
                         [](const auto& caseInfo) {
                             // Whole tenths keep the decimal point out of the test name, where it
                             // is not allowed: 2.6f becomes Tenths26.
                             return "Tenths" + std::to_string(std::lround(caseInfo.param * 10));
                         });

TEST_F(EngineTest, StartingARoutineOnASwitchedOffComponentIsAClearError) {
    ObjectRef object = world().CreateObject("waiter");
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    // Only the object is switched off, not the component; that alone is enough to make
    // StartRoutine throw.
    object->SetActive(false);
    EXPECT_THROW(waiter->StartRoutine(Forever(*waiter)), StructureError);
}

}  // namespace
}  // namespace volley::platform::testing

namespace volley::platform::testing {
namespace {

TEST_F(EngineTest, StoppingSomeRoutinesLeavesTheOthersRunning) {
    std::vector<Ref<Waiter>> waiters;
    for (int i = 0; i < 6; ++i) {
        Ref<Waiter> waiter = world().CreateObject("waiter")->AddComponent<Waiter>();
        waiter->body = [](Waiter& w) { return Forever(w); };
        waiters.push_back(waiter);
    }
    Frames(2);
    // Takes two from the middle of six, by two different ways of stopping, so the ones before,
    // between and after them must keep their places. The four left go from 2 to 2 + 3 = 5, and the
    // stopped ones stay at 2.
    waiters[1]->StopAllRoutines();
    waiters[4]->Object().SetActive(false);
    Frames(3);
    EXPECT_EQ(engine.Routines().Count(), 4u);
    for (int i : {0, 2, 3, 5}) EXPECT_EQ(waiters[i]->reached, 5) << "waiter " << i;
    EXPECT_EQ(waiters[1]->reached, 2);
    EXPECT_EQ(waiters[4]->reached, 2);
}

}  // namespace
}  // namespace volley::platform::testing
