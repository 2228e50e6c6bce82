/*
 * Checks that the text functions measure, cut and search UTF-8 text by characters rather than
 * bytes, pad and trim with multibyte fill characters, change the case of Polish letters, and count
 * each malformed byte as one character.
 */
#include "platform/runtime/Tekst.h"

#include <gtest/gtest.h>

TEST(Tekst, LiczyZnakiNieBajty) {
    const std::string t = "Zażółć gęślą jaźń";
    EXPECT_EQ(LEN(t), 17u);
    EXPECT_EQ(LEFT(t, 6), "Zażółć");
    EXPECT_EQ(RIGHT(t, 4), "jaźń");
    EXPECT_EQ(SUBSTR(t, 8, 5), "gęślą");
    EXPECT_EQ(SUBSTR(t, 14), "jaźń");
    // A negative start counts from the end: 17 − 4 + 1 gives character 14, so two characters from
    // there are "ja".
    EXPECT_EQ(SUBSTR(t, -4, 2), "ja");
    EXPECT_EQ(SUBSTR(t, 30), "");
    // AT gives the 1-based character position, here 10, not the byte offset; 0 means not found.
    EXPECT_EQ(AT("ślą", t), 10u);
    EXPECT_EQ(AT("x", t), 0u);
}

TEST(Tekst, Dopelnianie) {
    struct {
        std::string wynik, oczekiwany;
    } przypadki[] = {
        {PADR("łąka", 6), "łąka  "},
        {PADL("łąka", 6), "  łąka"},
        {PADC("łą", 6), "  łą  "},
        {PADR("źdźbło", 3), "źdź"},
        {PADL("12", 5, U'0'), "00012"},
        {PADR("", 2, U'ż'), "żż"},
        {ALLTRIM("  Łódź \t"), "Łódź"},
        {LTRIM("  a "), "a "},
        {RTRIM("  a "), "  a"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(p.wynik, p.oczekiwany);
}

TEST(Tekst, WielkieIMaleLiteryPolskie) {
    EXPECT_EQ(UPPER("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(LOWER("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), "zażółć gęślą jaźń");
    EXPECT_EQ(UPPER("müller"), "MÜLLER");
}

TEST(Tekst, UszkodzoneUtf8NieGubiZnakow) {
    // The literal is split so that the \xC5 escape cannot swallow the b; each broken byte counts
    // as one character, giving LEN 4.
    const std::string zle = "a\xC5" "b\xFF";
    EXPECT_EQ(LEN(zle), 4u);
    EXPECT_EQ(LEFT(zle, 2), "a\xC5");
}

TEST(Tekst, PorownanieDokladne) {
    // Texts compare by their whole length, never as prefixes.
    EXPECT_NE(std::string("PIT-37"), std::string("PIT-3"));
    EXPECT_EQ(STRTRAN("1.234.5", ".", ","), "1,234,5");
    EXPECT_EQ(Podziel("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
}
