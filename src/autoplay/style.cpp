/*
 * Converts between play styles and their lower-case names. The match is exact, so an unknown or
 * differently cased name gives nullopt, not a default style.
 */
#include "autoplay/style.h"

namespace volley::autoplay {

std::optional<Style> StyleNamed(std::string_view name) {
    if (name == "idle") return Style::Idle;
    if (name == "casual") return Style::Casual;
    if (name == "active") return Style::Active;
    return std::nullopt;
}

std::string_view StyleName(Style style) {
    switch (style) {
        case Style::Idle: return "idle";
        case Style::Casual: return "casual";
        case Style::Active: break;
    }
    return "active";
}

}  // namespace volley::autoplay
