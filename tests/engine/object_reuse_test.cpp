#include "support/engine_fixture.h"

#include <algorithm>
#include <vector>

#include "engine/detail/scene_reservations.h"
#include "engine/spare_storage.h"

// Destroyed objects leave their storage for the next ones made, so effects
// cloned over and over cost no heap in a steady frame. What comes back in
// that storage must be as new: nothing of the one before may show through.
namespace volley::platform::testing {
namespace {

class Tinted : public Behaviour<Tinted> {
public:
    int hp = 10;
    Color tint = Color::White();
    ObjectRef label;
    std::vector<int> hits;
    bool touched = false;
    void MapHandles(const CloneMap& map) override { map(label); }

    void OnStart() override { ++starts; }
    int starts = 0;
};

// A bare object (its parts not known yet) takes the shell of a bare one.
TEST_F(EngineTest, AnObjectMadeInADestroyedOnesStorageStartsAsNew) {
    ObjectRef used = world().CreateObject("used");
    used->SetTag("Block");
    used->SetLocalPosition({3, 4, 5});
    used->SetLocalRotation(30);
    used->SetLocalScale({2, 2, 2});
    world().MarkSurvivesSceneChange(used);
    used->SetActive(false);
    const GameObject* storage = used.Get();
    Destroy(used);
    Frames(1);

    ObjectRef fresh = world().CreateObject("fresh");
    EXPECT_EQ(fresh.Get(), storage) << "the storage is reused";
    EXPECT_FALSE(used) << "handles to the old object still test empty";
    EXPECT_EQ(fresh->Name(), "fresh");
    EXPECT_EQ(fresh->Tag(), "");
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_FALSE(fresh->PendingDestroy());
    EXPECT_EQ(fresh->LocalPosition().x, 0);
    EXPECT_EQ(fresh->LocalRotation(), 0);
    EXPECT_EQ(fresh->LocalScale().x, 1);
    EXPECT_FALSE(fresh->Parent());
    EXPECT_EQ(fresh->ChildCount(), 0u);
    EXPECT_TRUE(fresh->Components().empty());
    world().ClearScene();
    EXPECT_FALSE(fresh) << "it does not survive a scene change as the old one would have";
}

TEST_F(EngineTest, ACloneInADestroyedClonesStorageStartsAsItsTemplate) {
    world().BeginBuild();
    ObjectRef templ = world().CreateObject("block", world().TemplateRoot());
    ObjectRef label = world().CreateObject("label", templ);
    Ref<Tinted> model = templ->AddComponent<Tinted>();
    model->label = label;
    world().EndBuild();

    ObjectRef first = Instantiate(templ);
    Ref<Tinted> hit = first->GetComponent<Tinted>();
    Frames(1);
    hit->hp = 0;
    hit->tint = Color{1, 0, 0, 0.3f};
    hit->hits = {5, 5, 5};
    hit->touched = true;
    first->SetTag("Gone");
    first->SetLocalScale({0.9f, 0.9f, 1});
    world().CreateObject("extra", first);
    const Component* storage = hit.Get();
    Destroy(first);
    Frames(1);

    ObjectRef second = Instantiate(templ);
    Ref<Tinted> fresh = second->GetComponent<Tinted>();
    EXPECT_EQ(fresh.Get(), storage) << "the component's storage is reused";
    EXPECT_FALSE(hit);
    EXPECT_EQ(fresh->hp, 10);
    EXPECT_EQ(fresh->tint.g, 1);
    EXPECT_EQ(fresh->tint.a, 1);
    EXPECT_TRUE(fresh->hits.empty());
    EXPECT_FALSE(fresh->touched);
    EXPECT_EQ(fresh->starts, 0);
    EXPECT_TRUE(fresh->label == second->Child(0)) << "handles point into the new copy";
    EXPECT_EQ(second->Tag(), "");
    EXPECT_EQ(second->LocalScale().x, 1);
    EXPECT_EQ(second->ChildCount(), 1u) << "only the template's children";
    Frames(1);
    EXPECT_EQ(fresh->starts, 1) << "it starts like any new copy";
}


TEST_F(EngineTest, RoomReservedForATemplateServesItsCopiesOnly) {
    world().BeginBuild();
    ObjectRef burst = world().CreateObject("burst", world().TemplateRoot());
    burst->AddComponent<Tinted>();
    ObjectRef ball = world().CreateObject("ball", world().TemplateRoot());
    ball->AddComponent<Tinted>();  // the same size: a shell made for one fits the other
    world().EndBuild();
    world().Reserve(burst, 3);
    ASSERT_EQ(world().SpareShellCount(), 3u);

    for (int i = 0; i < 4; ++i) Instantiate(ball);
    EXPECT_EQ(world().SpareShellCount(), 3u) << "balls made for good leave the bursts' room alone";
    std::vector<ObjectRef> bursts;
    for (int i = 0; i < 3; ++i) bursts.push_back(Instantiate(burst));
    EXPECT_EQ(world().SpareShellCount(), 0u) << "each burst takes a shell set aside for it";
    for (const ObjectRef& copy : bursts) Destroy(copy);
    Frames(1);
    EXPECT_EQ(world().SpareShellCount(), 3u) << "and gives it back for the next burst";
    Instantiate(ball);
    EXPECT_EQ(world().SpareShellCount(), 3u);
}

// A group made bare and filled afterwards (a wave: its descent, then its
// pieces) gives its shell back to the next bare object, child list and all:
// wave after wave makes no new shell and grows no list, however long play goes.
TEST_F(EngineTest, ABareObjectFilledLaterLeavesItsShellForTheNextBareOne) {
    world().BeginBuild();
    ObjectRef piece = world().CreateObject("piece", world().TemplateRoot());
    piece->AddComponent<Tinted>();
    world().EndBuild();
    auto wave = [&] {
        ObjectRef group = world().CreateObject("Wave");
        const GameObject* storage = group.Get();
        group->AddComponent<Tinted>();
        for (int i = 0; i < 9; ++i) Instantiate(piece, group);
        Frames(1);
        Destroy(group);
        Frames(1);
        return storage;
    };
    const GameObject* storage = wave();
    const size_t spares = world().SpareShellCount();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wave(), storage) << "the group takes the shell of the one before";
        EXPECT_EQ(world().SpareShellCount(), spares) << "no shell is added wave after wave";
    }
    ObjectRef bare = world().CreateObject("Wave");
    EXPECT_GE(bare->Children().capacity(), 9u) << "the shell keeps its child list's room";
}

