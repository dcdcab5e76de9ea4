#include "shell/scene_catalog.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/asset_folder.h"
#include "shell/advert_front.h"
#include "shell/advert_state_dump.h"
#include "shell/game_content.h"
#include "shell/game_scene.h"
#include "shell/game_state_dump.h"
#include "shell/boost_state_dump.h"
#include "shell/interface_state_dump.h"
#include "shell/rewards_state_dump.h"
#include "shell/menu_scene.h"

namespace volley::shell {

std::filesystem::path GameContentFile() { return platform::AssetFolder() / "content" / "game.json"; }

void RegisterScenes(platform::SceneDirector& scenes) {
    // Read once, here: a bad file stops the start with its message.
    auto content = std::make_shared<const GameContent>(LoadGameContent(GameContentFile()));
    // Both scenes ask for adverts; the run's first front lives on, later copies go.
    scenes.Register("Menu", [content](platform::World& world) {
        BuildMenuScene(world);
        BuildAdvertFront(world, content->adverts);
        BuildPushMessagingStart(world);
    });
    scenes.Register("Game", [content](platform::World& world) {
        BuildGameScene(world, *content);
        BuildAdvertFront(world, content->adverts);
    });
}

std::string DefaultSceneName() { return "Menu"; }

std::string DumpState(platform::Engine& engine) {
    nlohmann::json state;
    if (engine.Scenes().ActiveScene() == "Game") {
        state = GameStateDump(engine);
    } else {
        state = {
            {"scene", engine.Scenes().ActiveScene()},
            {"frame", engine.Clock().FrameCount()},
            {"timeScale", engine.Clock().TimeScale()},
            {"objects", engine.GetWorld().ObjectCount()},
        };
    }
    AddAdvertState(state);
    AddInterfaceState(state, engine);
    AddRewardsState(state, engine);
    AddBoostState(state);
    return state.dump();
}

}  // namespace volley::shell
