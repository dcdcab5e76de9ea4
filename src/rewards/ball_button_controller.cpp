/*
 * Keeps a skin's shop entry in step with the saved skin state and the money, and carries out its
 * buy and select presses. ButtonUpdater runs every frame and again after a successful press, so
 * price, buttons and colour follow the saved state without being told of a change. A purchase only
 * marks the skin as owned; wearing it takes a select press.
 */
#include "rewards/ball_button_controller.h"

#include <algorithm>

#include "economy/money_labels.h"
#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "rewards/ball_skins.h"
#include "rewards/shop_money.h"
#include "widgets/scene_widgets.h"

namespace volley {
void BallButtonController::ButtonUpdater() {
    ballPrice = ball_skins::Price(ballPriceMultiplier, ball_skins::ShopPriceInputs());
    if (priceText) priceText->text = GetSuffix(ballPrice);
    const int32_t active = ball_skins::ActiveId();
    // An empty shopSkinIds accepts any selection. With the list 0, 1, 2 and a saved selection of
    // 7, entry 0 shows the in-use mark.
    const bool known = shopSkinIds.empty() || std::find(shopSkinIds.begin(), shopSkinIds.end(), active) != shopSkinIds.end();
    const bool inUse = known ? active == ballSkinId : ballSkinId == ball_skins::kStarterSkin;
    const bool owned = ball_skins::IsOwned(ballSkinId);
    SetShown(selectButton, !inUse && owned);
    SetShown(purchaseButton, !inUse && !owned);
    SetShown(selectedButton, inUse);
    // Orange for what the money buys, gray for what it does not yet.
    if (auto buy = purchaseButton ? purchaseButton->GetComponent<platform::UiButton>() : platform::Ref<platform::UiButton>()) {
        // Strictly more, the same test as in BallBuyButton: money equal to the price stays gray.
        const platform::Color look = shop_money::Live() > ballPrice ? platform::Color::Orange() : platform::Color::Gray();
        if (buy->NormalColor() != look) buy->SetNormalColor(look);
    }
}

void BallButtonController::BallBuyButton() {
    // An owned skin is never charged again, however fast the presses come.
    if (ball_skins::IsOwned(ballSkinId)) return;
    // Priced again at the press, so the check and the charge use the same current amount.
    ballPrice = ball_skins::Price(ballPriceMultiplier, ball_skins::ShopPriceInputs());
    if (!(shop_money::Live() > ballPrice)) return;
    shop_money::Add(-ballPrice);
    ball_skins::MarkOwned(ballSkinId);
    ButtonUpdater();
}

void BallButtonController::BallSelectButton() {
    if (!ball_skins::IsOwned(ballSkinId)) return;
    if (ballSpriteRenderer) {
        ballSpriteRenderer->SetPicture(ballSprite);
        ballSpriteRenderer->color = ballSpriteColor;
    }
    ball_skins::Select(ballSkinId);
    ButtonUpdater();
}

void BallShopController::PrintMoneyTexts() {
    // Qualified, because the member of the same name hides the free function.
    volley::PrintMoneyTexts(shop_money::Live(), moneyText, moneySuffixText, moneyString);
}

}  // namespace volley
