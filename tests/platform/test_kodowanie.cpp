/*
 * Checks text conversions between UTF-8 and code pages 852 and 1250, Base64 in both directions,
 * and hex digests.
 */
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/StronaKodowa.h"

#include <gtest/gtest.h>

namespace {
// The nine Polish letters in lower then upper case: 18 characters, one byte each in the code pages
// below.
const std::string Polskie = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
}

TEST(StronaKodowa, PolskieLiteryWObieStrony) {
    // The bytes of the two code pages are fixed by the accounting program's files.
    const std::string w852("\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD", 18);
    const std::string w1250("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", 18);
    EXPECT_EQ(Do852(Polskie), w852);
    EXPECT_EQ(Z852(w852), Polskie);
    EXPECT_EQ(Do1250(Polskie), w1250);
    EXPECT_EQ(Z1250(w1250), Polskie);
    // Mixed ASCII and Polish text survives a round trip through 852.
    EXPECT_EQ(Z852(Do852("Kraków, ul. Żółta 5")), "Kraków, ul. Żółta 5");
}

TEST(StronaKodowa, ZnakBezOdpowiednikaToPytajnik) {
    // A character with no place in the code page, or a broken UTF-8 sequence, becomes one ?.
    EXPECT_EQ(Do852("a€b"), "a?b");
    EXPECT_EQ(Do1250("x\xC5"), "x?"); // a damaged UTF-8 tail
}

TEST(Kodowanie, Base64) {
    struct {
        std::string jawny, zakodowany;
    } przypadki[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                     {"Zażółć", "WmHFvMOzxYLEhw=="}, {std::string("\0\xFF", 2), "AP8="}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(Base64Koduj(p.jawny), p.zakodowany);
        EXPECT_EQ(Base64Dekoduj(p.zakodowany), p.jawny);
    }
    // Decoding skips line breaks but refuses a character outside the alphabet and data after the
    // padding.
    EXPECT_EQ(Base64Dekoduj("Zm9v\r\nYg=="), "foob");
    EXPECT_FALSE(Base64Dekoduj("Zm9v!").has_value());
    EXPECT_FALSE(Base64Dekoduj("Zg==Zg").has_value());
}

TEST(Kodowanie, Skroty) {
    // The well-known digests of abc, written as lowercase hex.
    EXPECT_EQ(SkrotHex("abc", RodzajSkrotu::SHA256), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SkrotHex("abc", RodzajSkrotu::SHA1), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(SkrotHex("abc", RodzajSkrotu::MD5), "900150983cd24fb0d6963f7d28e17f72");
}