// Copies of two templates share a room when one has a child more. Each takes
// the shell that fits it best, so the one with more children finds its own
// shell again instead of making a new one every time it comes.
TEST_F(EngineTest, ACopyTakesTheSnuggestShellAndLeavesTheRoomierOneForTheCopyThatNeedsIt) {
    world().BeginBuild();
    ObjectRef small = world().CreateObject("small", world().TemplateRoot());
    small->AddComponent<Tinted>();
    world().CreateObject("a", small);
    ObjectRef large = world().CreateObject("large", world().TemplateRoot());
    large->AddComponent<Tinted>();
    world().CreateObject("a", large);
    world().CreateObject("b", large);
    world().EndBuild();

    ObjectRef firstSmall = Instantiate(small), firstLarge = Instantiate(large);
    const GameObject* largeStorage = firstLarge.Get();
    Destroy(firstSmall);
    Destroy(firstLarge);  // the large one's shell is kept last
    Frames(1);
    const size_t spares = world().SpareShellCount();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ObjectRef nextSmall = Instantiate(small), nextLarge = Instantiate(large);
        EXPECT_EQ(nextLarge.Get(), largeStorage);
        EXPECT_EQ(world().SpareShellCount(), spares - 5) << "every part took a kept shell";
        Destroy(nextSmall);
        Destroy(nextLarge);
        Frames(1);
        EXPECT_EQ(world().SpareShellCount(), spares);
    }
}

// A scene that comes again and again (the menu, the game, the menu...)
// reserves its room from the shells and lists the scene before left, so
// going between scenes makes that room once.
TEST_F(EngineTest, AReturningSceneReservesItsRoomFromWhatTheSceneBeforeLeft) {
    auto play = [&] {
        world().BeginBuild();
        ObjectRef burst = world().CreateObject("burst", world().TemplateRoot());
        burst->AddComponent<Tinted>();
        world().EndBuild();
        world().Reserve(burst, 4);
        for (int i = 0; i < 4; ++i) Instantiate(burst);
        Frames(1);
        world().ClearScene();
    };
    play();
    const size_t kept = world().SpareShellCount();
    for (int i = 0; i < 10; ++i) {
        play();
        EXPECT_EQ(world().SpareShellCount(), kept) << "scene " << i + 2;
    }
}

struct Listed {
    int value = 0;
};

TEST(SceneReservations, ASceneThatAddsSpareListsAgainTakesTheKeptOnes) {
    using Lists = SpareStorage<Listed>;
    for (int scene = 1; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        Lists::Add(8);
        Lists::Add(16);
        std::vector<Listed> a = Lists::Take(), b = Lists::Take(), c = Lists::Take();
        EXPECT_GE(std::min(a.capacity(), b.capacity()), 8u);
        EXPECT_GE(std::max(a.capacity(), b.capacity()), 16u);
        EXPECT_EQ(c.capacity(), 0u) << "two lists kept, not two more for every scene";
        Lists::Give(a);
        Lists::Give(b);
        SceneReservations::SceneGone();
    }
}

// Objects leave the world's list wherever they stand in it, in any order, and
// the ones that stay are still listed once each (the list is kept by place).
TEST_F(EngineTest, ObjectsDestroyedInAnyOrderLeaveTheRestListed) {
    const size_t before = world().ObjectCount();
    std::vector<ObjectRef> made;
    for (int i = 0; i < 12; ++i) made.push_back(world().CreateObject("object " + std::to_string(i)));
    // The last, the first, then some from the middle, over two frames.
    for (int i : {11, 0, 5}) Destroy(made[static_cast<size_t>(i)]);
    Frames(1);
    for (int i : {6, 10, 1}) Destroy(made[static_cast<size_t>(i)]);
    Frames(1);
    EXPECT_EQ(world().ObjectCount(), before + 6);
    for (int i : {2, 3, 4, 7, 8, 9}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(world().FindByName("object " + std::to_string(i)), made[static_cast<size_t>(i)]);
    }
    for (int i : {2, 3, 4, 7, 8, 9}) Destroy(made[static_cast<size_t>(i)]);
    Frames(1);
    EXPECT_EQ(world().ObjectCount(), before) << "every one of them left the list";
    EXPECT_FALSE(world().FindByName("object 7"));
}

}  // namespace
}  // namespace volley::platform::testing
