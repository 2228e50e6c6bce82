/*
 * Tests the value accessors of FormularzDane on one test form. They cover reading a value as a
 * number with and without its cap, out-of-range reads that give zero, and writing numbers
 * formatted to a field's decimals, as well as caps, texts and dates. They also cover the notice
 * OgrInfo shows when a value is above a limit. Each test gets a freshly registered TEST1 form and
 * a set holding one entry for filer 1.
 */
#include "PomocDanych.h"

#include "platform/runtime/Data.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

// Position 5 has one value of 2 decimals, position 6 one of 0 decimals, position 7 two values,
// position 4 none at all.
class Akcesory : public testing::Test {
protected:
    Akcesory()
        : f_("TEST1", [](FormularzDane& fd) {
              // Positions run from 1 to 8, so position 0, position 9 and negative positions are
              // out of range.
              fd.UstalLiczbePol(8);
              fd.DodajPole(5, 1, 1);
              fd.DodajPole(6, 1, 2, 0);
              fd.DodajPole(7, 1, 3);
              fd.DodajPole(7, 1, 4);
              // Position 8 maps to field 5 with 2 decimals and nSumator -1, which makes it a value
              // that is stored but shown nowhere.
              fd.DodajPole(8, 1, 5, 2, -1);
          }),
          fd(z.Dodaj(1, "TEST1")) {}
    // f_ is declared before z and fd, so TEST1 is registered before z.Dodaj builds fd and
    // unregistered only after z is destroyed.
    FormularzTestowy f_;
    ZestawTestowy z;
    FormularzDane& fd;
};

TEST_F(Akcesory, OdczytZOgraniczeniemIBez) {
    // A cap lowers a value only when the content is above it. For example, 150.00 with cap 100.00
    // reads as 100, while -20.00 with cap 0.00 stays -20. A number is parsed from the leading
    // numeric part, so 12abc gives 12, 1.2.3 gives 1.2, and empty or blank text gives 0.
    const struct { const char* tresc; const char* ogr; double w, wnogr; } przypadki[] = {
        {"150.00", "100.00", 100, 150},
        {"-20.00", "0.00", -20, -20},
        {"", "100.00", 0, 0},
        {"12abc", "", 12, 12},
        {"abc", "", 0, 0},
        {"   ", "", 0, 0},
        {"  -7.25", "", -7.25, -7.25},
        {"1.2.3", "", 1.2, 1.2},
        {"50.00", "0.00", 0, 50},
        {"85528.01", "85528.00", 85528, 85528.01},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << '"' << p.tresc << "\" cap \"" << p.ogr << '"');
        fd.aPole[5][1].cZawartosc = p.tresc;
        fd.aPole[5][1].cOgraniczenie = p.ogr;
        EXPECT_DOUBLE_EQ(fd.W(5), p.w);
        EXPECT_DOUBLE_EQ(fd.WNOgr(5), p.wnogr);
        EXPECT_DOUBLE_EQ(fd.WSub(5, 1), p.w);
        EXPECT_DOUBLE_EQ(fd.WNOgrSub(5, 1), p.wnogr);
    }
}

TEST_F(Akcesory, OdczytPozaZakresemToZero) {
    for (int j = 1; j <= 2; ++j) fd.TSub(7, j, "9");
    fd.T(5, "9");
    // Each pair misses in a different way: position 0, position 9 past the count, value 0, value 2
    // of a one-value position, value 3 of a two-value position, position 4 with no values, and a
    // negative position.
    const struct { int poz, sub; } poza[] = {{0, 1}, {9, 1}, {5, 0}, {5, 2}, {7, 3}, {4, 1}, {-3, 1}};
    for (const auto& p : poza) {
        EXPECT_EQ(fd.WSub(p.poz, p.sub), 0) << p.poz << "." << p.sub;
        EXPECT_EQ(fd.WNOgrSub(p.poz, p.sub), 0) << p.poz << "." << p.sub;
    }
    EXPECT_EQ(fd.WSub(7, 2), 9);
    EXPECT_EQ(fd.W(8), 0) << "a value shown nowhere is still read";
    fd.P(8, 3);
    EXPECT_EQ(fd.W(8), 3);
}

