/*
 * Checks the order in which the engine calls a component's moments and how objects wake, sleep and
 * die. Most tests attach a Recorder, which writes each moment into a journal, then run frames and
 * compare the journal with the expected list. TakeJournal also empties the journal, so each
 * comparison covers only what happened since the last one. Within a frame the order is physics,
 * starts, frame steps, late steps and then the removal of destroyed objects. The last two tests
 * cover component search and world transforms.
 */
#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

using Journal = std::vector<std::string>;

TEST_F(EngineTest, FirstFrameRunsMomentsInTheWrittenOrder) {
    BuildRecorded("a");
    // Waking belongs to the build and not to the first frame.
    EXPECT_EQ(TakeJournal(), (Journal{"a:create", "a:enable"}));
    Frames(1);
    // Physics comes before starts, so a component's first step is its frame step.
    EXPECT_EQ(TakeJournal(), (Journal{"a:start", "a:frame", "a:late"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a:physics", "a:frame", "a:late"}));
}

TEST_F(EngineTest, PhysicsStepsFollowTheFrameTime) {
    BuildRecorded("a");
    Frames(1);
    TakeJournal();
    // Two whole steps run, and the remaining half step is kept for the next frame.
    Frames(1, 2.5 * kFrame);
    EXPECT_EQ(TakeJournal(), (Journal{"a:physics", "a:physics", "a:frame", "a:late"}));
    Frames(1, 0.5 * kFrame);  // carries the half step left over: one step
    EXPECT_EQ(TakeJournal(), (Journal{"a:physics", "a:frame", "a:late"}));
}

TEST_F(EngineTest, TimeScaleZeroStopsPhysicsButNotFrames) {
    BuildRecorded("a");
    Frames(1);
    TakeJournal();
    engine.Clock().SetTimeScale(0);
    Frames(2);
    // Frame steps go on at scale 0, but DeltaTime is 0. Code that has to move while the game is
    // stopped must use UnscaledDeltaTime.
    EXPECT_EQ(TakeJournal(), (Journal{"a:frame", "a:late", "a:frame", "a:late"}));
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.f);
}

// Made during a frame step: wakes at once, starts before its first frame step.
class Spawner : public Behaviour<Spawner> {
public:
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void OnFrame() override {
        // Spawns once only, or the second frame would add another child.
        if (spawned) return;
        spawned = true;
        ObjectRef child = CreateObject("late");
        auto recorder = child->AddComponent<Recorder>();
        recorder->journal = journal;
        recorder->label = "late";
    }
};

TEST_F(EngineTest, ObjectMadeMidFrameStartsBeforeItsFirstFrameStep) {
    ObjectRef spawner = world().CreateObject("spawner");
    spawner->AddComponent<Spawner>()->journal = &journal;
    // The child is made after this frame's starts have run. It gets no late step either, because a
    // component that has not started gets no steps.
    Frames(1);
    // Creation moments run the moment it is made, with the journal not yet set.
    EXPECT_EQ(TakeJournal(), Journal{});
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"late:start", "late:frame", "late:late"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    ObjectRef parent = BuildRecorded("parent");
    ObjectRef child = BuildRecorded("child", parent);
    Frames(1);
    TakeJournal();
    Destroy(parent);
    EXPECT_TRUE(parent) << "still there until the frame ends";
    Frames(1);
    // Both objects get their whole last frame. After it the tree is disabled first and destroyed
    // second, parent before child each time, so no object is destroyed while another in the tree
    // is still enabled.
    EXPECT_EQ(TakeJournal(), (Journal{"parent:physics", "child:physics", "parent:frame", "child:frame",
                                      "parent:late", "child:late", "parent:disable", "child:disable",
                                      "parent:destroy", "child:destroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    Frames(1);
    // A further frame must not call the dead components again.
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(EngineTest, SwitchingOffAndOnRunsDisableAndEnableButStartsOnce) {
    ObjectRef parent = BuildRecorded("parent");
    BuildRecorded("child", parent);
    Frames(1);
    TakeJournal();
    parent->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"parent:disable", "child:disable"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), Journal{});
    parent->SetActive(true);
    Frames(1);
    // No start entry, because a component starts once in its life. Having started already, it gets
    // physics in this very frame, unlike after its first waking.
    EXPECT_EQ(TakeJournal(), (Journal{"parent:enable", "child:enable", "parent:physics", "child:physics",
                                      "parent:frame", "child:frame", "parent:late", "child:late"}));
}

TEST_F(EngineTest, ObjectMadeInactiveWakesOnlyWhenFirstSwitchedOn) {
    world().BeginBuild();
    ObjectRef object = world().CreateObject("sleeper");
    AddRecorder(object, "sleeper");
    // This has to happen before EndBuild; otherwise the object would be created awake.
    object->SetActive(false);
    world().EndBuild();
    Frames(2);
    // Even the creation moment is missing: it waits until the object is first switched on.
    EXPECT_EQ(TakeJournal(), Journal{});
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"sleeper:create", "sleeper:enable", "sleeper:start", "sleeper:frame",
                                      "sleeper:late"}));
}

TEST_F(EngineTest, ChildOfASwitchedOffParentStaysOffWhenItsOwnFlagChanges) {
    ObjectRef parent = BuildRecorded("parent");
    ObjectRef child = BuildRecorded("child", parent);
    Frames(1);
    parent->SetActive(false);
    // Clears the child's own flag while the parent already keeps it off, so the parent's return
    // must not wake it.
    child->SetActive(false);
    TakeJournal();
    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"parent:enable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(EngineTest, DisabledComponentGetsNoStepsAndStartsWhenEnabled) {
    world().BeginBuild();
    ObjectRef object = world().CreateObject("a");
    Ref<Recorder> recorder = AddRecorder(object, "a");
    recorder->SetEnabled(false);
    world().EndBuild();
    Frames(1);
    // A disabled component on an active object still gets its creation moment, unlike one on an
    // inactive object. Only enable, start and the steps wait.
    EXPECT_EQ(TakeJournal(), (Journal{"a:create"}));
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a:enable", "a:start", "a:frame", "a:late"}));
}

class SelfDestroyer : public Behaviour<SelfDestroyer> {
public:
    int frames = 0;
    void OnFrame() override {
        ++frames;
        Destroy(ObjectHandle());
        Destroy(ObjectHandle());  // twice is harmless
    }
};

TEST_F(EngineTest, ObjectDestroyingItselfFinishesItsFrame) {
    ObjectRef object = world().CreateObject("a");
    Ref<SelfDestroyer> component = object->AddComponent<SelfDestroyer>();
    AddRecorder(object, "a");
    // Drops whatever was logged while the object was put together.
    TakeJournal();
    Frames(1);
    // The frame and late steps still run in the frame that asked for the removal, and two requests
    // lead to one disable and one destroy.
    EXPECT_EQ(TakeJournal(), (Journal{"a:start", "a:frame", "a:late", "a:disable", "a:destroy"}));
    EXPECT_FALSE(component);
}

TEST_F(EngineTest, FindsComponentsDepthFirstAmongActiveDescendants) {
    ObjectRef root = world().CreateObject("root");
    ObjectRef first = world().CreateObject("first", root);
    ObjectRef inner = world().CreateObject("inner", first);
    ObjectRef off = world().CreateObject("off", root);
    ObjectRef last = world().CreateObject("last", root);
    for (ObjectRef object : {root, first, inner, off, last}) AddRecorder(object, object->Name());
    off->SetActive(false);

    std::vector<std::string> order;
    for (const auto& recorder : root->GetComponentsInChildren<Recorder>()) order.push_back(recorder->label);
    // Depth first means that inner comes before last. A search level by level would give root,
    // first, last, inner.
    EXPECT_EQ(order, (Journal{"root", "first", "inner", "last"}));
    // Passing true also returns components on inactive objects, which adds off to the other four.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 5u);
    EXPECT_EQ(FindObjectsOf<Recorder>().size(), 4u);
    EXPECT_EQ(FindObjectsOf<Recorder>(true).size(), 5u);
}

TEST_F(EngineTest, WorldTransformFollowsTheParentChain) {
    ObjectRef group = world().CreateObject("group");
    group->SetLocalPosition({1, 2, 0});
    group->SetLocalRotation(90);
    group->SetLocalScale({2, 2, 1});
    ObjectRef piece = world().CreateObject("piece", group);
    piece->SetLocalPosition({1, 0, 0});
    // The parent's scale comes first, then its rotation, then its position: (1, 0) doubles to (2,
    // 0), turns by 90 degrees to (0, 2) and moves by (1, 2) to (1, 4).
    Vec3 position = piece->WorldPosition();
    EXPECT_NEAR(position.x, 1, 1e-5);
    EXPECT_NEAR(position.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(piece->WorldRotation(), 90);
    EXPECT_FLOAT_EQ(piece->WorldScale().x, 2);

    // Setting a world position runs the same chain backwards: (0, 0) - (1, 2) = (-1, -2), turned
    // back by 90 degrees is (-2, 1), and halved gives the local position (-1, 0.5).
    piece->SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(piece->WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(piece->WorldPosition().y, 0, 1e-5);
    // A parent placed under its own child would close a loop, and walking up the chain would never
    // end.
    EXPECT_THROW(group->SetParent(piece), StructureError);
}

}  // namespace
}  // namespace volley::platform::testing
