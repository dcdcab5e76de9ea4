/*
 * Tests that content JSON is read into the right fields and that a bad file is refused with a
 * message naming the file and the field. Most tests start from Valid(), a small complete document
 * carrying the shipped economy, and change a spot of it with Replace() before parsing. Two economy
 * tests also install rules with UseEconomy(), which the price and wave functions then read without
 * being passed them. Those rules stay in force after a test, so a test that changes them puts
 * DesignedEconomy() back before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battlefield/wave_formulas.h"
#include "economy/economy_rules.h"
#include "economy/level_progress.h"
#include "economy/upgrade_tracks.h"
#include "platform/asset_folder.h"
#include "shell/content/game_content.h"

namespace volley::shell {
namespace {

TEST(GameContent, TheShippedFileLoads) {
    GameContent content = LoadGameContent(platform::AssetFolder() / "content" / "game.json");
    EXPECT_GE(content.backgrounds.size(), 2u);
    EXPECT_GE(content.blockTemplates.size(), 2u);
    EXPECT_FALSE(content.blockPalette.empty());
    EXPECT_EQ(content.ballSkins.front().id, 0);
    EXPECT_EQ(content.storeLink.rfind("https://", 0), 0u);
    EXPECT_GE(content.bossMaps.size(), 3u);
    EXPECT_FALSE(content.quests.empty());
    // The ball shop offers a real choice, each skin its own picture.
    EXPECT_GE(content.ballSkins.size(), 6u);
    // A set drops repeats: six skins with two sharing a picture would leave five entries and fail
    // the comparison below.
    std::set<std::string> pictures;
    for (const BallSkinContent& skin : content.ballSkins) pictures.insert(skin.picture);
    EXPECT_EQ(pictures.size(), content.ballSkins.size());
}

// The shipped file's economy section, as text to put in a test file.
std::string ShippedEconomy() {
    std::ifstream in(platform::AssetFolder() / "content" / "game.json");
    std::stringstream text;
    text << in.rdbuf();
    // dump() writes compact JSON with the keys of each object in alphabetical order, however the
    // file is laid out. The tests below count on this: they search for text such as
    // "every":5,"first":4, without spaces and with every before first. A file that can't be opened
    // leaves the text empty, and parse throws.
    return nlohmann::json::parse(text.str())["economy"].dump();
}

// The economy comes first and has no space after its colons, while the handwritten rest has one.
// So a search for "id": 0 matches the handwritten part, and there it finds the ball skin before
// the quest. Keep the spacing and order when editing, since many Replace() calls depend on the
// first match.
std::string Valid() {
    return R"({"economy": )" + ShippedEconomy() + R"(, "storeLink": "https://example.org/volley", "backgrounds": ["background_grid", "background_dots"],
      "privacyPolicyLink": "https://example.org/privacy", "makerPageLink": "https://example.org/maker",
      "makerIosPageLink": "https://example.org/maker-ios",
      "blockPalette": [{"color": "#FF0000", "fade": "#400000"}],
      "blockTemplates": [{"shape": "square", "fontSizes": [0.6, 0.5, 0.4], "coloring": true},
                         {"shape": "triangle", "fontSizes": [0.5, 0.4, 0.3], "coloring": false}],
      "ballSkins": [{"id": 0, "picture": "ball", "color": "#FFFFFF"}],
      "bossMaps": [{"name": "keep", "multiplier": 10, "bossColor": "#FFD35C",
                    "rows": ["SS.BB.SS", "ST.BB.TS"]}],
      "quests": [{"id": 0, "type": "destroyBlock", "levelToUnlock": 1, "goal": 100,
                  "reward": {"kind": "money", "amount": 5000}},
                 {"id": 1, "type": "perfectWave", "levelToUnlock": 2, "goal": 5,
                  "reward": {"kind": "pentaEarnings", "amount": 2}}]})";
}

// Changes the first match only. When from isn't in the text, find gives npos and replace throws
// std::out_of_range, so a search text gone stale fails the test instead of quietly parsing an
// unchanged document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Gives the inside of a JSON array without its brackets: ManyRows(2) is "SS.BB.SS", "SS.BB.SS".
// The comma goes before each row but the first, so no trailing comma makes the JSON invalid.
std::string ManyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += std::string(i ? ", " : "") + "\"SS.BB.SS\"";
    return rows;
}

TEST(GameContent, ParsesFieldsAndColours) {
    GameContent content = ParseGameContent(Valid(), "game.json");
    EXPECT_FLOAT_EQ(content.blockPalette[0].color.r, 1.f);
    // The fade is #400000 and hex 40 is 64, so red reads 64 of 255.
    EXPECT_FLOAT_EQ(content.blockPalette[0].fade.r, 64.f / 255.f);
    EXPECT_FALSE(content.blockTemplates[1].coloring);
    EXPECT_FLOAT_EQ(content.blockTemplates[0].fontSizes[2], 0.4f);
    EXPECT_EQ(content.blockTemplates[0].rotation, 0);
    ASSERT_EQ(content.bossMaps.size(), 1u);
    EXPECT_EQ(content.bossMaps[0].multiplier, 10);
    EXPECT_EQ(content.bossMaps[0].rows[1], "ST.BB.TS");
    ASSERT_EQ(content.quests.size(), 2u);
    EXPECT_EQ(content.quests[1].type, Level::Type::perfectWave);
    EXPECT_EQ(content.quests[1].levelToUnlock, 2);
    EXPECT_EQ(content.quests[1].goal, 5);
    EXPECT_EQ(content.quests[0].reward.kind, Level::RewardKind::money);
    EXPECT_EQ(content.quests[0].reward.amount, 5000);
    EXPECT_EQ(content.quests[1].reward.kind, Level::RewardKind::pentaEarnings);
    EXPECT_EQ(content.ballSkins[0].priceMultiplier, 0) << "a skin without a factor costs the floor";
    // The palette entry's colour is #FF0000, so the first #FFFFFF is the ball skin's.
    GameContent priced = ParseGameContent(
        Replace(Valid(), R"("color": "#FFFFFF")", R"("color": "#FFFFFF", "priceMultiplier": 50)"), "game.json");
    EXPECT_EQ(priced.ballSkins[0].priceMultiplier, 50);
    // Only the triangle has coloring false, which makes the second template, index 1, the one that
    // is turned.
    GameContent turned = ParseGameContent(
        Replace(Valid(), R"("coloring": false)", R"("coloring": false, "rotation": 90)"), "game.json");
    EXPECT_EQ(turned.blockTemplates[1].rotation, 90);
}

TEST(GameContent, BadFilesNameTheFileAndTheField) {
    // Pairs a document with the start of the message it must give. Array positions in the messages
    // count from 0, so bossMaps[0].rows[1] is the second row of the first map. Two limits are
    // tried one step outside: 201 rows against 200, and 1048577 bytes against 1048576. The
    // oversized text is padded with trailing spaces, which JSON allows, so nothing but its length
    // can be the reason to refuse it. The boss row ST.B..TS leaves a hole in the two by two block
    // that the B cells form in Valid().
    const std::pair<std::string, std::string> cases[] = {
        {"{not json", "game.json: not valid JSON"},
        {Replace(Valid(), R"("storeLink": "https://example.org/volley",)", ""), "game.json: storeLink: missing"},
        {Replace(Valid(), "background_dots", "background_grid"), "game.json: backgrounds: expected at least two different"},
        {"[1, 2]", "game.json: the top level: expected an object"},
        {Replace(Valid(), "https://example.org/volley", "javascript:alert(1)"),
         "game.json: storeLink: expected an http:// or https:// address"},
        {Replace(Valid(), "https://example.org/volley", "file:///etc/passwd"), "game.json: storeLink: expected an http"},
        {Replace(Valid(), "https://example.org/privacy", "intent://settings"),
         "game.json: privacyPolicyLink: expected an http"},
        {Replace(Valid(), "background_dots", "background_lava"),
         "game.json: backgrounds[1]: no picture named \"background_lava\"; expected one of background_grid"},
        {Replace(Valid(), R"("picture": "ball")", R"("picture": "ball_cube")"),
         "game.json: ballSkins[0].picture: no picture named \"ball_cube\""},
        {Replace(Valid(), R"("rows": ["SS.BB.SS", "ST.BB.TS"])", "\"rows\": [" + ManyRows(201) + "]"),
         "game.json: bossMaps[0].rows: expected at most 200 entries"},
        {Valid() + std::string(1024 * 1024 + 1 - Valid().size(), ' '), "game.json: 1048577 bytes, more than the 1048576"},
        {Replace(Valid(), "#400000", "red"), "game.json: blockPalette[0].fade: expected a colour"},
        {Replace(Valid(), R"("shape": "triangle")", R"("shape": "circle")"), "game.json: blockTemplates[1].shape:"},
        {Replace(Valid(), "[0.5, 0.4, 0.3]", "[0.5, 0.4]"), "game.json: blockTemplates[1].fontSizes: expected at least 3"},
        {Replace(Valid(), R"("id": 0)", R"("id": 3)"), "game.json: ballSkins: skin 0"},
        {Replace(Valid(), R"("id": 0, "picture")", R"("id": 1.5, "picture")"),
         "game.json: ballSkins[0].id: expected a whole number from 0 to 9999"},
        {Replace(Valid(), R"({"id": 0, "picture": "ball", "color": "#FFFFFF"})",
                 R"({"id": 0, "picture": "ball", "color": "#FFFFFF"}, {"id": 0, "picture": "ball_glow", "color": "#000000"})"),
         "game.json: ballSkins[1].id: the id 0 is used twice"},
        {Replace(Valid(), R"("coloring": false)", R"("coloring": 1)"), "game.json: blockTemplates[1].coloring:"},
        {Replace(Valid(), R"("coloring": false)", R"("coloring": false, "rotation": 45)"),
         "game.json: blockTemplates[1].rotation: expected 0, 90"},
        {Replace(Valid(), R"("multiplier": 10)", R"("multiplier": 0)"),
         "game.json: bossMaps[0].multiplier: expected a whole number from 1"},
        {Replace(Valid(), R"("ST.BB.TS")", R"("ST.BB.T")"), "game.json: bossMaps[0].rows[1]: expected 8 cells"},
        {Replace(Valid(), R"("ST.BB.TS")", R"("ST.BX.TS")"), "game.json: bossMaps[0].rows[1]: expected 8 cells"},
        {Replace(Valid(), R"("ST.BB.TS")", R"("SE.BB.TS")"), "game.json: bossMaps[0].rows[1]: expected 8 cells"},
        {Replace(Valid(), R"("ST.BB.TS")", R"("ST.B..TS")"), "game.json: bossMaps[0].rows: the B cells must fill"},
        {Replace(Replace(Valid(), R"("SS.BB.SS")", R"("SS....SS")"), R"("ST.BB.TS")", R"("ST....TS")"),
         "game.json: bossMaps[0].rows: expected a boss"},
        {Replace(Valid(), R"("bossColor": "#FFD35C")", R"("bossColor": "gold")"), "game.json: bossMaps[0].bossColor:"},
        {Replace(Valid(), R"("type": "perfectWave")", R"("type": "perfect")"),
         "game.json: quests[1].type: expected one of"},
        {Replace(Valid(), R"("id": 1, "type")", R"("id": 0, "type")"), "game.json: quests[1].id: the id 0 is used twice"},
        {Replace(Valid(), R"("goal": 5)", R"("goal": 0)"), "game.json: quests[1].goal:"},
        {Replace(Valid(), R"("levelToUnlock": 2, )", ""), "game.json: quests[1].levelToUnlock: missing"},
        {Replace(Valid(), R"("goal": 5)", R"("goal": -5)"), "game.json: quests[1].goal: expected a whole number from 1"},
        {Replace(Valid(), R"("kind": "pentaEarnings")", R"("kind": "gems")"),
         "game.json: quests[1].reward.kind: expected money, pentaEarnings or profileIcon"},
        {Replace(Valid(), R"("amount": 5000)", R"("amount": -1)"), "game.json: quests[0].reward.amount:"},
        {Replace(Valid(), R"(,
                  "reward": {"kind": "money", "amount": 5000})", ""),
         "game.json: quests[0].reward: missing"},
        {Replace(Valid(), R"("color": "#FFFFFF")", R"("color": "#FFFFFF", "priceMultiplier": -2)"),
         "game.json: ballSkins[0].priceMultiplier: expected a whole number from 0"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseGameContent(text, "game.json");
            // Records a failure and goes on, so one accepted document doesn't hide the cases after
            // it.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ContentError& error) {
            // Compares the beginning only, as the table often stops before the end of a message.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
    EXPECT_THROW(LoadGameContent("/nonexistent/game.json"), ContentError);
    // Its size reads 0: only the bound on what is read stops it.
    try {
        LoadGameContent("/dev/zero");
        ADD_FAILURE() << "an endless file was read as content";
    } catch (const ContentError& error) {
        // Here the whole message is compared. It gives no actual size, unlike the 1048577 bytes in
        // the table above, because an endless source has none to report.
        EXPECT_EQ(std::string(error.what()), "/dev/zero: more than the 1048576 bytes a content file may have");
    }
    try {
        LoadGameContent(platform::AssetFolder());
        ADD_FAILURE() << "a folder was read as content";
    } catch (const ContentError& error) {
        // The asset folder's path depends on the machine, so only the fixed part is looked for,
        // anywhere in the message.
        EXPECT_NE(std::string(error.what()).find(": is a folder, not a file"), std::string::npos) << error.what();
    }
}

// The advert settings may be left out, each or all; what is there must be right.
TEST(GameContent, AdvertSettingsDefaultWhenLeftOutAndAreCheckedWhenGiven) {
    const GameContent plain = ParseGameContent(Valid(), "game.json");
    EXPECT_TRUE(plain.adverts.primaryEnabled);
    EXPECT_EQ(plain.adverts.fallbackRewardedPlacement, "rewardedVideo");
    // Puts an adverts section in front of storeLink. The section is pasted in as raw JSON, so a
    // case can also give something that isn't an object, such as [].
    const auto withAdverts = [](const std::string& section) {
        return Replace(Valid(), R"("storeLink")", R"("adverts": )" + section + R"(, "storeLink")");
    };
    const GameContent set = ParseGameContent(
        withAdverts(R"({"primaryEnabled": false, "targetChildren": true, "testDevices": ["pixel-7"],
                        "primaryRewardedUnitId": "unit-9", "loadSeconds": 0.5, "advertSeconds": 20})"),
        "game.json");
    EXPECT_FALSE(set.adverts.primaryEnabled);
    EXPECT_TRUE(set.adverts.targetChildren);
    EXPECT_EQ(set.adverts.testDevices, (std::vector<std::string>{"pixel-7"}));
    EXPECT_EQ(set.adverts.primaryRewardedUnitId, "unit-9");
    // An empty text is allowed for this unit id, while the table below refuses one for
    // primaryAppId.
    const GameContent noPrimary = ParseGameContent(withAdverts(R"({"primaryRewardedUnitId": ""})"), "game.json");
    EXPECT_EQ(noPrimary.adverts.primaryRewardedUnitId, "") << "an empty unit turns the primary's loads off";
    EXPECT_FLOAT_EQ(set.adverts.loadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(set.adverts.advertSeconds, 20.f);

    // The two times have different lower bounds: loadSeconds may be 0, advertSeconds must be at
    // least 1, so 0 is refused only for the latter. An unknown key is refused as well, so a
    // misspelt setting can't pass for one left out.
    const std::pair<std::string, std::string> cases[] = {
        {R"([])", "game.json: adverts: expected an object"},
        {R"({"primaryEnabled": "yes"})", "game.json: adverts.primaryEnabled: expected true or false"},
        {R"({"primaryAppId": ""})", "game.json: adverts.primaryAppId: expected a non-empty text"},
        {R"({"primaryRewardedUnitId": 7})", "game.json: adverts.primaryRewardedUnitId: expected a text"},
        {R"({"testDevices": ["ok", 7]})", "game.json: adverts.testDevices[1]: expected a non-empty text"},
        {R"({"advertSeconds": 0})", "game.json: adverts.advertSeconds: expected a number from 1"},
        {R"({"loadSeconds": -1})", "game.json: adverts.loadSeconds: expected a number from 0"},
        {R"({"advertLength": 5})", "game.json: adverts.advertLength: not a setting of the adverts"},
    };
    for (const auto& [section, message] : cases) {
        try {
            ParseGameContent(withAdverts(section), "game.json");
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

namespace economy_cases {

// Every figure the economy gives, for comparing two sets of rules.
std::vector<std::string> Figures() {
    std::vector<std::string> figures;
    // The functions called here take no rules; they read the economy last given to UseEconomy(),
    // so the caller installs one first. Each track adds 121 entries: figure 130 is the second
    // track at level 9.
    for (TrackId track : kAllTracks) {
        // Runs past the end of a track such as maxBallNum, whose maxLevel is 45, so the figures
        // beyond the cap are compared too.
        for (int32_t level = 0; level <= 120; ++level) {
            figures.push_back(NextLevelPrice(track, level).ToString() + " " + ValueLabel(track, level) + " " +
                              std::to_string(AtMaxLevel(track, level)));
        }
    }
    // Adds five entries a level: four hit point averages, then one string that joins the bonuses,
    // the blocks to upgrade and the boss flag.
    for (int32_t level = 0; level <= 120; ++level) {
        for (int32_t damage : {1, 10, 100, 1000}) figures.push_back(std::to_string(AverageHp(level, damage)));
        const WaveClearBonus bonus = WaveClearBonusFor(37, 6.5f, level);
        figures.push_back(bonus.shown.ToString() + " " + bonus.credited.ToString() + " " +
                          std::to_string(BlocksToUpgrade(level)) + " " + LevelUpBonus(level).ToString() + " " +
                          std::to_string(IsBossWave(level)));
    }
    return figures;
}

}  // namespace economy_cases

// The shipped file carries the values the game was designed with, which the
// code keeps only for the moments before any content is read.
TEST(GameContent, TheShippedEconomyIsTheDesignedOne) {
    // Sets the baseline explicitly, so the result doesn't hang on which rules an earlier test left
    // in place.
    UseEconomy(DesignedEconomy());
    const std::vector<std::string> designed = economy_cases::Figures();
    UseEconomy(LoadGameContent(platform::AssetFolder() / "content" / "game.json").economy);
    const std::vector<std::string> shipped = economy_cases::Figures();
    // Put back before the assertion below, which leaves the test at once when it fails and would
    // otherwise pass the shipped rules on to later tests.
    UseEconomy(DesignedEconomy());
    ASSERT_EQ(designed.size(), shipped.size());
    for (size_t i = 0; i < designed.size(); ++i) EXPECT_EQ(designed[i], shipped[i]) << "figure " << i;
}

TEST(GameContent, AnotherEconomyChangesThePlay) {
    std::string text = Valid();
    text = Replace(text, R"("bossWaves":{"every":5,"first":4})", R"("bossWaves":{"every":3,"first":2})");
    text = Replace(text, R"("basePrice":150)", R"("basePrice":300)");
    text = Replace(text, R"("waveBonus":{"floor":75,"paidTimes":2})", R"("waveBonus":{"floor":90,"paidTimes":3})");
    UseEconomy(ParseGameContent(text, "what-if.json").economy);
    EXPECT_EQ(NextLevelPrice(TrackId::BallDamage, 0), DecimalValue(300));
    // Level 1 costs eight times the base, 8 x 300, so the base raised from 150 to 300 carries
    // through to this level.
    EXPECT_EQ(NextLevelPrice(TrackId::BallDamage, 1), DecimalValue(2400));
    EXPECT_EQ(NextLevelPrice(TrackId::FireRate, 1), DecimalValue(800)) << "other tracks keep their prices";
    std::vector<int32_t> bosses;
    for (int32_t wave = 0; wave < 9; ++wave) {
        // IsBossWave counts waves from 0 while first counts from 1. With first 2 and every 3 the
        // indexes 1, 4 and 7 match, stored as 2, 5 and 8.
        if (IsBossWave(wave)) bosses.push_back(wave + 1);
    }
    EXPECT_EQ(bosses, (std::vector<int32_t>{2, 5, 8}));
    EXPECT_EQ(WaveClearBonusFor(1, 2.f, 0).credited, DecimalValue(90));
    EXPECT_EQ(WaveClearBonusFor(10, 2.f, 5).credited, DecimalValue(600)) << "paid three times the shown 200";
    // Reached even when a check above fails, because EXPECT doesn't leave the test; an ASSERT up
    // there could let these rules leak into the next test.
    UseEconomy(DesignedEconomy());
}

TEST(GameContent, BadEconomiesNameTheField) {
    // The search texts have no spaces because they target the dumped economy. Besides wrong types
    // and ranges, the cases cover a rule between two fields: mostTimesDamage is lowered to 2,
    // which falls below leastTimesDamage. They also cover an unknown key, maxLevels, added beside
    // the right one, and a document whose whole economy is cut out: unlike the adverts section, it
    // may not be left out.
    const std::pair<std::string, std::string> cases[] = {
        {Replace(Valid(), R"("basePrice":150)", R"("basePrice":0)"),
         "game.json: economy.tracks.ballDamage.basePrice: expected a whole number from 1"},
        {Replace(Valid(), R"("basePrice":150)", R"("basePrice":"cheap")"),
         "game.json: economy.tracks.ballDamage.basePrice: expected a whole number"},
        {Replace(Valid(), R"("maxLevel":45,)", ""), "game.json: economy.tracks.maxBallNum.maxLevel: missing"},
        {Replace(Valid(), R"("maxLevel":45)", R"("maxLevel":45,"maxLevels":45)"),
         "game.json: economy.tracks.maxBallNum.maxLevels: not a setting of the economy"},
        {Replace(Valid(), R"("perLevel":0.5)", R"("perLevel":-0.5)"),
         "game.json: economy.tracks.fireRate.value.perLevel: expected a number from 0 to 100"},
        {Replace(Valid(), R"({"add":1,"every":4})", R"({"add":1,"every":0})"),
         "game.json: economy.tracks.tapDamage.value.steps[1].every: expected a whole number from 1"},
        {Replace(Valid(), R"({"divideBy":2,"power":3})", R"({"divideBy":2,"power":30})"),
         "game.json: economy.tracks.maxBallNum.price[0].power: expected a whole number from 0 to 8"},
        {Replace(Valid(), R"("ofCurrentLevel":true)", R"("ofCurrentLevel":1)"),
         "game.json: economy.tracks.tapDamage.price[1].ofCurrentLevel: expected true or false"},
        {Replace(Valid(), R"("mostTimesDamage":40)", R"("mostTimesDamage":2)"),
         "game.json: economy.toughness.mostTimesDamage: expected at least leastTimesDamage"},
        {Replace(Valid(), R"("every":5,"first":4)", R"("every":0,"first":4)"),
         "game.json: economy.bossWaves.every: expected a whole number from 1"},
        {Replace(Valid(), R"("floor":75,)", ""), "game.json: economy.waveBonus.floor: missing"},
        {Replace(Valid(), R"("cap":750)", R"("cap":-1)"), "game.json: economy.levelGoals.cap: expected a whole number from 0"},
        {Replace(Valid(), R"("tapPaidTimes":5)", R"("tapPaidTimes":5.5)"),
         "game.json: economy.moneyPerHit.tapPaidTimes: expected a whole number"},
        {Replace(Valid(), R"({"economy": )" + ShippedEconomy() + ",", "{"), "game.json: economy: missing"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseGameContent(text, "game.json");
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace volley::shell
