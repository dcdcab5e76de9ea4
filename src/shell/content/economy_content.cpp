/*
 * Turns the economy section of the parsed content file into EconomyRules. ReadEconomy walks the
 * section from the top: for each object it first calls EconomyReader::Object, which settles the
 * field names, and then the typed readers, which look fields up with at() and rely on that check.
 * Tracks, toughness and level goals share ReadSteps for their growth by level. A refusal leaves by
 * exception, so the caller gets complete rules or none.
 */
#include "shell/content/economy_content.h"

#include <array>
#include <initializer_list>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "economy/upgrade_tracks.h"
#include "shell/content/content_reader.h"
#include "shell/content/game_content.h"

namespace volley::shell {
namespace {

using nlohmann::json;

// Tracks whose value has fractions (metres a second, shots a second).
bool CountsInFractions(std::string_view track) {
    // A name that is no track gives false, and RulesOf is asked only about a real id.
    const std::optional<TrackId> id = TrackNamed(track);
    return id && RulesOf(*id).kind == ValueKind::Fraction;
}

// The highest bound for a whole number in this section; several fields have a tighter one.
constexpr int32_t kMost = 1'000'000;

// Adds lookups by field name to the shared checks. The using line for Whole is needed because the
// overload declared below would otherwise hide the inherited one, which that overload calls.
class EconomyReader : public ContentReader {
public:
    using ContentReader::ContentReader;
    using ContentReader::Whole;

    // The object at `path` with only the named fields, all of them there unless `optional`.
    const json& Object(const json& value, const std::string& path, std::initializer_list<std::string_view> fields,
                       std::initializer_list<std::string_view> optional = {}) const {
        if (!value.is_object()) Fail(path, "expected an object");
        // Both lists count as known names, but only `fields` is tested for presence. The reference
        // returned is the argument itself, so it lives as long as the parsed document.
        std::set<std::string_view> known(fields);
        known.insert(optional.begin(), optional.end());
        // Unknown names are looked for before missing ones, so a misspelt "basePrise" is reported
        // as itself and not as a missing "basePrice".
        for (const auto& [name, field] : value.items()) {
            if (!known.count(name)) Fail(path + "." + name, "not a setting of the economy");
        }
        for (std::string_view name : fields) {
            if (!value.contains(name)) Fail(path + "." + std::string(name), "missing");
        }
        return value;
    }

    // Object must have approved the field first, or `entry.contains` for an optional one. On an
    // absent field at() throws the JSON library's own error, which does not name the content file.
    int32_t Whole(const json& object, const std::string& path, std::string_view name, int32_t low, int32_t high) const {
        return Whole(object.at(name), Path(path, name), low, high);
    }

    float Number(const json& object, const std::string& path, std::string_view name, float low, float high) const {
        const json& value = object.at(name);
        // The test is made in double, before narrowing, so a value just past a bound is not
        // rounded onto it. A low of 0.01f still admits 0.01, because 0.01f widens to slightly less
        // than that. Whole numbers such as 5 pass as well.
        if (!value.is_number() || value.get<double>() < low || value.get<double>() > high) {
            Fail(Path(path, name), "expected a number from " + Plain(low) + " to " + Plain(high));
        }
        return value.get<float>();
    }

    bool Switch(const json& object, const std::string& path, std::string_view name) const {
        const json& value = object.at(name);
        if (!value.is_boolean()) Fail(Path(path, name), "expected true or false");
        return value.get<bool>();
    }

    const json& List(const json& object, const std::string& path, std::string_view name, size_t least) const {
        const json& value = object.at(name);
        // The top of 16 holds for each list read through here; `least` decides whether an empty
        // one passes.
        if (!value.is_array() || value.size() < least || value.size() > 16) {
            Fail(Path(path, name), "expected a list of " + std::to_string(least) + " to 16 entries");
        }
        return value;
    }

