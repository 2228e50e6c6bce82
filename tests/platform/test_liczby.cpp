/*
 * Checks the number conversions against tables of inputs and expected outputs: VAL reads text into
 * a double, STR and STRZERO pad to a width, and StrTrim formats without padding.
 */
#include "platform/runtime/Liczby.h"
#include "platform/shared/Funkcje.h"

#include <gtest/gtest.h>

TEST(Liczby, VAL) {
    struct {
        const char* tekst;
        double wartosc;
    } przypadki[] = {
        {"", 0},        {"   ", 0},          {"abc", 0},     {"12", 12},        {"  12.50", 12.5},
        {"-3.25", -3.25}, {"12.3.4", 12.3}, {"1 234", 1}, {"12zł", 12},    {".5", 0.5},
        {"-", 0},       {"+7", 7},           {"12,50", 12},  {"007", 7},
    };
    // VAL skips leading spaces, stops at the first character that cannot continue the number, and
    // gives 0 when it reads none. For example, "12,50" yields 12 because the comma ends the
    // number.
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(VAL(p.tekst), p.wartosc) << "VAL(\"" << p.tekst << "\")";
}

TEST(Liczby, STRiSTRZERO) {
    EXPECT_EQ(STR(12.5, 8, 2), "   12.50");
    EXPECT_EQ(STR(-2.675, 8, 2), "   -2.68");
    // A number wider than its field fills the field with asterisks.
    EXPECT_EQ(STR(123456, 4), "****");
    EXPECT_EQ(STR(7), "         7");
    EXPECT_EQ(STRZERO(42, 5), "00042");
    EXPECT_EQ(STRZERO(-42, 5), "-0042");
    EXPECT_EQ(STRZERO(3.5, 6, 1), "0003.5");
}

TEST(Liczby, StrTrim) {
    struct {
        double n;
        int miejsca;
        const char* tekst;
    } przypadki[] = {
        {12, 2, "12.00"},     {5400, -1, "5400"},      {1, -1, "1"},           {2.5, -1, "2.50"},
        {1234567.891, 2, "1234567.89"}, {-0.004, 2, "0.00"}, {0.1 + 0.2, 2, "0.30"}, {2.675, 2, "2.68"},
        {-7.125, 2, "-7.13"}, {120000, 0, "120000"},
    };
    // Precision -1 gives whole numbers with no decimals and other numbers with two, as 5400 and
    // 2.50 show. A tiny negative rounds to "0.00", with no minus sign.
    for (const auto& p : przypadki) EXPECT_EQ(StrTrim(p.n, p.miejsca), p.tekst) << p.n;
}
