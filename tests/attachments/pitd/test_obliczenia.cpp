// PIT/D's computation and its owner: cases by official position numbers of PIT/D (version 31)
// and of the returns that read it.

#include "tests/attachments/pitd/PomocPitD.h"

#include "platform/runtime/Tekst.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace {

struct KwotaPitD {
    int poz;
    double kwota;
};

struct PrzypadekPodzialu {
    const char* opis;
    int nSklada;
    std::vector<std::string> podatnik, malzonek;
    std::vector<KwotaPitD> wpisane; // typed and committed one by one, in this order
    std::vector<KwotaPitD> wynik;   // read under their caps
    std::function<void(PitDTest&)> przygotuj = {};
    friend void PrintTo(const PrzypadekPodzialu& p, std::ostream* os) { *os << p.opis; }
};

class PodzialPitD : public PitDTest, public ::testing::WithParamInterface<PrzypadekPodzialu> {};

const std::vector<PrzypadekPodzialu> PrzypadkiPodzialu = {
    {"tylko PIT-37", 1, {"PIT37"}, {}, {{10, 5000}, {18, 1000}, {19, 500}, {27, 1000}, {28, 100}},
     {{11, 0}, {12, 5000}, {20, 1500}, {21, 0}, {22, 1500}, {29, 1100}, {30, 0}, {31, 1100}, {13, 0}, {15, 0}}},
    {"tylko PIT-28", 1, {"PIT28"}, {}, {{10, 5000}, {18, 1000}, {27, 300}},
     {{11, 5000}, {12, 0}, {20, 1000}, {21, 1000}, {22, 0}, {30, 300}, {31, 0}}},
    {"zaden zwrot", 1, {}, {}, {{10, 5000}}, {{11, 0}, {12, 5000}}},
    // The part typed last keeps its value, the other takes the rest; a new total caps both anew.
    {"PIT-37 i PIT-28, nowa suma", 1, {"PIT37", "PIT28"}, {}, {{10, 5000}, {11, 2000}, {10, 10000}},
     {{11, 7000}, {12, 3000}}},
    {"PIT-37 i PIT-28, czesc ponad sume", 1, {"PIT37", "PIT28"}, {}, {{10, 5000}, {11, 7000}}, {{11, 5000}, {12, 0}}},
    {"PIT-37 i PIT-28, potem druga czesc", 1, {"PIT37", "PIT28"}, {}, {{10, 5000}, {11, 7000}, {12, 1000}},
     {{11, 4000}, {12, 1000}}},
    {"osobno, oboje PIT-28, wniosek", 3, {"PIT28"}, {"PIT28"}, {{10, 900}, {13, 300}}, {{11, 900}, {13, 300}, {14, 600}}},
    {"osobno, oboje PIT-28, druga kolumna", 3, {"PIT28"}, {"PIT28"}, {{10, 900}, {13, 300}, {14, 100}},
     {{13, 800}, {14, 100}}},
    {"osobno, kolumna ponad czesc", 3, {"PIT28"}, {"PIT28"}, {{10, 900}, {13, 1200}}, {{13, 900}, {14, 0}}},
    {"osobno, oboje PIT-37, wniosek B.3 i C.2", 3, {"PIT37"}, {"PIT37"},
     {{18, 1000}, {25, 400}, {27, 600}, {35, 100}}, {{22, 1000}, {25, 400}, {26, 600}, {31, 600}, {34, 500}, {35, 100}}},
    {"osobno, tylko malzonek PIT-28", 3, {"PIT37"}, {"PIT28"}, {{10, 900}, {11, 500}},
     {{11, 500}, {12, 400}, {13, 0}, {14, 500}, {15, 400}, {16, 0}}},
    {"osobno, wlascicielem malzonek", 3, {"PIT37"}, {"PIT28"}, {{10, 900}, {11, 500}}, {{13, 500}, {14, 0}},
     [](PitDTest& t) { t.z.nPitDKogo = 2; }},
    {"jedna osoba, nieaktualna flaga PIT-28 malzonka", 1, {"PIT28"}, {}, {{10, 900}, {13, 300}},
     {{11, 900}, {13, 0}, {14, 0}}, [](PitDTest& t) { t.z.lPit28[2] = true; }},
    // Joint filing: the columns are nobody's choice, they keep what was typed within their part.
    {"wspolnie, PIT-28 malzonka", 2, {"PIT37"}, {"PIT28"}, {{10, 1000}, {11, 600}, {14, 250}, {13, 900}},
     {{11, 600}, {12, 400}, {13, 600}, {14, 250}}},
    {"oszczednosci ponad limit", 1, {"PIT37"}, {}, {{27, 12000}, {28, 500}}, {{27, 11340}, {29, 11840}, {31, 11840}}},
};

