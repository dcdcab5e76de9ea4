/*
 * Follows a physics body through its object's life: made, switched off, moved by game code,
 * cloned, destroyed. The tests place objects through the fixture, run whole frames, then compare
 * the object's position with what the body should have done. Handlers that end or make bodies
 * during event delivery are covered too, since the events still waiting must cope with the change.
 * Expected distances are speed times frame time, so 6 units a second gives 0.1 a frame.
 */
#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

TEST_F(PhysicsTest, SwitchedOffBallLeavesTheWorldAndComesBackWherePlaced) {
    ObjectRef ball = Ball({0, 0}, {3, 0});
    Body(ball)->SetGravityScale(0.5f);
    Frames(10);
    ASSERT_TRUE(physics.HasBody(*ball));
    size_t bodies = physics.BodyCount();

    ball->SetActive(false);
    EXPECT_FALSE(physics.HasBody(*ball));
    EXPECT_EQ(physics.BodyCount(), bodies - 1);
    EXPECT_FALSE(Body(ball)->IsSimulated());
    // The component still answers with the last velocity although its body has left the world.
    Vec2 keptVelocity = Body(ball)->Velocity();
    EXPECT_NEAR(keptVelocity.x, 3, 1e-4f);
    // Nothing moves it while it is off.
    ball->SetWorldPosition({-2, 1, 0});
    Frames(10);
    EXPECT_EQ(Position(ball), (Vec2{-2, 1}));

    ball->SetActive(true);
    // This replaces the kept sideways velocity, so the single step moves the ball only upward from
    // where it was placed.
    Body(ball)->SetVelocity({0, 6});
    Frames(1);
    EXPECT_TRUE(Body(ball)->IsSimulated());
    EXPECT_EQ(Body(ball)->GravityScale(), 0.5f);
    EXPECT_NEAR(Position(ball).x, -2, 1e-5f);
    EXPECT_NEAR(Position(ball).y, 1 + 6 * kFrame, 0.01f);
}

TEST_F(PhysicsTest, BallPlacedByGameCodeIsMovedFromThere) {
    ObjectRef ball = Ball({0, 0}, {0, 6});
    Frames(5);
    ball->SetWorldPosition({1.5f, -2, 0});
    ball->SetWorldRotation(30);
    // The placement has to reach the body before the step: y is then -2 plus one frame at speed 6,
    // not a point on the old path.
    Frames(1);
    EXPECT_NEAR(Position(ball).x, 1.5f, 1e-5f);
    EXPECT_NEAR(Position(ball).y, -2 + 6 * kFrame, 1e-4f);
    EXPECT_NEAR(ball->WorldRotation(), 30, 1e-3f);
}

TEST_F(PhysicsTest, BallUnderAMovedParentFollowsIt) {
    ObjectRef holder = world().CreateObject("holder");
    holder->SetLocalScale({2, 2, 1});
    ObjectRef ball = Ball({0, 0}, {0, 0}, holder);
    Frames(3);
    EXPECT_EQ(Position(ball), (Vec2{0, 0}));  // at rest, no drift through the parent's scale
    // The ball's own local position stays at zero, so its world position becomes the holder's, (1,
    // 1).
    holder->SetLocalPosition({1, 1, 0});
    Frames(1);
    EXPECT_NEAR(Position(ball).x, 1, 1e-5f);
    EXPECT_NEAR(Position(ball).y, 1, 1e-5f);
}

