#pragma once
// The byte layout of a data-asset file: one string serialised as a binary object stream.
//
//   header record   0x00, root object id 1, header id -1, major version 1, minor version 0 (int32 little-endian)
//   string record   0x06, object id 1 (int32 little-endian), length (1 to 5 bytes, 7 bits each, lowest group
//                   first, high bit set on every byte but the last), then that many bytes of UTF-8 text
//   end record      0x0B
//
// Decode accepts exactly this and nothing else: it checks every length against the bytes it was given before
// reading, so a damaged file is reported, never read past.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class BinaryStringFormat {
public:
    /// The longest text a file can hold: the length is a non-negative int32.
    static constexpr size_t kMaxTextBytes = 0x7FFFFFFF;

    /// Outcome of reading a file's bytes: the text, or what is wrong with them.
    struct [[nodiscard]] Decoded {
        std::optional<std::string> text;
        std::string error;  // empty when `text` holds the text

        explicit operator bool() const { return text.has_value(); }
    };

    /// The file bytes holding `text`; nullopt when it is longer than kMaxTextBytes.
    static std::optional<std::string> Encode(std::string_view text);
    /// The text of a file in the layout above. Anything else (a short file, another record type or id, a length
    /// past the end, text that is not UTF-8, bytes after the end record) gives no text and says what is wrong.
    static Decoded Decode(std::string_view bytes);
    /// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
    static bool IsValidUtf8(std::string_view text, size_t* badOffset = nullptr);
};
