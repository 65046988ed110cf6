#pragma once
// Conversions between the UTF-8 bytes of files and the UTF-16 code units the save scramble works on.
// Decoding is lenient (a malformed byte becomes U+FFFD, as a text reader would show it) and reads the
// three-byte form of a lone surrogate back as that very unit, so scrambled text survives the trip to disk.

#include <string>
#include <string_view>

namespace Quillon::GameSaver {

class Utf16Text {
public:
    /// Calls `unit(char16_t)` for every code unit of `bytes`, decoded as FromUtf8 does.
    template <class F>
    static void Decode(std::string_view bytes, F&& unit);
    /// Appends one unit as one code point (a surrogate in its three-byte form) to a buffer with room for
    /// three bytes; returns the position after it.
    static char* PutUnit(char* out, char16_t unit);
    /// Appends a code point of up to four bytes; returns the position after it.
    static char* PutCodePoint(char* out, char32_t cp);

    /// UTF-8 (with three-byte surrogate forms allowed) to code units.
    static std::u16string FromUtf8(std::string_view bytes);
    /// Code units to UTF-8: a high and low surrogate in a row become one four-byte code point, a lone
    /// surrogate its three-byte form.
    static std::string ToUtf8(std::u16string_view units);
    /// Every unit as one code point of one to three bytes, surrogates included (the scrambled file form).
    static std::string ToUtf8PerUnit(std::u16string_view units);
};

template <class F>
void Utf16Text::Decode(std::string_view bytes, F&& unit) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            unit(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07, min = 0x10000;
        }
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF) {
            // One replacement per malformed lead byte; the bytes after it are looked at afresh.
            unit(static_cast<char16_t>(0xFFFD));
            ++i;
            continue;
        }
        if (cp < 0x10000) {
            unit(static_cast<char16_t>(cp));
        } else {
            cp -= 0x10000;
            unit(static_cast<char16_t>(0xD800 + (cp >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        i += static_cast<std::size_t>(len);
    }
}

} // namespace Quillon::GameSaver
