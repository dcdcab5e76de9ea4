/*
 * Exposes the version the build defines; compilation stops if it is undefined.
 */
#include "platform/version.h"

#ifndef VOLLEY_VERSION
#error "VOLLEY_VERSION must be defined by the build"
#endif

namespace volley::platform {

std::string_view VersionString() { return VOLLEY_VERSION; }

}  // namespace volley::platform
