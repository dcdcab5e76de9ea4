/*
 * Turns markdown rows into a map from folder to allowed entries, then scans source text line by
 * line and holds each include against the row of the file's folder. CheckLayers takes a line apart
 * with IncludeOf and passes the result to WhyRefused, which looks at angle-bracket includes only
 * for engine libraries and sends quoted ones on to MayInclude. Paths are plain strings relative to
 * src/ with forward slashes, and nothing here touches the disk. The table has to be parsed before
 * it is queried; no call changes it afterwards.
 */
#include "layers/layer_table.h"

#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace volley::layers {
namespace {

// A path without a slash gives an empty folder, which WhyRefused reads as a header not written
// from src/.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The slash added to the root keeps `platformer` from counting as a folder under `platform`.
bool IsUnder(const std::string& folder, const std::string& root) {
    return folder == root || StartsWith(folder, root + "/");
}

// A folder's `detail/` holds its internals: it shares its folder's row, and
// only that folder and the folders under it may include it.
bool IsDetail(const std::string& folder) { return EndsWith(folder, "/detail"); }

// Takes off one trailing `detail`, so `core/physics/detail` is judged by the row of
// `core/physics`, not by that of `core`.
std::string UnitOf(const std::string& folder) {
    return IsDetail(folder) ? FolderOf(folder) : folder;
}

bool EntryAllows(const std::string& entry, const std::string& header) {
    const std::string target = UnitOf(FolderOf(header));
    if (EndsWith(entry, "/*")) {
        return IsUnder(target, entry.substr(0, entry.size() - 2));
    }
    if (EndsWith(entry, ".h")) return header == entry;
    // A plain entry is an exact match, so `platform/render` does not open
    // `platform/render/deeper`.
    return target == entry;
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

struct Include {
    std::string header;
    bool quoted = false;
};

// The header of a line `#include "header"` or `#include <header>`, spaces allowed around `#`;
// an empty header for any other line.
Include IncludeOf(std::string_view line) {
    line = SkipSpaces(line);
    if (!StartsWith(line, "#")) return {};
    line = SkipSpaces(line.substr(1));
    if (!StartsWith(line, "include")) return {};
    // Seven is the length of `include`. What follows must be a quote or `<`, so a longer word such
    // as `include_next` is dropped by the next check.
    line = SkipSpaces(line.substr(7));
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return {};
    const bool quoted = line.front() == '"';
    line.remove_prefix(1);
    const size_t end = line.find(quoted ? '"' : '>');
    if (end == std::string_view::npos) return {};
    return {std::string(line.substr(0, end)), quoted};
}

// SDL, Box2D and SQLite stay behind the platform layer's own interfaces.
bool IsEngineLibrary(std::string_view header) {
    return StartsWith(header, "SDL") || StartsWith(header, "box2d/") || header == "sqlite3.h";
}

std::optional<std::string> WhyRefused(const LayerTable& table, const std::string& folder, const Include& include) {
    if (!include.quoted) {
        if (IsEngineLibrary(include.header) && !IsUnder(folder, "platform")) {
            return "only 'platform' may include <" + include.header + ">";
        }
        return std::nullopt;
    }
    if (FolderOf(include.header).empty()) return "include paths start at src/";
    const std::string target = FolderOf(include.header);
    // MayInclude would refuse this too; testing it first gives a message that names the owner of
    // the `detail/` folder.
    if (IsDetail(target) && !IsUnder(folder, UnitOf(target))) {
        return "'" + target + "' is the inside of '" + UnitOf(target) + "': only '" + UnitOf(target) +
               "' and the folders under it include it";
    }
    if (!MayInclude(table, folder, include.header)) {
        return "'" + folder + "' may not reach '" + target + "'";
    }
    return std::nullopt;
}

}  // namespace

LayerTable ParseLayerTable(std::string_view markdown) {
    // The first cell must hold one backticked name, which leaves out the heading and the `|---|`
    // line.
    static const std::regex row(R"(^\|\s*`([^`]+)`\s*\|([^|]*)\|\s*$)");
    static const std::regex entry("`([^`]+)`");
    LayerTable table;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, row)) continue;
        // Indexing creates the row even when its cell is empty, so such a folder is known but
        // reaches nothing beyond itself. A folder listed twice collects the entries of both rows.
        std::vector<std::string>& reaches = table[match[1]];
        const std::string cell = match[2];
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), entry); it != std::sregex_iterator(); ++it) {
            reaches.push_back((*it)[1]);
        }
    }
    return table;
}

bool MayInclude(const LayerTable& table, const std::string& folder, const std::string& header) {
    const std::string target = FolderOf(header);
    if (IsDetail(target) && !IsUnder(folder, UnitOf(target))) return false;
    if (UnitOf(target) == UnitOf(folder)) return true;
    // The lookup is exact: `platform/ui` does not inherit the entries of `platform`.
    const auto row = table.find(UnitOf(folder));
    if (row == table.end()) return false;
    for (const std::string& entry : row->second) {
        if (EntryAllows(entry, header)) return true;
    }
    return false;
}

std::vector<Finding> CheckLayers(const LayerTable& table, const std::vector<SourceFile>& files) {
    std::vector<Finding> findings;
    for (const SourceFile& file : files) {
        const std::string folder = FolderOf(file.path);
        if (!table.contains(UnitOf(folder))) {
            findings.push_back({file.path, 0, "", "folder '" + folder + "' has no row in the layer table"});
            continue;
        }
        std::istringstream lines(file.text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Counted before other lines are skipped, so numbers start at 1 and match the file.
            ++number;
            const Include include = IncludeOf(line);
            if (include.header.empty()) continue;
            if (std::optional<std::string> why = WhyRefused(table, folder, include)) {
                findings.push_back({file.path, number, include.header, std::move(*why)});
            }
        }
    }
    return findings;
}

}  // namespace volley::layers
