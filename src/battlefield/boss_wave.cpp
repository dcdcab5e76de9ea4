#include "battlefield/game_manager.h"

namespace volley {

// Boss maps come with the boss work; until then a boss turn is a normal wave.
void GameManager::BossWave() { Spawn(); }

}  // namespace volley
