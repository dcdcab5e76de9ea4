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

SettingsOpening::SettingsOpening(std::filesystem::path folder)
    : opening_(std::async(kOpening, [folder = std::move(folder)] {
          return std::make_unique<platform::SqliteSettingsStore>(folder);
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
