/*
 * Packs a store's entries into one line of text and reads them back. `MakeSaveCode` serialises the
 * entries, puts a header before the compressed result and encodes it all as base64. `ReadSaveCode`
 * undoes these steps in reverse, testing each layer before it relies on the next, and turns the
 * first failure into a message for the player. Reading never touches a store: only
 * `ReplaceStoreWith` does, so a refused code leaves the player's progress as it was.
 */
#include "platform/save_code.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/detail/base64.h"

namespace volley::platform {
namespace {

constexpr std::array<uint8_t, 4> kMark{'V', 'L', 'Y', 'S'};
// 13 bytes: the mark at 0, the version at 4, the contents' length at 5, their checksum at 9. The
// compressed contents start at 13.
constexpr size_t kHeaderSize = kMark.size() + 1 + 4 + 4;
// Far above any real store (a few kilobytes), far below what could hurt.
constexpr uint32_t kMostContentBytes = 4u << 20;
// Tested before decoding, so a huge paste is turned away without being decoded.
constexpr size_t kMostCodeCharacters = 8u << 20;

using Bytes = std::vector<uint8_t>;
using Refusal = SaveCodeRefusal;
using Reason = SaveCodeRefusal::Reason;

Refusal Refuse(Reason reason) {
    switch (reason) {
        case Reason::Empty: return {reason, "there is no save code to load: the text is empty"};
        case Reason::Foreign: return {reason, "this is not a Volley save code"};
        case Reason::CutShort: return {reason, "this save code is cut short: copy all of it and try again"};
        case Reason::Damaged: return {reason, "this save code is damaged: copy it again"};
        case Reason::Newer: return {reason, "this save code comes from a newer Volley: update the game to load it"};
    }
    // Reached only by a value outside the enumeration.
    return {Reason::Damaged, "this save code is damaged: copy it again"};
}

// --- the contents: a count, then each key with its kind and value ---

constexpr uint8_t kNumber = 'i';
constexpr uint8_t kText = 't';

// Writes seven bits a byte, lowest first; a set high bit says that more follow. 300 becomes 0xAC
// 0x02, and a value below 128 takes one byte.
void PutVarint(Bytes& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(uint8_t(value));
}

// The length in bytes goes first, so a text needs no terminator and may hold any byte.
void PutText(Bytes& out, std::string_view text) {
    PutVarint(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// Negative numbers as small ones: -1 is 1, 1 is 2.
uint32_t ZigZag(int32_t value) { return uint32_t(uint32_t(value) << 1) ^ uint32_t(value >> 31); }
// The lowest bit carries the sign: 4 gives 2, while 3 gives 1 with every bit flipped, which is -2.
int32_t UnZigZag(uint32_t value) { return int32_t((value >> 1) ^ (0u - (value & 1))); }

// `ContentReader` must mirror this layout byte for byte. A single key "a" holding 5 becomes 1, 1,
// 'a', 'i', 10: the count, the key's length, the key, the kind and the zigzag number.
Bytes Serialise(const SavedEntries& entries) {
    Bytes out;
    PutVarint(out, entries.size());
    for (const auto& [key, value] : entries) {
        PutText(out, key);
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            out.push_back(kNumber);
            PutVarint(out, ZigZag(*number));
        } else {
            out.push_back(kText);
            PutText(out, std::get<std::string>(value));
        }
    }
    return out;
}

// Reads the contents back; nullopt at the first thing out of place.
class ContentReader {
public:
    explicit ContentReader(const Bytes& bytes) : bytes_(bytes) {}

    std::optional<SavedEntries> Entries() {
        std::optional<uint64_t> count = Varint();
        // An entry takes several bytes, so a count above the number of bytes cannot be true and is
        // refused before the loop.
        if (!count || *count > bytes_.size()) return std::nullopt;
        SavedEntries entries;
        std::set<std::string, std::less<>> seen;
        for (uint64_t i = 0; i < *count; ++i) {
            std::optional<std::string> key = Text();
            // An empty or repeated key refuses the whole contents, not just that entry. The last
            // test guards the read of the kind byte below.
            if (!key || key->empty() || !seen.insert(*key).second || at_ >= bytes_.size()) return std::nullopt;
            const uint8_t kind = bytes_[at_++];
            if (kind == kNumber) {
                std::optional<uint64_t> number = Varint();
                // A varint can carry 64 bits; without this test the cast would silently drop the
                // upper half.
                if (!number || *number > 0xFFFFFFFFull) return std::nullopt;
                entries.emplace_back(std::move(*key), UnZigZag(uint32_t(*number)));
            } else if (kind == kText) {
                std::optional<std::string> text = Text();
                if (!text) return std::nullopt;
                entries.emplace_back(std::move(*key), std::move(*text));
            } else {
                return std::nullopt;
            }
        }
        // Bytes left after the last entry mean the count does not match the contents.
        if (at_ != bytes_.size()) return std::nullopt;
        return entries;
    }

private:
    // Gives up after ten bytes, enough for 64 bits, so a run of continuation bytes cannot shift
    // past the value's width.
    std::optional<uint64_t> Varint() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) return std::nullopt;
            const uint8_t byte = bytes_[at_++];
            value |= uint64_t(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return value;
        }
        return std::nullopt;
    }

