/*
 * Wraps one string in a small binary record stream and unwraps it again. The stream is a header
 * record, a string record with a variable-length size, and a one-byte end record, with integers
 * stored lowest byte first. Encode writes these parts in order; Decode walks the same order
 * through a Reader and stops at the first mismatch with a message. Both sides hold the text to
 * kMaxTextBytes, and decoded text must also be valid UTF-8.
 */
#include "game/progress/BinaryStringFormat.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

constexpr uint8_t kRecordHeader = 0x00;
constexpr uint8_t kRecordString = 0x06;
constexpr uint8_t kRecordEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int kMaxLengthBytes = 5;

// Shifting an unsigned copy fixes the byte order whatever the host's own: 1 becomes 01 00 00 00,
// and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

// Reads forward through the bytes; every read first checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    size_t offset() const { return m_offset; }
    size_t left() const { return m_bytes.size() - m_offset; }

    bool Byte(uint8_t& out) {
        if (left() < 1) return false;
        out = static_cast<uint8_t>(m_bytes[m_offset++]);
        return true;
    }
    // Takes all four bytes or none: on a short input the offset and `out` stay unchanged.
    bool Int32(int32_t& out) {
        if (left() < 4) return false;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t{static_cast<uint8_t>(m_bytes[m_offset + i])} << (8 * i);
        m_offset += 4;
        out = static_cast<int32_t>(bits);
        return true;
    }
    // The caller must first compare `count` with left(), since the offset advances by the full
    // count. The view points into the input bytes and copies nothing.
    std::string_view Take(size_t count) {
        std::string_view taken = m_bytes.substr(m_offset, count);
        m_offset += count;
        return taken;
    }

private:
    std::string_view m_bytes;
    size_t m_offset = 0;
};

// A failure carries no text. A stored empty string differs from it: its optional holds a value and
// its error is empty.
BinaryStringFormat::Decoded Fail(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::optional<std::string> BinaryStringFormat::Encode(std::string_view text) {
    if (text.size() > kMaxTextBytes) return std::nullopt;
    std::string out;
    // 28 is the most the framing can add: 17 bytes of header record, 5 of string record start, up
    // to 5 of length and 1 end byte.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(kRecordHeader));
    PutInt32(out, kRootId);
    PutInt32(out, kHeaderId);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kRecordString));
    PutInt32(out, kRootId);
    auto length = static_cast<uint32_t>(text.size());
    // Seven bits go out per byte, and the high bit says that more follow. A length of 300 gives
    // 0xAC (44 with the high bit set), then 0x02.
    while (length >= 0x80u) {
        out.push_back(static_cast<char>((length & 0x7Fu) | 0x80u));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out.append(text);
    out.push_back(static_cast<char>(kRecordEnd));
    return out;
}

BinaryStringFormat::Decoded BinaryStringFormat::Decode(std::string_view bytes) {
    Reader in(bytes);
    uint8_t record = 0;
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!in.Byte(record)) return Fail("the file is empty");
    if (record != kRecordHeader)
        return Fail(fmt::format("record type 0x{:02X} at offset 0 where the header record (0x00) belongs", record));
    // The || operators run left to right and stop at the first short read, so the fields are read
    // in stream order.
    if (!in.Int32(rootId) || !in.Int32(headerId) || !in.Int32(major) || !in.Int32(minor))
        return Fail(fmt::format("the header record is cut short ({0} bytes in all)", bytes.size()));
    if (rootId != kRootId || headerId != kHeaderId)
        return Fail(fmt::format("the header names root object {0} and header {1}, not 1 and -1", rootId, headerId));
    if (major != kMajorVersion || minor != kMinorVersion)
        return Fail(fmt::format("the stream version is {0}.{1}, not 1.0", major, minor));

    const size_t recordOffset = in.offset();
    if (!in.Byte(record)) return Fail("the file ends after the header record");
    if (record != kRecordString)
        return Fail(fmt::format("the stored object is not a string (record type 0x{0:02X} at offset {1})", record,
                                recordOffset));
    int32_t objectId = 0;
    if (!in.Int32(objectId)) return Fail("the string record is cut short before its object id ends");
    if (objectId != kRootId)
        return Fail(fmt::format("the string record is object {0}, not the root object 1", objectId));

    // The length: 7 bits per byte, lowest group first; at most 5 bytes and at most 2^31 - 1.
    uint64_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t part = 0;
        if (!in.Byte(part)) return Fail("the string length is cut short");
        // The bytes 0xAC 0x02 give 44 | (2 << 7) = 300.
        length |= uint64_t{part & 0x7Fu} << (7 * i);
        if ((part & 0x80u) == 0) break;
        if (i + 1 == kMaxLengthBytes) return Fail("the string length runs over 5 bytes");
    }
    if (length > kMaxTextBytes) return Fail(fmt::format("the string length {0} is out of range", length));
    // Must come before Take, which relies on this check.
    if (length > in.left())
        return Fail(
            fmt::format("the string of {0} bytes runs past the end of the file ({1} bytes left)", length, in.left()));
    std::string_view text = in.Take(static_cast<size_t>(length));
    if (size_t bad = 0; !IsValidUtf8(text, &bad))
        return Fail(fmt::format("the string is not valid UTF-8 (byte {0} of the text)", bad));

    const size_t endOffset = in.offset();
    if (!in.Byte(record)) return Fail("the file ends without its end record");
    if (record != kRecordEnd)
        return Fail(
            fmt::format("record type 0x{0:02X} at offset {1} where the end record (0x0B) belongs", record, endOffset));
    // The end record has to be the last byte, so a stream with anything appended is refused.
    if (in.left() != 0) return Fail(fmt::format("{0} bytes follow the end record", in.left()));
    return {std::string(text), {}};
}

// On failure `badOffset`, which may be null, gets the position of the sequence's first byte, even
// when a later byte is the wrong one. On success it is left untouched.
bool BinaryStringFormat::IsValidUtf8(std::string_view text, size_t* badOffset) {
    auto at = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The bounds test makes a sequence cut off at the end of the text fail instead of reading past
    // it.
    auto isContinuation = [&](size_t i) { return i < text.size() && (at(i) & 0xC0u) == 0x80u; };
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = at(i);
        size_t count = 0;
        uint32_t lowest = 0;  // smallest code point of that length, to refuse overlong forms
        uint32_t code = 0;
        if (lead < 0x80u) {
            ++i;
            continue;
        } else if ((lead & 0xE0u) == 0xC0u) {
            count = 1, lowest = 0x80, code = lead & 0x1Fu;
        } else if ((lead & 0xF0u) == 0xE0u) {
            count = 2, lowest = 0x800, code = lead & 0x0Fu;
        } else if ((lead & 0xF8u) == 0xF0u) {
            count = 3, lowest = 0x10000, code = lead & 0x07u;
        } else {
            // Reached by a continuation byte with no lead before it (0x80 to 0xBF) and by 0xF8 and
            // above.
            if (badOffset) *badOffset = i;
            return false;
        }
        for (size_t k = 1; k <= count; ++k) {
            if (!isContinuation(i + k)) {
                if (badOffset) *badOffset = i;
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
            code = (code << 6) | (at(i + k) & 0x3Fu);
        }
        // Refuses C0 80 (code 0, below 0x80), F4 90 80 80 (0x110000, past the last code point) and
        // ED A0 80 (0xD800, a surrogate).
        if (code < lowest || code > 0x10FFFFu || (code >= 0xD800u && code <= 0xDFFFu)) {
            if (badOffset) *badOffset = i;
            return false;
        }
        i += count + 1;
    }
    return true;
}