TEST_P(PodzialPitD, PozycjePoKolejnychWpisach) {
    const PrzypadekPodzialu& c = GetParam();
    Zestaw(c.nSklada, c.podatnik, c.malzonek);
    if (c.przygotuj) c.przygotuj(*this);
    for (const KwotaPitD& k : c.wpisane) Wpisz(k.poz, k.kwota);
    for (const KwotaPitD& k : c.wynik) EXPECT_DOUBLE_EQ(D().W(k.poz), k.kwota) << "poz. " << k.poz;
    // Every split adds up to its source, also after a full recomputation.
    D().Oblicz();
    for (int b : {10, 20, 29}) EXPECT_DOUBLE_EQ(D().W(b + 1) + D().W(b + 2), D().W(b)) << "poz. " << b;
}

INSTANTIATE_TEST_SUITE_P(PitD, PodzialPitD, ::testing::ValuesIn(PrzypadkiPodzialu));

TEST_F(PitDTest, OszczednosciPonadLimitPokazujaInformacje) {
    Zestaw(1, {"PIT37"});
    POKAZUJ_INFORMACJE = true;
    Wpisz(27, 12000);
    const auto teksty = DialogiTestu().Teksty(RodzajDialogu::Powiadomienie);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_THAT(teksty[0], ::testing::HasSubstr("nie więcej niż 11 340 zł"));
    // The typed amount stays in the data, every reader sees the cap.
    EXPECT_EQ(D().Pole(27), "12000.00");
    Wpisz(27, 11340);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), 1u);
}

// Which position of PIT/D each return reads, by (person, group, kind); every position holds its
// own number so the result names it.
struct PrzypadekOdczytu {
    const char* opis;
    int nSklada;
    std::vector<std::string> podatnik, malzonek;
    int nKogo;
    int nOsoba, nRodzaj;
    std::array<int, 3> pozycje; // groups 0 B.1, 1 B.3, 2 C.2; 0 for nothing
    bool lPitD = true;
};

TEST_F(PitDTest, OdliczeniaCzytanePrzezZwroty) {
    const std::vector<PrzypadekOdczytu> przypadki = {
        {"jedna osoba PIT-37", 1, {"PIT37"}, {}, 1, 1, 1, {12, 22, 31}},
        {"jedna osoba PIT-37, jako PIT-28", 1, {"PIT37"}, {}, 1, 1, 2, {0, 0, 0}},
        {"PIT-37 i PIT-28: PIT-28", 1, {"PIT37", "PIT28"}, {}, 1, 1, 2, {11, 21, 30}},
        {"PIT-37 i PIT-28: PIT-37", 1, {"PIT37", "PIT28"}, {}, 1, 1, 1, {12, 22, 31}},
        {"PIT-36 jak PIT-37", 1, {"PIT36"}, {}, 1, 1, 0, {12, 22, 31}},
        {"osobno PIT-37, wlasciciel 1: podatnik", 3, {"PIT37"}, {"PIT37"}, 1, 1, 1, {15, 25, 34}},
        {"osobno PIT-37, wlasciciel 1: malzonek", 3, {"PIT37"}, {"PIT37"}, 1, 2, 1, {16, 26, 35}},
        {"osobno PIT-37, wlasciciel 2: podatnik", 3, {"PIT37"}, {"PIT37"}, 2, 1, 1, {16, 26, 35}},
        {"osobno PIT-37, wlasciciel 2: malzonek", 3, {"PIT37"}, {"PIT37"}, 2, 2, 1, {15, 25, 34}},
        {"wspolnie: PIT-37", 2, {"PIT37"}, {"PIT28"}, 1, 1, 1, {12, 22, 31}},
        {"wspolnie: PIT-28 malzonka", 2, {"PIT37"}, {"PIT28"}, 1, 2, 2, {14, 24, 33}},
        {"jedna osoba, nieaktualna flaga malzonka", 1, {"PIT28"}, {}, 1, 1, 2, {11, 21, 30}},
        {"bez PIT/D", 1, {"PIT37"}, {}, 1, 1, 1, {0, 0, 0}, false},
    };
    for (const PrzypadekOdczytu& c : przypadki) {
        FormularzZestawienie zz;
        zz.nSklada = c.nSklada;
        zz.lInicjalizacja = false;
        for (const auto& k : c.podatnik) zz.DodajFormularz(1, k);
        for (const auto& k : c.malzonek) zz.DodajFormularz(2, k);
        zz.DodajFormularz(std::nullopt, "PITD");
        if (std::string(c.opis).find("nieaktualna") != std::string::npos) zz.lPit28[2] = true;
        zz.nPitDKogo = c.nKogo;
        FormularzDane& d = *zz.ZnajdzFormularz(std::nullopt, std::string("PITD"));
        for (int p = 10; p <= 35; ++p) d.P(p, p);
        zz.lPitD = c.lPitD;
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(PitD::ODLICZENIAPITD(zz, c.nOsoba, g, c.nRodzaj), c.pozycje[static_cast<size_t>(g)])
                << c.opis << ", grupa " << g;
        // The returns reach it through the service by the same name.
        EXPECT_EQ(::ODLICZENIAPITD(&zz, c.nOsoba, 0, c.nRodzaj), c.pozycje[0]) << c.opis;
    }
}

