#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "foundations/decimal_value.h"
#include "platform/math_types.h"

namespace volley::platform {
class UiImage;
class UiText;
}  // namespace volley::platform

namespace volley {

// One skin's button group in the ball shop: its price, and one of buy,
// select or the in-use mark.
class BallButtonController : public platform::Behaviour<BallButtonController> {
public:
    int32_t ballSkinId = 0;
    int32_t ballPriceMultiplier = 0;
    DecimalValue ballPrice;
    platform::ObjectRef selectButton;
    platform::ObjectRef purchaseButton;
    platform::ObjectRef selectedButton;  // the in-use mark
    platform::Ref<platform::UiImage> ballSpriteRenderer;  // the shop's picture of the skin in use
    std::string ballSprite;                               // this skin's picture
    platform::Color ballSpriteColor = platform::Color::White();
    platform::Ref<platform::UiText> priceText;
    void MapHandles(const platform::CloneMap& map) override {
        map(selectButton, purchaseButton, selectedButton, ballSpriteRenderer, priceText);
    }
    // Every skin the shop offers: a saved selection outside it shows skin 0
    // in use, as the balls do.
    std::vector<int32_t> shopSkinIds;

    void OnFrame() override { ButtonUpdater(); }

    void ButtonUpdater();
    // Buys the skin when the money is more than its price; does not select it.
    void BallBuyButton();
    void BallSelectButton();
};

// The ball shop's money labels.
class BallShopController : public platform::Behaviour<BallShopController> {
public:
    platform::Ref<platform::UiText> moneyText;
    platform::Ref<platform::UiText> moneySuffixText;
    void MapHandles(const platform::CloneMap& map) override { map(moneyText, moneySuffixText); }
    std::string moneyString;

    void OnFrame() override { PrintMoneyTexts(); }
    void PrintMoneyTexts();
};

}  // namespace volley