    std::optional<std::string> Text() {
        std::optional<uint64_t> size = Varint();
        // Compared with the bytes left, not as `at_ + *size`, which could wrap round for a huge
        // length. `at_` never passes the end, so the subtraction cannot wrap.
        if (!size || *size > bytes_.size() - at_) return std::nullopt;
        std::string text(bytes_.begin() + std::ptrdiff_t(at_), bytes_.begin() + std::ptrdiff_t(at_ + *size));
        at_ += *size;
        return text;
    }

    const Bytes& bytes_;
    size_t at_ = 0;
};

// --- the header and the compression ---

void PutUint32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Lowest byte first, whatever the machine's own order. The caller makes sure that four bytes exist
// at `at`.
uint32_t GetUint32(const Bytes& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(bytes[at + size_t(i)]) << (8 * i);
    return value;
}

uint32_t Crc32(const Bytes& bytes) {
    return uint32_t(crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size())));
}

Bytes Compress(const Bytes& contents) {
    // `size` goes in as the room available, the worst case for this input, and comes back as the
    // bytes used; hence the resize below.
    uLongf size = compressBound(uLong(contents.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, contents.data(), uLong(contents.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("save code: compressing the saved state failed");
    }
    packed.resize(size);
    return packed;
}

// Inflates exactly `size` bytes from `packed` (from `at` on), or says why not.
std::variant<Bytes, Reason> Inflate(const Bytes& packed, size_t at, uint32_t size) {
    // Allocates the length the header claims, so the caller must have capped `size` first.
    Bytes contents(size);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Reason::Damaged;
    // zlib's field is not const here, but `inflate` only reads its input.
    stream.next_in = const_cast<Bytef*>(packed.data() + at);
    stream.avail_in = uInt(packed.size() - at);
    stream.next_out = contents.data();
    stream.avail_out = uInt(contents.size());
    // All the input and all the room are given at once, so a single finishing call must reach the
    // end of the stream.
    const int result = inflate(&stream, Z_FINISH);
    const uInt inputLeft = stream.avail_in, roomLeft = stream.avail_out;
    inflateEnd(&stream);
    if (result == Z_STREAM_END) {
        // The stream ended properly, but spare input or unfilled room contradicts the header's
        // length.
        if (inputLeft != 0 || roomLeft != 0) return Reason::Damaged;
        return contents;
    }
    // Out of input before the end: the code was cut, not changed.
    if (result == Z_BUF_ERROR && inputLeft == 0 && roomLeft != 0) return Reason::CutShort;
    // Also the answer when the stream holds more than `size` bytes.
    return Reason::Damaged;
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') kept += c;
    }
    return kept;
}

// Reads four bytes unchecked: the caller tests the length first.
bool StartsWithMark(const Bytes& bytes) { return std::equal(kMark.begin(), kMark.end(), bytes.begin()); }

std::variant<Bytes, Reason> CodeBytes(const std::string& code) {
    if (code.empty()) return Reason::Empty;
    if (code.size() > kMostCodeCharacters || !LooksLikeBase64(code)) return Reason::Foreign;
    // Whole groups of four only: a code cut anywhere else still shows where it began.
    std::optional<Bytes> bytes = Base64Decode(code.substr(0, code.size() - code.size() % 4));
    if (!bytes) return Reason::Damaged;
    if (bytes->size() < kMark.size()) {
        // Too short to hold the mark: the first five characters show it.
        const std::string markText = Base64Encode(Bytes(kMark.begin(), kMark.end())).substr(0, 5);
        // Five characters carry 30 of the mark's 32 bits; a sixth would mix in bits of the
        // version. The mark encodes to VkxZU, so a piece such as Vkx counts as cut short.
        return markText.starts_with(code.substr(0, std::min<size_t>(code.size(), 5))) ? Reason::CutShort
                                                                                       : Reason::Foreign;
    }
    if (!StartsWithMark(*bytes)) return Reason::Foreign;
    // Comes after the mark test, so foreign text of an odd length is not called cut short. A
    // header with nothing behind it counts as cut too.
    if (code.size() % 4 != 0 || bytes->size() <= kHeaderSize) return Reason::CutShort;
    return *bytes;
}

}  // namespace

