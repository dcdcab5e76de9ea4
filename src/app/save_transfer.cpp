/*
 * Moves the saved state between the settings store and a text file. Export opens the store,
 * encodes its entries and writes them out; import reads and decodes the file first, and opens the
 * store only once the code is accepted. Both take over the settings file's lock and pass it to the
 * store, report failures on stderr with exit code 1, and describe the state through a copy in
 * memory.
 */
#include "app/save_transfer.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "foundations/number_format.h"
#include "foundations/progress_summary.h"
#include "platform/memory_settings_store.h"
#include "platform/save_code.h"
#include "platform/sqlite_settings_store.h"

namespace volley::app {
namespace {

// A code is a few kilobytes; anything far longer is not one.
constexpr std::streamsize kMostCodeBytes = 8 << 20;

// Read from a copy, so a damaged value's note is not written into the store.
std::string Described(const platform::SavedEntries& entries) {
    platform::MemorySettingsStore copy;
    platform::ReplaceStoreWith(copy, entries);
    const ProgressSummary summary = SummariseProgress(copy);
    return "level " + std::to_string(summary.level) + ", money " + GroupedMoneyText(summary.money);
}

// The file's text, or nullopt with the reason in `error`.
std::optional<std::string> ReadCodeFile(const std::filesystem::path& file, std::string& error) {
    // With an error code these checks return false on failure instead of throwing; the reading
    // below then settles the matter.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::filesystem::exists(file, ignored) ? "cannot be read" : "does not exist";
        return std::nullopt;
    }
    // At most one byte past the limit, whatever the file says its size is.
    std::string text(size_t(kMostCodeBytes) + 1, '\0');
    // A shorter file ends the read early, and gcount() tells how much arrived. The extra byte
    // tells a file at the limit from one over it: 8388608 bytes pass, 8388609 are refused.
    in.read(text.data(), kMostCodeBytes + 1);
    text.resize(size_t(in.gcount()));
    if (std::streamsize(text.size()) > kMostCodeBytes) {
        error = "is far too long for a save code";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int ExportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
               platform::SettingsFileLock lock) {
    platform::SqliteSettingsStore store(dataFolder, {}, std::move(lock));
    const platform::SavedEntries entries = platform::EntriesOf(store);
    const std::string code = platform::MakeSaveCode(entries);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << code << '\n';
    out.close();
    // Checked after close(), because buffered text may fail to reach the disk only then.
    if (!out) {
        std::cerr << "volley: cannot write the save code to '" << file.string() << "'\n";
        return 1;
    }
    std::cout << "volley: exported the saved state (" << Described(entries) << ") to " << file.string() << "\n";
    return 0;
}

int ImportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
               platform::SettingsFileLock lock) {
    std::string error;
    std::optional<std::string> text = ReadCodeFile(file, error);
    if (!text) {
        std::cerr << "volley: '" << file.string() << "' " << error << "; nothing was changed\n";
        return 1;
    }
    // Decoded before the store is opened, so a refused code cannot touch the saved state.
    auto read = platform::ReadSaveCode(*text);
    if (const auto* refusal = std::get_if<platform::SaveCodeRefusal>(&read)) {
        std::cerr << "volley: '" << file.string() << "': " << refusal->message << "; nothing was changed\n";
        return 1;
    }
    const auto& entries = std::get<platform::SavedEntries>(read);
    platform::SqliteSettingsStore store(dataFolder, {}, std::move(lock));
    // Described now, since the replacement below overwrites what the message reports as replaced.
    const std::string before = Described(platform::EntriesOf(store));
    platform::ReplaceStoreWith(store, entries);
    if (!store.SavingWorks()) {
        std::cerr << "volley: the data folder cannot be written; the saved state there is unchanged\n";
        return 1;
    }
    std::cout << "volley: imported " << file.string() << " (" << Described(entries) << "), replacing " << before
              << "\n";
    return 0;
}

}  // namespace volley::app
