/*
 * Checks which step moments the engine calls on which components, and in what order. Each type has
 * a set of flags for the moments it overrides, its own or inherited, and a component is called
 * only in those. The small types below write to the fixture's journal, so the order of entries is
 * the order of calls. The last tests turn to finding components by type, through kept lists and
 * through type tests.
 */
#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

using Journal = std::vector<std::string>;

// Only the moments a type writes are walked; the rest are skipped.
class FrameOnly : public Behaviour<FrameOnly> {
public:
    Journal* journal = nullptr;
    void OnFrame() override { journal->push_back("frame-only:frame"); }
};

// Derives straight from Component, and leaves it to LateHeir to become a Behaviour on top of it.
class LateBase : public Component {
public:
    Journal* journal = nullptr;
    void OnLateFrame() override { journal->push_back("late-base:late"); }
};
// Inherits its late step from a base it does not write itself.
class LateHeir : public Behaviour<LateHeir, LateBase> {};

class Quiet : public Behaviour<Quiet> {};

TEST(StepMomentsTest, EachTypeNamesTheMomentsItWrites) {
    EXPECT_EQ(StepMomentsOf<Quiet>(), 0);
    EXPECT_EQ(StepMomentsOf<FrameOnly>(), kFrameMoment);
    // The inherited override must count: if only a type's own members were looked at, LateHeir
    // would give 0 and its late step would be skipped.
    EXPECT_EQ(StepMomentsOf<LateHeir>(), kLateFrameMoment);
    EXPECT_EQ(StepMomentsOf<Recorder>(), kEveryStepMoment);
}

TEST_F(EngineTest, MomentsKeepTheOrderOfAttachingAcrossTypes) {
    ObjectRef object = world().CreateObject("mixed");
    object->AddComponent<FrameOnly>()->journal = &journal;
    object->AddComponent<Quiet>();
    object->AddComponent<LateHeir>()->journal = &journal;
    AddRecorder(object, "rec");
    Frames(1);
    // Drops the first frame, which also holds the moments of starting, so one plain frame is
    // compared.
    TakeJournal();
    Frames(1);
    // The moment comes first, then the order of attaching: both frame entries precede both late
    // ones, and within each pair the recorder is last because it was added last.
    EXPECT_EQ(TakeJournal(), (Journal{"rec:physics", "frame-only:frame", "rec:frame", "late-base:late", "rec:late"}));
}

TEST_F(EngineTest, DestroyedComponentsLeaveEveryMomentList) {
    ObjectRef doomed = world().CreateObject("doomed");
    AddRecorder(doomed, "gone");
    ObjectRef kept = world().CreateObject("kept");
    kept->AddComponent<FrameOnly>()->journal = &journal;
    Frames(1);
    world().Destroy(doomed);
    // The doomed recorder still runs through this frame and goes at its end, so its last entries
    // are dropped before the frame that counts.
    Frames(1);
    TakeJournal();
    Frames(1);
    EXPECT_EQ(TakeJournal(), Journal{"frame-only:frame"});
}

// A type found by its kind, in order of making, and gone once destroyed.
class Marker : public Behaviour<Marker> {
public:
    using ListedAs = Marker;
};
// Inherits ListedAs from Marker and so lands in Marker's list instead of one of its own.
class MarkerHeir : public Behaviour<MarkerHeir, Marker> {};

TEST_F(EngineTest, ListedKindsHoldEveryMemberInOrderOfMaking) {
    ObjectRef first = world().CreateObject("first");
    Ref<Marker> a = first->AddComponent<Marker>();
    ObjectRef second = world().CreateObject("second");
    // Being listed does not depend on being active: the heir on this object is still expected in
    // the list.
    second->SetActive(false);
    Ref<MarkerHeir> b = second->AddComponent<MarkerHeir>();
    world().CreateObject("plain")->AddComponent<Quiet>();
    EXPECT_EQ(world().Listed<Marker>(), (std::vector<SlotId>{a.Id(), b.Id()}));
    // Quiet names no ListedAs, so its list stays empty although one exists in the world.
    EXPECT_TRUE(world().Listed<Quiet>().empty());
    world().Destroy(first);
    Frames(1);
    EXPECT_EQ(world().Listed<Marker>(), std::vector<SlotId>{b.Id()});
}

// The quick type test answers as dynamic_cast would, hit or miss, every time.
TEST_F(EngineTest, ComponentTypeTestsMatchTheClassTree) {
    ObjectRef object = world().CreateObject("typed");
    object->AddComponent<Quiet>();
    Ref<LateHeir> heir = object->AddComponent<LateHeir>();
    // The second round asks the same again, so an answer remembered from the first must be as
    // right as a fresh one, for misses as well as hits.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<LateBase>(), heir);
        EXPECT_EQ(object->GetComponent<LateHeir>(), heir);
        EXPECT_FALSE(object->GetComponent<FrameOnly>());
        // Component is the base of both attached types, so it matches each of them: 2.
        EXPECT_EQ(object->GetComponentsInChildren<Component>().size(), 2u);
        EXPECT_EQ(world().FindAll<LateBase>().size(), 1u);
    }
}

}  // namespace
}  // namespace volley::platform::testing
