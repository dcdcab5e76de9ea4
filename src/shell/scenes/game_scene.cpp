/*
 * Assembles the playable scene. It first creates the manager, statistics, shop, shooter and sound
 * components, registering each with the world's parts, then passes them in one shared record to
 * the battlefield and interface builders. Scene sounds and key handling are attached last. A
 * separate function writes out live progress on request.
 */
#include "shell/scenes/game_scene.h"

#include <functional>
#include <string>

#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "engine/ui/ui_builder.h"
#include "platform/render/picture_catalog.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_list.h"
#include "shell/scenes/game_scene_parts.h"
#include "shell/scenes/key_commands.h"
#include "shell/scenes/scene_sounds.h"
#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using namespace platform;


template <class T>
Ref<T> ProvidedPart(World& world, Ref<T> part) {
    world.Parts().Provide(part);
    return part;
}

// Gives the component an object of its own. Player and ShooterSpriteController don't come this way
// because they share the one Shooter object.
template <class T>
Ref<T> SingleInstance(World& world, std::string name) {
    return ProvidedPart(world, world.CreateObject(std::move(name))->AddComponent<T>());
}

}  // namespace

// Quests are saved first; the Statistics step is skipped while no instance exists.
void KeepProgressBeforeAway() {
    quest_list::SaveLiveQuests();
    // The level bar's count is otherwise saved only every few seconds.
    if (Statistics::_instance) Statistics::_instance->SaveProgress();
}

void BuildGameScene(World& world, const GameContent& content) {
    Ref<GameManager> manager = SingleInstance<GameManager>(world, "GameManager");
    Ref<Statistics> statistics = SingleInstance<Statistics>(world, "Statistics");
    Ref<LevelBar> levelBar = SingleInstance<LevelBar>(world, "LevelBar");
    Ref<BoostShopController> boostShop = SingleInstance<BoostShopController>(world, "BoostShop");
    ObjectRef shooter = world.CreateObject("Shooter");
    Ref<Player> player = ProvidedPart(world, shooter->AddComponent<Player>());
    Ref<ShooterSpriteController> shooterSprites = ProvidedPart(world, shooter->AddComponent<ShooterSpriteController>());
    Ref<SoundManager> sound = SingleInstance<SoundManager>(world, "SoundManager");
    GameSceneParts parts{.world = world,
                         .content = content,
                         .gameManager = manager,
                         .statistics = statistics,
                         .levelBar = levelBar,
                         .boostShop = boostShop,
                         .player = player,
                         .shooterSprites = shooterSprites,
                         .sound = sound,
                         .canvas = UiBuilder(world, Pictures::Installed()).Canvas("Game Interface")};
    // The battlefield must come before the interface: it sets parts.floorCanvasHeight, which is
    // still 0 here, and both builders work on the same record.
    BuildBattlefield(parts);
    BuildGameHud(parts);
    HearSceneSounds(world, *sound);
    // Finds buttons by id among those shown, so it needs no references to the panels.
    parts.canvas->AddComponent<KeyCommands>();
}

}  // namespace volley::shell
