#pragma once

#include <optional>
#include <string>

namespace volley::platform {

// The linker's identity of this program's build (the GNU build-id note, in
// hex): it changes with any change to the code, so what a build made for
// itself (painted pictures) is never taken for another build's. Nothing when
// the toolchain wrote none or the platform has no such note.
std::optional<std::string> ProgramBuildId();

}  // namespace volley::platform
