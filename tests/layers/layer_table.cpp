/*
 * Turns the markdown layer table into a map from folder to allowed entries, then holds each file's
 * quoted includes against the row of its folder. CheckLayers walks the files line by line,
 * QuotedInclude picks out the header, and MayInclude decides by comparing folders as text. Nothing
 * here touches the disk, so callers supply both the table and the file contents.
 */
#include "layers/layer_table.h"

#include <regex>
#include <sstream>

namespace volley::layers {
namespace {

// "platform/ui/x.h" gives "platform/ui"; a bare "look.h" gives "", which CheckLayers reports as a
// path not starting at src/.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool EntryAllows(const std::string& entry, const std::string& header) {
    const std::string target = FolderOf(header);
    if (EndsWith(entry, "/*")) {
        const std::string root = entry.substr(0, entry.size() - 2);
        return target == root || StartsWith(target, root + "/");
    }
    if (EndsWith(entry, ".h")) return header == entry;
    // A plain folder entry opens that folder alone, not the folders below it.
    return target == entry;
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The header of a line `#include "header"`, spaces allowed around `#`; empty for any other line.
std::string QuotedInclude(std::string_view line) {
    line = SkipSpaces(line);
    // A commented-out include begins with a slash and so drops out here.
    if (!StartsWith(line, "#")) return {};
    line = SkipSpaces(line.substr(1));
    if (!StartsWith(line, "include")) return {};
    line = SkipSpaces(line.substr(7));
    if (!StartsWith(line, "\"")) return {};
    line.remove_prefix(1);
    const size_t end = line.find('"');
    return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

}  // namespace

LayerTable ParseLayerTable(std::string_view markdown) {
    static const std::regex row(R"(^\|\s*`([^`]+)`\s*\|([^|]*)\|\s*$)");
    static const std::regex entry("`([^`]+)`");
    LayerTable table;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, row)) continue;
        // Creates the row even when its cell is empty, so a folder that may reach nothing still
        // counts as listed.
        std::vector<std::string>& reaches = table[match[1]];
        // The iterator below points into this string, so it needs a named copy that outlives the
        // loop.
        const std::string cell = match[2];
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), entry); it != std::sregex_iterator(); ++it) {
            reaches.push_back((*it)[1]);
        }
    }
    return table;
}

bool MayInclude(const LayerTable& table, const std::string& folder, const std::string& header) {
    // A folder may always include its own headers, so no row has to name itself.
    if (FolderOf(header) == folder) return true;
    const auto row = table.find(folder);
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
        if (!table.contains(folder)) {
            findings.push_back({file.path, 0, "", "folder '" + folder + "' has no row in the layer table"});
            continue;
        }
        std::istringstream lines(file.text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const std::string header = QuotedInclude(line);
            if (header.empty()) continue;
            // Tested before the table, so a bare name gets this message rather than one about an
            // empty folder.
            if (FolderOf(header).empty()) {
                findings.push_back({file.path, number, header, "include paths start at src/"});
            } else if (!MayInclude(table, folder, header)) {
                findings.push_back({file.path, number, header,
                                    "'" + folder + "' may not reach '" + FolderOf(header) + "'"});
            }
        }
    }
    return findings;
}

}  // namespace volley::layers
