#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace volley::app {

// Why a file the run will write at its end cannot be written, found out at
// the start by trying; none if it can. A file made for the try is removed.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& file);

}  // namespace volley::app
