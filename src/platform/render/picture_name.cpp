#include "platform/render/picture_name.h"

#include <functional>
#include <mutex>
#include <set>

namespace volley::platform {
namespace {

// Never shrinks: every name handed out stays valid. The game uses a few
// dozen names, each added once.
struct NameTable {
    std::mutex guard;
    std::set<std::string, std::less<>> names;
};

NameTable& Table() {
    static NameTable* table = new NameTable;  // never destroyed: names may be read during shutdown
    return *table;
}

}  // namespace

PictureName::PictureName(std::string_view name) {
    if (name.empty()) return;
    NameTable& table = Table();
    std::lock_guard<std::mutex> lock(table.guard);
    auto found = table.names.find(name);
    if (found == table.names.end()) found = table.names.emplace(name).first;
    name_ = *found;
}

}  // namespace volley::platform
