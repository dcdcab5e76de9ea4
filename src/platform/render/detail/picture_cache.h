#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"

namespace volley::platform {

// Painted pictures kept in the data folder, so a later run reads them instead
// of painting them again. A file is trusted only whole: it names its format,
// the build that painted it and every picture in order, and a checksum covers
// all of it. Anything else (missing, damaged, cut short, another build's,
// other pictures) is not used, and the pictures are painted again.
struct PictureCacheFile {
    std::filesystem::path path;
    std::string buildKey;  // which build painted the pictures (see ProgramBuildId)
};

// The bytes of a cache file that holds `pictures`, in their order.
std::vector<char> EncodePictureCache(const std::string& buildKey, const std::vector<const Picture*>& pictures);

// The pictures named `names`, in that order, when `file` holds exactly those,
// whole, from its build; nothing otherwise. A file that is there but unfit
// gets one log line.
std::optional<std::vector<Picture>> ReadPictureCache(const PictureCacheFile& file,
                                                     const std::vector<std::string_view>& names);

// Replaces the file in one step (a temporary file renamed over it), so a run
// that stops halfway leaves the old file or none. Gives up, leaving the old
// file, once `stop` is set. Logs and returns false when it cannot write.
bool WritePictureCache(const std::filesystem::path& path, const std::vector<char>& bytes,
                       const std::atomic<bool>* stop = nullptr);

}  // namespace volley::platform
