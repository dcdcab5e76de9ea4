/*
 * Turns a JSON content file into a GameContent, checking each value before it is stored.
 * LoadGameContent reads the bytes and passes them to ParseGameContent, which parses them and reads
 * the sections one by one through a shared Reader. The Reader's checks take a value together with
 * its path in the file, so the first bad value ends the load with a ContentError and the caller
 * gets no half-filled content.
 */
#include "shell/game_content.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace volley::shell {
namespace {

using nlohmann::json;

// Reads fields of one content file, naming the file and the field path in
// every complaint.
class Reader {
public:
    explicit Reader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Being noreturn, it lets the checks below go on after a failed test without an else: the code
    // past a call to Fail can rely on the tested condition.
    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        throw ContentError(fileName_ + ": " + field + ": " + why);
    }

    // The path is that of the object itself; the field's name is joined to it only when the field
    // is missing. The result refers into the parsed tree, so the root must outlive it.
    const json& Field(const json& object, const std::string& name, const std::string& path) const {
        if (!object.is_object()) Fail(path, "expected an object");
        auto found = object.find(name);
        if (found == object.end()) Fail(Join(path, name), "missing");
        return *found;
    }

    std::string Text(const json& value, const std::string& path) const {
        if (!value.is_string() || value.get<std::string>().empty()) Fail(path, "expected a non-empty text");
        return value.get<std::string>();
    }

    const json& List(const json& value, const std::string& path, size_t atLeast) const {
        if (!value.is_array()) Fail(path, "expected a list");
        if (value.size() < atLeast) Fail(path, "expected at least " + std::to_string(atLeast) + " entries");
        return value;
    }

    // Both bounds are allowed. The value is narrowed to float before the comparison, so 0.05 in
    // the file equals the bound 0.05f and passes; as a double it would fall just below it.
    float Number(const json& value, const std::string& path, float low, float high) const {
        if (!value.is_number()) Fail(path, "expected a number");
        float number = value.get<float>();
        if (number < low || number > high) {
            Fail(path, "expected a number from " + Plain(low) + " to " + Plain(high));
        }
        return number;
    }

    platform::Color Colour(const json& value, const std::string& path) const {
        // A value that is not a string becomes an empty text, which fails the length test below,
        // so one complaint covers both cases.
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            Fail(path, "expected a colour like \"#RRGGBB\"");
        }
        // Exactly six hex digits are left by now, so the conversion cannot throw and the largest
        // value, FFFFFF, fits an int. "#FF8000" gives 255, 128 and 0.
        int rgb = std::stoi(text.substr(1), nullptr, 16);
        return platform::Color::FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    }

    // "blockPalette[2]" and "fade" give "blockPalette[2].fade"; a field of the root has an empty
    // path and keeps its bare name, without a leading dot.
    static std::string Join(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }
    static std::string At(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

private:
    // A stream prints 0.05 and 2 where std::to_string would print 0.050000 and 2.000000.
    static std::string Plain(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    std::string fileName_;
};

std::vector<BlockColor> ReadPalette(const Reader& r, const json& root) {
    std::vector<BlockColor> palette;
    const json& list = r.List(r.Field(root, "blockPalette", ""), "blockPalette", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("blockPalette", i);
        palette.push_back({r.Colour(r.Field(list[i], "color", path), path + ".color"),
                           r.Colour(r.Field(list[i], "fade", path), path + ".fade")});
    }
    return palette;
}

std::vector<BlockTemplateContent> ReadTemplates(const Reader& r, const json& root) {
    static const std::set<std::string> shapes{"square", "triangle", "triangle_equilateral"};
    std::vector<BlockTemplateContent> templates;
    // The common block and at least one rarer one.
    const json& list = r.List(r.Field(root, "blockTemplates", ""), "blockTemplates", 2);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("blockTemplates", i);
        BlockTemplateContent block;
        block.shape = r.Text(r.Field(list[i], "shape", path), path + ".shape");
        if (!shapes.count(block.shape)) r.Fail(path + ".shape", "expected square, triangle or triangle_equilateral");
        const json& fonts = r.List(r.Field(list[i], "fontSizes", path), path + ".fontSizes", 3);
        // List only sets a lower limit, so a fourth size has to be refused here.
        if (fonts.size() != 3) r.Fail(path + ".fontSizes", "expected exactly three sizes");
        for (size_t f = 0; f < 3; ++f) block.fontSizes[f] = r.Number(fonts[f], Reader::At(path + ".fontSizes", f), 0.05f, 2.f);
        const json& coloring = r.Field(list[i], "coloring", path);
        if (!coloring.is_boolean()) r.Fail(path + ".coloring", "expected true or false");
        block.coloring = coloring.get<bool>();
        templates.push_back(block);
    }
    return templates;
}

std::vector<BallSkinContent> ReadSkins(const Reader& r, const json& root) {
    std::vector<BallSkinContent> skins;
    std::set<int32_t> ids;
    const json& list = r.List(r.Field(root, "ballSkins", ""), "ballSkins", 1);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::At("ballSkins", i);
        const json& id = r.Field(list[i], "id", path);
        // The type is tested first, as get would otherwise convert a fraction such as 1.5 to a
        // whole number. The range is tested on 64 bits, before the narrowing to int32_t below
        // could turn a huge id into a valid one.
        if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > 9999) {
            r.Fail(path + ".id", "expected a whole number from 0 to 9999");
        }
        BallSkinContent skin{id.get<int32_t>(), r.Text(r.Field(list[i], "picture", path), path + ".picture"),
                             r.Colour(r.Field(list[i], "color", path), path + ".color")};
        // insert reports false when the id is already in the set, so the second entry with that id
        // is the one named.
        if (!ids.insert(skin.id).second) r.Fail(path + ".id", "the id " + std::to_string(skin.id) + " is used twice");
        skins.push_back(skin);
    }
    // Asked only after the whole list is read, since skin 0 may stand at any place in it.
    if (!ids.count(0)) r.Fail("ballSkins", "skin 0 (the one every player owns) is missing");
    return skins;
}

}  // namespace

GameContent ParseGameContent(const std::string& text, const std::string& fileName) {
    Reader r(fileName);
    // The false turns off the parser's own exceptions: broken text comes back as a discarded
    // value, and callers see a ContentError as for other faults in the content.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ContentError(fileName + ": not valid JSON");
    GameContent content;
    content.storeLink = r.Text(r.Field(root, "storeLink", ""), "storeLink");
    const json& backgrounds = r.List(r.Field(root, "backgrounds", ""), "backgrounds", 2);
    std::set<std::string> distinct;
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        content.backgrounds.push_back(r.Text(backgrounds[i], Reader::At("backgrounds", i)));
        // The minimum of two above counts entries, not pictures: a list that names one picture
        // twice gets past it, but leaves only one name in this set.
        distinct.insert(content.backgrounds.back());
    }
    // The cross-fade needs a different picture to go to.
    if (distinct.size() < 2) r.Fail("backgrounds", "expected at least two different pictures");
    content.blockPalette = ReadPalette(r, root);
    content.blockTemplates = ReadTemplates(r, root);
    content.ballSkins = ReadSkins(r, root);
    return content;
}

GameContent LoadGameContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseGameContent(text.str(), file.string());
}

}  // namespace volley::shell
