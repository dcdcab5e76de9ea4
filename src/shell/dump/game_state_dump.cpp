/*
 * Builds two JSON reports on a running game: a snapshot of the moment and the tallies of the run.
 * The snapshot starts with scene and clock, then passes one object through helpers that each add
 * their own keys. The keys for waves, money, tracks, level and balls appear only while the object
 * they come from exists, so a missing key means no such object, not zero. The play record and the
 * offline state are added in every case.
 */
#include "shell/dump/game_state_dump.h"

#include <nlohmann/json.hpp>

#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "shell/dump/advert_state_dump.h"
#include "shooter/player.h"

namespace volley::shell {
namespace {

using nlohmann::json;

// What a money label shows; the label pair's own rule when the scene has none.
std::string LabelText(const platform::Ref<platform::UiText>& label, const std::string& otherwise) {
    return label ? label->text : otherwise;
}

// The amount comes from the statistics and the two texts from the labels on screen, so a label
// that has not been refreshed yet shows up here as a mismatch.
void AddMoney(json& state, const Statistics& s) {
    const MoneyLabels labels = MoneyLabelsFor(s.money);
    state["money"] = s.money.ToString();
    state["moneyText"] = LabelText(s.moneyText, labels.full);
    state["moneySuffixText"] = LabelText(s.moneySuffixText, labels.shortForm);
}

// A track holds pointers to members of Statistics, and its kind tells which of them carries the
// value; only that one is followed. A kind without a case gives null.
json TrackValue(const Statistics& s, const TrackRules& track) {
    switch (track.kind) {
        case ValueKind::Count: return s.*track.count;
        case ValueKind::Amount: return (s.*track.amount).ToString();
        case ValueKind::Fraction: return s.*track.fraction;
    }
    return nullptr;
}

void AddTracks(json& state, const Statistics& s) {
    state["blockSpeed"] = s.blockSpeed;
    // The key names come from the table, so a track added to kTracks gets its three keys with no
    // change here.
    for (const TrackRules& track : kTracks) {
        state[std::string(track.valueName)] = TrackValue(s, track);
        state[std::string(track.levelName)] = s.*track.level;
        state[std::string(track.priceName)] = (s.*track.price).ToString();
    }
}

void AddWaves(json& state, const GameManager& manager) {
    state["isPaused"] = manager.isPaused;
    state["waveNum"] = manager.waveNum;
    state["averageHp"] = manager.averageHp;
    // Counts the entries in the list, including any whose object is gone or inactive; the player's
    // view skips those and may list fewer.
    state["blocks"] = manager.blocks.size();
    state["boostTime"] = manager.boostTime;
    state["tapBoostTime"] = manager.tapBoostTime;
}

// A whole number while it fits 64 bits; past that the double itself, since
// casting it would be undefined and print nonsense.
json WholeAmount(double amount) {
    // Just under 2^63, about 9.223e18, so the cast cannot overflow. 1500.75 goes out as 1500,
    // while 1e19 stays a double. NaN fails both comparisons and also stays a double.
    constexpr double kLimit = 9.2e18;
    if (amount > -kLimit && amount < kLimit) return static_cast<int64_t>(amount);
    return amount;
}

void AddLevel(json& state, const LevelBar& bar) {
    state["level"] = bar.level;
    state["destroyedBlocks"] = bar.destroyedBlocks;
    state["allBlocksToUpgrade"] = bar.allBlocksToUpgrade;
}

void AddRecord(json& state, platform::Engine& engine) {
    const PlayRecord& record = PlayRecord::OfThisRun();
    state["gameOvers"] = record.gameOvers;
    state["bossesMet"] = record.bossesMet;
    state["bossesBeaten"] = record.bossesBeaten;
    state["moneyEarned"] = WholeAmount(record.moneyEarned);
    state["playSeconds"] = engine.Clock().GameTime();
}

void AddShooter(json& state, const Player& player) {
    state["ballsInGame"] = player.ballsInGame;
    state["ballPool"] = player.ballPool.size();
}

const char* IncomeName(Income source) {
    switch (source) {
        case Income::BallHits: return "ballHits";
        case Income::Taps: return "taps";
        case Income::LaserHits: return "laserHits";
        case Income::WaveClear: return "waveClear";
        case Income::LevelUp: return "levelUp";
        case Income::Offline: return "offline";
        // Shares the return below the switch, so a value without a case gets this name too.
        case Income::AdvertsAndQuests: break;
    }
    return "advertsAndQuests";
}

}  // namespace

nlohmann::json PlayRecordState() {
    const PlayRecord& record = PlayRecord::OfThisRun();
    json earned;
    for (size_t i = 0; i < kIncomeKinds; ++i) {
        // The cast relies on the sources being numbered from 0 without gaps. Each needs a name of
        // its own: a new source without a case in IncomeName would overwrite the
        // "advertsAndQuests" entry.
        const Income source = static_cast<Income>(i);
        earned[IncomeName(source)] = WholeAmount(record.EarnedFrom(source));
    }
    // The JSON library turns a braced list into an object when every element is a pair that starts
    // with a string; one element of another shape would make it an array.
    return {{"gameOvers", record.gameOvers},         {"failingWaves", record.failingWaves},
            {"bossesMet", record.bossesMet},         {"bossesBeaten", record.bossesBeaten},
            {"bossBarsEmptied", record.bossBarsEmptied}, {"bossesLost", record.bossesLost},
            {"secondsHeldBack", record.secondsHeldBack}, {"earned", earned}};
}

nlohmann::json GameStateDump(platform::Engine& engine) {
    json state{
        {"scene", engine.Scenes().ActiveScene()},
        {"frame", engine.Clock().FrameCount()},
        {"timeScale", engine.Clock().TimeScale()},
    };
    if (GameManager::_instance) AddWaves(state, *GameManager::_instance);
    if (Statistics::_instance) {
        AddMoney(state, *Statistics::_instance);
        AddTracks(state, *Statistics::_instance);
    }
    if (LevelBar::_instance) AddLevel(state, *LevelBar::_instance);
    if (Player::_instance) AddShooter(state, *Player::_instance);
    AddRecord(state, engine);
    AddOfflineState(state);
    return state;
}

}  // namespace volley::shell