TEST_F(Akcesory, ZapisLiczbIOgraniczen) {
    enum Op { P, NZero, Ogr };
    // P formats to the field's decimals, so 12 becomes 12.00 on position 5 and 12 on position 6,
    // with no separators or exponent. NZero writes negatives as zero, Ogr writes the cap the same
    // way, and both return fd for chaining.
    const struct { int poz; Op op; double x; const char* tresc; const char* ogr; } przypadki[] = {
        {5, P, 12, "12.00", ""},
        {6, P, 12, "12", ""},
        {5, P, -7.5, "-7.50", ""},
        {5, P, 1234.5, "1234.50", ""},
        {5, P, 1e9 + 0.25, "1000000000.25", ""},
        {5, NZero, -0.01, "0.00", ""},
        {6, NZero, -3, "0", ""},
        {5, NZero, 4.2, "4.20", ""},
        {5, Ogr, -3, "", "0.00"},
        {6, Ogr, 17.4, "", "17"},
        {5, Ogr, 1000, "", "1000.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "position " << p.poz << " op " << p.op << " x " << p.x);
        fd.aPole[p.poz][1].cZawartosc = "";
        fd.aPole[p.poz][1].cOgraniczenie = "";
        if (p.op == P) fd.P(p.poz, p.x);
        if (p.op == NZero) {
            EXPECT_EQ(&fd.NZero(p.poz, p.x), &fd);
        }
        if (p.op == Ogr) {
            EXPECT_EQ(&fd.Ogr(p.poz, p.x), &fd);
        }
        EXPECT_EQ(fd.aPole[p.poz][1].cZawartosc, p.tresc);
        EXPECT_EQ(fd.aPole[p.poz][1].cOgraniczenie, p.ogr);
    }
}

// Writing content leaves the cap alone and writing a cap leaves the content alone. Here the cap of
// -3 becomes 0.00, so W(5) is 0 while WNOgr(5) is still 50.
TEST_F(Akcesory, ZapisNieRuszaDrugiegoCzlonu) {
    fd.Ogr(5, 100);
    fd.P(5, -7.5);
    EXPECT_EQ(fd.aPole[5][1].cOgraniczenie, "100.00");
    fd.T(5, "50.00");
    fd.Ogr(5, -3);
    EXPECT_EQ(fd.aPole[5][1].cZawartosc, "50.00");
    EXPECT_EQ(fd.W(5), 0);
    EXPECT_EQ(fd.WNOgr(5), 50);
    fd.PSub(7, 2, 3);
    EXPECT_EQ(fd.Pole(7, 1), "");
    EXPECT_EQ(fd.Pole(7, 2), "3.00");
    // Writing a value past the last one of position 7 does not add a value either, so the count
    // stays 2.
    fd.P(9, 1); // out of range: nothing happens
    fd.PSub(7, 3, 1);
    EXPECT_EQ(fd.PoleLiczbaSub(7), 2);
}

TEST_F(Akcesory, ZapisTekstowIDat) {
    // A date is written as day, month and year in eight digits, while a text is written exactly as
    // given, spaces included.
    fd.T(5, Data::Z(2024, 3, 5));
    EXPECT_EQ(fd.Pole(5), "05032024");
    fd.T(5, Data());
    EXPECT_EQ(fd.Pole(5), "") << "an empty date is the empty text, so the field may stay empty";
    fd.T(5, "  Kraków  ");
    EXPECT_EQ(fd.Pole(5), "  Kraków  ");
    fd.TSub(7, 2, Data::Z(2024, 12, 31));
    EXPECT_EQ(fd.Pole(7, 2), "31122024");
    fd.T(5, std::string("12abc"));
    EXPECT_EQ(fd.W(5), 12);
}

TEST_F(Akcesory, OgrInfoPowyzejGranicy) {
    const std::string tekst = "Kwota przekracza limit.";
    const std::string pokazany = tekst + "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.";
    // The notice appears only when informations are switched on and the content, not the capped
    // value, is above the limit once the limit is rounded to grosze. For example, 85528.004 rounds
    // to 85528.00, below 85528.01, so the notice is shown. Limit 85528.005 rounds to 85528.01,
    // equal to the content, so it is not. Empty content counts as 0, which is above -1.
    const struct { bool informacje; const char* tresc; const char* ogr; double limit; bool pokazac; } przypadki[] = {
        {false, "90000.00", "", 85528, false},
        {true, "85528.00", "", 85528, false},
        {true, "85528.01", "85528.00", 85528, true},
        {true, "85528.01", "", 85528.004, true},  // the limit is rounded to grosze first
        {true, "85528.01", "", 85528.005, false},
        {true, "", "", -1, true},
    };
    // The global switch is saved here and restored after the loop, so later tests see the value
    // they started with.
    const bool poprzednio = POKAZUJ_INFORMACJE;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.tresc << " limit " << p.limit);
        // Recorded dialogs are cleared per case, so each case checks only the notices it caused.
        DialogiTestu().Wyczysc();
        POKAZUJ_INFORMACJE = p.informacje;
        fd.aPole[5][1].cZawartosc = p.tresc;
        fd.aPole[5][1].cOgraniczenie = p.ogr;
        EXPECT_EQ(&fd.OgrInfo(5, p.limit, tekst), &fd);
        const auto pokazane = DialogiTestu().Teksty(RodzajDialogu::Powiadomienie);
        EXPECT_EQ(pokazane, p.pokazac ? std::vector<std::string>{pokazany} : std::vector<std::string>{});
    }
    POKAZUJ_INFORMACJE = poprzednio;
}

} // namespace
