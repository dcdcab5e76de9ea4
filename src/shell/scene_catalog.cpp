/*
 * Ties scene names to the functions that build them and turns the live state into JSON. Both
 * builders share one content source, kept alive by the copies of its pointer they capture. A load
 * puts the economy in force, builds the scene and then adds the advert front.
 */
#include "shell/scene_catalog.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/asset_folder.h"
#include "shell/content/game_content.h"
#include "shell/content/game_content_source.h"
#include "shell/dump/advert_state_dump.h"
#include "shell/dump/boost_state_dump.h"
#include "shell/dump/game_state_dump.h"
#include "shell/dump/interface_state_dump.h"
#include "shell/dump/menu_state_dump.h"
#include "shell/dump/rewards_state_dump.h"
#include "shell/scenes/advert_front.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/menu_scene.h"

namespace volley::shell {

std::filesystem::path GameContentFile() { return platform::AssetFolder() / "content" / "game.json"; }

void RegisterScenes(platform::SceneDirector& scenes) {
    RegisterScenes(scenes, GameContentFile());
}

void RegisterScenes(platform::SceneDirector& scenes, const std::filesystem::path& contentFile) {
    // Read here first: a bad file stops the start with its message. Each load
    // of the game scene reads it again, in steps.
    auto content = std::make_shared<GameContentSource>(contentFile);
    // Both scenes ask for adverts; the run's first front lives on, later copies go.
    scenes.Register("Menu", [content](platform::World& world) {
        // Set before the scene is built, so anything that reads the economy during building meets
        // this content's values.
        UseEconomy(content->Current().economy);
        BuildMenuScene(world, content->Current());
        BuildAdvertFront(world, content->Current().adverts);
        BuildPushMessagingStart(world);
    });
    // Only this scene passes load steps; the menu takes whatever Current() holds when it is built.
    scenes.Register("Game",
                    [content](platform::World& world) {
                        UseEconomy(content->Current().economy);
                        BuildGameScene(world, content->Current());
                        BuildAdvertFront(world, content->Current().adverts);
                    },
                    content->LoadSteps());
}

// These must match the strings given to Register, and "Game" also the one DumpState compares with.
std::vector<std::string> SceneNames() { return {"Menu", "Game"}; }

std::string DefaultSceneName() { return "Menu"; }

std::string DumpState(platform::Engine& engine) {
    nlohmann::json state;
    if (engine.Scenes().ActiveScene() == "Game") {
        state = GameStateDump(engine);
        AddSound(state);
    } else {
        // Any active scene other than "Game" is dumped as the menu, without the sound section.
        state = MenuStateDump(engine);
    }
    AddAdvertState(state);
    AddInterfaceState(state, engine);
    AddRewardsState(state, engine);
    AddBoostState(state);
    // With no indent argument dump() adds no line breaks; it throws if a string is not valid
    // UTF-8.
    return state.dump();
}

}  // namespace volley::shell
