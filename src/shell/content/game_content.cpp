/*
 * Loads the content file in two steps: ReadContentFile fetches the text under a size limit, and
 * ParseGameContent turns it into a GameContent. One Reader goes to a function for each section,
 * and a path such as "quests[2].goal" is built along the way for the messages. The first wrong
 * field throws a ContentError, so the caller gets complete content or none. Of the top-level
 * fields only "adverts" may be left out, and ReadEconomy handles the economy with a reader of its
 * own.
 */
#include "shell/content/game_content.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/bounded_file.h"
#include "platform/render/picture_painter.h"
#include "shell/content/content_reader.h"
#include "shell/content/economy_content.h"

namespace volley::shell {
namespace {

using nlohmann::json;

// Far beyond any real content file (the shipped one is a few kilobytes with
// lists of ten), and small enough that a wrong file cannot stall the start
// or slow every frame.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr size_t kMaxListEntries = 200;

// Pictures a ball skin may wear: the plain balls and the painted skins.
constexpr auto kSkinPictures = [] {
    namespace names = platform::picture_names;
    // The size follows kBallSkins, so a skin added there is accepted here without an edit. The 2
    // stands for the plain pictures in front, and the copy starts right behind them.
    std::array<std::string_view, names::kBallSkins.size() + 2> pictures{names::kBall, names::kBallShaded};
    std::copy(names::kBallSkins.begin(), names::kBallSkins.end(), pictures.begin() + 2);
    return pictures;
}();

// Reads fields of one content file, naming the file and the field path in
// every complaint.
class Reader : public ContentReader {
public:
    using ContentReader::ContentReader;

    // A value that is no object fails under its own path, a missing field under the joined one:
    // quests[0] without a goal is reported as quests[0].goal. An empty path stands for the root.
    // The reference returned points into the parsed document and must not outlive it.
    const json& Field(const json& object, const std::string& name, const std::string& path) const {
        if (!object.is_object()) Fail(path.empty() ? "the top level" : path, "expected an object");
        auto found = object.find(name);
        if (found == object.end()) Fail(Join(path, name), "missing");
        return *found;
    }

    std::string Text(const json& value, const std::string& path) const {
        if (!value.is_string() || value.get<std::string>().empty()) Fail(path, "expected a non-empty text");
        return value.get<std::string>();
    }

    // Unlike Text, this lets an empty string through, for a setting where empty has a meaning of
    // its own.
    std::string TextOrEmpty(const json& value, const std::string& path) const {
        if (!value.is_string()) Fail(path, "expected a text");
        return value.get<std::string>();
    }

    template <size_t N>
    std::string PictureName(const json& value, const std::string& path,
                            const std::array<std::string_view, N>& known) const {
        // A refusal lists the accepted names, so whoever edits the content sees the choices. No
        // return follows the last Fail because it is declared [[noreturn]].
        std::string name = Text(value, path);
        if (std::find(known.begin(), known.end(), name) != known.end()) return name;
        std::string names;
        for (std::string_view each : known) names += (names.empty() ? "" : ", ") + std::string(each);
        Fail(path, "no picture named \"" + name + "\"; expected one of " + names);
    }

    // The caller sets the lower limit, and 0 admits an empty list; the upper limit is the same for
    // each list read here.
    const json& List(const json& value, const std::string& path, size_t atLeast) const {
        if (!value.is_array()) Fail(path, "expected a list");
        if (value.size() < atLeast) Fail(path, "expected at least " + std::to_string(atLeast) + " entries");
        if (value.size() > kMaxListEntries) Fail(path, "expected at most " + std::to_string(kMaxListEntries) + " entries");
        return value;
    }

    float Number(const json& value, const std::string& path, float low, float high) const {
        if (!value.is_number()) Fail(path, "expected a number");
        // Narrowed before the test, so that a bound and the same figure in the file compare equal.
        // With a low of 0.05f, a 0.05 kept as double would be refused, since 0.05f is slightly
        // more than 0.05.
        float number = value.get<float>();
        if (number < low || number > high) {
            Fail(path, "expected a number from " + Plain(low) + " to " + Plain(high));
        }
        return number;
    }

    platform::Color Colour(const json& value, const std::string& path) const {
        // A value that is no string becomes an empty text and fails the length test below, with
        // the same message as a badly written colour.
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            Fail(path, "expected a colour like \"#RRGGBB\"");
        }
        // The checks above leave exactly six hex digits, so stoi has something to convert and its
        // result, at most 16777215, fits an int.
        int rgb = std::stoi(text.substr(1), nullptr, 16);
        // Two digits make one channel: #FF9100 gives 255, 145 and 0.
        return platform::Color::FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    }

