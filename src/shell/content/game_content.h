#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/economy_rules.h"
#include "platform/math_types.h"
#include "rewards/level.h"

namespace volley::shell {

// A content file that is missing, not JSON, or has a field of the wrong
// shape; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BlockColor {
    platform::Color color;
    platform::Color fade;
};

struct BlockTemplateContent {
    std::string shape;                // "square" or "triangle" (a right triangle)
    std::array<float, 3> fontSizes;   // below 10, below 100, from 100 (world units)
    bool coloring = true;
    int32_t rotation = 0;             // degrees counter-clockwise, a multiple of 90
};

// A hand-made boss wave: rows of the 8-column wave grid from the top, one
// character a cell: S a square, T a right triangle, B the boss (its cells
// fill one rectangle), . empty.
struct BossMapContent {
    std::string name;
    int32_t multiplier = 1;  // the boss's hit points are multiplied by it
    platform::Color bossColor;
    std::vector<std::string> rows;
};

// What collecting a finished quest grants: money, five-fold earnings
// boosts, or a profile icon (which only marks the quest collected).
struct QuestReward {
    Level::RewardKind kind = Level::RewardKind::money;
    int32_t amount = 0;  // money, boosts, or the icon's number
};

struct QuestContent {
    int32_t id = 0;
    Level::Type type = Level::Type::destroyBlock;
    int32_t levelToUnlock = 0;
    int32_t goal = 1;
    QuestReward reward;
};

struct BallSkinContent {
    int32_t id = 0;
    std::string picture;
    platform::Color color;
    int32_t priceMultiplier = 0;  // left out: the skin costs the price floor
};

// The advert services' settings. Absent from the file: these defaults.
struct AdvertContent {
    bool primaryEnabled = true;
    std::string primaryAppId = "house-app";
    std::string primaryRewardedUnitId = "house-rewarded";
    std::string fallbackGameId = "house-game";
    std::string fallbackRewardedPlacement = "rewardedVideo";
    bool useTestAdUnits = false;
    bool targetChildren = false;
    std::vector<std::string> testDevices;
    float loadSeconds = 2;     // a house video is ready this long after it is asked for
    float advertSeconds = 15;  // a house advert runs this long before it pays
};

// The tuning of the game scene that the code does not fix.
struct GameContent {
    std::string storeLink;
    // Opened from the menu's settings: the privacy policy and the maker's
    // page on the two app stores (the iOS one is kept, not opened here).
    std::string privacyPolicyLink;
    std::string makerPageLink;
    std::string makerIosPageLink;
    std::vector<std::string> backgrounds;
    std::vector<BlockColor> blockPalette;
    std::vector<BlockTemplateContent> blockTemplates;
    std::vector<BallSkinContent> ballSkins;
    std::vector<BossMapContent> bossMaps;
    std::vector<QuestContent> quests;
    AdvertContent adverts;
    EconomyRules economy;  // prices, values, toughness, bosses and pay: what-if balancing moves these
};

inline constexpr size_t kWaveGridColumns = 8;
inline constexpr size_t kWaveGridRows = 7;

GameContent LoadGameContent(const std::filesystem::path& file);
// The file's text; ContentError if it cannot be read.
std::string ReadContentFile(const std::filesystem::path& file);
GameContent ParseGameContent(const std::string& text, const std::string& fileName);

}  // namespace volley::shell
