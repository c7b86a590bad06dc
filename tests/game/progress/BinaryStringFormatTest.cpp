// The byte layout of a data-asset file: the length prefix, and decoding that only accepts the layout and never
// reads past the bytes it is given. (A whole file byte for byte: IOManagerTest.)
#include "game/progress/BinaryStringFormat.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks an encoder and decoder against files assembled by hand. Bytes, kHeader and kStringRecord
// supply the fixed pieces, so the expected layout is spelled out here rather than taken from
// Encode, which is compared with it first. The later tests damage such files at a known point or
// at random and look at what Decode returns: a text, or an error whose wording is part of the
// check. Bytes takes ints so that zero bytes and values above 0x7F can be listed plainly.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// 17 bytes: record type 0x00, then four little-endian 32-bit integers: root object 1, header -1,
// version major 1 and minor 0. The string record therefore starts at offset 17.
const std::string kHeader = Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
// Type 0x06 and object id 1, which must match the root id in the header. The length prefix follows
// at offset 22.
const std::string kStringRecord = Bytes({0x06, 1, 0, 0, 0});

TEST(BinaryStringFormat, TheLengthTakesSevenBitsPerByteLowestGroupFirst) {
    struct Row {
        size_t length;
        std::string prefix;
    };
    // Lengths on both sides of the prefix growing by a byte: 127 and 128, 16383 and 16384. For 200
    // = 1 × 128 + 72 the low group comes first with the continuation bit set, 0x80 | 72 = 0xC8,
    // then 0x01.
    const Row rows[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16383, Bytes({0xFF, 0x7F})},
        {16384, Bytes({0x80, 0x80, 0x01})},
        {2097152, Bytes({0x80, 0x80, 0x80, 0x01})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        const std::string text(row.length, 'a');
        const std::string file = *BinaryStringFormat::Encode(text);
        EXPECT_EQ(file, kHeader + kStringRecord + row.prefix + text + "\x0B");
        BinaryStringFormat::Decoded decoded = BinaryStringFormat::Decode(file);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(*decoded.text, text);
    }
}

TEST(BinaryStringFormat, DecodeNamesWhatIsWrongWithBytesOutsideTheLayout) {
    // 26 bytes: 17 of header, 5 of string record, 1 length byte, 2 of text and the end record at
    // offset 25, the offset a row below expects.
    const std::string good = *BinaryStringFormat::Encode("{}");
    struct Row {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // Each row is valid up to its damage, so the check it aims at is the first to fail. Five
    // length bytes carry 35 bits: a last byte of 0x07 gives 2147483647, still an int32, while 0x0F
    // gives 4294967295, which is refused before the remaining bytes are counted.
    const Row rows[] = {
        {"empty", "", "the file is empty"},
        {"header cut short", good.substr(0, 9), "the header record is cut short (9 bytes in all)"},
        {"no string record", kHeader, "the file ends after the header record"},
        {"another header type", "\x01" + good.substr(1),
         "record type 0x01 at offset 0 where the header record (0x00) belongs"},
        {"another root id", kHeader.substr(0, 1) + Bytes({2, 0, 0, 0}) + good.substr(5),
         "the header names root object 2 and header -1, not 1 and -1"},
        {"another version", kHeader.substr(0, 9) + Bytes({2, 0, 0, 0, 0, 0, 0, 0}) + good.substr(17),
         "the stream version is 2.0, not 1.0"},
        {"not a string", kHeader + Bytes({0x05, 1, 0, 0, 0, 0x0B}),
         "the stored object is not a string (record type 0x05 at offset 17)"},
        {"object id cut short", kHeader + Bytes({0x06, 1, 0}),
         "the string record is cut short before its object id ends"},
        {"another object id", kHeader + Bytes({0x06, 7, 0, 0, 0, 0, 0x0B}),
         "the string record is object 7, not the root object 1"},
        {"length cut short", kHeader + kStringRecord + Bytes({0x80}), "the string length is cut short"},
        {"six length bytes", kHeader + kStringRecord + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "the string length runs over 5 bytes"},
        {"length above int32", kHeader + kStringRecord + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         "the string length 4294967295 is out of range"},
        {"length past the end", kHeader + kStringRecord + Bytes({0x05}) + "{}\x0B",
         "the string of 5 bytes runs past the end of the file (3 bytes left)"},
        {"huge length past the end", kHeader + kStringRecord + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
         "the string of 2147483647 bytes runs past the end of the file (0 bytes left)"},
        {"invalid UTF-8", kHeader + kStringRecord + Bytes({0x04, '"', 0xC3, 0x28, '"', 0x0B}),
         "the string is not valid UTF-8 (byte 1 of the text)"},
        {"no end record", good.substr(0, good.size() - 1), "the file ends without its end record"},
        {"another end record", good.substr(0, good.size() - 1) + "\x0C",
         "record type 0x0C at offset 25 where the end record (0x0B) belongs"},
        {"bytes after the end", good + "xy", "2 bytes follow the end record"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinaryStringFormat::Decoded decoded = BinaryStringFormat::Decode(row.bytes);
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.error, row.error);
    }
}

TEST(BinaryStringFormat, Utf8CheckRefusesOverlongFormsSurrogatesAndCodePointsAboveTheRange) {
    // clang-format off
    const std::pair<std::string, bool> rows[] = {
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},  // 2-, 3- and 4-byte forms
        {"\xF4\x8F\xBF\xBF", true},                            // U+10FFFF
        {"\xC0\xAF", false},                                   // overlong '/'
        {"\xE0\x80\xAF", false},                               // overlong '/'
        {"\xED\xA0\x80", false},                               // surrogate
        {"\xF4\x90\x80\x80", false},                           // above U+10FFFF
        {"\x80", false},                                       // lone continuation
        {"\xE2\x82", false},                                   // cut short
        {"\xFF", false},
    };
    // clang-format on
    for (const auto& [text, valid] : rows) {
        // Some rows are not valid UTF-8, so the trace prints them escaped.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(BinaryStringFormat::IsValidUtf8(text), valid);
    }
}

