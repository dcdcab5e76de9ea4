#pragma once

#include <optional>
#include <string_view>

namespace volley::autoplay {

// How much a bot player does. Idle never steers or taps: the baseline an
// idle game is balanced against. Casual steers every few seconds and buys
// now and then. Active does everything a keen player does, adverts included.
enum class Style { Idle, Casual, Active };

std::optional<Style> StyleNamed(std::string_view name);
std::string_view StyleName(Style style);

}  // namespace volley::autoplay
