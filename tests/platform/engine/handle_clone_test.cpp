/*
 * Checks what handles promise when objects die and when they are copied. A handle must stop
 * working once its object is destroyed, even if a new object takes the same slot. Cloning a tree
 * copies component fields, but handles that point inside the tree are redirected to the matching
 * parts of the copy, while those pointing outside stay as they are. Both cases rest on the world
 * fixture, whose frames carry out pending destruction.
 */
#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

// Has one field for each way a component can hold a handle: directly, typed, in a vector, and
// captured in a function.
class Piece : public Behaviour<Piece> {
public:
    int hp = 0;
    ObjectRef target;
    Ref<Piece> partner;
    std::vector<ObjectRef> marks;
    std::function<int()> readPartner;
};

TEST_F(EngineTest, HandleTestsEmptyOnceItsObjectIsGoneEvenIfTheSlotIsReused) {
    ObjectRef first = world().CreateObject("first");
    Ref<Piece> piece = first->AddComponent<Piece>();
    Destroy(first);
    // Destruction happens at the end of a frame, so the slot is free for reuse only after this.
    Frames(1);
    ObjectRef reused = world().CreateObject("reused");
    Ref<Piece> other = reused->AddComponent<Piece>();
    EXPECT_FALSE(first);
    EXPECT_FALSE(piece);
    EXPECT_EQ(first.Id().index, reused.Id().index) << "the slot is reused";
    EXPECT_THROW(first->Name(), DeadHandleError);
    // The throw comes from the arrow, before the assignment, so the new object in that slot is not
    // written to.
    EXPECT_THROW(piece->hp = 3, DeadHandleError);
    EXPECT_THROW(ObjectRef{}->Name(), DeadHandleError);
    EXPECT_TRUE(other);
}

TEST_F(EngineTest, CloneCopiesFieldsAndRemapsHandlesInsideTheTree) {
    ObjectRef outside = world().CreateObject("outside");
    ObjectRef original = world().CreateObject("block");
    original->SetTag("Block");
    original->SetLocalScale({0.55f, 0.55f, 0.55f});
    ObjectRef label = world().CreateObject("label", original);
    ObjectRef hidden = world().CreateObject("hidden", original);
    hidden->SetActive(false);

    Ref<Piece> body = original->AddComponent<Piece>();
    Ref<Piece> text = label->AddComponent<Piece>();
    body->hp = 7;
    body->target = label;
    body->partner = text;
    body->marks = {label, outside};
    // The closure captures its own copy of the handle, separate from the partner field, so the
    // clone has to redirect it as well.
    body->readPartner = [partner = body->partner] { return partner->hp; };
    text->target = outside;
    text->hp = 3;

    ObjectRef copy = Instantiate(original);
    Ref<Piece> copiedBody = copy->GetComponent<Piece>();
    ObjectRef copiedLabel = copy->Child(0);
    Ref<Piece> copiedText = copiedLabel->GetComponent<Piece>();

    EXPECT_EQ(copy->Tag(), "Block");
    EXPECT_EQ(copy->LocalScale().x, 0.55f);
    EXPECT_EQ(copy->ChildCount(), 2u);
    EXPECT_FALSE(copy->Child(1)->ActiveSelf());
    EXPECT_EQ(copiedBody->hp, 7);
    EXPECT_TRUE(copiedBody->target == copiedLabel);
    EXPECT_TRUE(copiedBody->partner == copiedText);
    EXPECT_TRUE(copiedBody->marks[0] == copiedLabel);
    EXPECT_TRUE(copiedBody->marks[1] == outside) << "handles outside the tree are kept";
    EXPECT_TRUE(copiedText->target == outside);
    // Changing only the copy's text tells the closures apart: the copy reads 42 while the original
    // still reads 3.
    copiedText->hp = 42;
    EXPECT_EQ(copiedBody->readPartner(), 42) << "captured handles are remapped too";
    EXPECT_EQ(body->readPartner(), 3);
}

TEST_F(EngineTest, CloneOfAnInactiveTemplateUnderTheTemplateRootWakesWhereItLands) {
    // Between BeginBuild and EndBuild the object can be fully set up before any of its moments
    // run.
    world().BeginBuild();
    ObjectRef templ = world().CreateObject("ball", world().TemplateRoot());
    AddRecorder(templ, "ball");
    world().EndBuild();
    Frames(1);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{}) << "templates never run";

    ObjectRef group = world().CreateObject("group");
    ObjectRef copy = Instantiate(templ, group);
    EXPECT_TRUE(copy->Parent() == group);
    // The copy already has the template's label and journal when it wakes, so even its create and
    // enable moments are recorded.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ball:create", "ball:enable"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ball:start", "ball:frame", "ball:late"}));
}

}  // namespace
}  // namespace volley::platform::testing
