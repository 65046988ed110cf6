/*
 * Checks how save text is scrambled for the file. The text is taken as UTF-16 units, each unit is
 * XORed with the low 16 bits of the key, and the results are written as UTF-8 style bytes in which
 * surrogates keep a three-byte form of their own. Applying the same key again restores the text.
 * Fixed cases pin exact bytes, while random texts and keys from a constant seed cover the round
 * trip and repeat identically on each run.
 */
#include <random>

#include <gtest/gtest.h>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/Utf16Text.h"

using Quillon::GameSaver::JsonSaver;
using Quillon::GameSaver::Utf16Text;

namespace {
// Random UTF-8 text mixing ASCII, two- and three-byte characters and characters outside the BMP.
std::string RandomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 3), len(0, 40);
    std::string out;
    std::u16string units;
    for (int i = len(rng); i > 0; --i) {
        switch (kind(rng)) {
        case 0:
            units += static_cast<char16_t>(std::uniform_int_distribution<int>(0x20, 0x7E)(rng));
            break;
        case 1:
            units += static_cast<char16_t>(std::uniform_int_distribution<int>(0x80, 0x7FF)(rng));
            break;
        case 2: {
            int u = std::uniform_int_distribution<int>(0x800, 0xFFFD)(rng);
            // A lone surrogate has no valid UTF-8 form, so a draw from that range is moved to
            // U+E000, the first value after it.
            if (u >= 0xD800 && u <= 0xDFFF) u = 0xE000;
            units += static_cast<char16_t>(u);
            break;
        }
        default: {
            // Splits a character into its surrogate pair: U+1F381 less 0x10000 is 0xF381, whose
            // upper bits 0x3C give D83C and whose low ten bits 0x381 give DF81.
            int cp = std::uniform_int_distribution<int>(0x10000, 0x10FFFF)(rng) - 0x10000;
            units += static_cast<char16_t>(0xD800 + (cp >> 10));
            units += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        }
    }
    return Utf16Text::ToUtf8(units);
}
} // namespace

TEST(Scramble, KeyZeroIsTheIdentityAndTwiceUndoes) {
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(u"abc", 0), u"abc");
    EXPECT_EQ(JsonSaver::EncodeForFile("abc", 0), "abc");
    for (int key : {-518, 1, 0x7FFF, 0xD800, -1, 123456789}) {
        auto once = JsonSaver::EncryptOrDecrypt(u"{\"a\":1}", key);
        // Holds because none of these keys has zero low bits; -518, for instance, is 0xFDFA in 16
        // bits. A key such as 0x10000 would leave the text unchanged.
        EXPECT_NE(once, u"{\"a\":1}");
        EXPECT_EQ(JsonSaver::EncryptOrDecrypt(once, key), u"{\"a\":1}");
    }
    // Only the low 16 bits of the key take part.
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(u"x", 0x10005), JsonSaver::EncryptOrDecrypt(u"x", 5));
}

TEST(Scramble, AnyTextRoundTripsThroughTheFileWithAnyKey) {
    std::mt19937 rng(7);
    // Keys whose low bits turn ASCII into surrogate units, both halves, and ordinary ones.
    std::vector<int> keys{-518, 0xD800, 0xDC00, 0xDBFF, 0xDFFF, 0xD87B, -0x2000, 0x10000 + 0xDA00};
    for (int i = 0; i < 50; ++i)
        keys.push_back(static_cast<int>(rng()));
    for (int key : keys) {
        for (int n = 0; n < 20; ++n) {
            const std::string text = RandomText(rng);
            const std::string bytes = JsonSaver::EncodeForFile(text, key);
            ASSERT_EQ(JsonSaver::DecodeFromFile(bytes, key), text) << "key " << key;
        }
    }
}

TEST(Scramble, EachScrambledUnitIsOneCodePointSurrogatesInTheirThreeByteForm) {
    // 'a' ^ 0xD800 = U+D861, written as ED A1 A1; a non-BMP character's two units are written one by one.
    EXPECT_EQ(JsonSaver::EncodeForFile("a", 0xD800), "\xED\xA1\xA1");
    const std::string gift = "\xF0\x9F\x8E\x81"; // U+1F381 = D83C DF81
    const std::string bytes = JsonSaver::EncodeForFile(gift, 1);
    // D83D DF80 happens to be a valid pair again (U+1F780), yet it must stay as two three-byte
    // forms and not be joined into one four-byte character.
    EXPECT_EQ(bytes, "\xED\xA0\xBD\xED\xBE\x80"); // D83D, DF80
    EXPECT_EQ(JsonSaver::DecodeFromFile(bytes, 1), gift);
}

TEST(Scramble, MalformedBytesDecodeWithoutFailing) {
    // In order: bytes that cannot start a character, a three-byte character cut short, an overlong
    // form, a value above U+10FFFF, and an embedded zero. The last needs its length of 7 given,
    // because construction from a plain literal would stop at the zero.
    for (std::string bytes : {std::string("\xFF\xFE\x80"), std::string("\xE2\x82"), std::string("\xC0\xAF"),
                              std::string("\xF4\x90\x80\x80"), std::string("ok\0null", 7)}) {
        const auto units = Utf16Text::FromUtf8(bytes);
        EXPECT_FALSE(units.empty());
        EXPECT_NO_FATAL_FAILURE(JsonSaver::DecodeFromFile(bytes, -518));
    }
    // A single bad byte turns into one replacement character and is not dropped.
    EXPECT_EQ(Utf16Text::FromUtf8("\xFF"), u"\uFFFD");
}

TEST(Scramble, ByteOrderMarkIsNotPartOfTheText) {
    EXPECT_EQ(JsonSaver::DecodeFromFile("\xEF\xBB\xBF{}", 0), "{}");
    EXPECT_EQ(JsonSaver::DecodeFromFile(JsonSaver::EncodeForFile("{}", 5), 5), "{}");
}
