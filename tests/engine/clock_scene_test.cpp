/*
 * Checks how the engine turns frame time into physics steps and game time, how named holds stop
 * the clock, how random draws behave and how scenes are switched. The step planner and the clock
 * are tested on their own with made-up frame lengths, while the scene tests run a whole engine. A
 * requested scene switch takes effect only while a frame runs, so those tests advance frames
 * before they look at the result.
 */
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include "engine/random.h"
#include "support/case_names.h"

namespace volley::platform::testing {
namespace {

// All times are in seconds. accumulator is the time left over from earlier frames that was too
// short for a step.
struct StepCase {
    const char* name;
    double accumulator;
    double frameSeconds;
    int steps;
    double accumulatorAfter;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, PlanMatchesTable) {
    const StepCase& c = GetParam();
    FixedStepRules rules;  // 1/60 s, at most 8 steps
    FixedStepPlan plan = PlanFixedSteps(c.accumulator, c.frameSeconds, rules);
    EXPECT_EQ(plan.steps, c.steps);
    EXPECT_NEAR(plan.accumulator, c.accumulatorAfter, 1e-9);
    // Interpolation is the leftover as a fraction of one step: half a step is 1/120 s, and 1/120 ×
    // 60 = 0.5.
    EXPECT_NEAR(plan.interpolation, c.accumulatorAfter * 60, 1e-5);
}

constexpr double kStep = 1.0 / 60.0;
// Leftover and frame time are added and split into whole steps: 2.5 steps run 2 and carry half.
// Twenty steps hit the cap of 8, and the other 12 are dropped so that later frames need not catch
// up. A negative frame time counts as none.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(StepCase{"OneFrameOneStep", 0, kStep, 1, 0},
                                           StepCase{"Frozen", 0, 0, 0, 0},
                                           StepCase{"HalfAStepCarried", 0, kStep / 2, 0, kStep / 2},
                                           StepCase{"CarriedHalfUsedUp", kStep / 2, kStep / 2, 1, 0},
                                           StepCase{"FastDisplay", 0, 1.0 / 144, 0, 1.0 / 144},
                                           StepCase{"SlowDisplay", 0, 2.5 * kStep, 2, kStep / 2},
                                           StepCase{"ClockWentBack", 0, -1, 0, 0},
                                           StepCase{"CappedRestDropped", 0, 20 * kStep, 8, 0}),
                         case_names::ByName());

TEST(GameClockTest, LongFramesAreClampedAndRealTimeIsNot) {
    GameClock clock;
    clock.BeginFrame(5.0);
    // A frame adds at most 0.1 s of game time, so a 5 s pause cannot make the game leap ahead.
    // Real time still counts all of it.
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.RealTime(), 5.0);
    clock.SetTimeScale(0);
    clock.BeginFrame(0.05);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 0.1);
    // At scale 0 the second frame brings no game time, so there is nothing to divide into steps.
    EXPECT_EQ(clock.PlanPhysics().steps, 0);
}

// One step of holding the clock and what the clock says after it.
struct HoldStep {
    const char* holder;
    bool hold;  // false: release
    float scaleAfter;
};

