#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/part.h"
#include "foundations/decimal_value.h"
#include "rewards/level.h"
#include "services/rewards_type.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// The four boosts a player can own.
enum class BoostKind : int32_t { PentaEarnings, TapBooster, HalfLifeBlocks, DestroyAllBlocks };

// Owner of the player's boosts and of what a watched rewarded advert pays:
// the money pack, a second level-up bonus, a second offline income. Opens and
// closes the boost shop, quests and ball-shop panels, each holding the game
// clock while shown; keeps the quest list and the owned-boost badge. In a
// scene without Statistics (the menu) it reads and writes the saved money
// itself, and boosts can only be got there, never used.
class BoostShopController : public platform::Behaviour<BoostShopController> {
public:
    static inline platform::Part<BoostShopController> THIS{"BoostShopController"};

    DecimalValue money;  // the saved total as last read
    int32_t level = 1;
    RewardsType currentReward = RewardsType::MoneyPack;
    DecimalValue moneyPackPurchaseAmount;
    DecimalValue ballDamage;  // an estimate from the saved damage level, for prices only
    DecimalValue damageLevel;
    float fireRate = 2;
    int32_t fireRateLevel = 0;

    int32_t PentaEarningsCount = 0;
    int32_t TapBoosterCount = 0;
    int32_t DestroyAllBlocksCount = 0;
    int32_t HalfLifeBlocksCount = 0;
    platform::Ref<platform::UiText> PentaEarningCountTxt;
    platform::Ref<platform::UiText> TapBoosterCountTxt;
    platform::Ref<platform::UiText> DestroyAllBlocksCountTxt;
    platform::Ref<platform::UiText> HalfLifeBlocksCountTxt;

    int32_t PentaEarningsTime = 120;  // seconds per use
    int32_t TapBoosterTime = 60;

    platform::ObjectRef boostShopPanel;
    platform::ObjectRef questsPanel;
    platform::ObjectRef ballShopPanel;
    platform::Ref<platform::UiText> moneyPackText;
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    std::string moneyString;

    std::vector<platform::Ref<Level>> levels;  // the quest list

    int32_t ownedBoostCount = 0;
    platform::Ref<platform::UiText> ownedBoostCountText;
    platform::ObjectRef ownedBoostCountObj;

    platform::Ref<platform::UiText> destroyAllBlocksText;
    void MapHandles(const platform::CloneMap& map) override {
        map(PentaEarningCountTxt, TapBoosterCountTxt, DestroyAllBlocksCountTxt, HalfLifeBlocksCountTxt,
            boostShopPanel, questsPanel, ballShopPanel, moneyPackText, moneyText, moneySuffixText, levels,
            ownedBoostCountText, ownedBoostCountObj, destroyAllBlocksText);
    }
    int32_t destroyAllBlocksPriceMultiplier = 2;

    void OnStart() override;
    void OnFrame() override;

    void LoadPrefs();
    void SetStatisticValues();
    void PrintMoneyTexts();
    void UpdateBoostCountTexts();
    // Adds m (negative pays) to the saved total; for scenes without Statistics.
    void AddMoney(const DecimalValue& m);

    // Advert requests: each selects its reward, then asks for the advert.
    void PentaEarningsPurchase();
    void TapBoosterPurchase();
    void HalfLifeBlocksPurchase();
    void DestroyAllBlocksAdvertPurchase();
    void MoneyPackPurchase();
    void DoubleMoneyOfUpgrade();
    void DoubleMoneyOffline();
    // Pays currentReward; the advert front calls it once an advert was watched to the end.
    void ShowReward();

    void UsePentaEarnings();
    void UseTapBooster();
    void UseDestroyAllBlocks();
    void UseHalfLifeBlocks();
    // The battlefield buttons: use one, or open the shop to get one.
    void UseOrGetDestroyAllBlocks();
    void UseOrGetHalfLifeBlocks();
    // Destroy-all for game money: needs strictly more than the price.
    void DestroyAllBlocksPurchase();
    DecimalValue DestroyAllBlocksPrice() const { return moneyPackPurchaseAmount * destroyAllBlocksPriceMultiplier; }
    // Whether the money there is now, not a copy read earlier, buys destroy-all.
    bool CanBuyDestroyAllBlocks() const;

    void OpenBoostShopPanel();
    void OpenQuestPanel();
    void OpenBallShopPanel();
    void CloseBoostShopPanel();
    void CloseQuestPanel();
    void CloseBallShopPanle();
    // Whether one of the three panels is shown (each holds the clock on its own).
    bool IsAnyPanelOpen() const;

    void CheckForOwnedBoosts();
    int32_t CountOf(BoostKind boost) const;

    // Adds `amount` to every quest of `type` in the list.
    void AddQuestProgress(Level::Type type, int32_t amount);

private:
    // Pays through Statistics where the scene has it, else into the saved total.
    void PayMoney(const DecimalValue& amount);
    // Adds one to a count, mirror and store together.
    void AddToCount(BoostKind boost, int32_t n);
    // Takes one, never below 0; false when there was none.
    bool TakeOne(BoostKind boost);
    void Request(RewardsType reward);
    void RequestWithFreshPrices(RewardsType reward);
};

// The one-line counting call: does nothing when no BoostShopController is live.
void AddQuestProgressIfPresent(Level::Type type, int32_t amount);
// Buttons of the level-up and offline-income panels: ask for an advert that
// pays the amount a second time; nothing when no BoostShopController is live.
void AskToDoubleLevelUpMoney();
void AskToDoubleOfflineMoney();
}  // namespace volley
