#include "shell/demo_scene.h"

#include <cmath>

#include "platform/engine/game_api.h"

namespace volley::shell {
namespace {

using namespace platform;

// Circles its start point; shows frame steps and game time at work.
class Orbit : public Behaviour<Orbit> {
public:
    float radius = 1;
    float degreesPerSecond = 90;
    Vec3 centre;
    float angle = 0;

    void OnStart() override { centre = Object().LocalPosition(); }
    void OnFrame() override {
        angle += degreesPerSecond * Time::DeltaTime();
        float radians = angle * kDegToRad;
        Object().SetLocalPosition({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians), 0});
    }
};

}  // namespace

void BuildDemoScene(World& world) {
    for (int i = 0; i < 3; ++i) {
        ObjectRef ball = world.CreateObject("Ball " + std::to_string(i));
        ball->SetLocalPosition({-1.5f + 1.5f * i, 0, 0});
        Ref<Orbit> orbit = ball->AddComponent<Orbit>();
        orbit->radius = 0.5f + 0.25f * i;
        orbit->degreesPerSecond = 60.f * (i + 1);
    }
}

}  // namespace volley::shell