    static std::string Join(const std::string& path, const std::string& name) {
        // The root's empty path adds no dot, so its fields read "storeLink" and not ".storeLink".
        return path.empty() ? name : path + "." + name;
    }
};

std::vector<BlockColor> ReadPalette(const Reader& r, const json& root) {
    std::vector<BlockColor> palette;
    const json& list = r.List(r.Field(root, "blockPalette", ""), "blockPalette", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("blockPalette", i);
        // Both colours are required: an entry that has only "color" is refused at its "fade".
        palette.push_back({r.Colour(r.Field(list[i], "color", path), path + ".color"),
                           r.Colour(r.Field(list[i], "fade", path), path + ".fade")});
    }
    return palette;
}

std::vector<BlockTemplateContent> ReadTemplates(const Reader& r, const json& root) {
    static const std::set<std::string> shapes{"square", "triangle"};
    std::vector<BlockTemplateContent> templates;
    // The common block and at least one rarer one.
    const json& list = r.List(r.Field(root, "blockTemplates", ""), "blockTemplates", 2);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("blockTemplates", i);
        BlockTemplateContent block;
        block.shape = r.Text(r.Field(list[i], "shape", path), path + ".shape");
        if (!shapes.count(block.shape)) r.Fail(path + ".shape", "expected square or triangle");
        const json& fonts = r.List(r.Field(list[i], "fontSizes", path), path + ".fontSizes", 3);
        // List checks only the lower end here, so a fourth size has to be refused separately. The
        // loop after it can then index 0 to 2.
        if (fonts.size() != 3) r.Fail(path + ".fontSizes", "expected exactly three sizes");
        for (size_t f = 0; f < 3; ++f) block.fontSizes[f] = r.Number(fonts[f], Reader::At(path + ".fontSizes", f), 0.05f, 2.f);
        const json& coloring = r.Field(list[i], "coloring", path);
        if (!coloring.is_boolean()) r.Fail(path + ".coloring", "expected true or false");
        block.coloring = coloring.get<bool>();
        // The rotation is optional, and a template without one keeps the default of
        // BlockTemplateContent.
        if (list[i].is_object() && list[i].contains("rotation")) {
            block.rotation = r.Whole(list[i]["rotation"], path + ".rotation", 0, 270);
            // Whole has already limited the value to 0 to 270, so the remainder test leaves just
            // the four quarter turns; 45 is refused.
            if (block.rotation % 90 != 0) r.Fail(path + ".rotation", "expected 0, 90, 180 or 270");
        }
        templates.push_back(block);
    }
    return templates;
}

// Each entry of a list keeps its own id; `ids` holds those taken so far.
void ClaimId(const Reader& r, std::set<int32_t>& ids, int32_t id, const std::string& path) {
    // insert reports false when the id is already in the set, so the later of two equal ids is the
    // one refused. The caller keeps one set for the whole list.
    if (!ids.insert(id).second) r.Fail(path, "the id " + std::to_string(id) + " is used twice");
}

std::vector<BallSkinContent> ReadSkins(const Reader& r, const json& root) {
    std::vector<BallSkinContent> skins;
    std::set<int32_t> ids;
    const json& list = r.List(r.Field(root, "ballSkins", ""), "ballSkins", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("ballSkins", i);
        // The values go in by position, so their order must match the members of BallSkinContent.
        BallSkinContent skin{r.Whole(r.Field(list[i], "id", path), path + ".id", 0, 9999),
                             r.PictureName(r.Field(list[i], "picture", path), path + ".picture", kSkinPictures),
                             r.Colour(r.Field(list[i], "color", path), path + ".color")};
        ClaimId(r, ids, skin.id, path + ".id");
        // Needs no object test of its own, because Field has already refused an entry that is no
        // object.
        if (list[i].contains("priceMultiplier")) {
            skin.priceMultiplier = r.Whole(list[i]["priceMultiplier"], path + ".priceMultiplier", 0, 1000000);
        }
        skins.push_back(skin);
    }
    // Tested after the loop, since skin 0 may stand anywhere in the list.
    if (!ids.count(0)) r.Fail("ballSkins", "skin 0 (the one every player owns) is missing");
    return skins;
}

