/*
 * Checks how code finds a scene's single-instance component through a static Part, and what
 * happens when the scene has none. The static itself belongs to no scene: it answers from the
 * parts provided to the current engine's world, so one variable gives different answers as engines
 * and scenes change. Asker components ask for the Keeper at a chosen moment of the frame, which
 * takes the missing case through each path by which the engine calls game code. The policy decides
 * the outcome: carrying on throws a MissingPartError, stopping ends the process.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/part.h"
#include "engine/routine.h"
#include "platform/log.h"
#include "platform/missing_part.h"
#include "platform/settings_store.h"
#include "support/case_names.h"
#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

// A single-instance class as the game writes one.
class Keeper : public Behaviour<Keeper> {
public:
    static inline Part<Keeper> _instance{"Keeper"};
    int asked = 0;
};

// None is for an asker that never asks and so must never be switched off.
enum class Moment { None, Start, PhysicsStep, Frame, LateFrame, Routine, DelayedCall };

// Asks the keeper for something in one moment and counts its own frames.
class Asker : public Behaviour<Asker> {
public:
    // Read in OnStart and in the steps, so it has to be set before the first frame, as MakeAsker
    // does.
    Moment moment = Moment::Frame;
    int frames = 0;

    void OnStart() override {
        if (moment == Moment::Start) Ask();
        if (moment == Moment::Routine) StartRoutine(AskAfterAFrame());
        // The delay is a little over one frame, so the call comes well within the five frames the
        // test runs, and outside OnStart.
        if (moment == Moment::DelayedCall) Invoke("Ask", 0.02f, [] { Ask(); });
    }
    void OnPhysicsStep() override {
        if (moment == Moment::PhysicsStep) Ask();
    }
    void OnFrame() override {
        // Counted before asking, so a frame counts even when the question fails.
        ++frames;
        if (moment == Moment::Frame) Ask();
    }
    void OnLateFrame() override {
        if (moment == Moment::LateFrame) Ask();
    }

private:
    // Looks the keeper up anew at each call, so no asker holds on to one that has gone.
    static void Ask() { Keeper::_instance->asked += 1; }
    // Waits first so that the question is asked when the engine resumes the routine. Without the
    // wait it would still run inside OnStart and repeat the Start case.
    Routine AskAfterAFrame() {
        co_await NextFrame{};
        Ask();
    }
};

class ScenePartsTest : public EngineTest {
protected:
    // Adding the component is not enough: Provide is the step that makes it the part the static
    // finds.
    Ref<Keeper> ProvideKeeper() {
        Ref<Keeper> keeper = world().CreateObject("Keeper")->AddComponent<Keeper>();
        world().Parts().Provide(keeper);
        return keeper;
    }
    Ref<Asker> MakeAsker(Moment moment) {
        Ref<Asker> asker = world().CreateObject("Asker")->AddComponent<Asker>();
        asker->moment = moment;
        return asker;
    }
};

TEST_F(ScenePartsTest, APartIsTheOneTheSceneWasGivenUntilItGoesOrTheSceneChanges) {
    EXPECT_FALSE(Keeper::_instance) << "nothing given yet";
    // An unprovided Keeper stays in the world while the next one is provided, so the part cannot
    // be found by merely searching for the type.
    world().CreateObject("Stray")->AddComponent<Keeper>();
    EXPECT_FALSE(Keeper::_instance) << "made is not given";

    Ref<Keeper> keeper = ProvideKeeper();
    EXPECT_EQ(Keeper::_instance, keeper);
    Keeper::_instance->asked = 3;
    EXPECT_EQ(keeper->asked, 3);

    world().Destroy(keeper->ObjectHandle());
    // Destroying takes effect at the end of a frame, so the part is tested after one has run.
    Frames(1);
    EXPECT_FALSE(Keeper::_instance) << "a destroyed part is no part";

    ProvideKeeper();
    world().ClearScene();
    EXPECT_FALSE(Keeper::_instance) << "the next scene is given its own";

    ObjectRef survivor = world().CreateObject("Survivor");
    // The mark has to be set before ClearScene, which otherwise takes the object and its part
    // along.
    world().MarkSurvivesSceneChange(survivor);
    Ref<Keeper> lasting = survivor->AddComponent<Keeper>();
    world().Parts().Provide(lasting);
    world().ClearScene();
    EXPECT_EQ(Keeper::_instance, lasting) << "one that outlives its scene stays a part of the next";
}

TEST_F(ScenePartsTest, AnotherEngineHasPartsOfItsOwn) {
    ProvideKeeper();
    {
        // While it lives, the inner engine is the current one and has no keeper. When the block
        // ends, the outer engine answers again with the keeper it had all along.
        Engine inner;
        EXPECT_FALSE(Keeper::_instance);
    }
    EXPECT_TRUE(Keeper::_instance);
}

struct MomentCase {
    const char* name;
    Moment moment;
};

class MissingInPlay : public ScenePartsTest, public ::testing::WithParamInterface<MomentCase> {};

// The player's build: a component that asks for a part the scene lacks goes
// off, everything else plays on, and the log says so once.
TEST_P(MissingInPlay, SwitchesOffTheAskerLogsOnceAndPlaysOn) {
    // Set explicitly because the default depends on the build, and under the other policy the
    // first question would end the test process.
    ScopedMissingPartPolicy carryOn(MissingPartPolicy::CarryOn);
    LogTap log;
    // The missing part is expected here, so its line is kept off the output; the tap still
    // collects it.
    Log::SetEcho(false);
    Ref<Asker> first = MakeAsker(GetParam().moment);
    Ref<Asker> second = MakeAsker(GetParam().moment);
    Ref<Asker> quiet = MakeAsker(Moment::None);
    Frames(5);
    Log::SetEcho(true);

    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(second->Enabled());
    EXPECT_EQ(quiet->frames, 5) << "the rest plays on";
    const std::vector<std::string> lines = log.Lines();
    // Counts only lines that name the Keeper. Two askers each fail, yet one line is expected, so
    // the report is held back per part and not per asker.
    const auto said = std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.find("missing part: Keeper") != std::string::npos; });
    EXPECT_EQ(said, 1) << "once, however many ask and however often";
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, MissingInPlay,
                         ::testing::Values(MomentCase{"start", Moment::Start},
                                           MomentCase{"physicsStep", Moment::PhysicsStep},
                                           MomentCase{"frame", Moment::Frame},
                                           MomentCase{"lateFrame", Moment::LateFrame},
                                           MomentCase{"routine", Moment::Routine},
                                           MomentCase{"delayedCall", Moment::DelayedCall}),
                         case_names::ByName{});

TEST_F(ScenePartsTest, AGivenPartIsNeverMissed) {
    ScopedMissingPartPolicy carryOn(MissingPartPolicy::CarryOn);
    Ref<Keeper> keeper = ProvideKeeper();
    Ref<Asker> asker = MakeAsker(Moment::Frame);
    // One question a frame gives 3 after three frames, with the same policy under which a missing
    // keeper would have switched the asker off.
    Frames(3);
    EXPECT_TRUE(asker->Enabled());
    EXPECT_EQ(keeper->asked, 3);
}

// The locators take the same road: the player's build carries on past the
// code that asked, a debug build stops and names what is missing.
TEST(MissingPartPolicyTest, EveryLocatorReportsTheSameWay) {
    struct Locator {
        const char* part;
        std::function<void()> ask;
    };
    const std::vector<Locator> locators{
        {"engine", [] { Engine::Current(); }},
        {"settings store", [] { Settings(); }},
        {"Keeper", [] { (void)*Keeper::_instance; }},
    };
    // Uses no engine fixture, since with a current engine the first locator would succeed instead
    // of reporting.
    ASSERT_FALSE(Engine::HasCurrent());
    for (const Locator& locator : locators) {
        {
            ScopedMissingPartPolicy carryOn(MissingPartPolicy::CarryOn);
            Log::SetEcho(false);
            try {
                locator.ask();
                ADD_FAILURE() << locator.part << " was not missed";
            } catch (const MissingPartError& missing) {
                EXPECT_EQ(missing.Part(), locator.part);
            }
            Log::SetEcho(true);
        }
        ScopedMissingPartPolicy stop(MissingPartPolicy::Stop);
        // A death test runs the call in a child process, so the loop can go on to the next locator
        // after the stop.
        EXPECT_DEATH(locator.ask(), "missing part: " + std::string(locator.part)) << locator.part;
    }
}

// Reads the policy with no override in force, so it sees the default that NDEBUG selects.
TEST(MissingPartPolicyTest, ADebugBuildStopsAndAPlayersBuildCarriesOn) {
#ifdef NDEBUG
    EXPECT_EQ(CurrentMissingPartPolicy(), MissingPartPolicy::CarryOn);
#else
    EXPECT_EQ(CurrentMissingPartPolicy(), MissingPartPolicy::Stop);
#endif
}

}  // namespace
}  // namespace volley::platform::testing
