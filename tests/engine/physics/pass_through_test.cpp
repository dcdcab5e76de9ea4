#include "physics_fixture.h"

namespace volley::platform::testing {
namespace {

// The recall: a ball switched to pass-through flies through blocks, and
// bounces again once it is solid.
TEST_F(PhysicsTest, TriggerBallPassesThroughABoxAndBouncesAgainOnceSolid) {
    ObjectRef block = Block({2, 0}, {0.5f, 2});
    ObjectRef ball = Ball({0, 0}, {6, 0});
    ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
    Frames(60);
    EXPECT_GT(Position(ball).x, 3.f);
    EXPECT_NEAR(Body(ball)->Velocity().x, 6, 1e-4f);
    EXPECT_EQ(Log(block)->Count("contact"), 0);
    EXPECT_EQ(Log(block)->Count("zone"), 1);
    EXPECT_EQ(Log(ball)->First("zone").otherTag, "Block");

    ball->GetComponent<CircleCollider2D>()->SetTrigger(false);
    Body(ball)->SetVelocity({-6, 0});
    Frames(60);
    EXPECT_EQ(Log(block)->Count("contact"), 1);
    EXPECT_GT(Position(ball).x, 2.25f);
    EXPECT_NEAR(Body(ball)->Velocity().x, 6, 0.05f);
}

// The whole recall: pass-through, falling under gravity, through a block and
// into the bottom zone, which is pass-through too.
TEST_F(PhysicsTest, RecalledBallFallsThroughBlocksIntoTheBottomZone) {
    physics.SetGravity(PhysicsWorld::kDefaultGravity);
    ObjectRef boundary = Zone({0, -5}, {6, 1}, "Boundary");
    ObjectRef block = Block({0, -2}, {1, 0.5f});
    ObjectRef ball = Ball({0, 0}, {0, 0});
    ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
    Body(ball)->SetGravityScale(1);
    Frames(60);
    EXPECT_EQ(Log(block)->Count("contact"), 0);
    EXPECT_EQ(Log(block)->Count("zone"), 1);
    ASSERT_EQ(Log(boundary)->Count("zone"), 1);
    EXPECT_EQ(Log(boundary)->First("zone").other, ball);
    EXPECT_LT(Body(ball)->Velocity().y, -5.f);
}

// Switched in mid-flight, one step before it would bounce: it no longer does.
TEST_F(PhysicsTest, SwitchingToPassThroughActsAtOnce) {
    ObjectRef block = Block({1, 0}, {0.5f, 2});
    ObjectRef ball = Ball({0, 0}, {6, 0});
    // Right face at 0.75: the ball's edge reaches it after about 6.7 steps.
    Frames(6);
    ASSERT_EQ(Log(ball)->Count("contact"), 0);
    ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
    Frames(30);
    EXPECT_EQ(Log(ball)->Count("contact"), 0);
    EXPECT_EQ(Log(block)->Count("zone"), 1);
    EXPECT_GT(Position(ball).x, 1.25f);
}

// A ball resting against a block becomes pass-through while touching it.
TEST_F(PhysicsTest, TouchingBallTurnedPassThroughStopsBeingPushed) {
    ObjectRef block = Block({0, 0}, {1, 1});
    block->AddComponent<Mover>()->perStep = {0.02f, 0, 0};
    ObjectRef ball = Ball({0.5f + kBallRadius + 0.01f, 0}, {0, 0});
    Frames(20);
    ASSERT_GT(Position(ball).x, 0.85f);  // pushed along
    ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
    Body(ball)->SetVelocity({0, 0});
    Vec2 at = Position(ball);
    Frames(20);
    EXPECT_NEAR(Position(ball).x, at.x, 0.02f);
}

}  // namespace
}  // namespace volley::platform::testing