// The boss cells of a map must fill one rectangle: the boss is one piece.
void CheckBossRectangle(const Reader& r, const std::vector<std::string>& rows, const std::string& path) {
    // The box starts inside out, so the first B sets all four edges: a B in row 1, column 3 gives
    // top and bottom 1, left and right 3. Later ones only widen it.
    size_t top = rows.size(), bottom = 0, left = kWaveGridColumns, right = 0, cells = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] != 'B') continue;
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
            ++cells;
        }
    }
    // Has to come before the area test: without a B the box is still inside out, and its unsigned
    // differences mean nothing.
    if (cells == 0) r.Fail(path, "expected a boss: at least one B cell");
    // The count equals the area only when the box has no gap. B cells over rows 1 to 2 and columns
    // 3 to 5 must number 2 × 3 = 6; with one of them missing the count is 5 and the map is
    // refused. Two separate groups fail in the same way.
    if (cells != (bottom - top + 1) * (right - left + 1)) r.Fail(path, "the B cells must fill one rectangle");
}

std::vector<BossMapContent> ReadBossMaps(const Reader& r, const json& root) {
    std::vector<BossMapContent> maps;
    const json& list = r.List(r.Field(root, "bossMaps", ""), "bossMaps", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("bossMaps", i);
        BossMapContent map;
        map.name = r.Text(r.Field(list[i], "name", path), path + ".name");
        map.multiplier = r.Whole(r.Field(list[i], "multiplier", path), path + ".multiplier", 1, 1000);
        map.bossColor = r.Colour(r.Field(list[i], "bossColor", path), path + ".bossColor");
        const json& rows = r.List(r.Field(list[i], "rows", path), path + ".rows", 1);
        // The general list limit is not tied to the wave grid, so the grid's own height is checked
        // as well.
        if (rows.size() > kWaveGridRows) {
            r.Fail(path + ".rows", "expected at most " + std::to_string(kWaveGridRows) + " rows");
        }
        for (size_t y = 0; y < rows.size(); ++y) {
            std::string rowPath = Reader::At(path + ".rows", y);
            std::string row = r.Text(rows[y], rowPath);
            // size() counts bytes, and the four accepted characters take one byte each, so a row
            // that passes both tests has exactly kWaveGridColumns cells.
            if (row.size() != kWaveGridColumns || row.find_first_not_of("STB.") != std::string::npos) {
                r.Fail(rowPath, "expected " + std::to_string(kWaveGridColumns) + " cells, each one of S T B .");
            }
            map.rows.push_back(row);
        }
        // Runs once each row has passed, so it can rely on full-width rows made of known
        // characters.
        CheckBossRectangle(r, map.rows, path + ".rows");
        maps.push_back(map);
    }
    return maps;
}

// ReadQuests uses this map both to look a type up and to list the choices in its refusal, so a
// type added here is accepted and named at once. The map is built on the first call and shared by
// later ones.
const std::map<std::string, Level::Type>& QuestTypes() {
    static const std::map<std::string, Level::Type> types{
        {"destroyBlock", Level::Type::destroyBlock}, {"completeLevel", Level::Type::completeLevel},
        {"tapDamage", Level::Type::tapDamage},       {"useBoosters", Level::Type::useBoosters},
        {"laserDestroy", Level::Type::laserDestroy}, {"destroyBoss", Level::Type::destroyBoss},
        {"tapLevel", Level::Type::tapLevel},         {"perfectWave", Level::Type::perfectWave},
        {"fireRateLevel", Level::Type::fireRateLevel},
    };
    return types;
}

QuestReward ReadReward(const Reader& r, const json& entry, const std::string& entryPath) {
    static const std::map<std::string, Level::RewardKind> kinds{
        {"money", Level::RewardKind::money},
        {"pentaEarnings", Level::RewardKind::pentaEarnings},
        {"profileIcon", Level::RewardKind::profileIcon},
    };
    const std::string path = entryPath + ".reward";
    const json& reward = r.Field(entry, "reward", entryPath);
    std::string kind = r.Text(r.Field(reward, "kind", path), path + ".kind");
    auto known = kinds.find(kind);
    // The kinds are written out by hand in this message, so a kind added to the map above must be
    // added here as well.
    if (known == kinds.end()) r.Fail(path + ".kind", "expected money, pentaEarnings or profileIcon");
    return {known->second, r.Whole(r.Field(reward, "amount", path), path + ".amount", 1, 1000000000)};
}

