#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Which source folders may include which, as LAYERS.md writes it down, and
// the check of includes against it.
namespace volley::layers {

// Folder (relative to src/) to the entries of its row: "folder", "folder/*"
// or one header "folder/name.h".
using LayerTable = std::map<std::string, std::vector<std::string>>;

// Reads the rows "| `folder` | `entry`, `entry` |" of the markdown table.
LayerTable ParseLayerTable(std::string_view markdown);

struct SourceFile {
    std::string path;  // relative to src/, e.g. "platform/log.cpp"
    std::string text;
};

struct Finding {
    std::string file;
    int line = 0;
    std::string include;
    std::string why;
};

// Whether a file in `folder` may include `header` (a path from src/). A
// folder's `detail/` shares that folder's row, and only that folder and the
// folders under it may include a header of its `detail/`.
bool MayInclude(const LayerTable& table, const std::string& folder, const std::string& header);

// Every quoted include that its file's row does not allow (or that reaches
// another folder's `detail/`), every SDL, Box2D or
// SQLite include outside platform/, and every file in a folder the table has no row for.
std::vector<Finding> CheckLayers(const LayerTable& table, const std::vector<SourceFile>& files);

}  // namespace volley::layers
