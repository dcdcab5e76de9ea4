// One physics step of a busy field: 60 fast bullet balls bouncing inside the
// walls among 160 kinematic blocks (squares and triangles) that sink with
// their wave group, over a bottom zone. The adapter's full step (transform
// sync, Box2D, write-back, contacts and zone entries told to components, and
// the OnPhysicsStep walk that sinks the group) is measured next to the bare
// Box2D step of the same bodies, so the adapter's share is visible.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/game_api.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using namespace volley::platform;

constexpr float kStep = 1.f / 60.f;
constexpr float kHalfWidth = 2.8125f;
constexpr float kHalfHeight = 5;
constexpr int kColumns = 10;
constexpr int kRows = 16;
constexpr float kBlockSize = 0.3f;
constexpr float kRowSpacing = 0.5f;
// Sixteen rows spaced 0.5 apart reach from -3.5 up to 4. Sunk by almost 1, the lowest row is
// centred near -4.5, still above the floor at -5.
constexpr float kLowestRow = -3.5f;
constexpr int kBalls = 60;
constexpr float kBallRadius = 0.077f;
// At 60 steps a second a ball covers 0.2 per step, more than its own diameter of 0.154, so
// detecting hits only at end positions could miss some.
constexpr float kBallSpeed = 12;
constexpr float kSinkPerStep = 0.004f;
constexpr float kSinkDepth = 1;  // then the group starts over at the top
constexpr uint16_t kBallCategory = 0x0002;

// Counter-clockwise corners that fill the same 0.3 square as a box block. Both scenes read this
// list, so their triangles match.
const std::vector<Vec2> kTriangle{{-0.5f * kBlockSize, -0.5f * kBlockSize},
                                  {0.5f * kBlockSize, -0.5f * kBlockSize},
                                  {0, 0.5f * kBlockSize}};

// The place before any sinking: relative to the wave object in the adapter scene, a world position
// in the bare one.
struct BlockPlace {
    Vec2 at;
    bool triangle;
};

struct BallPlace {
    Vec2 at, velocity;
};

// The one layout both scenes are built from.
struct Layout {
    std::vector<BlockPlace> blocks;
    std::vector<BallPlace> balls;
    // The first corner is repeated at the end to close the loop, so five points give four walls.
    std::vector<Vec2> walls{{-kHalfWidth, -kHalfHeight},
                            {kHalfWidth, -kHalfHeight},
                            {kHalfWidth, kHalfHeight},
                            {-kHalfWidth, kHalfHeight},
                            {-kHalfWidth, -kHalfHeight}};
    Vec2 zoneAt{0, -4.7f};
    Vec2 zoneSize{2 * kHalfWidth, 0.4f};

    // Column centres lie 0.5625 apart, from -2.53125 to 2.53125. A triangle stands wherever row +
    // column divides by 3, which makes 54 triangles and 106 squares.
    Layout() {
        float spacing = 2 * kHalfWidth / kColumns;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                Vec2 at{-kHalfWidth + spacing * (static_cast<float>(column) + 0.5f), kLowestRow + kRowSpacing * static_cast<float>(row)};
                blocks.push_back({at, (row + column) % 3 == 0});
            }
        }
        // The fixed seed gives every Layout in the program the same balls, which keeps the two
        // benchmarks comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-kHalfWidth + 0.2f, kHalfWidth - 0.2f);
        // Both bounds are inclusive: 0 to 14 names the 15 gaps between 16 rows. A gap's middle is
        // 0.1 from the nearest block edge, more than the ball radius of 0.077, so no ball starts
        // inside a block.
        std::uniform_int_distribution<int> gap(0, kRows - 2);
        std::uniform_real_distribution<float> turn(0, 2 * 3.14159265f);
        for (int i = 0; i < kBalls; ++i) {
            // In the gaps between rows, heading anywhere.
            Vec2 at{across(random), kLowestRow + kRowSpacing * (static_cast<float>(gap(random)) + 0.5f)};
            float angle = turn(random);
            balls.push_back({at, {kBallSpeed * std::cos(angle), kBallSpeed * std::sin(angle)}});
        }
    }
};

// Computed from the step number alone, so no rounding error builds up and both scenes sink alike.
// Step 100 gives about -0.4; step 300 has wrapped once and gives about -0.2.
float SinkOffset(int step) { return -std::fmod(kSinkPerStep * static_cast<float>(step), kSinkDepth); }

// ---- Through the adapter: objects and components on an engine.

class Sinking : public Behaviour<Sinking> {
public:
    int steps = 0;
    // Only the parent is moved; the blocks keep their local positions and sink as its children.
    void OnPhysicsStep() override { Object().SetLocalPosition({0, SinkOffset(++steps), 0}); }
};

class HitCounter : public Behaviour<HitCounter> {
public:
    // One total shared by all counters. Blocks and balls both carry one, so it counts callbacks
    // heard, not distinct contacts, and it has to be zeroed before each measurement.
    static inline int64_t heard = 0;
    void OnContactBegin(const Contact&) override { ++heard; }
    void OnZoneEnter(const Contact&) override { ++heard; }
};

