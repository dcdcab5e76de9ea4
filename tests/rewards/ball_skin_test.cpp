/*
 * Runs the ball skin shop from price to purchase to selection on a small scene of three skins.
 * MakeShop wires the scene and runs a frame, then tests press a group's buttons and run another
 * frame before reading which control is shown. Money lives in the game's statistics during play
 * and in the saved settings when there are none, and purchases are checked against both. Values
 * that the shop should find saved at its start are stored before MakeShop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/saved_keys.h"
#include "rewards/ball_button_controller.h"
#include "rewards/ball_skins.h"
#include "rewards/boost_shop_controller.h"
#include "support/game_fixture.h"

namespace volley::testing {
namespace {

using platform::ObjectRef;
using platform::Ref;

class BallShopTest : public GameTest {
protected:
    Ref<Statistics> statistics;
    Ref<BoostShopController> boostShop;
    std::vector<Ref<BallButtonController>> groups;
    Ref<platform::UiImage> inUse;

    // Three skins priced 3500 at level 1, their buttons wired as the shop does.
    void MakeShop(bool inGame = true) {
        // Without inGame no statistics object is made, so SetMoney may only be used after a
        // MakeShop that has one.
        Build([&] {
            if (inGame) statistics = MakeStatistics().statistics;
            boostShop = Provided(world().CreateObject("BoostShop")->AddComponent<BoostShopController>());
            inUse = world().CreateObject("InUse", Canvas())->AddComponent<platform::UiImage>();
            for (int32_t id : {0, 1, 2}) {
                ObjectRef cell = world().CreateObject("Skin", Canvas());
                auto group = cell->AddComponent<BallButtonController>();
                group->ballSkinId = id;
                group->ballSprite = "skin" + std::to_string(id);
                group->ballSpriteRenderer = inUse;
                group->purchaseButton = world().CreateObject("Buy", cell);
                group->selectButton = world().CreateObject("Select", cell);
                group->selectedButton = world().CreateObject("InUse", cell);
                group->priceText = AddLabel("Price", cell);
                group->shopSkinIds = {0, 1, 2};
                // Pushed in id order, so groups[i] is the group of skin i.
                groups.push_back(group);
            }
        });
        // Tests may look at the controls right after MakeShop because this frame has already run.
        Frames(1);
    }
    // "buy", "select" or "in use": the one control a group shows.
    std::string Shows(size_t i) {
        const BallButtonController& g = *groups[i];
        // Names are appended, so a group showing two controls gives "buyselect" and one showing
        // none gives an empty string; neither matches an expected value.
        std::string shown;
        if (g.purchaseButton->ActiveSelf()) shown += "buy";
        if (g.selectButton->ActiveSelf()) shown += "select";
        if (g.selectedButton->ActiveSelf()) shown += "in use";
        return shown;
    }
    void SetMoney(int64_t money) { statistics->money = DecimalValue(money); }
};

TEST_F(BallShopTest, PricesGrowWithLevelSquaredDamageAndWholeShotsWithAFloor) {
    struct Case {
        int32_t damageLevel, fireRateLevel, level, multiplier;
        int64_t price;
    };
    // The price is level x level x damage x whole shots x multiplier, never under 3500. Damage
    // level 0 counts as 1, and the shots are 2 plus half the fire rate level, rounded down. Level
    // 20 with x50 gives 20 x 20 x 1 x 2 x 50 = 40000, four times the 10000 of level 10.
    const Case cases[] = {
        {0, 0, 10, 10, 3500},   // 10 x 1 x 2 x 10 x 10 = 2000, raised to the floor
        {0, 0, 10, 50, 10000},  //
        {0, 3, 10, 50, 15000},  // a rate of 3.5 counts as 3
        {0, 1, 10, 50, 10000},  // 2.5 prices like 2
        {0, 0, 30, 0, 3500},    // no factor: the floor
        {0, 0, 20, 50, 40000},  //
    };
    MakeShop();
    for (const Case& c : cases) {
        store.SetInt(SavedKeys::BALL_DAMAGE, c.damageLevel);
        store.SetInt(SavedKeys::FIRE_RATE, c.fireRateLevel);
        store.SetInt(SavedKeys::CURRENT_LEVEL, c.level);
        boostShop->OpenBallShopPanel();  // opening the shop reloads what prices grow with
        groups[1]->ballPriceMultiplier = c.multiplier;
        // The multiplier changes after the panel has opened, so the price is right only once this
        // frame has worked it out again.
        Frames(1);
        EXPECT_EQ(groups[1]->ballPrice, DecimalValue(c.price))
            << "damage " << c.damageLevel << ", fire rate " << c.fireRateLevel << ", level " << c.level << ", x"
            << c.multiplier;
        boostShop->CloseBallShopPanle();
    }
}

TEST_F(BallShopTest, AFreshInstallUsesSkinZeroAndOffersTheRest) {
    MakeShop();
    EXPECT_EQ(Shows(0), "in use");
    EXPECT_EQ(Shows(1), "buy");
    EXPECT_EQ(Shows(2), "buy");
    EXPECT_EQ(groups[1]->priceText->text, "3.50K");
}

// Owning and using are separate saved values: buying marks the skin as bought, and only the select
// button changes the active id and the picture in use.
TEST_F(BallShopTest, BuyingNeedsMoreThanThePriceAndDoesNotSelect) {
    MakeShop();
    SetMoney(3500);
    groups[1]->BallBuyButton();
    EXPECT_FALSE(ball_skins::IsOwned(1)) << "money equal to the price buys nothing";
    EXPECT_EQ(statistics->money, DecimalValue(3500));

    // One more than the price is the least that buys, and it leaves 3501 - 3500 = 1.
    SetMoney(3501);
    groups[1]->BallBuyButton();
    groups[1]->BallBuyButton();  // a second press in the same frame
    Frames(1);
    EXPECT_EQ(StoredInt(SavedKeys::IsBoughtBallSkin(1)), 1);
    EXPECT_EQ(statistics->money, DecimalValue(1)) << "charged once, through the game's running total";
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "1");
    EXPECT_EQ(Shows(1), "select");
    EXPECT_EQ(Shows(0), "in use") << "the skin in use stays until the new one is picked";

    groups[1]->BallSelectButton();
    Frames(1);
    EXPECT_EQ(StoredInt(SavedKeys::ACTIVE_BALL_ID), 1);
    EXPECT_EQ(Shows(1), "in use");
    EXPECT_EQ(Shows(0), "select");
    EXPECT_EQ(inUse->pictureName, "skin1");
}

// Skin 2 was never bought, so the press must leave the active id at 0 and its buy button showing.
TEST_F(BallShopTest, OnlyAnOwnedSkinCanBeSelected) {
    MakeShop();
    groups[2]->BallSelectButton();
    Frames(1);
    EXPECT_EQ(ball_skins::ActiveId(), 0);
    EXPECT_EQ(Shows(2), "buy");
}

TEST_F(BallShopTest, InTheMenuTheSavedTotalPays) {
    store.SetString(SavedKeys::MONEY, "10000");
    MakeShop(false);
    groups[2]->BallBuyButton();
    // 10000 - 3500 = 6500, already stored when the button returns, as no frame runs in between.
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "6500");
    EXPECT_TRUE(ball_skins::IsOwned(2));
}

TEST_F(BallShopTest, ASavedSkinTheShopDoesNotOfferShowsSkinZeroInUse) {
    // The shop offers ids 0 to 2, so no group matches 9; without the fallback no skin would show
    // as in use.
    store.SetInt(SavedKeys::ACTIVE_BALL_ID, 9);
    MakeShop();
    EXPECT_EQ(Shows(0), "in use");
    EXPECT_EQ(Shows(1), "buy");
}

}  // namespace
}  // namespace volley::testing