SavedEntries EntriesOf(const SettingsStore& store) {
    SavedEntries entries;
    for (std::string& key : store.Keys()) {
        // The value is copied, since `Find`'s pointer holds only until the store's next write.
        if (const SettingValue* value = store.Find(key)) entries.emplace_back(std::move(key), *value);
    }
    return entries;
}

std::string MakeSaveCode(const SavedEntries& entries) {
    const Bytes contents = Serialise(entries);
    Bytes code(kMark.begin(), kMark.end());
    code.push_back(kSaveCodeVersion);
    PutUint32(code, uint32_t(contents.size()));
    // Length and checksum describe the contents before compression, so the reader can check what
    // it inflated.
    PutUint32(code, Crc32(contents));
    const Bytes packed = Compress(contents);
    code.insert(code.end(), packed.begin(), packed.end());
    return Base64Encode(code);
}

std::variant<SavedEntries, SaveCodeRefusal> ReadSaveCode(std::string_view text) {
    std::variant<Bytes, Reason> read = CodeBytes(WithoutSpaces(text));
    if (const Reason* reason = std::get_if<Reason>(&read)) return Refuse(*reason);
    const Bytes& bytes = std::get<Bytes>(read);
    const uint8_t version = bytes[kMark.size()];
    // Judged before any later field, because a newer format may lay out the rest differently.
    if (version > kSaveCodeVersion) return Refuse(Reason::Newer);
    const uint32_t size = GetUint32(bytes, kMark.size() + 1);
    // The cap must come before `Inflate`, which allocates this many bytes.
    if (version == 0 || size > kMostContentBytes) return Refuse(Reason::Damaged);
    std::variant<Bytes, Reason> contents = Inflate(bytes, kHeaderSize, size);
    if (const Reason* reason = std::get_if<Reason>(&contents)) return Refuse(*reason);
    const Bytes& unpacked = std::get<Bytes>(contents);
    if (Crc32(unpacked) != GetUint32(bytes, kMark.size() + 5)) return Refuse(Reason::Damaged);
    // A matching checksum shows the bytes are unchanged, not that they form valid entries, so the
    // reader still checks them all.
    std::optional<SavedEntries> entries = ContentReader(unpacked).Entries();
    if (!entries) return Refuse(Reason::Damaged);
    return std::move(*entries);
}

void ReplaceStoreWith(SettingsStore& store, const SavedEntries& entries) {
    // Wiping first removes keys that `entries` lacks; the one `Save` at the end covers the wipe
    // and the new values together.
    store.DeleteAll();
    for (const auto& [key, value] : entries) {
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            store.SetInt(key, *number);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    store.Save();
}

}  // namespace volley::platform