// Must stay in step with BareScene: a shape, filter or body setting changed in only one of them
// would make the two timings incomparable.
void BuildAdapterScene(World& world, const Layout& layout) {
    ObjectRef walls = world.CreateObject("walls");
    walls->AddComponent<EdgeCollider2D>()->SetPoints(layout.walls);

    ObjectRef zone = world.CreateObject("boundary");
    zone->SetTag("Boundary");
    zone->SetLocalPosition({layout.zoneAt.x, layout.zoneAt.y, 0});
    Ref<BoxCollider2D> zoneBox = zone->AddComponent<BoxCollider2D>();
    zoneBox->SetSize(layout.zoneSize);
    zoneBox->SetTrigger(true);

    ObjectRef wave = world.CreateObject("wave");
    wave->AddComponent<Sinking>();
    for (const BlockPlace& place : layout.blocks) {
        ObjectRef block = world.CreateObject("block", wave);
        block->SetTag("Block");
        block->SetLocalPosition({place.at.x, place.at.y, 0});
        block->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
        if (place.triangle) {
            block->AddComponent<PolygonCollider2D>()->SetPoints(kTriangle);
        } else {
            block->AddComponent<BoxCollider2D>()->SetSize({kBlockSize, kBlockSize});
        }
        block->AddComponent<HitCounter>();
    }

    for (const BallPlace& place : layout.balls) {
        ObjectRef ball = world.CreateObject("ball");
        ball->SetTag("Ball");
        ball->SetLocalPosition({place.at.x, place.at.y, 0});
        Ref<Rigidbody2D> body = ball->AddComponent<Rigidbody2D>();
        body->SetBullet(true);
        body->SetGravityScale(0);
        body->SetVelocity(place.velocity);
        Ref<CircleCollider2D> circle = ball->AddComponent<CircleCollider2D>();
        circle->SetRadius(kBallRadius);
        circle->SetBounciness(1);
        circle->SetFriction(0);
        // The mask is every bit except the balls' own category, so balls pass through each other.
        // The ~ works on a promoted int, hence the cast back to 16 bits.
        circle->SetFilter({kBallCategory, static_cast<uint16_t>(~kBallCategory)});
        ball->AddComponent<HitCounter>();
    }
}

void AdapterPhysicsStep(benchmark::State& state) {
    Layout layout;
    Engine engine;
    PhysicsWorld physics(engine);
    physics.SetGravity({0, 0});
    BuildAdapterScene(engine.GetWorld(), layout);
    engine.RunFrame(kStep);  // starts every component
    // Drops whatever the starting frame or an earlier run of this function counted; the library
    // may call it several times.
    HitCounter::heard = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        // Sinking moves the wave before the physics step, the same order as in BareScene::Step.
        engine.GetWorld().RunPhysicsSteps();
        physics.Step(kStep);
        ++steps;
    }
    state.counters["events_per_step"] = static_cast<double>(HitCounter::heard) / static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
}
BENCHMARK(AdapterPhysicsStep);

// ---- Bare Box2D: the same bodies, moved the same way, no objects.

class BareScene {
public:
    explicit BareScene(const Layout& layout) : world_(b2Vec2(0, 0)) {
        // Blocks are moved by SetTransform and have no velocity, so they could otherwise fall
        // asleep and make the step cheaper.
        world_.SetAllowSleeping(false);
        AddWalls(layout);
        AddZone(layout);
        for (const BlockPlace& place : layout.blocks) AddBlock(place);
        for (const BallPlace& place : layout.balls) AddBall(place);
    }

    void Step(int step) {
        float offset = SinkOffset(step);
        for (size_t i = 0; i < blocks_.size(); ++i) {
            // Placed from the home position, not the current one, so offsets never add up.
            blocks_[i]->SetTransform(b2Vec2(blockHomes_[i].x, blockHomes_[i].y + offset), 0);
        }
        world_.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    }

private:
    void AddWalls(const Layout& layout) {
        b2BodyDef def;
        b2Body* body = world_.CreateBody(&def);
        for (size_t i = 1; i < layout.walls.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided({layout.walls[i - 1].x, layout.walls[i - 1].y}, {layout.walls[i].x, layout.walls[i].y});
            body->CreateFixture(&edge, 0);
        }
    }

    void AddZone(const Layout& layout) {
        b2BodyDef def;
        def.position.Set(layout.zoneAt.x, layout.zoneAt.y);
        b2PolygonShape box;
        // SetAsBox takes half extents, hence the 0.5 on the full size.
        box.SetAsBox(0.5f * layout.zoneSize.x, 0.5f * layout.zoneSize.y);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        // CreateFixture clones the shape, so the local box need not outlive this call.
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }

    void AddBlock(const BlockPlace& place) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(place.at.x, place.at.y);
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        if (place.triangle) {
            b2Vec2 corners[3];
            for (int i = 0; i < 3; ++i) corners[i].Set(kTriangle[i].x, kTriangle[i].y);
            shape.Set(corners, 3);
        } else {
            shape.SetAsBox(0.5f * kBlockSize, 0.5f * kBlockSize);
        }
        body->CreateFixture(&shape, 1);
        // The two lists are filled together: Step relies on the same index meaning the same block.
        blocks_.push_back(body);
        blockHomes_.push_back(place.at);
    }

    void AddBall(const BallPlace& place) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.gravityScale = 0;
        def.position.Set(place.at.x, place.at.y);
        def.linearVelocity.Set(place.velocity.x, place.velocity.y);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        // Box2D mixes friction as a geometric mean and restitution as the larger value, so the
        // ball's 0 and 1 decide every bounce and balls don't slow down.
        fixture.friction = 0;
        fixture.restitution = 1;
        fixture.filter.categoryBits = kBallCategory;
        fixture.filter.maskBits = static_cast<uint16_t>(~kBallCategory);
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }

    b2World world_;
    // Plain pointers to bodies that world_ owns, valid only while it lives.
    std::vector<b2Body*> blocks_;
    std::vector<Vec2> blockHomes_;
};

void BareBox2DStep(benchmark::State& state) {
    Layout layout;
    BareScene scene(layout);
    int step = 0;
    // Steps count on from 1 across iterations, so the blocks keep sinking and wrapping as the run
    // goes on.
    for (auto _ : state) scene.Step(++step);
}
BENCHMARK(BareBox2DStep);

}  // namespace
