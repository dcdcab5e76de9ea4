#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace volley::services {

enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

const char* ShowResultName(ShowResult result);

// The second advertising network, used when the primary has nothing loaded.
class FallbackAdNetwork {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~FallbackAdNetwork() = default;

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Plays a video of the placement; the callback receives one result.
    virtual void Show(const std::string& placementId, ResultCallback onResult) = 0;
};

}  // namespace volley::services
