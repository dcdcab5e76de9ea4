/*
 * Checks the text of an address and hands an accepted one to a replaceable launcher. OpenLink asks
 * LinkRefusal first, logs the reason if there is one, and otherwise calls what Launcher() holds,
 * which starts as SDL. The scheme, the characters and the host are checked in that order, and the
 * first failure gives the message. ScopedLinkLauncher swaps that same shared launcher.
 */
#include "platform/link_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/log.h"
#include "platform/quoted_text.h"

namespace volley::platform {
namespace {

bool SdlOpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("the browser could not open " + url + ": " + SDL_GetError());
    return false;
}

// Built on first use, so code that runs during static initialisation already finds a launcher
// here.
LinkLauncher& Launcher() {
    static LinkLauncher launcher = SdlOpenUrl;
    return launcher;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // Goes through unsigned char because std::tolower is undefined for a negative char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

// Spaces and control characters could split or disguise the address; the
// others are never legal unescaped in one and only appear in tricks.
bool IsForbiddenCharacter(unsigned char c) {
    return c <= 0x20 || c == 0x7f || std::string_view("\\\"<>^`{|}").find(char(c)) != std::string_view::npos;
}

// Bytes from 0x80 up pass, so a host name written in UTF-8 is accepted as it stands.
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
        std::size_t close = authority.find(']');
        // A closing bracket at index 1 means "[]", with no address inside.
        if (close == std::string_view::npos || close == 1) return false;
        std::string_view inside = authority.substr(1, close - 1);
        if (!std::all_of(inside.begin(), inside.end(),
                         [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
            return false;
        std::string_view rest = authority.substr(close + 1);
        if (rest.empty()) return true;
        // Only a port may follow the bracket: "[::1]:8080" leaves ":8080" and passes, "[::1]x" is
        // refused.
        return rest.starts_with(':') && IsPort(rest.substr(1));
    }
    // Splits at the first colon, so any later one lands in the port and fails the digit check.
    // That refuses an IPv6 address without brackets, and "user:word@host" as well; a plain
    // "user@host" fails below on the "@".
    if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!IsPort(port)) return false;
    }
    return !host.empty() && std::all_of(host.begin(), host.end(), IsHostCharacter);
}

}  // namespace

std::optional<std::string> LinkRefusal(std::string_view url) {
    if (url.empty()) return "the address is empty";
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::string("only http and https addresses are opened");
    const std::string_view scheme = url.substr(0, schemeEnd);
    // Searches the whole address, so the path and query are held to the same rule as the host.
    auto forbidden = std::find_if(url.begin(), url.end(), IsForbiddenCharacter);
    // A character inside the scheme (" https") is the real fault, not the scheme.
    const bool forbiddenInScheme = forbidden < url.begin() + std::ptrdiff_t(schemeEnd);
    if (Lowered(scheme) != "http" && Lowered(scheme) != "https" && !forbiddenInScheme) {
        return "only http and https addresses are opened, not " + Quoted(scheme);
    }
    if (forbidden != url.end()) {
        return "the character " + Quoted(std::string_view(&*forbidden, 1)) + " at position " +
               std::to_string(forbidden - url.begin()) + " is not allowed in an address";
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (!IsAuthority(authority)) return "the host " + Quoted(authority) + " is not a host name with an optional port";
    return std::nullopt;
}

bool IsOpenableLink(std::string_view url) { return !LinkRefusal(url); }

bool OpenLink(std::string_view url) {
    if (std::optional<std::string> refusal = LinkRefusal(url)) {
        Log::Error("refused to open " + Quoted(url) + ": " + *refusal);
        return false;
    }
    return Launcher()(std::string(url));
}

// The old launcher is moved out here, before the body overwrites it. Nested scopes must end in
// reverse order, or an outer one's launcher is put back too early.
ScopedLinkLauncher::ScopedLinkLauncher(LinkLauncher launcher) : previous_(std::move(Launcher())) {
    Launcher() = std::move(launcher);
}

ScopedLinkLauncher::~ScopedLinkLauncher() { Launcher() = std::move(previous_); }

}  // namespace volley::platform
