// The DSF-1 computation by official position numbers: the levy, the year and purpose, expert
// mode, the ORD-ZU that follows the purpose, and the identification both ways with the set.

#include "PomocDsf1.h"

#include <vector>

namespace {

// Amounts typed into 20, 21, 22 and 26 ("" left empty), and 23, 24, 25, 27 as stored.
struct PrzypadekDaniny {
    const char *p20, *p21, *p22, *p26;
    const char *p23, *p24, *p25, *p27;
};

TEST_F(Dsf1Test, DaninaZPozycji20Do27) {
    const std::vector<PrzypadekDaniny> przypadki = {
        {"1500000", "200000", "", "500", "1300000.00", "300000.00", "12000.00", "11500.00"},
        {"1200000", "", "", "", "1200000.00", "200000.00", "8000.00", "8000.00"},
        {"1098000", "", "", "", "1098000.00", "98000.00", "3920.00", "3920.00"},
        // Contributions above the income.
        {"100", "200", "", "", "0.00", "0.00", "0.00", "0.00"},
        // The base is rounded to whole zloty, the levy is not, the levy due is again.
        {"1000000.40", "", "", "", "1000000.40", "0.00", "0.00", "0.00"},
        {"1000000.60", "", "", "", "1000000.60", "1.00", "0.04", "0.00"},
        {"1012345", "", "", "", "1012345.00", "12345.00", "493.80", "494.00"},
        // Tax paid abroad above the levy.
        {"1100000", "", "", "5000", "1100000.00", "100000.00", "4000.00", "0.00"},
        {"1100000", "50000", "30000", "", "1020000.00", "20000.00", "800.00", "800.00"},
    };
    for (const PrzypadekDaniny& p : przypadki) {
        SCOPED_TRACE(std::string(p.p20) + " / " + p.p21 + " / " + p.p22 + " / " + p.p26);
        ZestawDsf1 z;
        FormularzDane& fd = z.Dodaj(1);
        fd.T(20, p.p20);
        fd.T(21, p.p21);
        fd.T(22, p.p22);
        fd.T(26, p.p26);
        fd.Oblicz(20, 1);
        EXPECT_EQ(fd.Pole(23), p.p23);
        EXPECT_EQ(fd.Pole(24), p.p24);
        EXPECT_EQ(fd.Pole(25), p.p25);
        EXPECT_EQ(fd.Pole(27), p.p27);
        EXPECT_EQ(fd.Pole(4), "2025") << "the year of payment follows the set's tax year";
        EXPECT_EQ(fd.Pole(6), "1") << "an empty purpose is a filing";
    }
}

TEST_F(Dsf1Test, RokZaplatyIZmianaWTrybieEksperta) {
    ZestawDsf1 z;
    z.cRok = "2023";
    FormularzDane& fd = z.Dodaj(1);
    fd.T(20, "1500000");
    fd.Oblicz(20, 1);
    EXPECT_EQ(fd.Pole(4), "2024");
    EXPECT_EQ(fd.Pole(24), "500000.00");

    // Expert mode keeps what the user typed into the computed positions.
    z.lTrybEksperta = true;
    fd.T(24, "123.45");
    fd.T(20, "2000000");
    fd.Oblicz(20, 1);
    EXPECT_EQ(fd.Pole(24), "123.45");
    EXPECT_EQ(fd.Pole(23), "1500000.00");
    // The identification still follows the set.
    z.aDaneOsobowe[1][3] = "NOWAK";
    fd.Oblicz(21, 1);
    EXPECT_EQ(fd.Pole(8), "NOWAK");
}

// The purpose of filing attaches and detaches the ORD-ZU; the office does neither; the nine lines
// typed into the ORD-ZU are kept in the DSF-1's own position 6.
TEST_F(Dsf1Test, CelZlozeniaIOrdZu) {
    ZestawDsf1 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.Oblicz();
    EXPECT_EQ(z.OrdZU(1), nullptr);

    fd.T(6, "2");
    fd.Oblicz(6, 1);
    FormularzDane* o = z.OrdZU(1);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(z.lDsf1OrdZU[1]);
    EXPECT_EQ(menu, 1);
    o->TSub(13, 2, "Błędna kwota w poz. 20.");
    o->Oblicz(13, 2);
    EXPECT_EQ(fd.Pole(6, 3), "Błędna kwota w poz. 20.");
    EXPECT_EQ(fd.Pole(6), "2") << "the purpose itself is untouched";

    fd.T(5, "PIERWSZY URZĄD SKARBOWY W GDAŃSKU");
    fd.Oblicz(5, 1);
    EXPECT_EQ(menu, 1);
    EXPECT_NE(z.OrdZU(1), nullptr);

    fd.T(6, "1");
    fd.Oblicz(6, 1);
    EXPECT_EQ(z.OrdZU(1), nullptr);
    EXPECT_FALSE(z.lDsf1OrdZU[1]);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(fd.Pole(6, 3), "Błędna kwota w poz. 20.") << "the lines stay with the declaration";
}

// A PESEL typed with the choice on PESEL gives position 10 its date of birth; both go to the
// filer's row only, also for the spouse of a joint set, whose office is the taxpayer's.
TEST_F(Dsf1Test, PeselTylkoDoWierszaSkladajacego) {
    struct Przypadek {
        int nSklada, kto;
        int nWierszUrzedu;
    };
    for (const Przypadek& p : {Przypadek{1, 1, 1}, Przypadek{2, 2, 1}, Przypadek{3, 2, 2}}) {
        SCOPED_TRACE(p.nSklada * 10 + p.kto);
        ZestawDsf1 z(p.nSklada);
        FormularzDane& fd = z.Dodaj(p.kto);
        fd.Oblicz();
        fd.TSub(1, 1, "1");
        fd.TSub(1, 3, "44051401458");
        fd.Oblicz(1, 3);
        EXPECT_EQ(fd.Pole(10), "14051944");
        const int inny = 3 - p.kto;
        EXPECT_EQ(z.aDaneOsobowe[p.kto][13], "44051401458");
        EXPECT_EQ(z.aDaneOsobowe[p.kto][8], "14051944");
        EXPECT_EQ(z.aDaneOsobowe[p.kto][14], "1");
        EXPECT_EQ(z.aDaneOsobowe[inny][13], "");
        EXPECT_EQ(z.aDaneOsobowe[inny][8], "");
        EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "a valid PESEL is not warned about";

        fd.T(5, "URZĄD SKARBOWY W BOLESŁAWCU");
        fd.Oblicz(5, 1);
        EXPECT_EQ(z.aDaneOsobowe[p.nWierszUrzedu][2], "URZĄD SKARBOWY W BOLESŁAWCU");
        if (p.nWierszUrzedu != p.kto) {
            EXPECT_EQ(z.aDaneOsobowe[p.kto][2], "");
        }
    }
}

// A full recomputation brings the set's data in; a bad identifier only warns, and not in expert mode.
TEST_F(Dsf1Test, IdentyfikacjaZZestawuIOstrzezenia) {
    ZestawDsf1 z;
    z.Osoby();
    z.aDaneOsobowe[1][26] = "ADAM PEŁNOMOCNIK";
    FormularzDane& fd = z.Dodaj(1);
    fd.T(4, "1999");
    fd.Oblicz();
    const std::vector<std::pair<int, const char*>> oczekiwane = {
        {8, "KOWALSKI"}, {9, "JAN"}, {10, "15031980"}, {12, "MAZOWIECKIE"}, {15, "DŁUGA"}, {18, "WARSZAWA"},
        {19, "00-950"}, {29, "ADAM PEŁNOMOCNIK"}, {5, "URZĄD SKARBOWY W BOLESŁAWCU"}, {4, "2025"},
    };
    for (const auto& [poz, tekst] : oczekiwane) EXPECT_EQ(fd.Pole(poz), tekst) << "poz. " << poz;
    EXPECT_EQ(fd.Pole(1, 2), "526-000-12-46");

    for (bool lEkspert : {false, true}) {
        SCOPED_TRACE(lEkspert);
        DialogiTestu().Wyczysc();
        z.lTrybEksperta = lEkspert;
        fd.TSub(1, 2, "1234567890");
        fd.Oblicz(1, 2);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), lEkspert ? 0u : 1u);
        EXPECT_EQ(z.aDaneOsobowe[1][1], "1234567890") << "a bad NIP stays as typed";
    }
}

} // namespace