TEST(GameClockTest, RunsOnlyWhileNobodyHoldsIt) {
    // Two panels over each other, a name released twice, one never held.
    const std::vector<HoldStep> steps{
        {"boostShop", true, 0}, {"quests", true, 0},  {"boostShop", false, 0}, {"boostShop", false, 0},
        {"ghost", false, 0},    {"quests", true, 0},  {"quests", false, 1},    {"advert", false, 1},
    };
    GameClock clock;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].hold) clock.Hold(steps[i].holder);
        else clock.Release(steps[i].holder);
        EXPECT_EQ(clock.TimeScale(), steps[i].scaleAfter) << "after step " << i;
    }
    // The running scale is stored apart from the holds, so it can be restored when the last hold
    // goes.
    clock.SetTimeScale(0.5f);
    clock.Hold("advert");
    clock.BeginFrame(0.05);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 0) << "held: game time stands still";
    clock.Release("advert");
    EXPECT_EQ(clock.TimeScale(), 0.5f) << "the running scale comes back, not 1";
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundAndSeedsRepeat) {
    Random::SetSeed(7);
    std::vector<int> first;
    // With only eight possible values, 2000 draws should hit -3; this proves that the lower bound
    // is included.
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int draw = Random::Range(-3, 5);
        ASSERT_GE(draw, -3);
        ASSERT_LT(draw, 5);
        sawLow = sawLow || draw == -3;
        first.push_back(draw);
    }
    EXPECT_TRUE(sawLow);
    Random::SetSeed(7);
    for (int expected : first) ASSERT_EQ(Random::Range(-3, 5), expected);
    // An empty range returns its bound and does not fail.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float low = 2, high = 0;
    for (int i = 0; i < 20000; ++i) {
        float draw = Random::Range(0.6f, 0.8f);
        low = std::min(low, draw);
        high = std::max(high, draw);
    }
    EXPECT_GE(low, 0.6f);
    // Unlike the integer version, a float draw may equal the upper bound.
    EXPECT_LE(high, 0.8f);
    // The generator is shared by the whole program, so tests that run later should not continue
    // this fixed sequence.
    Random::Reseed();
}

class Marker : public Behaviour<Marker> {};

TEST_F(EngineTest, SceneLoadNowReplacesAtTheEndOfTheFrameKeepingSurvivors) {
    engine.Scenes().Register("A", [](World& w) { w.CreateObject("a")->AddComponent<Marker>(); });
    engine.Scenes().Register("B", [](World& w) { w.CreateObject("b")->AddComponent<Marker>(); });
    ObjectRef keeper = world().CreateObject("keeper");
    world().MarkSurvivesSceneChange(keeper);
    Scenes::LoadNow("A");
    // The request alone builds nothing; the switch waits for the end of the frame.
    EXPECT_FALSE(world().FindByName("a"));
    Frames(1);
    EXPECT_EQ(Scenes::Active(), "A");
    ObjectRef a = world().FindByName("a");
    EXPECT_TRUE(a);
    Scenes::LoadNow("B");
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(world().FindByName("b"));
    EXPECT_TRUE(keeper);
    // An unregistered name fails at the call itself, before any frame runs.
    EXPECT_THROW(Scenes::LoadNow("Nowhere"), StructureError);
}

TEST_F(EngineTest, AStartingSceneBeginsWithTheClockRunning) {
    engine.Scenes().Register("A", [](World& w) { w.CreateObject("a"); });
    engine.LoadFirstScene("A");
    // Two different holders, to show that the switch clears every hold and not just one. The
    // objects that took them go with the old scene and could no longer release them.
    engine.Clock().Hold("levelUp");
    engine.Clock().Hold("advert");
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0);
    Scenes::LoadNow("A");
    Frames(1);
    EXPECT_FALSE(engine.Clock().IsHeld());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(EngineTest, BackgroundLoadReportsProgressThenSwitches) {
    int prepared = 0;
    engine.Scenes().Register("Game", [](World& w) { w.CreateObject("field"); },
                             {[&] { ++prepared; }, [&] { ++prepared; }, [&] { ++prepared; }});
    auto load = Scenes::LoadInBackground("Game");
    std::vector<float> progress;
    while (!load->done) {
        Frames(1);
        progress.push_back(load->progress);
        // Stops the loop if the load never finishes.
        ASSERT_LT(progress.size(), 10u);
    }
    EXPECT_EQ(prepared, 3);
    // One preparation step runs per frame. The three share the first 0.9 of the progress, 0.3
    // each, and the last 0.1 comes with the switch in a fourth frame.
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
    EXPECT_TRUE(world().FindByName("field"));
}

}  // namespace
}  // namespace volley::platform::testing
