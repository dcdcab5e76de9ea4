#include "autoplay/bot.h"

#include <array>
#include <string_view>

#include "autoplay/field_aim.h"
#include "autoplay/shown_amount.h"
#include "platform/input/pointer_state.h"
#include "platform/process_usage.h"

namespace volley::autoplay {
namespace {

constexpr int64_t kFramesPerSecond = 60;

// How often each style opens the upgrade panel.
int64_t BuyEvery(Style style) {
    switch (style) {
        case Style::Idle: return 60 * kFramesPerSecond;
        case Style::Casual: return 20 * kFramesPerSecond;
        case Style::Active: break;
    }
    return 3 * kFramesPerSecond;
}

constexpr int64_t kQuestsEvery = 10 * kFramesPerSecond;
constexpr int64_t kBoostsEvery = 15 * kFramesPerSecond;
constexpr int64_t kAdvertEvery = 180 * kFramesPerSecond;
constexpr int64_t kFieldBoostEvery = 2 * kFramesPerSecond;
constexpr int64_t kCasualSteerEvery = 5 * kFramesPerSecond;
// An advert longer than this is closed: something keeps it from ending.
constexpr int64_t kLongestAdvert = 45 * kFramesPerSecond;
// Steps of one errand before the bot gives up on it.
constexpr int kErrandSteps = 24;
constexpr int kSteerFrames = 24;
constexpr int kTapsAfterSteering = 3;

// What a level of each track is worth to a bot of this style, before its
// price: more balls and harder hits count most, offline income not at all
// for a player who never leaves.
double TrackWeight(std::string_view track, Style style) {
    if (track == "maxBallNum" || track == "ballDamage") return 1.0;
    if (track == "fireRate") return 0.8;
    if (track == "ballSpeed") return 0.35;
    if (track == "tapDamage") return style == Style::Active ? 0.4 : 0.05;
    return 0.02;  // offline income
}

// The whole number a counter label shows ("3"), or 0.
int64_t CountOn(const shell::SeenButton* button) {
    if (!button) return 0;
    const auto amount = ReadShownAmount(button->label);
    return amount ? static_cast<int64_t>(*amount) : 0;
}

}  // namespace

Bot::Bot(Style style) : style_(style) {}

platform::PointerState Bot::NextFrame(const platform::World& world) {
    ++frame_;
    if (finger_.Idle()) {
        const double start = platform::ThreadCpuSeconds();
        Decide(shell::LookAtScreen(world));
        thinkingSeconds_ += platform::ThreadCpuSeconds() - start;
    }
    // The finger moves on the screen the bot sees; a hand's pointer counts window pixels.
    platform::PointerState state = finger_.Next();
    state.position = platform::Pointer::ToWindow(state.position);
    return state;
}

void Bot::Decide(const shell::PlayerView& view) {
    if (view.scene != "Game") {
        if (!Press(view, "menu.play")) finger_.Rest(10);
        return;
    }
    if (AnswerPanel(view) || GoOnErrand(view) || StartErrand(view) || UseFieldBoost(view)) return;
    PlayField(view);
}

// Panels that stop play come first, as they do for a person.
bool Bot::AnswerPanel(const shell::PlayerView& view) {
    if (view.PanelOpen("advert")) {
        if (advertWatchStart_ < 0) advertWatchStart_ = frame_;
        // Closed only once the card says the reward is earned: closing early forfeits it.
        const bool over = view.PanelSays("Reward earned") || frame_ - advertWatchStart_ >= kLongestAdvert;
        if (!over || !Press(view, "advert.close")) finger_.Rest(15);
        return true;
    }
    advertWatchStart_ = -1;
    if (view.PanelOpen("tutorial") && Press(view, "tutorial.close")) return true;
    for (const auto& [panel, doubleId, closeId] : std::array<std::array<const char*, 3>, 2>{
             {{"levelUp", "levelup.double", "levelup.close"}, {"offline", "offline.double", "offline.close"}}}) {
        if (!view.PanelOpen(panel)) continue;
        if (style_ == Style::Active && !askedToDouble_ && Press(view, doubleId)) {
            askedToDouble_ = true;
        } else {
            Press(view, closeId);
            askedToDouble_ = false;
        }
        finger_.Rest(3);
        return true;
    }
    if (view.PanelOpen("gameOver") && Press(view, "gameover.playon")) {
        ++tally_.playOns;
        return true;
    }
    if (errand_ != Errand::None) return false;
    // A panel left open by a press that did not go as planned.
    for (const char* closeId : {"boosts.close", "quests.close", "balls.close", "upgrades.close"}) {
        if (Press(view, closeId)) return true;
    }
    return false;
}

bool Bot::GoOnErrand(const shell::PlayerView& view) {
    if (errand_ == Errand::None) return false;
    if (++errandSteps_ > kErrandSteps) {
        errand_ = Errand::None;
        return false;
    }
    const char* panel = errand_ == Errand::Upgrades ? "upgrades" : errand_ == Errand::Boosts ? "boostShop" : "quests";
    if (!view.PanelOpen(panel)) {
        // The panel may take a frame to show; after that the errand is over.
        if (errandSteps_ > 3) errand_ = Errand::None;
        finger_.Rest(2);
        return true;
    }
    switch (errand_) {
        case Errand::Upgrades: BuyUpgrades(view); break;
        case Errand::Boosts: UseBoosts(view); break;
        case Errand::Quests: CollectQuests(view); break;
        case Errand::None: break;
    }
    return true;
}

bool Bot::StartErrand(const shell::PlayerView& view) {
    auto start = [this, &view](Errand errand, const char* openId) {
        if (!Press(view, openId)) return false;
        errand_ = errand;
        errandSteps_ = 0;
        return true;
    };
    if (Due(nextBuy_, BuyEvery(style_)) && start(Errand::Upgrades, "hud.upgrades")) return true;
    if (style_ != Style::Active) return false;
    if (Due(nextQuests_, kQuestsEvery) && start(Errand::Quests, "hud.quests")) return true;
    return Due(nextBoosts_, kBoostsEvery) && start(Errand::Boosts, "hud.boosts");
}

// The level that gives most per coin, if the bot can pay for it now; a
// cheaper one that gives at least half as much per coin will do meanwhile.
void Bot::BuyUpgrades(const shell::PlayerView& view) {
    const shell::SeenButton* buyable = nullptr;
    double bestScore = 0, buyableScore = 0;
    for (const shell::SeenButton& button : view.buttons) {
        if (!button.id.starts_with("upgrades.") || button.id == "upgrades.close") continue;
        const auto price = ReadShownAmount(button.label);
        if (!price || *price <= 0) continue;  // "MAX"
        const double score = TrackWeight(std::string_view(button.id).substr(9), style_) / *price;
        if (score > bestScore) bestScore = score;
        if (button.looksBuyable && score > buyableScore) buyable = &button, buyableScore = score;
    }
    if (buyable && buyableScore >= 0.5 * bestScore) {
        finger_.Click(buyable->centre);
        finger_.Rest(2);
        ++tally_.purchases;
        return;
    }
    EndErrand(view, "upgrades.close");
}

void Bot::UseBoosts(const shell::PlayerView& view) {
    // Using one closes the shop.
    if (Press(view, "boosts.penta.use") || Press(view, "boosts.tap.use")) {
        errand_ = Errand::None;
        return;
    }
    if (style_ == Style::Active && Due(nextAdvert_, kAdvertEvery)) {
        const bool pack = (frame_ / kAdvertEvery) % 2 == 0;
        if (Press(view, pack ? "boosts.moneypack.get" : "boosts.penta.get")) {
            // With no advert ready the shop stays open and is closed next time round.
            errand_ = Errand::None;
            finger_.Rest(20);
            return;
        }
    }
    EndErrand(view, "boosts.close");
}

void Bot::CollectQuests(const shell::PlayerView& view) {
    for (const shell::SeenButton& button : view.buttons) {
        if (!button.id.starts_with("quests.collect.")) continue;
        finger_.Click(button.centre);
        finger_.Rest(3);
        return;
    }
    EndErrand(view, "quests.close");
}

// Destroy-all when a block is about to get through, half-life on a crowded field.
bool Bot::UseFieldBoost(const shell::PlayerView& view) {
    if (style_ != Style::Active) return false;
    const auto threat = MostThreatening(view);
    if (!threat || frame_ < nextFieldBoost_) return false;
    const float dangerHeight = view.noSteerHeight + 0.15f * static_cast<float>(view.screen.height);
    const char* use = nullptr;
    if (threat->centre.y < dangerHeight && CountOn(view.Button("field.destroyall")) > 0) use = "field.destroyall";
    else if (view.blocks.size() >= 14 && CountOn(view.Button("field.halflife")) > 0) use = "field.halflife";
    if (!use || !Press(view, use)) return false;
    nextFieldBoost_ = frame_ + kFieldBoostEvery;
    return true;
}

void Bot::PlayField(const shell::PlayerView& view) {
    switch (style_) {
        case Style::Idle: finger_.Rest(10); return;
        case Style::Casual:
            if (!(frame_ >= nextSteer_ && Steer(view, 30))) finger_.Rest(10);
            else nextSteer_ = frame_ + kCasualSteerEvery;
            return;
        case Style::Active: break;
    }
    const bool steered = Steer(view, kSteerFrames);
    const auto threat = MostThreatening(view);
    const auto tap = threat ? TapPoint(view, *threat) : std::nullopt;
    if (tap) {
        for (int i = 0; i < kTapsAfterSteering; ++i) finger_.Tap(*tap);
        tally_.taps += kTapsAfterSteering;
    }
    if (!steered && !tap) finger_.Rest(6);
}

bool Bot::Steer(const shell::PlayerView& view, int frames) {
    const auto threat = MostThreatening(view);
    if (!threat) return false;
    const auto point = AimPoint(view, threat->centre);
    if (!point) return false;
    finger_.Hold(*point, frames);
    ++tally_.steers;
    return true;
}

bool Bot::Press(const shell::PlayerView& view, const std::string& id) {
    const shell::SeenButton* button = view.Button(id);
    if (!button) return false;
    finger_.Click(button->centre);
    finger_.Rest(1);
    return true;
}

void Bot::EndErrand(const shell::PlayerView& view, const char* closeId) {
    errand_ = Errand::None;
    if (!Press(view, closeId)) finger_.Rest(2);
}

bool Bot::Due(int64_t& nextFrame, int64_t everyFrames) {
    if (frame_ < nextFrame) return false;
    nextFrame = frame_ + everyFrames;
    return true;
}

}  // namespace volley::autoplay
