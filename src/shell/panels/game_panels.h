#pragma once

#include <functional>

#include "engine/object_ref.h"

namespace volley {
class GameManager;
class LevelBar;
class SoundManager;
class Statistics;
}  // namespace volley

namespace volley::platform {
class UiBuilder;
}  // namespace volley::platform

// The panels that interrupt play in the game scene, each a card over the
// dimmed field with one obvious way on. All start hidden; the game's classes
// show them.
namespace volley::shell {

// Level-up: the bonus just paid, a glow that LevelBar shows with it, and a
// button that hides both and lets time run again. Fills upgradePanel,
// upgradeEffect and upgradeBonus.
void BuildLevelUpPanel(platform::UiBuilder& ui, platform::ObjectRef canvas, const platform::Ref<LevelBar>& levelBar,
                       const platform::Ref<GameManager>& manager);

// Game over: progress is back to a few blocks, level and money are kept.
// Fills gameOverPanel and gameOverEffect.
void BuildGameOverPanel(platform::UiBuilder& ui, platform::ObjectRef canvas, const platform::Ref<LevelBar>& levelBar);

// Money earned while away. The offline check shows the object two levels
// above offlineIncomeText, so the label sits straight on the card.
void BuildOfflineIncomePanel(platform::UiBuilder& ui, platform::ObjectRef canvas,
                             const platform::Ref<Statistics>& statistics, const platform::Ref<LevelBar>& levelBar);

// The first-launch message: how to aim, hit and grow. Closing it lets the
// first wave in. Fills tutorialMsg.
void BuildTutorialPanel(platform::UiBuilder& ui, platform::ObjectRef canvas,
                        const platform::Ref<GameManager>& gameManager);

// The pause screen: a big resume button (`onResume`, the pause control's own
// press) and the sound switch, over the dimmed field. Returns its root, hidden.
platform::ObjectRef BuildPausePanel(platform::UiBuilder& ui, platform::ObjectRef canvas,
                                    const platform::Ref<SoundManager>& sound, std::function<void()> onResume);

}  // namespace volley::shell
