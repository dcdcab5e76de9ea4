#include "app/file_checks.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/quoted_text.h"

namespace volley::app {
namespace {

namespace fs = std::filesystem;

std::string SystemReason() { return errno != 0 ? std::strerror(errno) : "the system gave no reason"; }

// The folder a file would be made in: its parent, or the current folder.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace

std::optional<std::string> WhyUnwritable(const fs::path& file) {
    std::error_code error;
    if (fs::is_directory(file, error)) return "it is a folder, not a file";
    const fs::file_status folder = fs::status(FolderOf(file), error);
    if (folder.type() == fs::file_type::not_found) return "there is no folder " + platform::Quoted(FolderOf(file).string());
    if (folder.type() != fs::file_type::directory) return platform::Quoted(FolderOf(file).string()) + " is not a folder";
    const bool existed = fs::exists(file, error);
    errno = 0;
    // Appending leaves a file that is there as it was.
    bool opened = std::ofstream(file, std::ios::app).is_open();
    if (!opened) return "not writable: " + SystemReason();
    if (!existed) fs::remove(file, error);
    return std::nullopt;
}

}  // namespace volley::app
