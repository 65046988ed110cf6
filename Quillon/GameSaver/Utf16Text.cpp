/*
 * Writes code points and UTF-16 units as UTF-8 and reads UTF-8 back into units through Decode.
 * ToUtf8 joins surrogate pairs into one code point, while ToUtf8PerUnit keeps each unit apart.
 */
#include "Quillon/GameSaver/Utf16Text.h"

namespace Quillon::GameSaver {

char* Utf16Text::PutCodePoint(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char* Utf16Text::PutUnit(char* out, char16_t unit) {
    return PutCodePoint(out, unit);
}

std::u16string Utf16Text::FromUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    Decode(bytes, [&out](char16_t u) { out += u; });
    return out;
}

std::string Utf16Text::ToUtf8(std::u16string_view units) {
    // Three bytes per unit is enough, since a pair needs four bytes for two units; the unused rest
    // is cut off at the end.
    std::string out(units.size() * 3, '\0');
    char* w = out.data();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            w = PutCodePoint(w,
                             0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is already written with the pair, so it is skipped.
            ++i;
        } else {
            w = PutUnit(w, u);
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

std::string Utf16Text::ToUtf8PerUnit(std::u16string_view units) {
    std::string out(units.size() * 3, '\0');
    char* w = out.data();
    // Pairs stay split, so a reader gets back exactly these units one by one.
    for (char16_t u : units)
        w = PutUnit(w, u);
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

} // namespace Quillon::GameSaver
