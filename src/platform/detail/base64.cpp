/*
 * Packs three bytes at a time into a 24-bit group, first byte highest, and cuts it into four 6-bit
 * indexes; decoding runs the same path backwards. Both directions rest on one alphabet string,
 * from which the reverse table is built at compile time.
 */
#include "platform/detail/base64.h"

#include <array>

namespace volley::platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character, or -1 for one outside the alphabet.
constexpr std::array<int8_t, 256> DecodingTable() {
    std::array<int8_t, 256> table{};
    // Zero is the value of 'A', so unused entries need a mark of their own.
    for (auto& entry : table) entry = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kDecoding = DecodingTable();

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (left > 1) group |= uint32_t(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t padding = last ? size_t(text[i + 3] == '=') + size_t(text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is no ending
        uint32_t group = 0;
        for (size_t j = 0; j < 4 - padding; ++j) {
            // '=' has no value in the table either, so padding before the end fails here. The cast
            // keeps a negative char from indexing below the table.
            const int8_t value = kDecoding[static_cast<uint8_t>(text[i + j])];
            if (value < 0) return std::nullopt;
            group |= uint32_t(value) << (18 - 6 * j);
        }
        // "TWE=" has padding 1 and group 0x4D6100, which gives the two bytes 4D 61.
        bytes.push_back(uint8_t(group >> 16));
        if (padding < 2) bytes.push_back(uint8_t(group >> 8));
        if (padding < 1) bytes.push_back(uint8_t(group));
    }
    return bytes;
}

// Checks neither length nor where '=' stands, so "=" passes here yet fails to decode; empty text
// passes.
bool LooksLikeBase64(std::string_view text) {
    for (char c : text) {
        if (c != '=' && kDecoding[static_cast<uint8_t>(c)] < 0) return false;
    }
    return true;
}

}  // namespace volley::platform