    static std::string Path(const std::string& path, std::string_view name) { return path + "." + std::string(name); }
};

// start + Σ add × ⌊level / every⌋.
LevelSteps ReadSteps(const EconomyReader& r, const json& object, const std::string& path, bool withStart) {
    // With start 5 and the steps {every 1, add 2} and {every 10, add 7}, level 25 comes to 5 + 25
    // × 2 + 2 × 7 = 69.
    LevelSteps steps;
    // Toughness and level goals pass false and read their base value themselves; steps.start then
    // keeps its default.
    if (withStart) steps.start = r.Whole(object, path, "start", 0, kMost);
    const json& list = r.List(object, path, "steps", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = EconomyReader::At(path + ".steps", i);
        r.Object(list[i], at, {"every", "add"});
        // `every` divides the level, so it starts at 1; `add` may be 0. Growth read here therefore
        // never lowers a value as the level rises.
        steps.steps.push_back({r.Whole(list[i], at, "every", 1, kMost), r.Whole(list[i], at, "add", 0, kMost)});
    }
    return steps;
}

std::vector<PriceTerm> ReadPrice(const EconomyReader& r, const json& track, const std::string& path) {
    std::vector<PriceTerm> terms;
    const json& list = r.List(track, path, "price", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = EconomyReader::At(path + ".price", i);
        // Only "power" is required. Each of the other three keeps PriceTerm's default when the
        // file leaves it out.
        const json& entry = r.Object(list[i], at, {"power"}, {"ofCurrentLevel", "divideBy", "aboveLevel"});
        PriceTerm term;
        term.power = r.Whole(entry, at, "power", 0, 8);
        if (entry.contains("ofCurrentLevel")) term.ofCurrentLevel = r.Switch(entry, at, "ofCurrentLevel");
        // The lower bound of 1 keeps zero out of a divisor.
        if (entry.contains("divideBy")) term.divideBy = r.Whole(entry, at, "divideBy", 1, 1000);
        if (entry.contains("aboveLevel")) term.aboveLevel = r.Whole(entry, at, "aboveLevel", 0, kMost);
        terms.push_back(term);
    }
    return terms;
}

TrackEconomy ReadTrack(const EconomyReader& r, const json& tracks, std::string_view name) {
    const std::string path = "economy.tracks." + std::string(name);
    if (!tracks.contains(name)) r.Fail(path, "missing");
    // Ball damage has no top level; every other track has one.
    const bool limited = name != "ballDamage";
    // A "maxLevel" given for ballDamage is refused as unknown, not ignored, and economy.maxLevel
    // keeps its default for that track.
    const json& track = limited ? r.Object(tracks.at(name), path, {"basePrice", "price", "maxLevel", "value"})
                                : r.Object(tracks.at(name), path, {"basePrice", "price", "value"});
    TrackEconomy economy;
    economy.basePrice = r.Whole(track, path, "basePrice", 1, kMost);
    economy.price = ReadPrice(r, track, path);
    if (limited) economy.maxLevel = r.Whole(track, path, "maxLevel", 1, 1000);
    const std::string valuePath = path + ".value";
    // The track's kind decides which of `linear` and `steps` is filled; the other keeps its
    // default. Code that uses the result has to choose by the same kind.
    if (CountsInFractions(name)) {
        const json& value = r.Object(track.at("value"), valuePath, {"start", "perLevel"});
        economy.linear = {r.Number(value, valuePath, "start", 0.01f, 1000.f),
                          r.Number(value, valuePath, "perLevel", 0.f, 100.f)};
    } else {
        r.Object(track.at("value"), valuePath, {"start", "steps"});
        economy.steps = ReadSteps(r, track.at("value"), valuePath, true);
    }
    return economy;
}

ToughnessRules ReadToughness(const EconomyReader& r, const json& section) {
    const std::string path = "economy.toughness";
    const json& t = r.Object(section.at("toughness"), path,
                             {"start", "perLevel", "curveFrom", "curveShift", "leastTimesDamage", "mostTimesDamage", "steps"});
    ToughnessRules rules;
    rules.start = r.Number(t, path, "start", 1.f, 1e6f);
    rules.perLevel = r.Number(t, path, "perLevel", 0.f, 1e4f);
    rules.curveFrom = r.Whole(t, path, "curveFrom", 0, kMost);
    rules.curveShift = r.Whole(t, path, "curveShift", 0, kMost);
    rules.leastTimesDamage = r.Whole(t, path, "leastTimesDamage", 1, 1000);
    rules.mostTimesDamage = r.Whole(t, path, "mostTimesDamage", 1, 1000);
    // Both limits have passed their own range by now, but they must also fit each other: 3 and 8
    // pass, 5 and 5 pass, 8 and 3 are refused.
    if (rules.mostTimesDamage < rules.leastTimesDamage) {
        r.Fail(path + ".mostTimesDamage", "expected at least leastTimesDamage");
    }
    rules.steps = ReadSteps(r, t, path, false);
    return rules;
}

}  // namespace

EconomyRules ReadEconomy(const nlohmann::json& root, const std::string& fileName) {
    EconomyReader r(fileName);
    if (!root.contains("economy")) r.Fail("economy", "missing");
    const json& section = r.Object(root.at("economy"), "economy",
                                   {"tracks", "toughness", "bossWaves", "waveBonus", "levelGoals", "levelUpBonus", "moneyPerHit"});
    EconomyRules rules;
    // The names are listed one by one because Object takes an initializer_list, which an array
    // does not convert to. A name added to kTrackNames must be added here too, or Object refuses
    // it as unknown.
    const json& tracks = r.Object(section.at("tracks"), "economy.tracks",
                                  {kTrackNames[0], kTrackNames[1], kTrackNames[2], kTrackNames[3], kTrackNames[4], kTrackNames[5]});
    // Slot i belongs to kTrackNames[i], so the order of the tracks in the file does not matter.
    for (size_t i = 0; i < kTrackNames.size(); ++i) rules.tracks[i] = ReadTrack(r, tracks, kTrackNames[i]);
    rules.toughness = ReadToughness(r, section);

    const json& boss = r.Object(section.at("bossWaves"), "economy.bossWaves", {"first", "every"});
    rules.firstBossWave = r.Whole(boss, "economy.bossWaves", "first", 1, 1000);
    rules.bossEvery = r.Whole(boss, "economy.bossWaves", "every", 1, 1000);

    const json& bonus = r.Object(section.at("waveBonus"), "economy.waveBonus", {"floor", "paidTimes"});
    rules.waveBonusFloor = r.Whole(bonus, "economy.waveBonus", "floor", 0, kMost);
    rules.waveBonusPaidTimes = r.Whole(bonus, "economy.waveBonus", "paidTimes", 1, 100);

    const json& goals = r.Object(section.at("levelGoals"), "economy.levelGoals", {"base", "cap", "steps"});
    rules.levelGoalBase = r.Whole(goals, "economy.levelGoals", "base", 1, kMost);
    rules.levelGoalCap = r.Whole(goals, "economy.levelGoals", "cap", 0, kMost);
    // The goal's base and cap are read above, so the steps carry only the growth.
    rules.levelGoalGrowth = ReadSteps(r, goals, "economy.levelGoals", false);

    const json& levelUp = r.Object(section.at("levelUpBonus"), "economy.levelUpBonus", {"timesLevelSquared", "floor"});
    rules.levelUpBonusTimes = r.Whole(levelUp, "economy.levelUpBonus", "timesLevelSquared", 0, kMost);
    rules.levelUpBonusFloor = r.Whole(levelUp, "economy.levelUpBonus", "floor", 0, kMost);

    const std::string hitsPath = "economy.moneyPerHit";
    const json& hits = r.Object(section.at("moneyPerHit"), hitsPath,
                                {"ballHitPaidTimes", "pentaExtraTimes", "tapPaidTimes", "laserHitPaidTimes"});
    // Zero is allowed for these four, so a kind of hit can be set to pay nothing; the wave bonus's
    // "paidTimes" above starts at 1.
    rules.ballHitPaidTimes = r.Whole(hits, hitsPath, "ballHitPaidTimes", 0, 100);
    rules.pentaExtraTimes = r.Whole(hits, hitsPath, "pentaExtraTimes", 0, 100);
    rules.tapPaidTimes = r.Whole(hits, hitsPath, "tapPaidTimes", 0, 100);
    rules.laserHitPaidTimes = r.Whole(hits, hitsPath, "laserHitPaidTimes", 0, 100);
    return rules;
}

}  // namespace volley::shell
