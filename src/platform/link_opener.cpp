/*
 * Decides whether an address may go to the browser and hands accepted ones to a replaceable
 * launcher. IsOpenableLink checks the characters, then the scheme, then the host part through
 * IsAuthority; OpenLink logs a refused address and does not call the launcher. ScopedLinkLauncher
 * swaps the one shared launcher for its own lifetime, so nested ones must end in reverse order.
 */
#include "platform/link_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/log.h"

namespace volley::platform {
namespace {

constexpr std::size_t kLoggedLength = 200;

bool SdlOpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("the browser could not open " + url + ": " + SDL_GetError());
    return false;
}

// Returns a reference to the one static launcher, so assigning to the result replaces it for later
// OpenLink calls.
LinkLauncher& Launcher() {
    static LinkLauncher launcher = SdlOpenUrl;
    return launcher;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

// Spaces and control characters could split or disguise the address; the
// others are never legal unescaped in one and only appear in tricks.
bool HasForbiddenCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) {
        return c <= 0x20 || c == 0x7f || std::string_view("\\\"<>^`{|}").find(char(c)) != std::string_view::npos;
    });
}

// Bytes from 0x80 up pass, so host names written in UTF-8 are accepted.
bool IsHostCharacter(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c >= 0x80; }

bool IsPort(std::string_view digits) {
    return !digits.empty() && digits.size() <= 5 &&
           std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

// host[:port], where host is a name or a bracketed IPv6 address. Credentials
// ("user@") are refused: in a link they mostly serve to disguise the real host.
bool IsAuthority(std::string_view authority) {
    std::string_view host = authority, port;
    if (authority.starts_with('[')) {
        // A close of 1 means empty brackets. For "[::1]:8080" the inside is "::1" and the rest
        // ":8080"; after the bracket only nothing or a port may follow.
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        std::string_view inside = authority.substr(1, close - 1);
        if (!std::all_of(inside.begin(), inside.end(),
                         [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
            return false;
        std::string_view rest = authority.substr(close + 1);
        if (rest.empty()) return true;
        return rest.starts_with(':') && IsPort(rest.substr(1));
    }
    // Splits at the first colon, so in "user:pw@host" the port would be "pw@host" and is refused;
    // without a colon, the @ fails IsHostCharacter.
    if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!IsPort(port)) return false;
    }
    return !host.empty() && std::all_of(host.begin(), host.end(), IsHostCharacter);
}

// Control characters become ?, so a line break in a refused address cannot start a new log line.
std::string Sanitized(std::string_view text) {
    std::string clean;
    for (unsigned char c : text.substr(0, kLoggedLength)) clean += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    if (text.size() > kLoggedLength) clean += "...";
    return clean;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    if (url.empty() || HasForbiddenCharacter(url)) return false;
    std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme = Lowered(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(schemeEnd + 3);
    // The host part ends at the first /, ? or #: "host:80/a?b" gives "host:80". With none of them,
    // find_first_of returns npos and substr takes everything.
    return IsAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Error("refused to open \"" + Sanitized(url) + "\": only http and https addresses are opened");
        return false;
    }
    return Launcher()(std::string(url));
}

ScopedLinkLauncher::ScopedLinkLauncher(LinkLauncher launcher) : previous_(std::move(Launcher())) {
    Launcher() = std::move(launcher);
}

ScopedLinkLauncher::~ScopedLinkLauncher() { Launcher() = std::move(previous_); }

}  // namespace volley::platform
