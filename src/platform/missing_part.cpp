/*
 * Reports a missing part by logging and aborting, or by logging and throwing MissingPartError, as
 * the current policy says. The policy starts from the build type and ScopedMissingPartPolicy swaps
 * it for a while. The names already logged are kept in one set behind a mutex.
 */
#include "platform/missing_part.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/log.h"

namespace volley::platform {
namespace {

#ifdef NDEBUG
constexpr MissingPartPolicy kBuildPolicy = MissingPartPolicy::CarryOn;
#else
constexpr MissingPartPolicy kBuildPolicy = MissingPartPolicy::Stop;
#endif

MissingPartPolicy policy = kBuildPolicy;

std::mutex& LoggedGuard() {
    static std::mutex guard;
    return guard;
}

// Parts already logged: a component asked every frame would bury the log.
std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

bool FirstReportOf(std::string_view part) {
    std::lock_guard lock(LoggedGuard());
    // The insert both tests and records the name, so two threads reporting the same part cannot
    // both log it.
    return Logged().emplace(part).second;
}

void ForgetLogged() {
    std::lock_guard lock(LoggedGuard());
    Logged().clear();
}

}  // namespace

void MissingPart(std::string_view part, std::string_view how) {
    const std::string line = "missing part: " + std::string(part) + " (" + std::string(how) + ")";
    if (policy == MissingPartPolicy::Stop) {
        Log::Error(line);
        std::abort();
    }
    // Only the log line is limited to once per part; the throw below happens on each call.
    if (FirstReportOf(part)) Log::Error(line + "; the component that asked is switched off");
    throw MissingPartError(std::string(part));
}

MissingPartPolicy CurrentMissingPartPolicy() { return policy; }

ScopedMissingPartPolicy::ScopedMissingPartPolicy(MissingPartPolicy next) : previous_(policy) {
    policy = next;
    ForgetLogged();
}

ScopedMissingPartPolicy::~ScopedMissingPartPolicy() {
    policy = previous_;
    // Cleared again, so a part reported inside the scope is logged anew after it.
    ForgetLogged();
}

}  // namespace volley::platform
