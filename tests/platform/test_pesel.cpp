// The date of birth and validity of a PESEL, every century of its month.

#include "platform/company/Pesel.h"

#include <gtest/gtest.h>

namespace {
TEST(Pesel, DataUrodzeniaKazdegoStulecia) {
    struct Przypadek {
        const char* pesel;
        int rok, miesiac, dzien; // 0: the empty date
    };
    const Przypadek przypadki[] = {
        {"85811201235", 1885, 1, 12}, {"44051401359", 1944, 5, 14}, {"02322901236", 2002, 12, 29},
        {"05453101236", 2105, 5, 31}, {"05650101235", 2205, 5, 1},  {"00922901230", 1800, 12, 29},
        {"44023001356", 0, 0, 0},     // 30 February
        {"44151401352", 0, 0, 0},     // month 15 belongs to no century
        {"4405140135", 0, 0, 0},      {"4405140135x", 0, 0, 0}, {"", 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pesel);
        const Data d = PESEL().data(p.pesel);
        if (p.rok == 0) EXPECT_TRUE(d.Pusta());
        else EXPECT_EQ(d, Data::Z(p.rok, p.miesiac, p.dzien));
    }
}

TEST(Pesel, Poprawny) {
    EXPECT_TRUE(PESEL::Poprawny("44051401359"));
    EXPECT_TRUE(PESEL::Poprawny(" 90051501230 "));
    EXPECT_FALSE(PESEL::Poprawny("44051401358"));
    EXPECT_FALSE(PESEL::Poprawny("440514013590"));
    EXPECT_FALSE(PESEL::Poprawny("4405140135"));
}
} // namespace
