#include "platform/runtime/Data.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(MiesiacZTekstu6("132024", r, m));
}

TEST(Data, NiemozliweDatySaPuste) {
    for (const char* t : {"29022023", "31042024", "00012024", "1201202", "12a12024", "", "32012024"})
        EXPECT_TRUE(DataZTekstu8(t).Pusta()) << t;
    EXPECT_EQ(DataNaTekst8(Data()), "");
    EXPECT_EQ(DataWyswietlana(Data(), "."), "");
}

TEST(Data, LataPrzestepne) {
    EXPECT_TRUE(RokPrzestepny(2024));
    EXPECT_FALSE(RokPrzestepny(2023));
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
