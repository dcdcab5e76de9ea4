#pragma once

#include "engine/object_ref.h"
#include "shell/content/game_content.h"

namespace volley {
class GameManager;
class Statistics;
class LevelBar;
class BoostShopController;
class Player;
class ShooterSpriteController;
class SoundManager;
}  // namespace volley

namespace volley::platform {
class World;
}

namespace volley::shell {

// What the game scene's builders share: the scene's single-instance classes,
// made first so that the battlefield and the interface can both wire into them.
struct GameSceneParts {
    platform::World& world;
    const GameContent& content;
    platform::Ref<GameManager> gameManager;
    platform::Ref<Statistics> statistics;
    platform::Ref<LevelBar> levelBar;
    platform::Ref<BoostShopController> boostShop;
    platform::Ref<Player> player;
    platform::Ref<ShooterSpriteController> shooterSprites;
    platform::Ref<SoundManager> sound;
    // The interface canvas the heads-up display and the panels live on.
    platform::ObjectRef canvas;
    // Where the playfield meets the bottom band, set by BuildBattlefield: the
    // floor line under the shooter, in canvas units up from the bottom edge
    // of the canvas. Balls and lost blocks leave the field there; a band
    // below it hides nothing of the field.
    float floorCanvasHeight = 0;
};

// The playfield: camera, background, walls, bottom zone, shooter, every
// template the game clones (blocks, laser, ball, explosions, wave effects,
// boss maps) and the world fields of GameManager and Player.
void BuildBattlefield(GameSceneParts& parts);

// The heads-up display and the panels: money, level bar, pause, menu,
// rate-us, upgrade panel, level-up and game-over panels, tutorial message,
// the boss bar and the minus-text layer, wired into the scene's classes.
void BuildGameHud(GameSceneParts& parts);

}  // namespace volley::shell
