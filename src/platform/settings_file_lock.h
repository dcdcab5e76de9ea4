#pragma once

#include <filesystem>
#include <string>

namespace volley::platform {

// An advisory lock (flock) on the settings file itself, held by one copy of
// the game for as long as it uses the file, so two copies never both write
// it. Taken on the file, not on a file beside it, so it holds on a read-only
// file or folder too (a lock needs no write access) and cannot be undone by
// deleting something. Released when destroyed, and by the system when the
// process ends in any way. SQLite's own locks are of another kind and do
// not meet this one.
class SettingsFileLock {
public:
    enum class State {
        Held,
        HeldElsewhere,  // another copy holds it
        NoFile,         // no file, and none can be made (a read-only folder): nothing to guard yet
        Failed,         // the system refused the lock itself: `Error()` says why
    };

    // Never waits. Makes the file (empty) if it is missing and can be made.
    static SettingsFileLock Take(const std::filesystem::path& file);

    SettingsFileLock() = default;
    SettingsFileLock(SettingsFileLock&& other) noexcept;
    SettingsFileLock& operator=(SettingsFileLock&& other) noexcept;
    SettingsFileLock(const SettingsFileLock&) = delete;
    SettingsFileLock& operator=(const SettingsFileLock&) = delete;
    ~SettingsFileLock();

    State Outcome() const { return state_; }
    const std::string& Error() const { return error_; }
    // Held on the very file now at `file`, not on one moved aside or replaced since.
    bool IsOn(const std::filesystem::path& file) const;

    // Lets go. Any SQLite connection on the file must be closed first: closing
    // another descriptor of the file drops that process's SQLite locks on it.
    void Release();

private:
    int fd_ = -1;
    State state_ = State::NoFile;
    std::string error_;
};

}  // namespace volley::platform
