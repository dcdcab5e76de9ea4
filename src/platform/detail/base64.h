#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volley::platform {

// Standard base64 (RFC 4648, with '=' padding): bytes as text that survives
// copying through any clipboard or text field.
std::string Base64Encode(const std::vector<uint8_t>& bytes);

// nullopt when the text is not whole base64: a length that is not a multiple
// of four, a character outside the alphabet, or padding in the middle.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// True when every character belongs to the base64 alphabet or is padding.
bool LooksLikeBase64(std::string_view text);

}  // namespace volley::platform
