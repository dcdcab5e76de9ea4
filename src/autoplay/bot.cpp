#include "autoplay/bot.h"

#include <array>
#include <string_view>

#include "autoplay/field_aim.h"
#include "autoplay/shown_amount.h"
#include "platform/input/pointer_state.h"
#include "platform/process_usage.h"
#include "shell/content/economy_outlook.h"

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

// A cheaper level than the best one will do meanwhile when it gives at
// least this share of the best one's value per coin.
constexpr double kGoodEnough = 0.8;
// Weight of a new sighting of the balls in flight.
constexpr double kBallSeenWeight = 0.02;

// The number in a level label ("12 lv"); "MAX" and the rest read as nothing.
std::optional<int> LevelShown(const std::vector<std::string>& rowTexts) {
    for (const std::string& text : rowTexts) {
        if (!text.ends_with(" lv")) continue;
        const auto level = ReadShownAmount(std::string_view(text).substr(0, text.size() - 3));
        if (level) return static_cast<int>(*level);
    }
    return std::nullopt;
}

// The level in "LEVEL  12".
int PlayerLevelShown(std::string_view caption) {
    const size_t digits = caption.find_first_of("0123456789");
    if (digits == std::string_view::npos) return 1;
    const auto level = ReadShownAmount(caption.substr(digits));
    return level ? static_cast<int>(*level) : 1;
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
    WatchBalls(view);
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

// The level worth most per coin to what the bot needs now, if it can pay
// for it; a cheaper one worth nearly as much per coin will do meanwhile.
// Otherwise it saves.
void Bot::BuyUpgrades(const shell::PlayerView& view) {
    ReadKit(view);
    const std::vector<TrackChoice> choices = RankTracks(kit_, SituationSeen(view));
    const auto money = ReadShownAmount(view.moneyLabel);
    auto affordable = [&view, &money](const TrackChoice& choice) {
        const shell::SeenButton* button = view.Button("upgrades." + std::string(choice.track));
        return button && (button->looksBuyable || (money && *money >= choice.price));
    };
    for (const TrackChoice& choice : choices) {
        if (choice.valuePerCoin < kGoodEnough * choices.front().valuePerCoin) break;
        if (!affordable(choice)) continue;
        finger_.Click(view.Button("upgrades." + std::string(choice.track))->centre);
        finger_.Rest(2);
        ++tally_.purchases;
        kit_.SetLevel(choice.track, *kit_.LevelOf(choice.track) + 1);
        return;
    }
    tally_.savingFor = choices.empty() ? "" : std::string(choices.front().track);
    EndErrand(view, "upgrades.close");
}

void Bot::ReadKit(const shell::PlayerView& view) {
    for (std::string_view track : kTrackNames) {
        const shell::SeenButton* button = view.Button("upgrades." + std::string(track));
        if (!button) continue;
        if (const auto level = LevelShown(button->rowTexts)) kit_.SetLevel(track, *level);
    }
}

// How often the balls in flight are as many as the limit allows.
void Bot::WatchBalls(const shell::PlayerView& view) {
    if (view.blocks.empty()) return;
    const double balls = shell::outlook::TrackValue("maxBallNum", kit_.LevelOf("maxBallNum").value_or(0)).value_or(10);
    const double held = view.ballsInFlight >= balls ? 1 : 0;
    heldShare_ += kBallSeenWeight * (held - heldShare_);
}

Situation Bot::SituationSeen(const shell::PlayerView& view) const {
    Situation situation;
    situation.playerLevel = PlayerLevelShown(view.levelCaption);
    for (const shell::SeenBlock& block : view.blocks) situation.fieldHp.push_back(block.hp);
    situation.heldShare = heldShare_;
    if (frame_ > 0) situation.tapsPerSecond = static_cast<double>(tally_.taps * kFramesPerSecond) / static_cast<double>(frame_);
    return situation;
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
