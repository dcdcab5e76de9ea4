/*
 * Collects what a player could see into one PlayerView: blocks and shooter in screen positions,
 * buttons, panels and label texts. LookAtScreen creates the view and hands it to three collectors,
 * which each fill their own fields and leave them at their defaults when the object or camera they
 * need is missing. The queries on PlayerView then search only the collected lists, so they answer
 * for the moment of the look and not for later changes.
 */
#include "shell/dump/player_view.h"

#include <algorithm>
#include <cmath>

#include "battlefield/block.h"
#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shown_buttons.h"
#include "engine/ui/ui_text.h"
#include "engine/world.h"
#include "shooter/player.h"

namespace volley::shell {
namespace {

using platform::Vec2;

// Blocks are drawn one world unit across at scale 1.
float DrawnRadius(const platform::GameObject& block, const platform::Camera2D& camera, platform::ScreenSize screen) {
    const platform::Vec3 scale = block.WorldScale();
    const Vec2 centre = camera.WorldToScreen(block.WorldPosition().xy(), screen);
    // Projects a point half the larger side to the right of the centre; the distance between the
    // two on screen is the radius. At scale 1.5 by 1 the point lies 0.75 units out, which at 40
    // pixels a unit gives 30 pixels.
    const Vec2 edge = camera.WorldToScreen(block.WorldPosition().xy() + Vec2{0.5f * std::max(scale.x, scale.y), 0}, screen);
    return std::abs(edge.x - centre.x);
}

void SeeBlocks(PlayerView& view) {
    auto camera = platform::Camera2D::Main();
    if (!GameManager::_instance || !camera) return;
    for (const platform::ObjectRef& object : GameManager::_instance->blocks) {
        const platform::GameObject* block = object.Get();
        // The list can hold references to objects that are gone or switched off, and neither is on
        // screen.
        if (!block || !block->ActiveInHierarchy()) continue;
        auto hp = block->GetComponent<Block>();
        // An object without a Block component is still listed, with 0 hit points, since it is
        // drawn all the same.
        view.blocks.push_back({camera->WorldToScreen(block->WorldPosition().xy(), view.screen),
                               DrawnRadius(*block, *camera, view.screen), hp ? hp->hp.ToDouble() : 0.0});
    }
}

void SeeShooter(PlayerView& view) {
    auto camera = platform::Camera2D::Main();
    if (!Player::_instance || !camera) return;
    const platform::GameObject* muzzle = Player::_instance->fireTransform.Get();
    // Without a separate muzzle object the player's own position serves as the origin of the
    // shots.
    if (!muzzle) muzzle = &Player::_instance->Object();
    view.shooter = camera->WorldToScreen(muzzle->WorldPosition().xy(), view.screen);
    view.noSteerHeight = static_cast<float>(Player::NoSteerLimitPixels(view.screen));
    view.ballsInFlight = Player::_instance->ballsInGame;
}

// Joins the non-empty texts under the button with single spaces, in the order they are found:
// "Buy" and "50" give "Buy 50". A button with only a picture gives an empty label.
std::string LabelOf(const platform::GameObject& button) {
    std::string label;
    for (const auto& text : button.GetComponentsInChildren<platform::UiText>()) {
        if (text->text.empty()) continue;
        if (!label.empty()) label += ' ';
        label += text->text;
    }
    return label;
}

// The texts of the button's row that are not on the button itself.
std::vector<std::string> RowTextsOf(const platform::GameObject& button) {
    std::vector<std::string> texts;
    const platform::GameObject* row = button.Parent().Get();
    // A button without a parent has no row, so the list stays empty.
    if (!row) return texts;
    for (const auto& text : row->GetComponentsInChildren<platform::UiText>()) {
        if (text->text.empty() || text->Object().IsDescendantOf(button)) continue;
        texts.push_back(text->text);
    }
    return texts;
}

bool LooksOrange(const platform::UiButton& button) {
    // The colour tells whether a button looks buyable, so this must follow any change to the
    // orange used for it. Each channel may differ by just under 0.02, about 5 steps of 255, to
    // absorb rounding. Alpha is not compared, so a faded orange still counts.
    const platform::Color shown = button.NormalColor(), orange = platform::Color::Orange();
    return std::abs(shown.r - orange.r) < 0.02f && std::abs(shown.g - orange.g) < 0.02f &&
           std::abs(shown.b - orange.b) < 0.02f;
}

void SeeInterface(PlayerView& view, const platform::World& world) {
    for (const platform::ShownButton& shown : platform::ShownButtons(world)) {
        SeenButton seen{shown.id, shown.centre, {}, false, {}};
        // If the button's reference no longer resolves, the entry keeps its id and centre with an
        // empty label and counts as not buyable.
        if (const platform::UiButton* button = shown.button.Get()) {
            seen.label = LabelOf(button->Object());
            seen.looksBuyable = LooksOrange(*button);
            // Row texts are gathered only for ids with this prefix; renaming those ids would leave
            // rowTexts empty without an error.
            if (shown.id.starts_with("upgrades.")) seen.rowTexts = RowTextsOf(button->Object());
        }
        view.buttons.push_back(std::move(seen));
    }
    view.panels = platform::OpenPanels(world);
    for (const auto& panel : world.FindAll<platform::UiPanel>()) {
        // A disabled panel is not showing, so its texts must not reach PanelSays.
        if (!panel->Enabled()) continue;
        for (const auto& text : panel->Object().GetComponentsInChildren<platform::UiText>()) {
            if (!text->text.empty()) view.panelTexts.push_back(text->text);
        }
    }
    if (LevelBar::_instance && LevelBar::_instance->lv1) view.levelCaption = LevelBar::_instance->lv1->text;
    if (Statistics::_instance && Statistics::_instance->moneyText) {
        view.moneyLabel = Statistics::_instance->moneyText->text;
    }
}

}  // namespace

// Gives the first button with this id, or null. The pointer leads into the buttons list, so it
// holds only while this view lives and the list is unchanged.
const SeenButton* PlayerView::Button(std::string_view id) const {
    for (const SeenButton& button : buttons) {
        if (button.id == id) return &button;
    }
    return nullptr;
}

// Needs the whole name to match exactly, unlike PanelSays, which looks for a part.
bool PlayerView::PanelOpen(std::string_view name) const {
    return std::find(panels.begin(), panels.end(), name) != panels.end();
}

// The words must lie within one text, in the same case: a phrase split over two labels is not
// found. Empty words match as soon as there is one panel text.
bool PlayerView::PanelSays(std::string_view words) const {
    return std::any_of(panelTexts.begin(), panelTexts.end(),
                       [words](const std::string& text) { return text.find(words) != std::string::npos; });
}

PlayerView LookAtScreen(const platform::World& world) {
    PlayerView view;
    view.scene = platform::Engine::Current().Scenes().ActiveScene();
    // Set before the collectors run, because blocks and shooter are projected with this size.
    view.screen = platform::Pointer::Screen();
    SeeBlocks(view);
    SeeShooter(view);
    SeeInterface(view, world);
    return view;
}

}  // namespace volley::shell
