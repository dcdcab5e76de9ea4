#include "platform/detail/older_data_folder.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/settings_file_lock.h"
#include "platform/sqlite_settings_store.h"

namespace volley::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOlderFolderName = "volley";
constexpr const char* kEarlierLockName = "volley.lock";

// A path as the log shows it, in single quotes.
std::string Quoted(const fs::path& path) {
    std::string text = "'";
    text.append(path.string()).append("'");
    return text;
}

// Never over an entry that is already there: that would lose one of the two.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::string& error) {
#ifdef __linux__
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    const int why = errno;
    if (why == EEXIST) {
        error = Quoted(to) + " is already there";
        return false;
    }
    // Some file systems cannot refuse to replace: they get the check below.
    if (why != EINVAL && why != ENOSYS) {
        error = Quoted(from) + ": " + std::strerror(why);
        return false;
    }
#endif
    std::error_code code;
    if (fs::symlink_status(to, code).type() != fs::file_type::not_found) {
        error = Quoted(to) + " is already there";
        return false;
    }
    fs::rename(from, to, code);
    if (code) error = Quoted(from) + ": " + code.message();
    return !code;
}

std::optional<std::vector<fs::path>> EntriesOf(const fs::path& folder, std::string& error) {
    std::error_code code;
    std::vector<fs::path> names;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        names.push_back(it->path().filename());
    }
    if (code) {
        error = std::string("cannot list ") + Quoted(folder) + ": " + code.message();
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());  // the same order on every try
    return names;
}

// Puts back what was moved, newest first, so the older folder is whole again.
void MoveBack(const fs::path& older, const fs::path& folder, const std::vector<fs::path>& moved) {
    for (auto name = moved.rbegin(); name != moved.rend(); ++name) {
        std::string error;
        if (!MoveWithoutReplacing(folder / *name, older / *name, error)) {
            Log::Error(std::string("cannot put ") + Quoted(*name) + " back into " + Quoted(older) + ": " + error);
        }
    }
}

// Earlier builds locked this file beside the store while they ran.
bool EarlierCopyRuns(const fs::path& older, SettingsFileLock& lock) {
    const fs::path file = older / kEarlierLockName;
    std::error_code code;
    if (!fs::exists(file, code)) return false;
    lock = SettingsFileLock::Take(file);
    return lock.Outcome() == SettingsFileLock::State::HeldElsewhere;
}

bool MoveEntries(const fs::path& older, const fs::path& folder, std::string& error) {
    // Nothing moves from under a copy still playing there, of an earlier build or of this one.
    SettingsFileLock earlierLock;
    if (EarlierCopyRuns(older, earlierLock)) {
        error = "a copy of an earlier build is still running on it";
        return false;
    }
    std::optional<SettingsFileLock> lock = LockDataFolder(older, error);
    if (!lock) return false;
    const std::optional<std::vector<fs::path>> names = EntriesOf(older, error);
    if (!names) return false;
    std::vector<fs::path> moved;
    for (const fs::path& name : *names) {
        if (!MoveWithoutReplacing(older / name, folder / name, error)) {
            MoveBack(older, folder, moved);
            return false;
        }
        moved.push_back(name);
    }
    return true;
}

bool HasSave(const fs::path& folder) {
    std::error_code code;
    return fs::exists(folder / SqliteSettingsStore::kFileName, code);
}

}  // namespace

fs::path MoveOlderDataFolder(const fs::path& folder) {
    const fs::path older = folder / kOlderFolderName;
    if (!HasSave(older) || HasSave(folder)) return folder;
    std::string error;
    if (!MoveEntries(older, folder, error)) {
        Log::Line(std::string("cannot move the saved game from ") + Quoted(older) + " to " + Quoted(folder) + " (" +
                  error + "); playing from " + Quoted(older));
        return older;
    }
    std::error_code code;
    fs::remove(older, code);  // emptied; should something have appeared since, it stays
    Log::Line(std::string("moved the saved game from ") + Quoted(older) + " to " + Quoted(folder));
    return folder;
}

}  // namespace volley::platform
