#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace volley {

// Every key the game keeps in the settings store. Each constant's text equals
// its own name, so a key found in a settings file names the constant that
// writes it. "IsGameReset" is deliberately not here: it is a literal at the
// two places that use it.
struct SavedKeys {
    static constexpr std::string_view MONEY = "MONEY";
    static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
    static constexpr std::string_view DESTROYED_BLOCKS = "DESTROYED_BLOCKS";
    static constexpr std::string_view MAX_BALL_NUM = "MAX_BALL_NUM";
    static constexpr std::string_view BALL_DAMAGE = "BALL_DAMAGE";
    static constexpr std::string_view BALL_SPEED = "BALL_SPEED";
    static constexpr std::string_view FIRE_RATE = "FIRE_RATE";
    static constexpr std::string_view TAP_DAMAGE = "TAP_DAMAGE";
    static constexpr std::string_view OFFLINE = "OFFLINE";
    static constexpr std::string_view OLD_LOGIN_TIME = "OLD_LOGIN_TIME";
    static constexpr std::string_view PENTA_EARNINGS_COUNT = "PENTA_EARNINGS_COUNT";
    static constexpr std::string_view TAP_BOOSTER_COUNT = "TAP_BOOSTER_COUNT";
    static constexpr std::string_view DESTROY_ALL_BLOCKS_COUNT = "DESTROY_ALL_BLOCKS_COUNT";
    static constexpr std::string_view HALF_LIFE_BLOCKS_COUNT = "HALF_LIFE_BLOCKS_COUNT";
    static constexpr std::string_view ACTIVE_BALL_ID = "ACTIVE_BALL_ID";
    static constexpr std::string_view FIRST_LAUNCH = "FIRST_LAUNCH";
    static constexpr std::string_view IS_GAME_RATED = "IS_GAME_RATED";
    static constexpr std::string_view SOUND = "SOUND";

    // Prefixes: a decimal id follows directly, with no separator.
    static constexpr std::string_view QUEST_PROGRESSION_ = "QUEST_PROGRESSION_";
    static constexpr std::string_view QUEST_COLLECTED_ = "QUEST_COLLECTED_";
    static constexpr std::string_view IS_BOUGHT_BALL_SKIN_ = "IS_BOUGHT_BALL_SKIN_";

    // Not read by the game: a stored money text that failed to parse is
    // copied here before the game overwrites "MONEY", so it is never lost
    // (see LoadMoney in foundations/saved_values.h).
    static constexpr std::string_view MONEY_DAMAGED = "MONEY_DAMAGED";

    static std::string QuestProgression(int64_t questId) { return WithId(QUEST_PROGRESSION_, questId); }
    static std::string QuestCollected(int64_t questId) { return WithId(QUEST_COLLECTED_, questId); }
    static std::string IsBoughtBallSkin(int64_t skinId) { return WithId(IS_BOUGHT_BALL_SKIN_, skinId); }
    // Skin ids also come from the scene data as text ("0").
    static std::string IsBoughtBallSkin(std::string_view skinId) { return WithId(IS_BOUGHT_BALL_SKIN_, skinId); }

    // Prefix followed by the id in plain decimal digits ("QUEST_COLLECTED_" + 3).
    static std::string WithId(std::string_view prefix, int64_t id) {
        std::string key(prefix);
        key += std::to_string(id);
        return key;
    }
    static std::string WithId(std::string_view prefix, std::string_view id) {
        std::string key(prefix);
        key += id;
        return key;
    }
};

}  // namespace volley
