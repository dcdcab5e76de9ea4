#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/engine_setup.h"
#include "app/headless_loop.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "economy/upgrade_tracks.h"
#include "engine/engine.h"
#include "engine/local_clock.h"
#include "engine/random.h"
#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/input/pointer_state.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "rewards/ball_skins.h"
#include "rewards/boost_shop_controller.h"
#include "shell/scene_catalog.h"
#include "shell/scenes/game_scene.h"
#include "support/case_names.h"

// A damaged saved value must be played with one meaning everywhere: every
// price, reward and figure of a game started on it equals those of a game
// started on the value it reads as, stored cleanly.
namespace volley::shell {
namespace {

using nlohmann::json;
using platform::SettingValue;

constexpr platform::LocalDateTime kNow{2023, 12, 18, 10, 0, 0};

// A save in which every reader matters: levels, counts and a skin away from
// their defaults, a last opening too recent to pay (no panel freezes play).
std::map<std::string, SettingValue> BaseSave() {
    return {
        {std::string(SavedKeys::MONEY), std::string("250000")},
        {std::string(SavedKeys::CURRENT_LEVEL), 12},
        {std::string(SavedKeys::DESTROYED_BLOCKS), 40},
        {std::string(SavedKeys::MAX_BALL_NUM), 3},
        {std::string(SavedKeys::BALL_DAMAGE), 6},
        {std::string(SavedKeys::BALL_SPEED), 2},
        {std::string(SavedKeys::FIRE_RATE), 4},
        {std::string(SavedKeys::TAP_DAMAGE), 2},
        {std::string(SavedKeys::OFFLINE), 3},
        {std::string(SavedKeys::OLD_LOGIN_TIME), std::string("12/18/2023 09:59:00")},
        {std::string(SavedKeys::PENTA_EARNINGS_COUNT), 2},
        {std::string(SavedKeys::TAP_BOOSTER_COUNT), 1},
        {std::string(SavedKeys::DESTROY_ALL_BLOCKS_COUNT), 3},
        {std::string(SavedKeys::HALF_LIFE_BLOCKS_COUNT), 1},
        {std::string(SavedKeys::ACTIVE_BALL_ID), 2},
        {SavedKeys::IsBoughtBallSkin(2), 1},
        {std::string(SavedKeys::FIRST_LAUNCH), 1},
        {std::string(SavedKeys::SOUND), 1},
        {SavedKeys::QuestProgression(0), 50},
        {SavedKeys::QuestCollected(1), 1},
    };
}

// How a key's stored number is read.
enum class Rule {
    Level,        // clamped to 0..top
    PlayerLevel,  // clamped to 1..10000
    Count,        // 0 when outside 0..10^9
    Index,        // clamped to 0..10^6
    Switch,       // any number is a state
    Presence,     // only its presence counts
};

struct KeyCase {
    std::string key;
    Rule rule;
    int32_t top = 0;  // for Rule::Level
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.key; }

// A damaged value and the whole number it stands for, if any.
struct Damage {
    const char* name;
    SettingValue stored;
    std::optional<int64_t> number;
};

constexpr int64_t kSaturated = std::numeric_limits<int64_t>::max();

const std::vector<Damage>& DamagedNumbers() {
    static const std::vector<Damage> damages = {
        {"MinusOne", -1, -1},
        {"Zero", 0, 0},
        {"Smallest", INT32_MIN, INT32_MIN},
        {"Largest", INT32_MAX, INT32_MAX},
        {"JustAboveACount", 1'000'000'001, 1'000'000'001},
        {"HundredThousand", 100'000, 100'000},
        {"ThreeBillionAsText", std::string("3000000000"), 3'000'000'000},
        {"BeyondSixtyFourBits", std::string("99999999999999999999999"), kSaturated},
        {"NegativeText", std::string("-40"), -40},
        {"TextInRange", std::string(" 3 "), 3},
        {"Words", std::string("many"), std::nullopt},
        {"Empty", std::string(""), std::nullopt},
        {"Fraction", std::string("2.5"), std::nullopt},
        {"Hex", std::string("0x10"), std::nullopt},
        {"ControlBytes", std::string("\x1b[2J\xff", 5), std::nullopt},
    };
    return damages;
}

// The value a damaged one reads as, stored cleanly; nullopt: as if absent.
std::optional<SettingValue> CleanValue(const KeyCase& c, const Damage& d) {
    if (c.rule == Rule::Presence) return SettingValue(1);
    if (!d.number) return std::nullopt;
    const int64_t n = *d.number;
    auto clamped = [n](int64_t low, int64_t high) { return SettingValue(static_cast<int32_t>(std::clamp(n, low, high))); };
    switch (c.rule) {
        case Rule::Level: return clamped(0, c.top);
        case Rule::PlayerLevel: return clamped(1, 10'000);
        case Rule::Count: return SettingValue(n >= 0 && n <= 1'000'000'000 ? static_cast<int32_t>(n) : 0);
        case Rule::Index: return clamped(0, 1'000'000);
        case Rule::Switch: return clamped(INT32_MIN, INT32_MAX);
        case Rule::Presence: break;
    }
    return std::nullopt;
}

// Whether the stored value needs a copy kept aside: it does not read as stored.
bool ReadsOtherwise(const KeyCase& c, const Damage& d) {
    if (c.rule == Rule::Presence) return false;
    const std::optional<SettingValue> clean = CleanValue(c, d);
    return !clean || !d.number || std::get<int32_t>(*clean) != *d.number;
}

// One start of a scene on `store`, as the app makes it, with the seed fixed.
class SceneRun {
public:
    SceneRun(platform::MemorySettingsStore& store, const std::string& scene) : installed_(store) {
        platform::Random::SetSeed(7);
        platform::LocalClock::StartAt(kNow);
        RegisterScenes(engine_.Scenes());
        engine_.LoadFirstScene(scene);
    }
    void Frames(int64_t count) { loop_.Run(count); }
    json Dump() { return json::parse(DumpState(engine_)); }

private:
    platform::ScopedSettings installed_;
    platform::Engine engine_;
    app::EngineServices services_{engine_};
    app::HeadlessLoop loop_{engine_};
};

// Everything a player meets on a save: the game scene after some play (with
// the prices the shop asks, the skin price to the unit, and what the money
// pack and the level-up advert pay), then the menu on what the game left.
json PlayOn(platform::MemorySettingsStore& store) {
    PlayRecord::OfThisRun() = {};  // a run's tally, not the save's
    json seen;
    {
        SceneRun game(store, "Game");
        game.Frames(240);
        seen["game"] = game.Dump();
        BoostShopController& shop = *BoostShopController::THIS;
        seen["skinPrice"] = ball_skins::Price(1, ball_skins::ShopPriceInputs()).ToString();
        for (RewardsType reward : {RewardsType::MoneyPack, RewardsType::DoubleMoney}) {
            const DecimalValue before = Statistics::_instance->money;
            shop.currentReward = reward;
            shop.ShowReward();
            seen["paid"].push_back((Statistics::_instance->money - before).ToString());
        }
        game.Frames(60);
        seen["afterRewards"] = game.Dump();
    }
    SceneRun menu(store, "Menu");
    menu.Frames(200);
    seen["menu"] = menu.Dump();
    return seen;
}

void Store(platform::MemorySettingsStore& store, const std::string& key, const SettingValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) store.SetInt(key, *number);
    else store.SetString(key, std::get<std::string>(value));
}

platform::MemorySettingsStore SaveWith(const std::string& key, const std::optional<SettingValue>& value) {
    platform::MemorySettingsStore store;
    for (const auto& [baseKey, baseValue] : BaseSave())
        if (baseKey != key) Store(store, baseKey, baseValue);
    if (value) Store(store, key, *value);
    return store;
}

class DamagedSavedValue : public ::testing::TestWithParam<KeyCase> {
protected:
    DamagedSavedValue() {
        platform::Log::SetEcho(false);
        platform::Pointer::SetScreen({540, 960});
        platform::Pointer::Set({});
    }
    ~DamagedSavedValue() override {
        platform::Log::SetEcho(true);
        platform::Pointer::SetScreen({});
        platform::LocalClock::UseSystemClock();
    }
};

// Plays the base save with `key` damaged and with the value it reads as.
void ExpectPlayedAlike(const std::string& key, const SettingValue& damagedValue,
                       const std::optional<SettingValue>& cleanValue, bool keptAside) {
    platform::MemorySettingsStore damagedStore = SaveWith(key, damagedValue);
    const json damaged = PlayOn(damagedStore);
    platform::MemorySettingsStore cleanStore = SaveWith(key, cleanValue);
    const json clean = PlayOn(cleanStore);
    EXPECT_EQ(json::diff(clean, damaged), json::array()) << "what the damaged save plays otherwise";
    EXPECT_EQ(damagedStore.HasKey(DamagedCopyKey(key)), keptAside);
}

TEST_P(DamagedSavedValue, PlaysPricesAndPaysAsTheValueItReadsAs) {
    const KeyCase& c = GetParam();
    for (const Damage& d : DamagedNumbers()) {
        SCOPED_TRACE(c.key + " = " + d.name);
        ExpectPlayedAlike(c.key, d.stored, CleanValue(c, d), ReadsOtherwise(c, d));
    }
}

// Texts: a damaged money text and what it reads as.
struct TextDamage {
    const char* name;
    SettingValue stored;
    std::optional<SettingValue> readsAs;  // nullopt: as if absent
    bool keptAside;
};

TEST_F(DamagedSavedValue, MoneyPlaysPricesAndPaysAsTheAmountItReadsAs) {
    const TextDamage damages[] = {
        {"Negative", std::string("-500"), std::string("0"), true},
        {"NegativeInteger", -7, std::string("0"), true},
        {"Integer", 5000, std::string("5000"), false},
        {"Fraction", std::string("12.75"), std::string("13"), true},
        {"Words", std::string("lots"), std::string("0"), true},
        {"Exponent", std::string("1e9"), std::string("0"), true},
        {"BeyondTheLargestAmount", std::string(40, '9'), std::string("0"), true},
        {"ControlBytes", std::string("12\0\x1b", 4), std::string("0"), true},
    };
    for (const TextDamage& d : damages) {
        SCOPED_TRACE(std::string("MONEY = ") + d.name);
        ExpectPlayedAlike(std::string(SavedKeys::MONEY), d.stored, d.readsAs, d.keptAside);
    }
}

// A last opening nobody can read counts from now, as a first opening does.
TEST_F(DamagedSavedValue, AnUnreadableLastOpeningPlaysAsNone) {
    const TextDamage damages[] = {
        {"OtherFormat", std::string("31.12.2023 23:59"), std::nullopt, true},
        {"Empty", std::string(""), std::nullopt, true},
        {"Integer", 42, std::nullopt, true},
        {"ImpossibleDate", std::string("02/30/2023 10:00:00"), std::nullopt, true},
        {"EscapeSequence", std::string("\x1b]0;owned\x07"), std::nullopt, true},
    };
    for (const TextDamage& d : damages) {
        SCOPED_TRACE(std::string("OLD_LOGIN_TIME = ") + d.name);
        ExpectPlayedAlike(std::string(SavedKeys::OLD_LOGIN_TIME), d.stored, d.readsAs, d.keptAside);
    }
}

std::vector<KeyCase> EveryIntegerKey() {
    std::vector<KeyCase> keys;
    for (TrackId track : kAllTracks) {
        const std::string key(RulesOf(track).savedKey);
        keys.push_back({key, Rule::Level, SavedTopLevel(track)});
    }
    keys.push_back({std::string(SavedKeys::CURRENT_LEVEL), Rule::PlayerLevel});
    for (std::string_view count : {SavedKeys::DESTROYED_BLOCKS, SavedKeys::PENTA_EARNINGS_COUNT,
                                   SavedKeys::TAP_BOOSTER_COUNT, SavedKeys::DESTROY_ALL_BLOCKS_COUNT,
                                   SavedKeys::HALF_LIFE_BLOCKS_COUNT})
        keys.push_back({std::string(count), Rule::Count});
    keys.push_back({SavedKeys::QuestProgression(0), Rule::Count});
    keys.push_back({std::string(SavedKeys::ACTIVE_BALL_ID), Rule::Index});
    for (const std::string& flag : {std::string(SavedKeys::IS_GAME_RATED), std::string(SavedKeys::SOUND),
                                    SavedKeys::QuestCollected(1), SavedKeys::IsBoughtBallSkin(2),
                                    std::string("IsGameReset")})
        keys.push_back({flag, Rule::Switch});
    keys.push_back({std::string(SavedKeys::FIRST_LAUNCH), Rule::Presence});
    return keys;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSavedValue, ::testing::ValuesIn(EveryIntegerKey()),
                         [](const ::testing::TestParamInfo<KeyCase>& caseInfo) {
                             return caseInfo.param.key;  // every key is a valid test name as it stands
                         });

}  // namespace
}  // namespace volley::shell