std::vector<QuestContent> ReadQuests(const Reader& r, const json& root) {
    std::vector<QuestContent> quests;
    std::set<int32_t> ids;
    const json& list = r.List(r.Field(root, "quests", ""), "quests", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("quests", i);
        QuestContent quest;
        quest.id = r.Whole(r.Field(list[i], "id", path), path + ".id", 0, 9999);
        // Claimed as soon as it is read, so a repeated id is reported before anything else that is
        // wrong with the same quest.
        ClaimId(r, ids, quest.id, path + ".id");
        std::string type = r.Text(r.Field(list[i], "type", path), path + ".type");
        auto known = QuestTypes().find(type);
        if (known == QuestTypes().end()) {
            // A std::map runs in key order, so the choices are listed alphabetically, from
            // completeLevel on.
            std::string names;
            for (const auto& [name, value] : QuestTypes()) names += (names.empty() ? "" : ", ") + name;
            r.Fail(path + ".type", "expected one of " + names);
        }
        quest.type = known->second;
        quest.levelToUnlock = r.Whole(r.Field(list[i], "levelToUnlock", path), path + ".levelToUnlock", 0, 100000);
        // The goal starts at 1, while the unlocking level may be 0.
        quest.goal = r.Whole(r.Field(list[i], "goal", path), path + ".goal", 1, 1000000000);
        quest.reward = ReadReward(r, list[i], path);
        quests.push_back(quest);
    }
    return quests;
}

bool Switch(const Reader& r, const json& value, const std::string& path) {
    if (!value.is_boolean()) r.Fail(path, "expected true or false");
    return value.get<bool>();
}

// Every field may be left out; a field that is there must be right.
AdvertContent ReadAdverts(const Reader& r, const json& root) {
    // Whatever the file leaves out, up to the whole section, keeps the defaults of AdvertContent.
    AdvertContent adverts;
    if (!root.contains("adverts")) return adverts;
    const json& section = root["adverts"];
    if (!section.is_object()) r.Fail("adverts", "expected an object");
    static const std::set<std::string> known{"primaryEnabled",  "primaryAppId",   "primaryRewardedUnitId",
                                             "fallbackGameId",  "fallbackRewardedPlacement",
                                             "useTestAdUnits",  "targetChildren", "testDevices",
                                             "loadSeconds",     "advertSeconds"};
    // As absent settings pass in silence, a misspelt one would otherwise go unnoticed and leave
    // its default in force. A new setting therefore needs an entry in `known` as well as a read
    // below.
    for (const auto& [name, value] : section.items()) {
        if (!known.count(name)) r.Fail("adverts." + name, "not a setting of the adverts");
    }
    // The three helpers write to `out` only when the file has the setting, which is what keeps the
    // defaults. A text that is there must not be empty.
    auto text = [&](const char* name, std::string& out) {
        if (section.contains(name)) out = r.Text(section[name], std::string("adverts.") + name);
    };
    auto flag = [&](const char* name, bool& out) {
        if (section.contains(name)) out = Switch(r, section[name], std::string("adverts.") + name);
    };
    // Both times share the upper limit of 600, while the lower one comes from the call:
    // loadSeconds may be 0, advertSeconds must be at least 1.
    auto seconds = [&](const char* name, float& out, float low) {
        if (section.contains(name)) out = r.Number(section[name], std::string("adverts.") + name, low, 600.f);
    };
    flag("primaryEnabled", adverts.primaryEnabled);
    text("primaryAppId", adverts.primaryAppId);
    // Left empty, it turns every primary load off and the fallback alone serves.
    if (section.contains("primaryRewardedUnitId")) {
        const char* path = "adverts.primaryRewardedUnitId";
        adverts.primaryRewardedUnitId = r.TextOrEmpty(section["primaryRewardedUnitId"], path);
    }
    text("fallbackGameId", adverts.fallbackGameId);
    text("fallbackRewardedPlacement", adverts.fallbackRewardedPlacement);
    flag("useTestAdUnits", adverts.useTestAdUnits);
    flag("targetChildren", adverts.targetChildren);
    if (section.contains("testDevices")) {
        // An empty list is accepted, but an entry in it must be a non-empty text.
        const json& devices = r.List(section["testDevices"], "adverts.testDevices", 0);
        for (size_t i = 0; i < devices.size(); ++i) {
            adverts.testDevices.push_back(r.Text(devices[i], Reader::At("adverts.testDevices", i)));
        }
    }
    seconds("loadSeconds", adverts.loadSeconds, 0.f);
    seconds("advertSeconds", adverts.advertSeconds, 1.f);
    return adverts;
}

}  // namespace

