/*
 * Builds the on-screen controls for boosts, quests and balls and ties them to the one
 * BoostShopController passed in. Presses call its methods through lambdas that hold their own copy
 * of the Ref, and the HUD badges built here are stored back on the controller or on its quest
 * tracker, so both must exist before the builders run. The HUD badges and the timer pills start
 * switched off, and their texts start empty. The field buttons also follow the floor when the
 * screen is resized.
 */
#include "shell/boost_controls.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_tracker.h"
#include "rewards/power_up_count_updater.h"
#include "shell/boost_timer_label.h"
#include "shell/field_layout.h"
#include "shell/hud_kit.h"
#include "shell/screen_refit.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr Color kBoostCall = Color::FromBytes(255, 145, 0);
constexpr Color kBadge = hud::kAlarm;
constexpr float kFieldButton = 132;
constexpr float kFieldMargin = 26;
constexpr float kTimerTop = 16;
constexpr Vec2 kTimerPill{250, 66};

// The press is given as a pointer to a controller method, so one builder serves each boost button
// on the field. `type` must name the same boost as `operation`: it is all that the badge's count
// updater is told, and nothing here compares the two.
ObjectRef FieldButton(platform::UiBuilder& ui, ObjectRef canvas, const UiPlace& place, std::string_view icon,
                      Color color, std::string id, void (BoostShopController::*operation)(), PowerUpType type,
                      const Ref<BoostShopController>& shop) {
    ObjectRef button = hud::RoundIconButton(ui, canvas, place, icon, [shop, operation] { ((*shop).*operation)(); },
                                            color, Color::White());
    button->SetName(id);
    // SetName has to come before this line, because the id is moved away here.
    hud::WithId(button, std::move(id));
    // CornerBadge fills this in, and the updater then goes on the text's own object. Unlike the
    // HUD badges, this one is not switched off after it is built.
    Ref<platform::UiText> count;
    CornerBadge(ui, button, 60, look::kTopBand, hud::kGold, count);
    count->Object().AddComponent<PowerUpCountUpdater>()->powerUpType = type;
    return button;
}

// The BoostTimerLabel sits on the holder, which stays active, while only the pill inside it is
// switched off. With the component on the pill, hiding the pill would switch off the component's
// own object too.
void TimerPill(platform::UiBuilder& ui, ObjectRef canvas, Vec2 corner, std::string_view icon, Color color,
               BoostTimerLabel::Timer timer, std::string caption) {
    // Offsets point inwards from the corner: -26 for a corner on the right, 26 for one on the
    // left. The height below is negative for the same reason, to go down from the top edge past
    // the band.
    const float x = corner.x > 0.5f ? -kFieldMargin : kFieldMargin;
    ObjectRef holder = ui.Rect(canvas, UiPlace::At(corner, {x, -(hud::kTopBandHeight + kTimerTop)}, kTimerPill),
                               "BoostTimer");
    ObjectRef pill = hud::Decoration(ui, holder, UiPlace::Fill(), {hud::kCard.r, hud::kCard.g, hud::kCard.b, 0.92f}, names::kBar)
                         ->ObjectHandle();
    hud::Decoration(ui, pill, UiPlace::At(kLeft, {14, 0}, {46, 46}), color, icon);
    Ref<BoostTimerLabel> label = holder->AddComponent<BoostTimerLabel>();
    label->timer = timer;
    label->caption = std::move(caption);
    label->pill = pill;
    // The left inset of 66 clears the icon: 14 of margin, 46 of icon and 6 of gap.
    label->label = hud::Label(ui, pill, "", UiPlace::Span(kBottomLeft, kTopRight, {66, 8}, {16, 8}), 40, color);
    pill->SetActive(false);
}

}  // namespace

// The centre pivot lets the badge overhang the corner: at size 60 its centre lies 12 inside both
// edges, and with a half-width of 30 it sticks out by 18. Text inset and font size scale with
// `size` as well. The caller gets the object back to show or hide, and the text through `label`,
// whose former value is overwritten.
ObjectRef CornerBadge(platform::UiBuilder& ui, ObjectRef parent, float size, Color color, Color textColor,
                      Ref<platform::UiText>& label) {
    ObjectRef badge = hud::Decoration(ui, parent, {kTopRight, kTopRight, kCentre, {-size * 0.2f, -size * 0.2f},
                                                   {size, size}},
                                      color, names::kButtonRound)
                          ->ObjectHandle();
    badge->SetName("Badge");
    label = hud::Label(ui, badge, "", UiPlace::Fill(size * 0.16f), size * 0.56f, textColor);
    return badge;
}

