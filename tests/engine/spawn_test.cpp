/*
 * Takes a template through rounds of spawning, despawning and spawning again, and tells a reused
 * copy from a new one by two numbers: FreeCount, the copies kept for a template, and CloneCount,
 * the clones made so far. A despawned copy reaches the free list only at the end of a frame, so
 * the tests run a frame between a despawn and the check. The later tests cover copies that must
 * not be kept, because their shape changed, they were destroyed directly, or their template or
 * scene went.
 */
#include "support/engine_fixture.h"

#include <string>
#include <vector>

// Spawned objects go back to their template's free list and come again as
// fresh copies would: the same fields, the same moments in the same order,
// and nothing of the copy before showing through.
namespace volley::platform::testing {
namespace {

// Holds one of each kind of state a reused copy could carry over: a plain value, a container,
// handles into its own tree and a count of its starts.
class Hull : public Behaviour<Hull> {
public:
    int hp = 10;
    std::vector<int> hits;
    ObjectRef label;
    Ref<Recorder> recorder;
    int starts = 0;

    void OnStart() override { ++starts; }
    // Offers both handles to the map, which turns those that point into the template's tree into
    // ones that point into the copy's. A handle left out here would not be redirected.
    void MapHandles(const CloneMap& map) override { map(label, recorder); }
};

// Exists only to give a copy one component more than its template has.
class Extra : public Behaviour<Extra> {};

class SpawnTest : public EngineTest {
protected:
    ObjectRef templ;

    // A template with a child, a handle into its own tree and a recorder.
    void SetUp() override {
        world().BeginBuild();
        templ = world().CreateObject("block", world().TemplateRoot());
        templ->SetTag("Block");
        templ->SetLocalRotation(15);
        ObjectRef label = world().CreateObject("label", templ);
        Ref<Hull> hull = templ->AddComponent<Hull>();
        hull->label = label;
        // Copies record under the same name as the template. The journals expected below hold one
        // set of label entries per frame, which also shows that the template itself takes no
        // steps.
        hull->recorder = AddRecorder(label, "label");
        world().EndBuild();
    }
    // The placement gives position and scale but no rotation, so the template's 15 has to come
    // through.
    ObjectRef SpawnOne(ObjectRef parent = {}) { return Spawn(templ, parent, {{1, 2, 0}, {0.5f, 0.5f, 1}}); }
};

TEST_F(SpawnTest, ADespawnedCopyServesTheNextSpawnInsteadOfAClone) {
    ObjectRef first = SpawnOne();
    // Raw addresses, kept only for comparison: handles to the first copy go empty, so they could
    // not show that the storage is the same.
    const GameObject* storage = first.Get();
    const Component* hullStorage = first->GetComponent<Hull>().Get();
    Frames(1);
    Despawn(first);
    Frames(1);
    EXPECT_FALSE(first) << "handles to the copy that went test empty";
    EXPECT_EQ(world().FreeCount(templ), 1u);

    // Read just before the second spawn, so any clone made for it would show as a difference.
    const uint64_t clones = world().CloneCount();
    ObjectRef second = SpawnOne();
    EXPECT_EQ(world().CloneCount(), clones) << "the kept copy serves: nothing is cloned";
    EXPECT_EQ(second.Get(), storage);
    EXPECT_EQ(second->GetComponent<Hull>().Get(), hullStorage) << "its components come back in their own storage";
    EXPECT_EQ(world().FreeCount(templ), 0u);
    EXPECT_FALSE(first) << "an old handle does not reach the new copy";
}

TEST_F(SpawnTest, ASpawnedCopyStartsAsItsTemplateWhateverTheOneBeforeDid) {
    ObjectRef parent = world().CreateObject("wave");
    ObjectRef first = SpawnOne(parent);
    Frames(1);
    // Changes everything the second spawn is checked for: fields, tag, active switch and the
    // child's position. Whatever is not reset shows up below.
    Ref<Hull> hit = first->GetComponent<Hull>();
    hit->hp = 0;
    hit->hits = {3, 3};
    first->SetTag("Gone");
    first->SetActive(false);
    first->Child(0)->SetLocalPosition({9, 9, 9});
    Despawn(first);
    Frames(1);

    ObjectRef second = Spawn(templ, parent, {{4, 5, 0}, {2, 2, 1}});
    Ref<Hull> fresh = second->GetComponent<Hull>();
    EXPECT_EQ(fresh->hp, 10);
    EXPECT_TRUE(fresh->hits.empty());
    // The first copy had started once. Zero here and 1 after the next frame show that the count
    // was reset and OnStart ran again; a count carried over would end at 2.
    EXPECT_EQ(fresh->starts, 0);
    EXPECT_EQ(second->Tag(), "Block");
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(second->LocalRotation(), 15) << "the template's rotation";
    EXPECT_EQ(second->LocalPosition().x, 4) << "placed where asked";
    EXPECT_EQ(second->LocalScale().x, 2);
    EXPECT_TRUE(second->Parent() == parent);
    // Both copies were spawned under the same parent, so a 1 means the despawned one is no longer
    // among its children.
    EXPECT_EQ(parent->ChildCount(), 1u);
    ASSERT_EQ(second->ChildCount(), 1u);
    EXPECT_EQ(second->Child(0)->LocalPosition().x, 0);
    EXPECT_TRUE(fresh->label == second->Child(0)) << "handles point into the new copy";
    EXPECT_TRUE(fresh->recorder == second->Child(0)->GetComponent<Recorder>());
    Frames(1);
    EXPECT_EQ(fresh->starts, 1) << "it starts like any new copy";
}

TEST_F(SpawnTest, AReusedCopyGetsTheMomentsOfAFreshCloneInTheSameOrder) {
    ObjectRef first = SpawnOne();
    Frames(1);
    // Holds all that the first copy caused, from its spawn to the end of its first frame, and
    // serves as the yardstick for the reused one.
    const std::vector<std::string> fresh = TakeJournal();
    Despawn(first);
    EXPECT_TRUE(first) << "a despawn waits for the frame's end, as destroying does";
    EXPECT_TRUE(first->PendingDestroy());
    // Despawning writes nothing by itself; the disable and destroy moments come with the frame
    // that follows.
    EXPECT_TRUE(TakeJournal().empty());
    Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"label:physics", "label:frame", "label:late", "label:disable",
                                                        "label:destroy"}))
        << "its last frame runs whole, then it goes";

    SpawnOne();
    Frames(1);
    EXPECT_EQ(TakeJournal(), fresh);
}

