/*
 * Spoils an object in as many ways as it can, destroys it, and checks that the next one made at
 * the same address shows none of it. One test does this with a bare object, the other with clones
 * of a template that carry a component. Both keep a raw pointer just to compare addresses, and
 * both let a frame pass after Destroy before making the next object.
 */
#include "support/engine_fixture.h"

// Destroyed objects leave their storage for the next ones made, so effects
// cloned over and over cost no heap in a steady frame. What comes back in
// that storage must be as new: nothing of the one before may show through.
namespace volley::platform::testing {
namespace {

// The default values here are what a fresh copy is compared with. The fields differ in kind on
// purpose: plain values, a handle that must be redirected in a clone, and a vector that owns heap
// memory.
class Tinted : public Behaviour<Tinted> {
public:
    int hp = 10;
    Color tint = Color::White();
    ObjectRef label;
    std::vector<int> hits;
    bool touched = false;

    void OnStart() override { ++starts; }
    int starts = 0;
};

TEST_F(EngineTest, AnObjectMadeInADestroyedOnesStorageStartsAsNew) {
    ObjectRef used = world().CreateObject("used");
    used->SetTag("Block");
    used->SetLocalPosition({3, 4, 5});
    used->SetLocalRotation(30);
    used->SetLocalScale({2, 2, 2});
    used->AddComponent<Tinted>();
    world().CreateObject("child", used);
    world().MarkSurvivesSceneChange(used);
    used->SetActive(false);
    // The handle cannot serve for this later, since it tests empty once the object is gone.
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
    // The label is a child of the template, so a clone's handle has to lead to the clone's own
    // child and not back to this one.
    model->label = label;
    world().EndBuild();

    ObjectRef first = Instantiate(templ);
    Ref<Tinted> hit = first->GetComponent<Tinted>();
    // OnStart runs in this frame, which leaves starts at 1 in the storage. The 0 expected of the
    // second clone therefore proves a reset.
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

}  // namespace
}  // namespace volley::platform::testing
