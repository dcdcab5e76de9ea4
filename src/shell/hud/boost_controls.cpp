/*
 * Builds the boost controls of the game screen and ties them to BoostShopController. The buttons
 * call the shop's operations when pressed, and their badges hand the number's text to whatever
 * fills it: the shop, the quest tracker or a PowerUpCountUpdater. The timer pills need no shop, as
 * a BoostTimerLabel on each one's holder shows and hides it. The field buttons are also moved
 * again whenever the screen is resized.
 */
#include "shell/hud/boost_controls.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/power_up_count_updater.h"
#include "rewards/quest_tracker.h"
#include "shell/hud/boost_timer_label.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "shell/screen/field_layout.h"
#include "shell/screen/screen_refit.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr Color kBadge = hud::kAlarm;
constexpr float kFieldButton = 132;
constexpr float kFieldMargin = 26;
constexpr float kTimerTop = 16;
constexpr Vec2 kTimerPill{250, 66};

// The operation is a member function of the shop, so one builder serves both field boosts. It must
// belong to the same boost as the type: the press runs the operation, while the count beside it
// follows the type.
ObjectRef FieldButton(platform::UiBuilder& ui, ObjectRef canvas, const UiPlace& place, icons::Meaning meaning,
                      std::string id, void (BoostShopController::*operation)(), PowerUpType type,
                      const Ref<BoostShopController>& shop) {
    const icons::Icon& icon = icons::Of(meaning);
    ObjectRef button = hud::RoundIconButton(ui, canvas, place, icon.picture,
                                            [shop, operation] { ((*shop).*operation)(); }, icon.color, Color::White());
    // The name is set before the next line moves the id away.
    button->SetName(id);
    hud::WithId(button, std::move(id));
    Ref<platform::UiText> count;
    // Fills count, which is empty until then; the updater is added to that text's own object.
    CornerBadge(ui, button, 60, look::kTopBand, hud::kGold, count);
    count->Object().AddComponent<PowerUpCountUpdater>()->powerUpType = type;
    return button;
}

void TimerPill(platform::UiBuilder& ui, ObjectRef canvas, Vec2 corner, icons::Meaning meaning,
               BoostTimerLabel::Timer timer, std::string caption) {
    const icons::Icon& icon = icons::Of(meaning);
    const Color color = icon.color;
    // The inset points into the screen: -26 from a corner in the right half, 26 from one in the
    // left.
    const float x = corner.x > 0.5f ? -kFieldMargin : kFieldMargin;
    ObjectRef holder = ui.Rect(canvas, UiPlace::At(corner, {x, -(hud::kTopBandHeight + kTimerTop)}, kTimerPill),
                               "BoostTimer");
    ObjectRef pill = hud::Decoration(ui, holder, UiPlace::Fill(), {hud::kCard.r, hud::kCard.g, hud::kCard.b, 0.92f}, names::kBar)
                         ->ObjectHandle();
    hud::Decoration(ui, pill, UiPlace::At(kLeft, {14, 0}, {46, 46}), color, icon.picture);
    // The label sits on the holder and hides only the pill inside it, so the object that decides
    // on showing is not the one switched off.
    Ref<BoostTimerLabel> label = holder->AddComponent<BoostTimerLabel>();
    label->timer = timer;
    label->caption = std::move(caption);
    label->pill = pill;
    label->label = hud::Label(ui, pill, "", UiPlace::Span(kBottomLeft, kTopRight, {66, 8}, {16, 8}), 40, color);
    // Hidden until BoostTimerLabel finds time left on its timer.
    pill->SetActive(false);
}

}  // namespace

ObjectRef CornerBadge(platform::UiBuilder& ui, ObjectRef parent, float size, Color color, Color textColor,
                      Ref<platform::UiText>& label) {
    // The disc is placed by its centre, a fifth of its size inside the corner on both axes. At
    // size 60 that is 12 units, so 18 of its radius of 30 stick out past each edge.
    ObjectRef badge = hud::Decoration(ui, parent, {kTopRight, kTopRight, kCentre, {-size * 0.2f, -size * 0.2f},
                                                   {size, size}},
                                      color, names::kButtonRound)
                          ->ObjectHandle();
    badge->SetName("Badge");
    // Padding and font follow the disc: size 60 gives 9.6 and 33.6.
    label = hud::Label(ui, badge, "", UiPlace::Fill(size * 0.16f), size * 0.56f, textColor);
    return badge;
}