TEST_F(PitDTest, KolumnyWnioskuWgWlasciciela) {
    Zestaw(3, {"PIT37"}, {"PIT28"});
    EXPECT_EQ(PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT28(z), 2);
    EXPECT_EQ(PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT3637(z), 1);
    z.nPitDKogo = 2;
    EXPECT_EQ(PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT28(z), 1);
    EXPECT_EQ(PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT3637(z), 2);
    z.nSklada = 2;
    EXPECT_EQ(PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT28(z), 0);
    EXPECT_TRUE(PitD::WNIOSEKMALZONKOWPITDDLAPIT28(z));
    EXPECT_FALSE(PitD::WNIOSEKMALZONKOWPITDDLAPIT3637(z));
}

TEST_F(PitDTest, IdentyfikacjaZZestawemWObieStrony) {
    Zestaw(1, {"PIT37"});
    z.aDaneOsobowe[1][3] = "Nowak";
    z.aDaneOsobowe[1][14] = "1";
    z.aDaneOsobowe[2][3] = "Nowakowa"; // left from a spouse no longer in the set
    D().T(7, "Stara");
    D().Oblicz();
    EXPECT_EQ(D().Pole(4), "Nowak");
    EXPECT_EQ(D().Pole(1, 1), "1");
    for (int p : {7, 8, 9}) EXPECT_EQ(D().Pole(p), "") << p;
    EXPECT_EQ(D().Pole(2, 2), "");
    EXPECT_EQ(D().Pole(3), "2024");

    // Positions 1 to 29 go into the set; the PESEL gives the date of birth.
    D().TSub(1, 3, "44051401359");
    D().Oblicz(1, 3);
    EXPECT_EQ(D().Pole(6), "14051944");
    EXPECT_EQ(z.aDaneOsobowe[1][8], "14051944");
    EXPECT_EQ(z.aDaneOsobowe[1][13], "44051401359");
    D().T(5, "Jan");
    Wpisz(10, 100);
    EXPECT_EQ(z.aDaneOsobowe[1][4], "Jan");
    // The spouse's row is never written in a set of one person.
    D().T(7, "Kowalska");
    D().Oblicz(7);
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Nowakowa");

    // Positions 30 to 35 take the set's data back.
    z.aDaneOsobowe[1][3] = "Wiśniewski";
    Wpisz(31, 0);
    EXPECT_EQ(D().Pole(4), "Wiśniewski");
}

TEST_F(PitDTest, TrybEksperta) {
    Zestaw(1, {"PIT37"});
    z.lTrybEksperta = true;
    z.aDaneOsobowe[1][3] = "Nowak";
    D().Oblicz();
    EXPECT_EQ(D().Pole(4), "Nowak");
    D().P(12, 40);
    Wpisz(10, 5000);
    Wpisz(27, 20000);
    D().T(5, "Jan");
    D().Oblicz(5);
    EXPECT_EQ(z.aDaneOsobowe[1][4], "Jan");
    EXPECT_DOUBLE_EQ(D().W(12), 40);
    EXPECT_DOUBLE_EQ(D().W(27), 20000);
    EXPECT_EQ(D().Pole(29), "");
}

// PIT-37 takes its share: position 126 from B.1, 128 from B.3, 136 from C.2.
TEST_F(PitDTest, Pit37BierzeSwojeOdliczenia) {
    Zestaw(1, {"PIT37"});
    Wpisz(10, 5000);
    Wpisz(18, 700);
    Wpisz(27, 300);
    FormularzDane& pit = Zwrot(1);
    pit.P(52, 60000);
    pit.Oblicz();
    EXPECT_DOUBLE_EQ(pit.W(126), 5000);
    EXPECT_DOUBLE_EQ(pit.W(128), 700);
    EXPECT_DOUBLE_EQ(pit.W(136), 300);
}

TEST_F(PitDTest, PodliczeniePrzeliczaZwrotyWlascicieli) {
    Zestaw(2, {"PIT37"});
    FormularzDane& pit = Zwrot(1);
    pit.P(52, 60000);
    Wpisz(10, 1200);
    PitD::PODLICZDLAPITD();
    EXPECT_DOUBLE_EQ(pit.W(126), 1200);
}

} // namespace
