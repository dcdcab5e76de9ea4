/*
 * Makes outside text printable byte by byte, stopping before the limit is passed.
 */
#include "platform/quoted_text.h"

#include <cstdio>

namespace volley::platform {
namespace {

std::string Escaped(unsigned char c) {
    if (c == '\\' || c == '\'') return std::string{'\\', char(c)};
    if (c >= 0x20 && c < 0x7f) return std::string(1, char(c));
    // Room for the backslash, the x, two digits and the closing zero.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(c));
    return hex;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string shown = "'";
    std::size_t used = 0;
    for (char c : text) {
        std::string piece = Escaped(static_cast<unsigned char>(c));
        // An escape is kept whole or left out.
        if (shown.size() - 1 + piece.size() > kQuotedLength) break;
        shown += piece;
        ++used;
    }
    shown += "'";
    // The dots go inside the closing quote and the size after it, both beyond the limit.
    if (used < text.size()) shown.insert(shown.size() - 1, "...") += " (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace volley::platform