void BuildBoostsButton(platform::UiBuilder& ui, ObjectRef band, const UiPlace& place,
                       const Ref<BoostShopController>& shop) {
    ObjectRef open = ui.Button(band, place, kBoostCall, [shop] { shop->OpenBoostShopPanel(); });
    open->SetName("OpenBoosts");
    hud::WithId(open, "hud.boosts");
    // Icon and text follow the button's height. At a height of 100 the icon is 56 and the text's
    // left inset 44 + 56 = 100, which is the icon's inset of 30, its width and a gap of 14.
    const float icon = place.size.y * 0.56f;
    hud::Decoration(ui, open, UiPlace::At(kLeft, {30, 0}, {icon, icon}), Color::White(), names::kIconBoost);
    hud::Label(ui, open, "BOOSTS", UiPlace::Span(kBottomLeft, kTopRight, {44 + icon, 22}, {26, 22}),
               place.size.y * 0.44f, Color::White());
    // The controller receives both halves of the badge: the object to switch on and off, and the
    // text to fill.
    shop->ownedBoostCountObj = CornerBadge(ui, open, 64, kBadge, Color::White(), shop->ownedBoostCountText);
    shop->ownedBoostCountObj->SetActive(false);
}

void BuildShopButtons(platform::UiBuilder& ui, ObjectRef band, const UiPlace& quests, const UiPlace& balls,
                      const Ref<BoostShopController>& shop) {
    ObjectRef questsButton = hud::RoundIconButton(ui, band, quests, names::kIconStar,
                                                  [shop] { shop->OpenQuestPanel(); }, hud::kControl, hud::kGold);
    questsButton->SetName("OpenQuests");
    hud::WithId(questsButton, "hud.quests");
    // The badge counts the quests ready to collect.
    Ref<QuestTracker> tracker = QuestTrackerOf(shop);
    // The tracker is written to at once, so the shop must already have one when this runs.
    tracker->questCount = CornerBadge(ui, questsButton, 56, kBadge, Color::White(), tracker->questCountText);
    tracker->questCount->SetActive(false);
    ObjectRef ballsButton = hud::RoundIconButton(ui, band, balls, names::kBallShaded,
                                                 [shop] { shop->OpenBallShopPanel(); }, hud::kControl,
                                                 Color::FromBytes(0, 229, 255));
    ballsButton->SetName("OpenBallShop");
    hud::WithId(ballsButton, "hud.balls");
}

void BuildFieldBoostButtons(platform::UiBuilder& ui, ObjectRef canvas, float floorHeight,
                            const Ref<BoostShopController>& shop) {
    // The first placement takes the floor height from the caller, later ones from the layout of
    // the new screen. Both add the same margin: a floor 300 high puts the buttons at 326.
    const float y = floorHeight + kFieldMargin;
    ObjectRef destroyAll =
        FieldButton(ui, canvas, UiPlace::At(kBottomLeft, {kFieldMargin, y}, {kFieldButton, kFieldButton}),
                    names::kBlockSquare, Color::FromBytes(255, 64, 129), "field.destroyall",
                    &BoostShopController::UseOrGetDestroyAllBlocks, PowerUpType::DestroyAllBlocks, shop);
    ObjectRef halfLife =
        FieldButton(ui, canvas, UiPlace::At(kBottomRight, {-kFieldMargin, y}, {kFieldButton, kFieldButton}),
                    names::kBlockTriangle, Color::FromBytes(0, 184, 212), "field.halflife",
                    &BoostShopController::UseOrGetHalfLifeBlocks, PowerUpType::HalfLifeBlocks, shop);
    // They stand on the floor, which a resized screen moves.
    RefitOnResize(canvas->GetWorld(), [destroyAll, halfLife](platform::ScreenSize screen) {
        const float raised = FieldLayout::For(screen).FloorCanvasHeight() + kFieldMargin;
        for (const ObjectRef& button : {destroyAll, halfLife}) {
            Ref<platform::UiRect> rect = button->GetComponent<platform::UiRect>();
            // Only the height changes. Keeping x leaves the left button at 26 and the right one at
            // -26, so one loop serves both.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, raised});
        }
    });
}

// The two timers take opposite corners, so that both can show at the same time.
void BuildBoostTimers(platform::UiBuilder& ui, ObjectRef canvas) {
    TimerPill(ui, canvas, kTopLeft, names::kIconBoost, hud::kGold, BoostTimerLabel::Timer::PentaEarnings, "5X  ");
    TimerPill(ui, canvas, kTopRight, names::kIconStar, Color::FromBytes(255, 145, 0),
              BoostTimerLabel::Timer::TapBooster, "TAP  ");
}

}  // namespace volley::shell
