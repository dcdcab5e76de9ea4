/*
 * Runs the boost shop: it loads the saved money, levels and boost counts, derives prices and
 * rewards from them, and adds or spends boosts. The settings store is the source of truth, and
 * LoadPrefs overwrites the members from it, so a changed count or balance must be saved before the
 * next load. An advert takes two steps: a request method sets currentReward and asks for the
 * advert, and ShowReward later pays whatever currentReward names, also when reached through the
 * functions OnStart installs. Panels hold the game's time while they are open.
 */
#include "rewards/boost_shop_controller.h"

#include <algorithm>
#include <cmath>

#include "economy/level_progress.h"
#include "economy/money_labels.h"
#include "economy/statistics.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_api.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "rewards/advert_request.h"
#include "rewards/field_boosts.h"
#include "rewards/quest_counting.h"
#include "rewards/quest_list.h"
#include "rewards/shop_money.h"
#include "services/reward_payment.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"
#include "widgets/toast.h"

namespace volley {
namespace {

// The least a money pack pays, however low the levels are.
constexpr int32_t kMoneyPackFloor = 3500;
constexpr float kBoostMessageSeconds = 2;

std::string_view KeyOf(BoostKind boost) {
    switch (boost) {
        case BoostKind::PentaEarnings: return SavedKeys::PENTA_EARNINGS_COUNT;
        case BoostKind::TapBooster: return SavedKeys::TAP_BOOSTER_COUNT;
        case BoostKind::HalfLifeBlocks: return SavedKeys::HALF_LIFE_BLOCKS_COUNT;
        case BoostKind::DestroyAllBlocks: return SavedKeys::DESTROY_ALL_BLOCKS_COUNT;
    }
    // Reached only by a value outside the enum. AddToCount falls back to the same boost, so the
    // counter and its key still match.
    return SavedKeys::PENTA_EARNINGS_COUNT;
}

// The estimate of the ball damage from its level that the prices of the shop use.
DecimalValue EstimatedBallDamage(const DecimalValue& damageLevel) {
    // Level 0 gives a damage of 1. The terms below add up rather than replace each other, so a
    // high level collects from all of them.
    DecimalValue damage = DecimalValue(1) + damageLevel;
    damage += (damageLevel / 4) * 2;
    damage += (damageLevel / 8) * 3;
    damage += (damageLevel / 15) * 15;
    damage += (damageLevel / 30) * 30;
    damage += (damageLevel / 60) * 45;
    damage += (damageLevel / 100) * 110;
    return damage;
}

// Without a live shop the answer is the money pack, which is a placeholder and not a request
// someone made.
RewardsType RequestOfLiveShop() {
    return BoostShopController::THIS ? BoostShopController::THIS->currentReward : RewardsType::MoneyPack;
}

// False tells the caller that no shop was there to pay. The given reward replaces any request
// still waiting in currentReward, because ShowReward takes its choice from that member.
bool PayThroughLiveShop(RewardsType reward) {
    if (!BoostShopController::THIS) return false;
    BoostShopController& shop = *BoostShopController::THIS;
    shop.currentReward = reward;
    shop.ShowReward();
    return true;
}

}  // namespace

void BoostShopController::OnStart() {
    quest_counting::ListenToTheGame();
    // Both functions look up the live shop at each call and keep no pointer to this one, so they
    // stay valid when the shop object goes away.
    InstallRewardDesk({.currentRequest = &RequestOfLiveShop, .pay = &PayThroughLiveShop});
    LoadPrefs();
    PrintMoneyTexts();
    // Written at every start, so the starter skin counts as owned even with an empty store.
    platform::Settings().SetInt(SavedKeys::IsBoughtBallSkin(0), 1);
}

void BoostShopController::OnFrame() { CheckForOwnedBoosts(); }

// Replaces every loaded member with its saved value and then refreshes the labels. Callers run it
// before they decide or pay, so they act on current numbers. SetStatisticValues comes last because
// it computes from the levels read above it.
void BoostShopController::LoadPrefs() {
    platform::SettingsStore& store = platform::Settings();
    money = LoadMoney(store);
    // The same checked reads as play, so prices and rewards follow the levels played with.
    fireRateLevel = LoadTrackLevel(store, TrackId::FireRate);
    damageLevel = DecimalValue(LoadTrackLevel(store, TrackId::BallDamage));
    level = LoadSavedInt(store, SavedKeys::CURRENT_LEVEL, 1, saved_ranges::kPlayerLevel);
    PentaEarningsCount = LoadSavedInt(store, SavedKeys::PENTA_EARNINGS_COUNT, 0, saved_ranges::kCount);
    TapBoosterCount = LoadSavedInt(store, SavedKeys::TAP_BOOSTER_COUNT, 0, saved_ranges::kCount);
    DestroyAllBlocksCount = LoadSavedInt(store, SavedKeys::DESTROY_ALL_BLOCKS_COUNT, 0, saved_ranges::kCount);
    HalfLifeBlocksCount = LoadSavedInt(store, SavedKeys::HALF_LIFE_BLOCKS_COUNT, 0, saved_ranges::kCount);
    UpdateBoostCountTexts();
    PrintMoneyTexts();
    SetStatisticValues();
}

void BoostShopController::SetStatisticValues() {
    ballDamage = EstimatedBallDamage(damageLevel);
    // Fire rate level 0 gives 2 shots per second and level 3 gives 3.5, which the next line cuts
    // to 3.
    fireRate = 2 + 0.5f * static_cast<float>(fireRateLevel);
    const auto wholeRate = static_cast<int64_t>(std::trunc(fireRate));
    // With damage 1, whole rate 3 and player level 20 this is 4 x 1 x 3 x 400 = 4800. At player
    // level 10 it is 1200, so the floor of 3500 applies. The product starts from a DecimalValue,
    // so the levels are not multiplied with each other as plain integers.
    moneyPackPurchaseAmount =
        DMax(kMoneyPackFloor, Round(DecimalValue(4) * ballDamage * wholeRate * level * level));
    SetLabel(moneyPackText, GetSuffix(moneyPackPurchaseAmount));
    SetLabel(destroyAllBlocksText, GetSuffix(DestroyAllBlocksPrice()));
}

void BoostShopController::PrintMoneyTexts() {
    // Read again because money also changes outside this class, which leaves the member behind.
    money = LoadMoney(platform::Settings());
    volley::PrintMoneyTexts(money, moneyText, moneySuffixText, moneyString);
}

void BoostShopController::UpdateBoostCountTexts() {
    SetLabel(PentaEarningCountTxt, std::to_string(PentaEarningsCount));
    SetLabel(TapBoosterCountTxt, std::to_string(TapBoosterCount));
    SetLabel(HalfLifeBlocksCountTxt, std::to_string(HalfLifeBlocksCount));
    SetLabel(DestroyAllBlocksCountTxt, std::to_string(DestroyAllBlocksCount));
}

// Loads first, so the amount is added to the saved balance and not to an older copy in the member.
// A negative amount takes money away.
void BoostShopController::AddMoney(const DecimalValue& m) {
    LoadPrefs();
    money = money + m;
    platform::Settings().SetString(SavedKeys::MONEY, money.ToString());
    PrintMoneyTexts();
}

// Goes through Statistics when there is one, and otherwise changes the saved balance directly. A
// negative amount is a charge. Nothing here checks that the player can afford it, so the caller
// must do that first.
void BoostShopController::PayMoney(const DecimalValue& amount) {
    if (Statistics::_instance) {
        Statistics::_instance->AddMoney(amount);
        PrintMoneyTexts();
    } else {
        AddMoney(amount);
    }
}

// --- Counts -------------------------------------------------------------------

int32_t BoostShopController::CountOf(BoostKind boost) const {
    switch (boost) {
        case BoostKind::PentaEarnings: return PentaEarningsCount;
        case BoostKind::TapBooster: return TapBoosterCount;
        case BoostKind::HalfLifeBlocks: return HalfLifeBlocksCount;
        case BoostKind::DestroyAllBlocks: return DestroyAllBlocksCount;
    }
    return 0;
}

// Changes the count in memory and saves it at once, so the next LoadPrefs reads the new value
// back. It expects counts that are already loaded, and it leaves the labels to the caller.
void BoostShopController::AddToCount(BoostKind boost, int32_t n) {
    int32_t* count = &PentaEarningsCount;
    switch (boost) {
        case BoostKind::PentaEarnings: count = &PentaEarningsCount; break;
        case BoostKind::TapBooster: count = &TapBoosterCount; break;
        case BoostKind::HalfLifeBlocks: count = &HalfLifeBlocksCount; break;
        case BoostKind::DestroyAllBlocks: count = &DestroyAllBlocksCount; break;
    }
    // Kept within what a count may read back as, so no boost is lost at the next start.
    *count = std::clamp(*count + n, saved_ranges::kCount.min, saved_ranges::kCount.max);
    platform::Settings().SetInt(KeyOf(boost), *count);
}

// The lower count is saved before the caller starts the effect. At zero nothing changes and the
// result is false.
bool BoostShopController::TakeOne(BoostKind boost) {
    if (CountOf(boost) <= 0) return false;
    AddToCount(boost, -1);
    return true;
}

// --- Advert requests and rewards -------------------------------------------------

void BoostShopController::Request(RewardsType reward) {
    // Set before the request goes out, since this member is the only record of what the advert
    // will pay.
    currentReward = reward;
    RequestRewardedAdvert();
}

void BoostShopController::RequestWithFreshPrices(RewardsType reward) {
    LoadPrefs();
    Request(reward);
}

void BoostShopController::PentaEarningsPurchase() { RequestWithFreshPrices(RewardsType::PentaEarnings); }
void BoostShopController::TapBoosterPurchase() { RequestWithFreshPrices(RewardsType::TapBooster); }
void BoostShopController::HalfLifeBlocksPurchase() { RequestWithFreshPrices(RewardsType::HalfLifeBlocks); }
void BoostShopController::DestroyAllBlocksAdvertPurchase() { RequestWithFreshPrices(RewardsType::DestroyAllBlocks); }
void BoostShopController::MoneyPackPurchase() { RequestWithFreshPrices(RewardsType::MoneyPack); }

// Needs no LoadPrefs here: ShowReward loads the player's level before it works out the bonus.
void BoostShopController::DoubleMoneyOfUpgrade() { Request(RewardsType::DoubleMoney); }

void BoostShopController::DoubleMoneyOffline() { Request(RewardsType::OfflineDoubleMoney); }

void BoostShopController::ShowReward() {
    // Brings the pack amount and the player's level up to date, so the payment follows the levels
    // at this moment and not those at the time of the request.
    LoadPrefs();
    SoundManager::PlayCue(platform::Cue::RewardPaid);
    // Adds one boost to the player's stock without using it. The labels are refreshed here because
    // AddToCount does not do it.
    const auto grant = [this](BoostKind boost) {
        platform::Log::Line("Video completed - Offer a reward to the player");
        AddToCount(boost, 1);
        UpdateBoostCountTexts();
    };
    switch (currentReward) {
        case RewardsType::MoneyPack:
            platform::Log::Line("Video completed - Offer a reward to the player");
            PayMoney(moneyPackPurchaseAmount);
            // A money pack has no later use step, so it counts towards the quest when it is paid.
            // Penta earnings and the tap booster count when they are used.
            AddQuestProgress(Level::Type::useBoosters, 1);
            break;
        case RewardsType::TapBooster: grant(BoostKind::TapBooster); break;
        case RewardsType::PentaEarnings: grant(BoostKind::PentaEarnings); break;
        case RewardsType::DestroyAllBlocks: grant(BoostKind::DestroyAllBlocks); break;
        case RewardsType::HalfLifeBlocks: grant(BoostKind::HalfLifeBlocks); break;
        case RewardsType::DoubleMoney:
            PayMoney(LevelUpBonus(level));  // the bonus just paid, once more
            // The advert that paid it lets go of its hold; an open panel keeps its own.
            platform::Time::Release(holders::kAdvert);
            break;
        case RewardsType::UseDestroyAllBlocks:
            // The boost is added and saved first, because the use method reloads the counts and
            // takes one. Outside a game scene the use does nothing and the boost stays in stock.
            AddToCount(BoostKind::DestroyAllBlocks, 1);
            UseDestroyAllBlocks();
            break;
        case RewardsType::UseHalfLifeBlocks:
            AddToCount(BoostKind::HalfLifeBlocks, 1);
            UseHalfLifeBlocks();
            break;
        case RewardsType::OfflineDoubleMoney:
            // The amount to double is kept in Statistics, so without it nothing is paid.
            if (Statistics::_instance) {
                Statistics::_instance->AddMoney(Statistics::_instance->OfflineIncomeAmount);
                PrintMoneyTexts();
            }
            break;
    }
}

// --- Using boosts -------------------------------------------------------------------

void BoostShopController::UsePentaEarnings() {
    LoadPrefs();
    // Only a game scene has boosts in force; elsewhere nothing is taken.
    if (field_boosts::Live() && TakeOne(BoostKind::PentaEarnings)) {
        field_boosts::StartPentaEarnings(static_cast<float>(PentaEarningsTime));
        AddQuestProgress(Level::Type::useBoosters, 1);
        ShowToastIfPresent("Boost activated", kBoostMessageSeconds);
        // Closing the panel also releases its hold on the game's time.
        CloseBoostShopPanel();
    }
    UpdateBoostCountTexts();
}

void BoostShopController::UseTapBooster() {
    LoadPrefs();
    // Live() must be asked first: TakeOne saves the lower count, so the other order would spend a
    // boost with no field to use it on.
    if (field_boosts::Live() && TakeOne(BoostKind::TapBooster)) {
        field_boosts::StartTapBoost(static_cast<float>(TapBoosterTime));
        AddQuestProgress(Level::Type::useBoosters, 1);
        CloseBoostShopPanel();
    }
    UpdateBoostCountTexts();
}

void BoostShopController::UseDestroyAllBlocks() {
    LoadPrefs();
    if (field_boosts::Live() && TakeOne(BoostKind::DestroyAllBlocks)) field_boosts::DestroyAllBlocks();
    UpdateBoostCountTexts();
}

void BoostShopController::UseHalfLifeBlocks() {
    LoadPrefs();
    if (field_boosts::Live() && TakeOne(BoostKind::HalfLifeBlocks)) field_boosts::HalfLifeAllBlocks();
    UpdateBoostCountTexts();
}

// One button with two outcomes: with none in stock it opens the shop, otherwise it uses one. The
// count is loaded first, so the choice does not rest on an old number.
void BoostShopController::UseOrGetDestroyAllBlocks() {
    LoadPrefs();
    if (DestroyAllBlocksCount <= 0) OpenBoostShopPanel();
    else UseDestroyAllBlocks();
}

void BoostShopController::UseOrGetHalfLifeBlocks() {
    LoadPrefs();
    if (HalfLifeBlocksCount <= 0) OpenBoostShopPanel();
    else UseHalfLifeBlocks();
}

void BoostShopController::DestroyAllBlocksPurchase() {
    LoadPrefs();
    // This check is what keeps the charge below within the player's money.
    if (!CanBuyDestroyAllBlocks()) return;
    PayMoney(-DestroyAllBlocksPrice());
    AddToCount(BoostKind::DestroyAllBlocks, 1);
    // Needed after AddToCount, as the labels still show the count from before the purchase.
    UpdateBoostCountTexts();
}

bool BoostShopController::CanBuyDestroyAllBlocks() const {
    // Compares with the live money, not the member. Money exactly equal to the price is not
    // enough.
    return shop_money::Live() > DestroyAllBlocksPrice();
}

// --- Panels -----------------------------------------------------------------------------

void BoostShopController::OpenBoostShopPanel() {
    // Each panel holds time under its own name, so closing one does not end the hold of another.
    platform::Time::Hold(holders::kBoostShop);
    LoadPrefs();
    SetShown(boostShopPanel, true);
    PrintMoneyTexts();
}

void BoostShopController::OpenQuestPanel() {
    platform::Time::Hold(holders::kQuests);
    LoadPrefs();
    SetShown(questsPanel, true);
}

void BoostShopController::OpenBallShopPanel() {
    platform::Time::Hold(holders::kBallShop);
    LoadPrefs();
    SetShown(ballShopPanel, true);
}

void BoostShopController::CloseBoostShopPanel() {
    // Pairs with the hold in OpenBoostShopPanel. Hiding the panel object directly would leave that
    // hold in place.
    platform::Time::Release(holders::kBoostShop);
    SetShown(boostShopPanel, false);
}

void BoostShopController::CloseQuestPanel() {
    platform::Time::Release(holders::kQuests);
    SetShown(questsPanel, false);
}

void BoostShopController::CloseBallShopPanle() {
    platform::Time::Release(holders::kBallShop);
    SetShown(ballShopPanel, false);
}

// Goes by which panel objects are shown, not by who holds the time.
bool BoostShopController::IsAnyPanelOpen() const {
    return IsShown(boostShopPanel) || IsShown(questsPanel) || IsShown(ballShopPanel);
}

// --- Badges and quests --------------------------------------------------------------------

void BoostShopController::CheckForOwnedBoosts() {
    // The badge is optional: a shop without both of its objects skips the count as well.
    if (!ownedBoostCountObj || !ownedBoostCountText) return;
    // Destroy-all and half-life have their own counts on the field.
    ownedBoostCount = PentaEarningsCount + TapBoosterCount;
    // At zero the text keeps its last number, which is not seen because the next line hides the
    // badge.
    if (ownedBoostCount >= 1) SetLabel(ownedBoostCountText, std::to_string(ownedBoostCount));
    SetShown(ownedBoostCountObj, ownedBoostCount >= 1);
}

void BoostShopController::AddQuestProgress(Level::Type type, int32_t amount) {
    quest_list::AddProgress(levels, type, amount);
}

// For callers that cannot know whether a shop exists; without one the progress is not recorded.
void AddQuestProgressIfPresent(Level::Type type, int32_t amount) {
    if (BoostShopController::THIS) BoostShopController::THIS->AddQuestProgress(type, amount);
}

void AskToDoubleLevelUpMoney() {
    if (BoostShopController::THIS) BoostShopController::THIS->DoubleMoneyOfUpgrade();
}

// Only starts the request. The money comes later through ShowReward, and without a live shop no
// advert is asked for.
void AskToDoubleOfflineMoney() {
    if (BoostShopController::THIS) BoostShopController::THIS->DoubleMoneyOffline();
}

}  // namespace volley
