#pragma once

#include <optional>
#include <string_view>

namespace volley::autoplay {

// Reads an amount the way a player reads a label: the full money form
// ("1.234.567"), the short form ("1.23K", "45.6M") or a plain number ("850").
// Anything else ("MAX", an empty label) reads as nothing. Short forms cut
// their last digits, so the amount read may be a little below the true one.
std::optional<double> ReadShownAmount(std::string_view label);

}  // namespace volley::autoplay
