/*
 * Chooses and creates the folder for the player's files, and guards it with a file lock against a
 * second copy of the game. PrepareDataFolder comes first, since Take creates its lock file inside
 * a folder that must already exist. Both report failure as nullopt with a message in error.
 */
#include "platform/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/browser_storage.h"

namespace volley::platform {
namespace {

std::optional<std::filesystem::path> UserFolder() {
#ifdef __EMSCRIPTEN__
    return BrowserDataFolder();
#else
    char* path = SDL_GetPrefPath("volley", "volley");
    if (path == nullptr) return std::nullopt;
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
#endif
}

}  // namespace

std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested,
                                                       std::string& error) {
    std::optional<std::filesystem::path> folder = requested ? requested : UserFolder();
    if (!folder) {
        error = std::string("no per-user data folder: ") + SDL_GetError() + "; pass --data-dir DIR";
        return std::nullopt;
    }
    std::error_code code;
    std::filesystem::create_directories(*folder, code);
    if (code || !std::filesystem::is_directory(*folder)) {
        error = "cannot use data folder '" + folder->string() + "': " +
                (code ? code.message() : std::string("not a directory"));
        return std::nullopt;
    }
    return folder;
}

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A file that can't be opened for writing may still be readable, and flock works on a
    // read-only descriptor.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // With no file to lock, the caller still gets a lock object, one that holds nothing, and error
    // is left alone.
    if (fd < 0) return DataFolderLock(-1);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return DataFolderLock(fd);
    // Saved first, because close can change errno.
    const int why = errno;
    close(fd);
    error = why == EWOULDBLOCK ? "another copy of the game is already running on the data folder '" + folder.string() +
                                     "'; close it first, or pass another --data-dir"
                               : "cannot lock the data folder '" + folder.string() + "': " + std::strerror(why);
    return std::nullopt;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor is what releases the lock, so the object must live as long as the
    // folder is in use.
    if (fd_ >= 0) close(fd_);
}

}  // namespace volley::platform