TEST_F(PhysicsTest, ClonedBallGetsItsOwnBodyAndTheTemplateNone) {
    ObjectRef ballTemplate = Ball({0, 0}, {0, 4}, world().TemplateRoot());
    EXPECT_FALSE(physics.HasBody(*ballTemplate));
    ObjectRef first = world().Clone(ballTemplate);
    ObjectRef second = world().Clone(ballTemplate);
    // Moves the second copy off the first, as both start where the template stands.
    second->SetWorldPosition({1, 0, 0});
    Frames(1);
    EXPECT_TRUE(physics.HasBody(*first));
    EXPECT_TRUE(physics.HasBody(*second));
    EXPECT_FALSE(physics.HasBody(*ballTemplate));
    // Nothing here sets these on the copy, so cloning has to carry them over from the template.
    EXPECT_TRUE(Body(second)->IsBullet());
    EXPECT_EQ(second->GetComponent<CircleCollider2D>()->Bounciness(), 1.f);
    EXPECT_NEAR(Position(first).y, 4 * kFrame, 1e-4f);
    EXPECT_NEAR(Position(second).x, 1, 1e-5f);
}

TEST_F(PhysicsTest, BodiesMadeBeforeThePhysicsWorldJoinIt) {
    Engine other;
    ObjectRef ball = other.GetWorld().CreateObject("ball");
    ball->AddComponent<Rigidbody2D>()->SetVelocity({6, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->AddComponent<CircleCollider2D>();
    // The ball already exists at this point, so the constructor has to pick up objects made
    // earlier as well as later ones.
    PhysicsWorld late(other);
    EXPECT_TRUE(late.HasBody(*ball));
    other.RunFrame(kFrame);
    EXPECT_NEAR(ball->WorldPosition().x, 6 * kFrame, 1e-4f);
}

TEST_F(PhysicsTest, ColliderWithoutARigidbodyIsAStaticBodyOfItsOwn) {
    ObjectRef post = world().CreateObject("post");
    post->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    ObjectRef ball = Ball({-2, 0}, {6, 0});
    // The ball covers up to 4 units in this time and the post's near side is only 1.5 from its
    // centre, so the bounce is over well before the check.
    Frames(40);
    EXPECT_EQ(Position(post), (Vec2{0, 0}));
    EXPECT_LT(Body(ball)->Velocity().x, 0.f);
    EXPECT_FALSE(physics.HasMovingBody(*post));
}

TEST_F(PhysicsTest, ScaledBallTouchesWithItsScaledRadius) {
    ObjectRef wall = Wall({{1, -1}, {1, 1}});
    ObjectRef ball = Ball({0, 0}, {3, 0});
    Frames(60);
    ASSERT_EQ(Log(ball)->Count("contact"), 1);
    EXPECT_NEAR(Log(ball)->First("contact").point.x, 1, 0.02f);
    // Grown to full size, the same ball reaches the wall from further away.
    ball->SetWorldPosition({-0.2f, 0, 0});
    ball->SetLocalScale({1, 1, 1});
    Body(ball)->SetVelocity({3, 0});
    Frames(12);  // its edge starts 0.7 short of the wall and covers 0.6
    EXPECT_EQ(Log(ball)->Count("contact"), 1);
    // Sixteen frames now cover 0.8, more than the 0.7 gap. With its earlier, smaller radius the
    // ball would still be short of the wall.
    Frames(4);
    EXPECT_EQ(Log(ball)->Count("contact"), 2);
    (void)wall;
}

// Handlers run after the step, so they may end the ball's flight at once.
enum class Ending { SwitchOff, Destroy };

const char* EndingName(Ending ending) { return ending == Ending::SwitchOff ? "SwitchOff" : "Destroy"; }
// GoogleTest finds this by argument type, so it has to stay in the same namespace as Ending.
void PrintTo(Ending ending, std::ostream* out) { *out << EndingName(ending); }

// Runs each test once per way of ending a ball. The two differ in what is left: a switched-off
// ball keeps a valid handle, a destroyed one leaves it empty.
class EndedInAHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<Ending> {
public:
    void End(ObjectRef ball) {
        if (GetParam() == Ending::SwitchOff) {
            ball->SetActive(false);
        } else {
            Destroy(ball);
        }
    }
};

// Adds up the entries of any kind in the zone's log whose other side is tagged Ball.
int BallEntries(ObjectRef zone) {
    int count = 0;
    for (const TouchLog::Heard& heard : zone->GetComponent<TouchLog>()->heard) count += heard.otherTag == "Ball";
    return count;
}

TEST_P(EndedInAHandlerTest, LaterEventsOfTheSameStepSkipTheBall) {
    // Two zones the ball enters in the same step: it ends at the first.
    ObjectRef first = Zone({0, 0}, {2, 2}, "Boundary");
    // Both boxes contain the origin and reach only to x = 1, so the ball waiting at x = 5 is
    // outside both until it is moved.
    ObjectRef second = Zone({0, 0.5f}, {2, 2}, "Boundary");
    ObjectRef ball = Ball({5, 0}, {0, 0});
    int heardByBall = 0;
    Log(ball)->onZone = [this, ball, &heardByBall](const Contact&) {
        ++heardByBall;
        End(ball);
    };
    Frames(1);
    ball->SetWorldPosition({0, 0, 0});
    Frames(4);
    EXPECT_EQ(heardByBall, 1);
    // Only the sum is checked, because either zone may be the one that is told first.
    EXPECT_EQ(BallEntries(first) + BallEntries(second), 1);
}

TEST_P(EndedInAHandlerTest, ContactHandlerEndsTheBallWithoutHarm) {
    ObjectRef block = Block({1, 0}, {0.5f, 0.5f});
    ObjectRef ball = Ball({0, 0}, {6, 0});
    Log(block)->onContact = [this](const Contact& contact) { End(contact.other); };
    Frames(30);
    EXPECT_EQ(Log(block)->Count("contact"), 1);
    // After Destroy the handle is empty and must not be followed, so the body is looked up only
    // for the switched-off ball. The count below covers both cases: just the block is left.
    if (ball) {
        EXPECT_FALSE(physics.HasBody(*ball));
    }
    EXPECT_EQ(physics.BodyCount(), 1u);
}

// GoogleTest allows only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Endings, EndedInAHandlerTest, ::testing::Values(Ending::SwitchOff, Ending::Destroy),
                         [](const ::testing::TestParamInfo<Ending>& caseInfo) {
                             return std::string(EndingName(caseInfo.param));
                         });

TEST_F(PhysicsTest, HandlerMakingAndDestroyingBodiesIsSafe) {
    ObjectRef block = Block({1, 0}, {0.5f, 0.5f});
    ObjectRef ball = Ball({0, 0}, {6, 0});
    Log(block)->onContact = [this, block](const Contact&) {
        Destroy(block);
        Ball({-3, 0}, {0, 1});  // a new body in the middle of the delivery
    };
    Frames(30);
    EXPECT_FALSE(block);
    // The first ball and the one made in the handler remain; the block's body is gone.
    EXPECT_EQ(physics.BodyCount(), 2u);
    (void)ball;
}

TEST_F(PhysicsTest, DrawnBetweenTheLastTwoSteps) {
    ObjectRef ball = Ball({0, 0}, {6, 0});
    Frames(2);
    float step = 6 * static_cast<float>(kFrame);
    EXPECT_TRUE(physics.HasMovingBody(*ball));
    // The fraction runs from the position before the last step to the one after it: 0 gives 0.1, a
    // half gives 0.15 and 1 gives 0.2.
    EXPECT_NEAR(physics.InterpolatedPosition(*ball, 0).x, step, 1e-4f);
    EXPECT_NEAR(physics.InterpolatedPosition(*ball, 0.5f).x, 1.5f * step, 1e-4f);
    EXPECT_NEAR(physics.InterpolatedPosition(*ball, 1).x, 2 * step, 1e-4f);
    // Placed by game code after the step: drawn where it was put.
    ball->SetWorldPosition({-1, 0, 0});
    EXPECT_EQ(physics.InterpolatedPosition(*ball, 0.5f).x, -1);
    Frames(1);
    // The blend now starts from the placed position, not from 0.2 where the ball was before, so it
    // is not drawn sliding between the two.
    EXPECT_NEAR(physics.InterpolatedPosition(*ball, 0).x, -1, 1e-4f);
}

}  // namespace
}  // namespace volley::platform::testing
