/*
 * Checks that a handle works only in the world that issued it, even when two engines live at once
 * and their slots match. The first test takes handles from the fixture's world and from a
 * shorter-lived second one, and looks them up in the wrong world. The second makes engines one
 * after another and compares their world numbers.
 */
#include <algorithm>

#include "support/engine_fixture.h"

namespace volley::platform::testing {
namespace {

class Mark : public Behaviour<Mark> {
public:
    int value = 0;
};

// A second engine made while the fixture's one runs: each world issues its
// own ids, and the same slot in both never lets a handle cross over.
TEST_F(EngineTest, HandlesOfOneWorldNeverResolveInAnother) {
    // Made first, so that it takes the same slot as "second" does in the other world.
    ObjectRef first = world().CreateObject("first");
    Ref<Mark> firstMark = first->AddComponent<Mark>();
    firstMark->value = 1;
    ObjectRef firstTemplate = world().CreateObject("effect", world().TemplateRoot());
    world().RegisterTemplate("effect", firstTemplate);

    // Declared outside the block so that these handles outlive the engine that issued them.
    ObjectRef second;
    Ref<Mark> secondMark;
    {
        Engine other;
        World& otherWorld = other.GetWorld();
        EXPECT_NE(otherWorld.Number(), world().Number());
        second = otherWorld.CreateObject("second");
        secondMark = second->AddComponent<Mark>();
        secondMark->value = 2;

        // Index and generation are equal here, so only the world part of the ids can tell the
        // handles apart.
        EXPECT_EQ(second.Id().index, first.Id().index) << "both worlds hand out their first slot";
        EXPECT_EQ(second.Id().generation, first.Id().generation);
        EXPECT_FALSE(first == second);
        EXPECT_EQ(&first->GetWorld(), &world());
        EXPECT_EQ(&second->GetWorld(), &otherWorld);
        EXPECT_EQ(otherWorld.Handles().objects.Find(first.Id()), nullptr);
        EXPECT_EQ(world().Handles().objects.Find(second.Id()), nullptr);
        EXPECT_EQ(otherWorld.Handles().components.Find(firstMark.Id()), nullptr);
        EXPECT_EQ(firstMark->value, 1);
        EXPECT_EQ(secondMark->value, 2);

        EXPECT_FALSE(otherWorld.NamedTemplate("effect")) << "templates are registered per world";
        EXPECT_TRUE(world().NamedTemplate("effect") == firstTemplate);
    }
    EXPECT_FALSE(second) << "handles of a world that is gone test empty";
    EXPECT_FALSE(secondMark);
    EXPECT_THROW(second->Name(), DeadHandleError);
    EXPECT_TRUE(first);
    EXPECT_EQ(firstMark->value, 1);
    EXPECT_EQ(&Engine::Current(), &engine) << "the fixture's engine runs again";
}

TEST(WorldNumbers, EveryWorldOfARunHasItsOwnNumber) {
    // Each engine is gone before the next is made, so a number must not come back even after its
    // world has ended.
    std::vector<uint32_t> seen;
    for (int i = 0; i < 8; ++i) {
        Engine engine;
        const uint32_t number = engine.GetWorld().Number();
        EXPECT_NE(number, 0u);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), number), 0) << number;
        seen.push_back(number);
        EXPECT_EQ(engine.GetWorld().CreateObject("x").Id().world, number);
    }
}

}  // namespace
}  // namespace volley::platform::testing
