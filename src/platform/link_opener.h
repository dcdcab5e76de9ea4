#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace volley::platform {

// Whether url is a web address the game may hand to the system browser:
// http:// or https:// (any letter case), a host, and no spaces or control characters.
bool IsOpenableLink(std::string_view url);

// Why url is not openable, as a message says it (the scheme, a refused
// character and where it is, or the host); none when it is openable.
std::optional<std::string> LinkRefusal(std::string_view url);

// Opens a web address in the system's browser. Anything but an openable link is
// refused and logged; returns whether the address was handed on successfully.
bool OpenLink(std::string_view url);

// What actually opens an accepted address; SDL_OpenURL unless replaced. Tests
// put a recorder here so no browser starts. Returns whether it succeeded.
using LinkLauncher = std::function<bool(const std::string& url)>;

// Replaces the launcher while alive and puts the previous one back after.
class ScopedLinkLauncher {
public:
    explicit ScopedLinkLauncher(LinkLauncher launcher);
    ~ScopedLinkLauncher();
    ScopedLinkLauncher(const ScopedLinkLauncher&) = delete;
    ScopedLinkLauncher& operator=(const ScopedLinkLauncher&) = delete;

private:
    LinkLauncher previous_;
};

}  // namespace volley::platform
