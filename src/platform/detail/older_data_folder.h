#pragma once

#include <filesystem>

namespace volley::platform {

// Earlier builds kept the user's data one folder deeper, in <folder>/volley/
// (the game's name twice). The first start that finds a saved game there and
// none in `folder` moves everything it holds up into `folder`, entry by entry,
// and removes the emptied folder. Returns the folder to play from: `folder`,
// or the older one, left as it was, when the move failed (the log says why).
std::filesystem::path MoveOlderDataFolder(const std::filesystem::path& folder);

}  // namespace volley::platform