TEST_F(SpawnTest, SpawnedCopiesUnderADestroyedParentGoBackToTheirLists) {
    ObjectRef wave = world().CreateObject("wave");
    SpawnOne(wave);
    SpawnOne(wave);
    Frames(1);
    // Nobody despawns the copies themselves. They go because their parent does, and are kept,
    // unlike a copy that is destroyed directly.
    Destroy(wave);
    Frames(1);
    EXPECT_FALSE(wave);
    EXPECT_EQ(world().FreeCount(templ), 2u);
}

TEST_F(SpawnTest, ACopyThatLostItsTemplatesShapeIsDestroyedNotKept) {
    ObjectRef grown = SpawnOne();
    grown->AddComponent<Extra>();
    ObjectRef shrunk = SpawnOne();
    // One copy has a component too many, the other a child too few. The frame that follows lets
    // the child really go before its parent is despawned.
    Destroy(shrunk->Child(0));
    Frames(1);
    Despawn(grown);
    Despawn(shrunk);
    Frames(1);
    EXPECT_EQ(world().FreeCount(templ), 0u);
    const uint64_t clones = world().CloneCount();
    SpawnOne();
    // The count of one more shows that neither misshapen copy was reused.
    EXPECT_EQ(world().CloneCount(), clones + 1);
}

TEST_F(SpawnTest, DestroyingASpawnedCopyItselfEndsIt) {
    ObjectRef copy = SpawnOne();
    Frames(1);
    Destroy(copy);
    Frames(1);
    EXPECT_EQ(world().FreeCount(templ), 0u);
}

TEST_F(SpawnTest, DespawningAnObjectThatWasNotSpawnedDestroysIt) {
    ObjectRef plain = world().CreateObject("plain");
    Despawn(plain);
    Frames(1);
    EXPECT_FALSE(plain);
    EXPECT_EQ(world().FreeCount(templ), 0u);
}

TEST_F(SpawnTest, TheFreeListsGoWithTheScene) {
    // A template that outlives the scene: its list still starts over.
    ObjectRef lasting = world().CreateObject("lasting");
    // An ordinary scene object serves as the template here. It is switched off, so each copy that
    // should take part in frames has to be switched on by hand.
    lasting->SetActive(false);
    world().MarkSurvivesSceneChange(lasting);
    ObjectRef copy = Spawn(lasting);
    copy->SetActive(true);
    AddRecorder(copy, "copy");
    Frames(1);
    ObjectRef bare = Spawn(lasting);
    Despawn(bare);
    Frames(1);
    // Without a kept copy at this point, the zero after ClearScene would prove nothing.
    ASSERT_EQ(world().FreeCount(lasting), 1u);
    // Drops what was written so far, so the journal below holds only what ClearScene causes.
    TakeJournal();
    world().ClearScene();
    EXPECT_EQ(world().FreeCount(lasting), 0u);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"copy:disable", "copy:destroy"}))
        << "the kept copy's moments ran when it went, and do not run again";
    const uint64_t clones = world().CloneCount();
    Spawn(lasting);
    EXPECT_EQ(world().CloneCount(), clones + 1);
}

TEST_F(SpawnTest, ACopyWhoseTemplateWentWithItsSceneIsDestroyedWhenDespawned) {
    ObjectRef survivor = SpawnOne();
    world().MarkSurvivesSceneChange(survivor);
    Frames(1);
    // Taken while the template still exists, to ask for its free list by id once the scene has
    // gone.
    const SlotId templateId = templ.Id();
    world().ClearScene();
    ASSERT_FALSE(templ);
    ASSERT_TRUE(survivor);
    Despawn(survivor);
    Frames(1);
    EXPECT_FALSE(survivor);
    EXPECT_EQ(world().FreeCount(ObjectRef(templateId)), 0u) << "nothing is kept for a template that is gone";
}

}  // namespace
}  // namespace volley::platform::testing