// Picture and caption scale with the height of the place, while the gaps stay fixed. At height 100
// the picture is 56 wide and runs from 30 to 86, and the caption starts at 44 + 56 = 100, which
// leaves 14 between them.
void BuildBoostsButton(platform::UiBuilder& ui, ObjectRef band, const UiPlace& place,
                       const Ref<BoostShopController>& shop) {
    ObjectRef open = ui.Button(band, place, icons::Of(icons::Meaning::Boosts).color,
                               [shop] { shop->OpenBoostShopPanel(); });
    open->SetName("OpenBoosts");
    hud::WithId(open, "hud.boosts");
    const float icon = place.size.y * 0.56f;
    hud::Decoration(ui, open, UiPlace::At(kLeft, {30, 0}, {icon, icon}), Color::White(),
                    icons::Of(icons::Meaning::Boosts).picture);
    hud::Label(ui, open, "BOOSTS", UiPlace::Span(kBottomLeft, kTopRight, {44 + icon, 22}, {26, 22}),
               place.size.y * 0.44f, Color::White());
    // The shop receives both the badge and its text, so it can fill and show what starts out
    // hidden here.
    shop->ownedBoostCountObj = CornerBadge(ui, open, 64, kBadge, Color::White(), shop->ownedBoostCountText);
    shop->ownedBoostCountObj->SetActive(false);
}

void BuildShopButtons(platform::UiBuilder& ui, ObjectRef band, const UiPlace& quests, const UiPlace& balls,
                      const Ref<BoostShopController>& shop) {
    const icons::Icon& list = icons::Of(icons::Meaning::Quests);
    // The lambda copies the Ref, because the press comes after this function and its reference
    // parameter are gone.
    ObjectRef questsButton = hud::RoundIconButton(ui, band, quests, list.picture, [shop] { shop->OpenQuestPanel(); },
                                                  hud::kControl, list.color);
    questsButton->SetName("OpenQuests");
    hud::WithId(questsButton, "hud.quests");
    // The badge counts the quests ready to collect.
    Ref<QuestTracker> tracker = QuestTrackerOf(shop);
    // The same hand-over as for the BOOSTS badge, but to the tracker that belongs to this shop.
    tracker->questCount = CornerBadge(ui, questsButton, 56, kBadge, Color::White(), tracker->questCountText);
    tracker->questCount->SetActive(false);
    const icons::Icon& ball = icons::Of(icons::Meaning::BallShop);
    ObjectRef ballsButton = hud::RoundIconButton(ui, band, balls, ball.picture, [shop] { shop->OpenBallShopPanel(); },
                                                 hud::kControl, ball.color);
    ballsButton->SetName("OpenBallShop");
    hud::WithId(ballsButton, "hud.balls");
}

void BuildFieldBoostButtons(platform::UiBuilder& ui, ObjectRef canvas, float floorHeight,
                            const Ref<BoostShopController>& shop) {
    // In canvas units from the bottom edge; the resize handler below must use the same sum, or the
    // buttons would jump at the first resize.
    const float y = floorHeight + kFieldMargin;
    ObjectRef destroyAll =
        FieldButton(ui, canvas, UiPlace::At(kBottomLeft, {kFieldMargin, y}, {kFieldButton, kFieldButton}),
                    icons::Meaning::DestroyAll, "field.destroyall",
                    &BoostShopController::UseOrGetDestroyAllBlocks, PowerUpType::DestroyAllBlocks, shop);
    ObjectRef halfLife =
        FieldButton(ui, canvas, UiPlace::At(kBottomRight, {-kFieldMargin, y}, {kFieldButton, kFieldButton}),
                    icons::Meaning::HalfLife, "field.halflife",
                    &BoostShopController::UseOrGetHalfLifeBlocks, PowerUpType::HalfLifeBlocks, shop);
    // They stand on the floor, which a resized screen moves.
    RefitOnResize(canvas->GetWorld(), [destroyAll, halfLife](platform::ScreenSize screen) {
        // The floor is worked out afresh from the new screen, as the floorHeight passed in holds
        // only for the screen at building time.
        const float raised = FieldLayout::For(screen).FloorCanvasHeight() + kFieldMargin;
        for (const ObjectRef& button : {destroyAll, halfLife}) {
            Ref<platform::UiRect> rect = button->GetComponent<platform::UiRect>();
            // Only the height changes; x is kept, so one loop serves the left button at 26 and the
            // right one at -26.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, raised});
        }
    });
}

void BuildBoostTimers(platform::UiBuilder& ui, ObjectRef canvas) {
    // The two spaces that end the caption part it from the number: with 12 seconds left the pill
    // reads "5X  12s".
    TimerPill(ui, canvas, kTopLeft, icons::Meaning::PentaEarnings, BoostTimerLabel::Timer::PentaEarnings, "5X  ");
    TimerPill(ui, canvas, kTopRight, icons::Meaning::TapBoost, BoostTimerLabel::Timer::TapBooster, "TAP  ");
}

}  // namespace volley::shell
