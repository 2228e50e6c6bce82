/*
 * Checks the date value type and its text forms, the leap-year and month-length rules, date
 * arithmetic, and the stopped test clock that fixes today's date and time. Impossible or malformed
 * dates turn into an empty date rather than an error.
 */
#include "platform/runtime/Data.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Zegar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

// DataNaTekst8 writes day, month, year, while DTOS writes year, month, day. The displayed form
// puts the given separator between day, month and year. The six-digit month text is month then
// year.
TEST(Data, TekstyOsmioIszescioCyfrowe) {
    Data d = Data::Z(2024, 2, 29);
    EXPECT_FALSE(d.Pusta());
    EXPECT_EQ(DataNaTekst8(d), "29022024");
    EXPECT_EQ(DataZTekstu8("29022024"), d);
    EXPECT_EQ(DTOS(d), "20240229");
    EXPECT_EQ(STOD("20240229"), d);
    EXPECT_EQ(DataWyswietlana(d, "."), "29.02.2024");
    EXPECT_EQ(DataWyswietlana(d, "-"), "29-02-2024");
    EXPECT_EQ(DataZWyswietlanej("29-02-2024"), d);
    int r = 0, m = 0;
    EXPECT_TRUE(MiesiacZTekstu6("122024", r, m));
    EXPECT_EQ(r, 2024);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(MiesiacNaTekst6(2024, 3), "032024");
    // Month 13 is refused.
    EXPECT_FALSE(MiesiacZTekstu6("132024", r, m));
}

TEST(Data, NiemozliweDatySaPuste) {
    // Each of these gives an empty date: 29 February in a non-leap year, 31 April, day 00, seven
    // digits, a letter, empty text and day 32. An empty date formats as empty text.
    for (const char* t : {"29022023", "31042024", "00012024", "1201202", "12a12024", "", "32012024"})
        EXPECT_TRUE(DataZTekstu8(t).Pusta()) << t;
    EXPECT_EQ(DataNaTekst8(Data()), "");
    EXPECT_EQ(DataWyswietlana(Data(), "."), "");
}

TEST(Data, LataPrzestepne) {
    EXPECT_TRUE(RokPrzestepny(2024));
    EXPECT_FALSE(RokPrzestepny(2023));
    // Century years are leap only when divisible by 400: 1900 is not, 2000 is.
    EXPECT_FALSE(RokPrzestepny(1900));
    EXPECT_TRUE(RokPrzestepny(2000));
    EXPECT_EQ(DniWMiesiacu(2024, 2), 29);
    EXPECT_EQ(DniWMiesiacu(2025, 2), 28);
}

TEST(Data, Arytmetyka) {
    Data d = Data::Z(2024, 12, 31);
    EXPECT_EQ(d.PlusDni(1), Data::Z(2025, 1, 1));
    EXPECT_EQ(Data::Z(2024, 1, 1).DzienTygodnia(), 1); // a Monday
    EXPECT_LT(Data::Z(2024, 1, 1), d);
}


// The stopped clock gives the same day and time everywhere; just after a local midnight the
// user's today is already the new day, though the UTC calendar still shows the old one.
TEST(Zegar, ZatrzymanyDajeLokalnyDzienICzas) {
    // The current zone is saved and put back at the end so other tests keep their zone.
    const char* stara = std::getenv("TZ");
    const std::string strefa = stara ? stara : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); // the Polish zone, without the zone database
    tzset();
    struct Przypadek {
        int r, m, d, g, mi, s;
        const char* czas;
    };
    // In CET, 00:30 on 1 January is still 31 December in UTC. 30 March 2025 is the last Sunday of
    // March, when clocks jump from 02:00 to 03:00, so 03:00 is the first valid time that day.
    for (const Przypadek& p : std::vector<Przypadek>{{2025, 1, 1, 0, 30, 5, "00:30:05"},
                                                     {2024, 12, 31, 23, 59, 59, "23:59:59"},
                                                     {2025, 3, 30, 3, 0, 0, "03:00:00"}}) {
        // The stopped clock holds only for the lifetime of this object, so after the loop the
        // clock runs again.
        ZatrzymanyZegar zegar(p.r, p.m, p.d, p.g, p.mi, p.s);
        EXPECT_TRUE(ZegarZatrzymany());
        EXPECT_EQ(Data::Dzisiaj(), Data::Z(p.r, p.m, p.d)) << p.czas;
        EXPECT_EQ(CzasTeraz(), p.czas);
        EXPECT_EQ(Teraz(), Teraz()); // stopped means stopped
    }
    EXPECT_FALSE(ZegarZatrzymany());
    const auto przed = std::chrono::system_clock::now();
    EXPECT_GE(Teraz(), przed);
    if (stara) setenv("TZ", strefa.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