GameContent ParseGameContent(const std::string& text, const std::string& fileName) {
    Reader r(fileName);
    // Tested before parsing, so an overlong text costs no parse. ReadContentFile applies the same
    // limit, but this function can also be given text that did not come from there.
    if (text.size() > kMaxFileBytes)
        throw ContentError(fileName + ": " + std::to_string(text.size()) + " bytes, more than the " +
                           std::to_string(kMaxFileBytes) + " a content file may have");
    // With exceptions turned off, the parser marks bad JSON as a discarded value, and the next
    // line turns that into a ContentError like the other refusals.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ContentError(fileName + ": not valid JSON");
    GameContent content;
    // This first Field call also refuses a root that is valid JSON but no object, such as a list.
    // The direct lookups on root in ReadAdverts depend on that.
    content.storeLink = r.Text(r.Field(root, "storeLink", ""), "storeLink");
    content.privacyPolicyLink = r.Text(r.Field(root, "privacyPolicyLink", ""), "privacyPolicyLink");
    content.makerPageLink = r.Text(r.Field(root, "makerPageLink", ""), "makerPageLink");
    content.makerIosPageLink = r.Text(r.Field(root, "makerIosPageLink", ""), "makerIosPageLink");
    // Each is handed to the link opener: only web addresses may go there.
    for (const auto& [link, field] : {std::pair{&content.storeLink, "storeLink"},
                                      std::pair{&content.privacyPolicyLink, "privacyPolicyLink"},
                                      std::pair{&content.makerPageLink, "makerPageLink"},
                                      std::pair{&content.makerIosPageLink, "makerIosPageLink"}}) {
        // The comparison is case-sensitive, so a scheme in capitals is refused.
        if (!link->starts_with("https://") && !link->starts_with("http://"))
            r.Fail(field, "expected an http:// or https:// address");
    }
    const json& backgrounds = r.List(r.Field(root, "backgrounds", ""), "backgrounds", 2);
    // The list may repeat a picture: three entries with the same name satisfy the length check but
    // leave only one in this set.
    std::set<std::string> distinct;
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        content.backgrounds.push_back(
            r.PictureName(backgrounds[i], Reader::At("backgrounds", i), platform::picture_names::kBackgrounds));
        distinct.insert(content.backgrounds.back());
    }
    // The cross-fade needs a different picture to go to.
    if (distinct.size() < 2) r.Fail("backgrounds", "expected at least two different pictures");
    content.blockPalette = ReadPalette(r, root);
    content.blockTemplates = ReadTemplates(r, root);
    content.ballSkins = ReadSkins(r, root);
    content.bossMaps = ReadBossMaps(r, root);
    content.quests = ReadQuests(r, root);
    content.adverts = ReadAdverts(r, root);
    // Takes the file name and not `r`, because the economy has its own reader class; its messages
    // still name the same file.
    content.economy = ReadEconomy(root, fileName);
    return content;
}

std::string ReadContentFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    platform::BoundedFile read = platform::ReadBoundedFile(file, kMaxFileBytes);
    switch (read.outcome) {
        // The text is a member of `read`, which a plain return would copy, so it is moved out
        // explicitly.
        case platform::BoundedFile::Outcome::Read: return std::move(read.text);
        case platform::BoundedFile::Outcome::Missing: throw ContentError(name + ": cannot be read: no such file");
        case platform::BoundedFile::Outcome::Folder: throw ContentError(name + ": is a folder, not a file");
        case platform::BoundedFile::Outcome::Unreadable: throw ContentError(name + ": cannot be read: " + read.reason);
        // Leaves the switch because the message depends on whether the size is known; the other
        // outcomes return or throw in place.
        case platform::BoundedFile::Outcome::TooLong: break;
    }
    const std::string limit = std::to_string(kMaxFileBytes);
    // With a reported size the message gives both figures, otherwise only the limit.
    if (read.reportedSize)
        throw ContentError(name + ": " + std::to_string(*read.reportedSize) + " bytes, more than the " + limit +
                           " a content file may have");
    throw ContentError(name + ": more than the " + limit + " bytes a content file may have");
}

GameContent LoadGameContent(const std::filesystem::path& file) {
    // The same path serves for reading and for the messages, so refusals from either step name the
    // file alike.
    return ParseGameContent(ReadContentFile(file), file.string());
}

}  // namespace volley::shell
