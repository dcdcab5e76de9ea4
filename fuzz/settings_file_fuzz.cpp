// The settings-store loader: any bytes as settings.db open (or are moved
// aside for a fresh store), every saved key reads through the checked path
// to a usable value, and the store still takes and writes changes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/log.h"
#include "platform/sqlite_settings_store.h"

namespace fs = std::filesystem;
using volley::SavedKeys;

namespace {

fs::path Folder() {
    // Memory-backed where there is one: every input is written, synced and read back.
    std::error_code missing;
    static const fs::path base = fs::is_directory("/dev/shm", missing) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path folder = base / ("volley-fuzz-settings-" + std::to_string(getpid()));
    return folder;
}

void ReadEveryKey(volley::platform::SettingsStore& store) {
    namespace ranges = volley::saved_ranges;
    if (volley::LoadMoney(store).IsNegative()) __builtin_trap();
    for (std::string_view key : {SavedKeys::FIRE_RATE, SavedKeys::BALL_DAMAGE, SavedKeys::BALL_SPEED,
                                 SavedKeys::MAX_BALL_NUM, SavedKeys::TAP_DAMAGE, SavedKeys::OFFLINE}) {
        int32_t level = volley::LoadSavedInt(store, key, 0, {0, 45});
        if (level < 0 || level > 45) __builtin_trap();
    }
    int32_t level = volley::LoadSavedInt(store, SavedKeys::CURRENT_LEVEL, 1, ranges::kPlayerLevel);
    if (level < ranges::kPlayerLevel.min || level > ranges::kPlayerLevel.max) __builtin_trap();
    (void)volley::LoadSavedInt(store, SavedKeys::DESTROYED_BLOCKS, 0, ranges::kCount);
    (void)volley::LoadSavedText(store, SavedKeys::OLD_LOGIN_TIME);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    volley::platform::Log::SetEcho(false);
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    std::ofstream(Folder() / "settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    {
        volley::platform::SqliteSettingsStore store(Folder());
        ReadEveryKey(store);
        store.SetString(SavedKeys::MONEY, "12");
        store.SetInt(SavedKeys::CURRENT_LEVEL, 3);
        store.Save();
    }
    volley::platform::SqliteSettingsStore reopened(Folder());
    if (reopened.IsPersistent() && reopened.GetString(SavedKeys::MONEY) != "12") __builtin_trap();
    return 0;
}