// Random and mutated byte strings, each decoded from a heap block of exactly its size, so a read past the end
// is caught by the sanitiser build; every outcome is either a text or an error, never both or neither.
TEST(BinaryStringFormat, DecodingRandomAndMutatedBytesNeverReadsPastThemAndAlwaysSaysWhy) {
    // The fixed seed gives the same inputs on every run, so a failing one can be repeated.
    engine::RandomStream random(77);
    const std::string good = *BinaryStringFormat::Encode(R"({"lives":3,"title":"Arena \u00e9"})");
    int decodedCount = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string bytes;
        if (i % 3 == 0) {
            bytes.resize(random.NextBelow(64));
            for (char& c : bytes) c = static_cast<char>(random.NextBelow(256));
            // Applies to half of the random inputs; in the others the first byte is 0 about once
            // in 256.
            if (i % 2 == 0 && !bytes.empty()) bytes[0] = 0;  // get past the first check now and then
        } else {
            bytes = good;
            const uint32_t edits = 1 + random.NextBelow(4);
            for (uint32_t e = 0; e < edits; ++e) {
                // Overwrites a byte, cuts the end off, or inserts a byte. The + 1 lets the cut
                // keep the whole string and the insertion land at its end.
                switch (random.NextBelow(3)) {
                    case 0: bytes[random.NextBelow(uint32_t(bytes.size()))] = char(random.NextBelow(256)); break;
                    case 1: bytes.resize(random.NextBelow(uint32_t(bytes.size()) + 1)); break;
                    default: bytes.insert(random.NextBelow(uint32_t(bytes.size()) + 1), 1, char(random.NextBelow(256)));
                }
                // A cut to nothing ends the edits, as the overwrite needs a byte to pick.
                if (bytes.empty()) break;
            }
        }
        auto block = std::make_unique<char[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), block.get());
        // A view on the block, since a std::string keeps a terminating zero after its bytes and
        // would hide a read one past the end.
        BinaryStringFormat::Decoded decoded = BinaryStringFormat::Decode(std::string_view(block.get(), bytes.size()));
        ASSERT_NE(decoded.text.has_value(), !decoded.error.empty()) << testing::PrintToString(bytes);
        if (decoded) {
            ++decodedCount;
            EXPECT_TRUE(BinaryStringFormat::IsValidUtf8(*decoded.text));
            EXPECT_TRUE(bytes.starts_with(kHeader + kStringRecord)) << "only the layout itself decodes";
            EXPECT_TRUE(bytes.ends_with(*decoded.text + "\x0B"));
        }
    }
    EXPECT_GT(decodedCount, 0) << "some mutations land in the text and still decode";
}

}  // namespace
