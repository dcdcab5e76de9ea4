#include "app/settings_opening.h"

#include <utility>

namespace volley::app {
namespace {

// The browser build has no threads: the page opens the file when asked.
constexpr std::launch kOpening =
#ifdef __EMSCRIPTEN__
    std::launch::deferred;
#else
    std::launch::async;
#endif

}  // namespace

SettingsOpening::SettingsOpening(std::filesystem::path folder, platform::SettingsFileLock lock)
    : opening_(std::async(kOpening, [folder = std::move(folder), lock = std::move(lock)]() mutable {
          return std::make_unique<platform::SqliteSettingsStore>(folder, platform::SqliteSettingsOptions{},
                                                                std::move(lock));
      })) {}

SettingsOpening::~SettingsOpening() {
    installed_.reset();
    // A store never asked for is still finished (and closed) before the run ends.
    if (opening_.valid()) opening_.wait();
}

platform::SqliteSettingsStore& SettingsOpening::Ready() {
    if (!store_) {
        store_ = opening_.get();
        installed_.emplace(*store_);
    }
    return *store_;
}

}  // namespace volley::app
