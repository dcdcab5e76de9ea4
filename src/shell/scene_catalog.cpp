#include "shell/scene_catalog.h"

#include "shell/demo_scene.h"

namespace volley::shell {

void RegisterScenes(platform::SceneDirector& scenes) { scenes.Register("Demo", BuildDemoScene); }

std::string DefaultSceneName() { return "Demo"; }

nlohmann::json DumpState(platform::Engine& engine) {
    return {
        {"scene", engine.Scenes().ActiveScene()},
        {"frame", engine.Clock().FrameCount()},
        {"timeScale", engine.Clock().TimeScale()},
        {"objects", engine.GetWorld().ObjectCount()},
    };
}

}  // namespace volley::shell
