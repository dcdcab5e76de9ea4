#pragma once

#include <string_view>

namespace volley::platform {

// The application's version, as the build gives it (for example "0.1.0").
std::string_view VersionString();

}  // namespace volley::platform
