/*
 * Takes and gives up an exclusive lock tied to an open descriptor. `Take` reports its result as a
 * state, not an exception; moving hands the descriptor on, so one object at a time closes it.
 */
#include "platform/settings_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace volley::platform {

SettingsFileLock SettingsFileLock::Take(const std::filesystem::path& file) {
    SettingsFileLock lock;
    // Close-on-exec matters: a program started from here would otherwise inherit the descriptor
    // and could keep the lock alive.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A write-protected file (or a folder that cannot take a new one) is locked all the same.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        // The reason comes from the second, read-only attempt, which cannot create a file.
        lock.state_ = why == ENOENT ? State::NoFile : State::Failed;
        lock.error_ = std::strerror(why);
        return lock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    // Saved first, as `close` may overwrite `errno`.
    const int why = errno;
    close(fd);
    lock.state_ = why == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
    lock.error_ = std::strerror(why);
    return lock;
}

SettingsFileLock::SettingsFileLock(SettingsFileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), error_(std::move(other.error_)) {
    other.state_ = State::NoFile;
}

SettingsFileLock& SettingsFileLock::operator=(SettingsFileLock&& other) noexcept {
    if (this != &other) {
        // Lets go of its own descriptor before taking the other's, or that lock would stay held.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        error_ = std::move(other.error_);
        other.state_ = State::NoFile;
    }
    return *this;
}

SettingsFileLock::~SettingsFileLock() { Release(); }

bool SettingsFileLock::IsOn(const std::filesystem::path& file) const {
    struct stat held {}, named {};
    if (fd_ < 0 || fstat(fd_, &held) != 0 || stat(file.c_str(), &named) != 0) return false;
    // Device and inode together identify a file, whatever its path.
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void SettingsFileLock::Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    state_ = State::NoFile;
}

}  // namespace volley::platform
