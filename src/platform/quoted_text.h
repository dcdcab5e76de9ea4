#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace volley::platform {

// How much of a text from outside a message shows.
inline constexpr std::size_t kQuotedLength = 80;

// A text from outside (a button id, an option, a file name) as a message may
// show it: in single quotes, every byte but printable ASCII written as \xNN
// (so no escape sequence reaches a terminal), a backslash or quote escaped,
// and cut after kQuotedLength characters with the whole length said.
std::string Quoted(std::string_view text);

}  // namespace volley::platform
