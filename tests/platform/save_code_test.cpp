/*
 * Checks that a save code carries a store's entries out and back unchanged, and that codes which
 * are cut, altered, foreign or too new are refused with the right reason. A sample store is turned
 * into entries and then into a code; helpers decode that code, change chosen bytes and encode it
 * again, or build a code by hand around given contents. A table pairs each bad code with its
 * reason. The Base64 layer beneath is tested by itself at the end.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/detail/base64.h"
#include "platform/memory_settings_store.h"
#include "platform/save_code.h"
#include "support/case_names.h"

// The save code that carries a whole store between devices: what goes in
// comes out, and every code that is not a whole one of ours is refused.
namespace volley::platform {
namespace {

using Reason = SaveCodeRefusal::Reason;
using Bytes = std::vector<uint8_t>;

// A store as a player's looks after some play, with the awkward values too.
SavedEntries PlayedStore() {
    MemorySettingsStore store;
    // A number of 27 digits is past the range of 64 bits, so it travels as text.
    store.SetString("MONEY", "123456789012345678901234567");
    store.SetInt("CURRENT_LEVEL", 42);
    store.SetInt("MAX_BALL_NUM", 17);
    store.SetInt("FIRE_RATE", 9);
    store.SetInt("PENTA_EARNINGS_COUNT", 3);
    store.SetString("OLD_LOGIN_TIME", "12/23/2026 09:00:00");
    for (int quest = 0; quest < 30; ++quest) {
        store.SetInt("QUEST_PROGRESSION_" + std::to_string(quest), quest * 1000);
        store.SetInt("QUEST_COLLECTED_" + std::to_string(quest), quest % 2);
    }
    for (int skin = 0; skin < 12; ++skin) store.SetInt("IS_BOUGHT_BALL_SKIN_" + std::to_string(skin), 1);
    // The two ends of the 32-bit range and a negative number test the integer encoding where a
    // sign or width mistake would show.
    store.SetInt("LOWEST", INT32_MIN);
    store.SetInt("HIGHEST", INT32_MAX);
    store.SetInt("NEGATIVE", -1);
    store.SetString("EMPTY_TEXT", "");
    // The length of 5 is needed because the text has a zero byte inside; without it the string
    // would end after \"a\". The byte 0xFF also makes it invalid UTF-8, and it must still come
    // back.
    store.SetString("MONEY_DAMAGED", std::string("a\0b\xff\n", 5));
    return EntriesOf(store);
}

Reason RefusalOf(const std::string& code) {
    auto read = ReadSaveCode(code);
    // An accepted code yields Reason(-1), so the caller's comparison reports it like any other
    // wrong answer.
    if (!std::holds_alternative<SaveCodeRefusal>(read)) return Reason(-1);
    EXPECT_FALSE(std::get<SaveCodeRefusal>(read).message.empty());
    return std::get<SaveCodeRefusal>(read).reason;
}

TEST(SaveCode, EveryKeyAndValueComesBackAsItWent) {
    const SavedEntries entries = PlayedStore();
    const std::string code = MakeSaveCode(entries);
    auto read = ReadSaveCode(code);
    // The streamed message is evaluated only when the assertion fails, which is when the variant
    // holds a refusal; otherwise std::get would throw.
    ASSERT_TRUE(std::holds_alternative<SavedEntries>(read)) << std::get<SaveCodeRefusal>(read).message;
    EXPECT_EQ(std::get<SavedEntries>(read), entries);
    // The same state always gives the same code, and one a player can copy.
    EXPECT_EQ(MakeSaveCode(entries), code);
    EXPECT_LT(code.size(), 1000u) << code;
    EXPECT_TRUE(LooksLikeBase64(code));
}

TEST(SaveCode, AnEmptyStoreMakesACodeToo) {
    auto read = ReadSaveCode(MakeSaveCode({}));
    ASSERT_TRUE(std::holds_alternative<SavedEntries>(read));
    EXPECT_TRUE(std::get<SavedEntries>(read).empty());
}

TEST(SaveCode, SpacesAndLineBreaksOfAPasteAreIgnored) {
    const SavedEntries entries = PlayedStore();
    std::string code = MakeSaveCode(entries);
    // Works from the back so that an insertion does not shift the places still to come. For 100
    // characters it puts a space at 90, a line break at 60 and a space at 30.
    for (size_t at = code.size() / 30 * 30; at > 0; at -= 30) code.insert(at, at % 60 == 0 ? "\r\n" : " ");
    auto read = ReadSaveCode("  " + code + "\n");
    ASSERT_TRUE(std::holds_alternative<SavedEntries>(read));
    EXPECT_EQ(std::get<SavedEntries>(read), entries);
}

TEST(SaveCode, ReplacingAStoreLeavesExactlyTheCodesEntries) {
    MemorySettingsStore store;
    store.SetInt("ONLY_HERE", 5);
    store.SetString("MONEY", "1");
    ReplaceStoreWith(store, PlayedStore());
    EXPECT_EQ(EntriesOf(store), PlayedStore());
    // A key the code does not hold must go, not merely stay beside the new ones.
    EXPECT_FALSE(store.HasKey("ONLY_HERE"));
    EXPECT_EQ(store.SaveCount(), 1) << "durable at once";
}

// --- every damaged code is refused, with its reason ---

Bytes CodeBytes() { return *Base64Decode(MakeSaveCode(PlayedStore())); }

// Alters the bytes beneath the Base64 text and encodes them again, so the text stays well formed
// and the refusal has to come from the header, the checksum or the packed data.
std::string Recoded(const std::function<void(Bytes&)>& change) {
    Bytes bytes = CodeBytes();
    change(bytes);
    return Base64Encode(bytes);
}

// The header: mark (4), version (1), length (4), CRC-32 (4), then the zlib stream.
constexpr size_t kVersionAt = 4, kLengthAt = 5, kCrcAt = 9, kStreamAt = 13;

// Wraps any contents in a code whose length, checksum and compression are right, so a refusal can
// come only from the contents or the version. Length and CRC-32 are those of the contents before
// packing.
std::string WithContents(const Bytes& contents, uint8_t version = 1) {
    Bytes code{'V', 'L', 'Y', 'S', version};
    for (uint32_t value : {uint32_t(contents.size()), uint32_t(crc32(0, contents.data(), uInt(contents.size())))}) {
        // Lowest byte first: a length of 5 is written as 5, 0, 0, 0.
        for (int i = 0; i < 4; ++i) code.push_back(uint8_t(value >> (8 * i)));
    }
    // compressBound gives the largest size the packed data can take. compress2 then sets `size` to
    // the bytes really written, and only those are appended.
    uLongf size = compressBound(uLong(contents.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, contents.data(), uLong(contents.size()), 9);
    code.insert(code.end(), packed.begin(), packed.begin() + std::ptrdiff_t(size));
    return Base64Encode(code);
}

struct DamagedCode {
    std::string name;
    // A function rather than a string, so each code is built while its own test runs.
    std::function<std::string()> code;
    Reason reason;
};

class DamagedCodes : public ::testing::TestWithParam<DamagedCode> {};

TEST_P(DamagedCodes, AreRefusedForTheirReason) { EXPECT_EQ(RefusalOf(GetParam().code()), GetParam().reason); }

std::string Whole() { return MakeSaveCode(PlayedStore()); }

// A whole code's length is a multiple of 4. For 600 characters, \"cut mid-group\" keeps 301 and
// \"cut at a group\" 300, so both a broken and an even ending are tried. Twelve characters hold 9
// bytes, which ends the header just before its checksum. In the hand-made contents, the number
// bytes 0x80 four times and then 0x10 carry seven bits each, lowest first, and make 2 to the power
// 32, one past the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    SaveCode, DamagedCodes,
    ::testing::Values(
        DamagedCode{"nothing", [] { return std::string(); }, Reason::Empty},
        DamagedCode{"only spaces", [] { return std::string(" \n\t "); }, Reason::Empty},
        DamagedCode{"a sentence", [] { return std::string("my save from yesterday"); }, Reason::Foreign},
        DamagedCode{"a web address", [] { return std::string("https://example.com/save"); }, Reason::Foreign},
        DamagedCode{"base64 of something else", [] { return Base64Encode(Bytes{'P', 'K', 3, 4, 20, 0, 0, 0}); },
                    Reason::Foreign},
        DamagedCode{"two letters", [] { return std::string("ab"); }, Reason::Foreign},
        DamagedCode{"cut in the mark", [] { return Whole().substr(0, 3); }, Reason::CutShort},
        DamagedCode{"cut in the header", [] { return Whole().substr(0, 12); }, Reason::CutShort},
        DamagedCode{"cut mid-group", [] { return Whole().substr(0, Whole().size() / 2 + 1); }, Reason::CutShort},
        DamagedCode{"cut at a group", [] { return Whole().substr(0, Whole().size() / 8 * 4); }, Reason::CutShort},
        DamagedCode{"last character lost", [] { return Whole().substr(0, Whole().size() - 1); }, Reason::CutShort},
        DamagedCode{"one letter changed in the middle",
                    [] {
                        std::string code = Whole();
                        char& c = code[code.size() / 2];
                        // Swaps in another letter of the Base64 alphabet, so the length and the
                        // character set stay right; the test for 'A' makes sure the letter really
                        // changes.
                        c = c == 'A' ? 'B' : 'A';
                        return code;
                    },
                    Reason::Damaged},
        DamagedCode{"a character that is no base64", [] { return Whole().insert(40, "!"); }, Reason::Foreign},
        DamagedCode{"padding in the middle", [] { return Whole().replace(40, 4, "AA=="); }, Reason::Damaged},
        DamagedCode{"wrong checksum", [] { return Recoded([](Bytes& b) { b[kCrcAt] ^= 1; }); }, Reason::Damaged},
        DamagedCode{"wrong length", [] { return Recoded([](Bytes& b) { b[kLengthAt] ^= 4; }); }, Reason::Damaged},
        DamagedCode{"huge length", [] { return Recoded([](Bytes& b) { b[kLengthAt + 3] = 0x7F; }); },
                    Reason::Damaged},
        DamagedCode{"flipped compressed byte", [] { return Recoded([](Bytes& b) { b[kStreamAt + 5] ^= 0x5A; }); },
                    Reason::Damaged},
        DamagedCode{"bytes after the end", [] { return Recoded([](Bytes& b) { b.push_back(0); }); },
                    Reason::Damaged},
        DamagedCode{"version zero", [] { return Recoded([](Bytes& b) { b[kVersionAt] = 0; }); }, Reason::Damaged},
        DamagedCode{"newer version", [] { return Recoded([](Bytes& b) { b[kVersionAt] = 2; }); }, Reason::Newer},
        DamagedCode{"far newer version", [] { return Recoded([](Bytes& b) { b[kVersionAt] = 255; }); },
                    Reason::Newer},
        // Whole, checked contents that still do not read as a store.
        DamagedCode{"contents cut", [] { return WithContents({2, 1, 'A', 'i', 2}); }, Reason::Damaged},
        DamagedCode{"a key twice", [] { return WithContents({2, 1, 'A', 'i', 2, 1, 'A', 'i', 4}); },
                    Reason::Damaged},
        DamagedCode{"an empty key", [] { return WithContents({1, 0, 'i', 2}); }, Reason::Damaged},
        DamagedCode{"an unknown kind", [] { return WithContents({1, 1, 'A', 'b', 2}); }, Reason::Damaged},
        DamagedCode{"a number past 32 bits", [] { return WithContents({1, 1, 'A', 'i', 0x80, 0x80, 0x80, 0x80, 0x10}); },
                    Reason::Damaged},
        DamagedCode{"a text longer than the rest", [] { return WithContents({1, 1, 'A', 't', 9, 'x'}); },
                    Reason::Damaged},
        DamagedCode{"a count beyond the contents", [] { return WithContents({0x7F}); }, Reason::Damaged},
        DamagedCode{"left over contents", [] { return WithContents({1, 1, 'A', 'i', 2, 0}); }, Reason::Damaged}),
    case_names::ByName{});

TEST(SaveCode, ContentsThatAreWholeReadBackAsTheyWere) {
    // Read in order: 2 entries; a key of length 1, \"A\", of kind 'i' with number 3; a key of
    // length 1, \"B\", of kind 't' with a text of length 2, \"hi\". Numbers fold the sign into the
    // lowest bit, so 1 means -1, 2 means 1 and 3 means -2.
    auto read = ReadSaveCode(WithContents({2, 1, 'A', 'i', 3, 1, 'B', 't', 2, 'h', 'i'}));
    ASSERT_TRUE(std::holds_alternative<SavedEntries>(read));
    const SavedEntries expected{{"A", int32_t(-2)}, {"B", std::string("hi")}};
    EXPECT_EQ(std::get<SavedEntries>(read), expected);
}

TEST(Base64, EncodesAndDecodesEveryLengthAndByte) {
    // Sizes from 0 to 259 reach each remainder by 3, and so each kind of padding, many times over.
    for (size_t size = 0; size < 260; ++size) {
        Bytes bytes(size);
        // Steps of 7 run through all 256 byte values before repeating, as 7 and 256 share no
        // factor; the sizes from 256 up therefore hold every value.
        for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + size);
        const std::string text = Base64Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64Decode(text), bytes) << size;
    }
    EXPECT_EQ(Base64Encode({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Base64Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(Base64Encode({'M'}), "TQ==");
    // Refused in turn: a last group without its padding, a letter after padding, and three padding
    // signs, which no number of bytes produces.
    EXPECT_FALSE(Base64Decode("TWE"));
    EXPECT_FALSE(Base64Decode("TW=u"));
    EXPECT_FALSE(Base64Decode("T==="));
}

}  // namespace
}  // namespace volley::platform
