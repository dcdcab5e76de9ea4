/*
 * Checks object handles and the cloning of object trees. A handle to a destroyed object must test
 * empty and throw on use, even when a new object takes over the slot. Instantiate copies the
 * components' fields, then redirects the handles that each component lists in MapHandles: those
 * pointing into the copied tree move to the matching copy, the others stay as they are. The last
 * test follows a clone from the template root into the running scene.
 */
#include <memory>
#include <optional>

#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

// A table every copy shares, with a handle in it.
struct Legend {
    ObjectRef marked;
    int uses = 0;
    // Lets the clone look inside the table and decide whether the copy needs a table of its own.
    void MapHandles(const CloneMap& map) { map(marked); }
};

// Has one field for each kind of holder that the clone can map: a single handle, a vector, an
// optional and a shared table.
class Piece : public Behaviour<Piece> {
public:
    int hp = 0;
    ObjectRef target;
    Ref<Piece> partner;
    std::vector<ObjectRef> marks;
    std::optional<Ref<Piece>> maybePartner;
    std::shared_ptr<const Legend> legend;
    std::function<int()> readPartner;
    // A new handle field has to be added to this list. readPartner is left out because a function
    // cannot show what it captured.
    void MapHandles(const CloneMap& map) override { map(target, partner, marks, maybePartner, legend); }
};

// Holds a handle and forgets to list it.
class Forgetful : public Behaviour<Forgetful> {
public:
    int hp = 0;
    ObjectRef target;
};

TEST_F(EngineTest, HandleTestsEmptyOnceItsObjectIsGoneEvenIfTheSlotIsReused) {
    ObjectRef first = world().CreateObject("first");
    Ref<Piece> piece = first->AddComponent<Piece>();
    Destroy(first);
    // Destroy takes effect at the end of the frame, so the slot becomes free only after this.
    Frames(1);
    ObjectRef reused = world().CreateObject("reused");
    Ref<Piece> other = reused->AddComponent<Piece>();
    EXPECT_FALSE(first);
    EXPECT_FALSE(piece);
    // With equal indices, the slot number alone cannot tell the old object from the new one; the
    // handle needs more than that to know it is dead.
    EXPECT_EQ(first.Id().index, reused.Id().index) << "the slot is reused";
    EXPECT_THROW(first->Name(), DeadHandleError);
    EXPECT_THROW(piece->hp = 3, DeadHandleError);
    EXPECT_THROW(ObjectRef{}->Name(), DeadHandleError);
    EXPECT_TRUE(other);
}

TEST_F(EngineTest, CloneCopiesFieldsAndMapsTheListedHandlesInsideTheTree) {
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
    body->maybePartner = text;
    body->legend = std::make_shared<const Legend>(Legend{label, 2});
    text->target = outside;
    text->partner = body;
    text->legend = std::make_shared<const Legend>(Legend{outside, 1});
    text->hp = 3;

    ObjectRef copy = Instantiate(original);
    Ref<Piece> copiedBody = copy->GetComponent<Piece>();
    // Children keep their order in the copy, so the label, created first, is child 0.
    ObjectRef copiedLabel = copy->Child(0);
    Ref<Piece> copiedText = copiedLabel->GetComponent<Piece>();

    EXPECT_EQ(copy->Tag(), "Block");
    EXPECT_EQ(copy->LocalScale().x, 0.55f);
    EXPECT_EQ(copy->ChildCount(), 2u);
    EXPECT_FALSE(copy->Child(1)->ActiveSelf());
    EXPECT_EQ(copiedBody->hp, 7);
    EXPECT_TRUE(copiedBody->target == copiedLabel) << "a handle to its own child follows the copy";
    EXPECT_TRUE(copiedBody->partner == copiedText);
    EXPECT_TRUE(copiedText->partner == copiedBody) << "and one up to its parent's component";
    EXPECT_TRUE(copiedText->target == outside) << "handles outside the tree are kept";
    ASSERT_EQ(copiedBody->marks.size(), 2u);
    EXPECT_TRUE(copiedBody->marks[0] == copiedLabel) << "in a vector, item by item";
    EXPECT_TRUE(copiedBody->marks[1] == outside);
    EXPECT_TRUE(copiedBody->maybePartner == copiedText);
    EXPECT_TRUE(copiedBody->legend->marked == copiedLabel) << "a shared table pointing inside gets its own copy";
    // This compares the pointers, not the contents: the copy must own a different table.
    EXPECT_NE(copiedBody->legend, body->legend);
    EXPECT_EQ(copiedBody->legend->uses, 2);
    EXPECT_EQ(copiedText->legend, text->legend) << "one pointing only outside stays shared";

    EXPECT_TRUE(body->target == label) << "the original is untouched";
    EXPECT_TRUE(body->marks[0] == label);
    // The table is shared, so redirecting its handle in place would have changed the original too.
    EXPECT_TRUE(body->legend->marked == label);
    EXPECT_TRUE(text->partner == body);
}

