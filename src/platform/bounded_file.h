#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace volley::platform {

// What reading a small file of outside input gave.
struct BoundedFile {
    enum class Outcome {
        Read,        // `text` holds the whole file
        Missing,     // no such file
        Folder,      // a folder, not a file
        Unreadable,  // the system refused: `reason` says why
        TooLong,     // more than the bound
    };
    Outcome outcome = Outcome::Read;
    std::string text;
    std::string reason;
    // For TooLong: the size a plain file reports. A device, a pipe or a file
    // still growing has none that holds, so the bound alone decides.
    std::optional<std::uintmax_t> reportedSize;
};

// Reads the whole file, but never more than maxBytes + 1 bytes of it, whatever
// size it reports: anything longer is TooLong (/dev/zero, a pipe that never
// ends). A pipe is waited on as any reader would, until its writer closes it.
BoundedFile ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace volley::platform
