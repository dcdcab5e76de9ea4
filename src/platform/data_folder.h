#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace volley::platform {

// The per-user folder the game keeps its store and log in; made if missing.
// Returns nothing (and says why in `error`) when it cannot be made.
std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error);

// Held for as long as one copy of the game uses a data folder: the lock on
// <folder>/volley.lock. A second copy on the same folder cannot take it, so
// two copies never fight over the store. Released when destroyed, and by the
// system when the process ends in any way.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "volley.lock";

    // Empty, with the reason in `error`, when another copy holds the folder.
    // A folder where the lock file cannot be made (read-only) is used
    // without one: no copy can write there anyway.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace volley::platform
