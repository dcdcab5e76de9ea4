/*
 * Adds the quest and ball skin part of the state to a JSON object the caller owns. Quests come
 * from the level list held by the running boost shop; skins come from the ball buttons found in
 * the world, with prices worked out from one set of inputs. Both end as keys on the same object,
 * replacing earlier values of the same name.
 */
#include "shell/dump/rewards_state_dump.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundations/number_format.h"
#include "rewards/ball_button_controller.h"
#include "rewards/ball_skins.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_list.h"

namespace volley::shell {
namespace {

using nlohmann::json;

void AddQuests(json& state, const quest_list::Levels& levels) {
    json quests = json::array();
    for (const platform::Ref<Level>& quest : levels) {
        if (!quest) continue;
        // An empty reference gets no entry, so positions in "quests" can run behind those in the
        // level list.
        quests.push_back({{"id", quest->id},
                          {"progression", quest->progression},
                          {"goal", quest->allProgression},
                          {"unlocked", quest->isUnlocked},
                          {"collected", quest->rewardCollected}});
    }
    state["quests"] = quests;
    state["questBadge"] = quest_list::CountReadyToCollect(levels);
}

// Read afresh, so a hidden shop reports what it would show when opened.
void AddSkins(json& state, platform::World& world) {
    json owned = json::array();
    json prices = json::object();
    const ball_skins::PriceInputs inputs = ball_skins::ShopPriceInputs();
    for (const platform::Ref<BallButtonController>& group : world.FindAll<BallButtonController>(true)) {
        // The id is text here because JSON object keys are strings, while "ownedSkins" keeps
        // numbers. Two buttons with the same id leave one price, the later one.
        const std::string id = std::to_string(group->ballSkinId);
        prices[id] = GetSuffix(ball_skins::Price(group->ballPriceMultiplier, inputs));
        if (ball_skins::IsOwned(group->ballSkinId)) owned.push_back(group->ballSkinId);
    }
    state["ownedSkins"] = owned;
    state["skinPrices"] = prices;
}

}  // namespace

void AddRewardsState(json& state, platform::Engine& engine) {
    // Without a boost shop both quest keys are left out, but the skin keys are still written,
    // empty if there are no buttons.
    if (BoostShopController::THIS) AddQuests(state, BoostShopController::THIS->levels);
    state["activeBallId"] = ball_skins::ActiveId();
    AddSkins(state, engine.GetWorld());
}

}  // namespace volley::shell