TEST_F(EngineTest, AHandleCapturedInAFunctionIsKept) {
    ObjectRef original = world().CreateObject("block");
    ObjectRef outside = world().CreateObject("outside");
    Ref<Piece> body = original->AddComponent<Piece>();
    Ref<Piece> kept = outside->AddComponent<Piece>();
    kept->hp = 3;
    body->readPartner = [partner = kept] { return partner->hp; };

    ObjectRef copy = Instantiate(original);
    // Changed after the copy was made. Reading 42 and not 3 shows that the copied function still
    // reaches the live component through its handle.
    kept->hp = 42;
    EXPECT_EQ(copy->GetComponent<Piece>()->readPartner(), 42) << "copying a handle never points it elsewhere";
}

TEST_F(EngineTest, ACloneRefusesAComponentHoldingAnUnlistedHandleIntoItsTree) {
#ifdef NDEBUG
    // NDEBUG removes the check, so the throws expected below would not happen.
    GTEST_SKIP() << "the check runs in debug builds";
#endif
    ObjectRef original = world().CreateObject("block");
    ObjectRef label = world().CreateObject("label", original);
    ObjectRef outside = world().CreateObject("outside");
    Ref<Forgetful> forgetful = original->AddComponent<Forgetful>();
    forgetful->hp = 1;
    forgetful->target = outside;
    EXPECT_NO_THROW(Instantiate(original)) << "a handle outside the tree is kept either way";
    // The same field now points into the tree. Without the check the copy would silently keep
    // pointing at the original's label.
    forgetful->target = label;
    EXPECT_THROW(Instantiate(original), StructureError);

    // A function cannot list what it captured; a small capture sits in the
    // component's own bytes, where the check sees it.
    ObjectRef other = world().CreateObject("other");
    ObjectRef otherLabel = world().CreateObject("label", other);
    // Keep the capture down to this one handle. std::function may move a larger one to the heap,
    // outside the component's bytes.
    other->AddComponent<Piece>()->readPartner = [otherLabel] { return int(otherLabel->ChildCount()); };
    EXPECT_THROW(Instantiate(other), StructureError);
}

TEST_F(EngineTest, CloneOfAnInactiveTemplateUnderTheTemplateRootWakesWhereItLands) {
    world().BeginBuild();
    ObjectRef templ = world().CreateObject("ball", world().TemplateRoot());
    AddRecorder(templ, "ball");
    world().EndBuild();
    Frames(1);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{}) << "templates never run";

    ObjectRef group = world().CreateObject("group");
    ObjectRef copy = Instantiate(templ, group);
    EXPECT_TRUE(copy->Parent() == group);
    // Both moments run inside Instantiate, before any frame, because the copy lands under an
    // active parent.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ball:create", "ball:enable"}));
    Frames(1);
    // No physics entry appears, since physics runs ahead of starts and the copy had not started
    // yet.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ball:start", "ball:frame", "ball:late"}));
}

}  // namespace
}  // namespace volley::platform::testing
