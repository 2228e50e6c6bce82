/*
 * Checks that ZAOKRAGLIJ rounds halves away from zero even when the double lies just below the
 * half, for example 2.675 to 2.68, while ZAOKRAGLIJWDOL cuts toward zero yet treats 4.35 * 100 as
 * 435, not 434. Neither function may return negative zero.
 */
#include "platform/shared/Funkcje.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Zaokraglij, PolowkiIBledyReprezentacji) {
    struct {
        double n;
        int miejsca;
        double wynik;
    } przypadki[] = {
        {2.675, 2, 2.68},   {-2.675, 2, -2.68}, {1.005, 2, 1.01},    {-1.005, 2, -1.01},
        {0.1 + 0.2, 2, 0.30}, {2.5, 0, 3},     {-2.5, 0, -3},       {3.49, 0, 3},
        {1234.5, 0, 1235},  {0.125, 2, 0.13},  {1.0049999, 2, 1.0}, {1e9 + 0.005, 2, 1e9 + 0.01},
        {149.5, -1, 150},   {0, 2, 0},         {1e11, 2, 1e11},     {123456789.125, 2, 123456789.13},
        {1e9 + 0.12345, 4, 1000000000.1235},         {4.35 * 100, 0, 435}, {8.345, 2, 8.35},
    };
    // A negative number of places rounds to tens, so 149.5 at −1 gives 150; EXPECT_DOUBLE_EQ
    // allows a difference of a few units in the last place.
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(ZAOKRAGLIJ(p.n, p.miejsca), p.wynik) << p.n << " do " << p.miejsca;
}

TEST(Zaokraglij, WDol) {
    struct {
        double n;
        int miejsca;
        double wynik;
    } przypadki[] = {
        {18.5184, 1, 18.5},      {1234.56 * 1.5 / 100, 1, 18.5}, {0.29, 1, 0.2},   {2.3, 1, 2.3},
        {0.1 + 0.2, 1, 0.3},     {-18.59, 1, -18.5},             {99.999, 0, 99},  {4.35 * 100, 0, 435},
    };
    // Toward zero for negatives too: −18.59 gives −18.5.
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(ZAOKRAGLIJWDOL(p.n, p.miejsca), p.wynik) << p.n;
}

TEST(Zaokraglij, NigdyUjemneZero) {
    EXPECT_FALSE(std::signbit(ZAOKRAGLIJ(-0.001, 2)));
    EXPECT_FALSE(std::signbit(ZAOKRAGLIJWDOL(-0.001, 2)));
}
