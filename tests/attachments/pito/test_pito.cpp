// PIT/O with its return: cases by official position numbers, results in copy 1 and in PIT-37's
// positions 124/125 (part B) and 133/134 (part C).

#include "tests/attachments/pito/PomocPitO.h"

#include "platform/runtime/Tekst.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

using ::testing::HasSubstr;

namespace {

struct Kwota {
    int poz;
    double kwota;
};

struct PrzypadekPitO {
    const char* opis;
    std::vector<Kwota> pit37;    // PIT-37's own inputs: 52 income, 122 part 2 contributions, 132 tax
    std::vector<Kwota> pitO;     // typed into copy 1
    std::vector<Kwota> wynikPitO; // copy 1, read under its caps
    std::vector<Kwota> wynikPit37;
    int dzieci = 0;
    std::function<void(PitOTest&)> przygotuj = {};
    friend void PrintTo(const PrzypadekPitO& p, std::ostream* os) { *os << p.opis; }
};

class PitOPrzypadki : public PitOTest, public ::testing::WithParamInterface<PrzypadekPitO> {};

// Income 30 000 is taxed 0 on the scale, so 132 alone is the tax the deductions may use.
const std::vector<PrzypadekPitO> PrzypadkiPitO = {
    {"darowizny ponad 6%", {{52, 60000}}, {{11, 2000}, {13, 1000}, {15, 260}, {17, 500}},
     {{17, 340}, {42, 3600}}, {{124, 3600}}},
    // The worked example of the deductions from income, with the thermo-modernisation cap.
    {"termomodernizacja i darowizny", {{52, 100000}, {122, 10000}}, {{11, 5000}, {13, 2000}, {29, 60000}},
     {{11, 5000}, {13, 1000}, {29, 53000}, {42, 59000}}, {{124, 59000}}},
    {"termomodernizacja ponad dochod", {{52, 40000}, {122, 5000}}, {{29, 60000}}, {{29, 35000}, {42, 35000}},
     {{124, 35000}}},
    {"IKZE bez dzialalnosci", {{52, 20000}}, {{31, 12000}, {35, 10000}}, {{31, 9388.80}, {35, 10000}, {42, 19388.80}},
     {{124, 19388.80}}},
    {"IKZE z PIT-36L w zestawie", {{52, 20000}}, {{31, 12000}, {35, 10000}}, {{31, 12000}, {35, 8000}, {42, 20000}},
     {{124, 20000}}, 0, [](PitOTest& t) { t.z.DodajFormularz(1, "PIT36L"); }},
    {"IKZE z dzialalnoscia w PIT-28", {{52, 20000}}, {{31, 12000}}, {{31, 12000}}, {}, 0,
     [](PitOTest& t) {
         t.z.DodajFormularz(1, "PIT28");
         t.lDzialalnoscPit28 = true;
     }},
    {"IKZE z PIT-28 bez dzialalnosci", {{52, 20000}}, {{31, 12000}}, {{31, 9388.80}}, {}, 0,
     [](PitOTest& t) { t.z.DodajFormularz(1, "PIT28"); }},
    {"skladki zwiazkowe", {{52, 20000}}, {{33, 1000}}, {{33, 840}, {42, 840}}, {{124, 840}}},
    {"internet z innym PIT/O", {{52, 20000}}, {{27, 760}}, {{27, 260}}, {}, 0,
     [](PitOTest& t) {
         t.z.DodajFormularz(1, "PIT28");
         t.z.DodajFormularz(1, "PITO", "PIT28");
         t.Kopia(1, "PIT28").P(27, 500);
     }},
    // Two children all year: 2 x 12 x 92.67.
    {"dwoje dzieci, ulga abolicyjna", {{52, 30000}, {132, 3000}}, {{52, 500}},
     {{48, 2}, {50, 2224.08}, {52, 500}, {57, 2724.08}}, {{133, 2724.08}}, 2},
    {"troje dzieci", {{52, 30000}, {132, 10000}}, {}, {{50, 4224.12}, {57, 4224.12}}, {{133, 4224.12}}, 3},
    {"czworo dzieci", {{52, 30000}, {132, 10000}}, {}, {{50, 6924.12}}, {{133, 6924.12}}, 4},
    {"dziewiecioro dzieci", {{52, 30000}, {132, 30000}}, {}, {{50, 20424.12}}, {{133, 20424.12}}, 9},
    {"ulga na dzieci po innych ulgach", {{52, 30000}, {132, 1000}}, {{52, 600}, {55, 500}},
     {{52, 600}, {55, 400}, {50, 0}, {57, 1000}}, {{133, 1000}, {135, 0}}, 2},
    // The child relief deducted only up to PIT-37's tax; the rest is refunded through 142.
    {"ulga na dzieci ponad podatek", {{52, 30000}, {132, 1000}}, {}, {{50, 1000}, {57, 1000}},
     {{133, 1000}, {135, 0}, {142, 1224.08}}, 2},
    {"ulga abolicyjna ponad limit", {{52, 30000}, {132, 5000}}, {{52, 2000}}, {{52, 1360}, {57, 1360}}, {{133, 1360}}},
};

TEST_P(PitOPrzypadki, PozycjeKopiiIZwrotu) {
    const PrzypadekPitO& c = GetParam();
    Zestaw(1);
    if (c.przygotuj) c.przygotuj(*this);
    Dzieci(c.dzieci);
    FormularzDane& pit37 = Zwrot();
    for (const Kwota& k : c.pit37) k.poz == 122 ? pit37.PSub(122, 2, k.kwota) : pit37.P(k.poz, k.kwota);
    for (const Kwota& k : c.pitO) Kopia().P(k.poz, k.kwota);
    pit37.Oblicz();
    for (const Kwota& k : c.wynikPitO) EXPECT_DOUBLE_EQ(Kopia().W(k.poz), k.kwota) << "PIT/O poz. " << k.poz;
    for (const Kwota& k : c.wynikPit37) EXPECT_DOUBLE_EQ(pit37.W(k.poz), k.kwota) << "PIT-37 poz. " << k.poz;
    EXPECT_TRUE(Powiadomienia().empty());
}

INSTANTIATE_TEST_SUITE_P(PitO, PitOPrzypadki, ::testing::ValuesIn(PrzypadkiPitO));

TEST_F(PitOTest, DziewiecDzieciDodajaKopie) {
    Zestaw(1);
    Dzieci(9);
    Zwrot().P(52, 30000);
    Zwrot().P(132, 30000);
    Zwrot().Oblicz();
    EXPECT_EQ(z.nPit37PitO[1], 2);
    EXPECT_EQ(Kopia().Pole(48), " 9");
    EXPECT_EQ(Kopia().Pole(77, 2), "Dziecko8");
    EXPECT_EQ(Kopia(2).Pole(70, 2), "Dziecko9");
    EXPECT_EQ(Kopia(2).Pole(70, 5), "12");
    EXPECT_DOUBLE_EQ(Kopia(2).WSub(70, 7), 2700);
    EXPECT_TRUE(Kopia(2).Pole(71, 2).empty());
}

TEST_F(PitOTest, Pit28DzieciBezUlgiZKwadratem4Plus) {
    for (int n : {2, 4}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        Zestaw(1, "PIT28");
        Dzieci(n);
        Zwrot(1, "PIT28").P(227, 10000);
        Kopia(1, "PIT28").Oblicz();
        const FormularzDane& k = Kopia(1, "PIT28");
        EXPECT_EQ(k.Pole(70, 2), "Dziecko1");
        EXPECT_TRUE(k.Pole(70, 5).empty());
        EXPECT_DOUBLE_EQ(k.WSub(70, 7), 0);
        EXPECT_EQ(k.WSub(70, 9), n >= 4 ? 1 : 0);
        EXPECT_TRUE(k.Pole(48).empty());
        EXPECT_DOUBLE_EQ(k.W(50), 0);
        EXPECT_DOUBLE_EQ(k.W(51), 0);
        z.Wyczysc();
    }
}

// A stored part 3 of 50 stays in the data but the derived relief is what the return takes.
TEST_F(PitOTest, CzescTrzeciaPozycji50ZostajeBezUzycia) {
    Zestaw(1);
    Dzieci(2);
    Zwrot().P(52, 30000);
    Zwrot().P(132, 5000);
    Kopia().PSub(50, 3, 999);
    Kopia().P(50, 10);
    Zwrot().Oblicz();
    EXPECT_DOUBLE_EQ(Kopia().W(50), 2224.08);
    EXPECT_DOUBLE_EQ(Kopia().WSub(50, 2), 2224.08);
    EXPECT_DOUBLE_EQ(Kopia().WSub(50, 3), 999);
}

// Spouses filing jointly: one copy of two columns, the spouse's totals into 125 and 134.
TEST_F(PitOTest, WspolnieKolumnaMalzonka) {
    Zestaw(2);
    FormularzDane& pit37 = Zwrot();
    pit37.P(52, 50000);
    pit37.P(87, 40000);
    Kopia().P(11, 1000);
    Kopia().P(12, 5000); // 6% of the spouse's 40 000 is 2 400
    Kopia().P(53, 200);
    pit37.Oblicz();
    EXPECT_DOUBLE_EQ(Kopia().W(12), 2400);
    EXPECT_DOUBLE_EQ(pit37.W(124), 1000);
    EXPECT_DOUBLE_EQ(pit37.W(125), 2400);
    EXPECT_DOUBLE_EQ(pit37.W(134), 200);
}

// The return and its PIT/O recompute each other a bounded number of times.
TEST_F(PitOTest, WzajemneObliczeniaSaOgraniczone) {
    Zestaw(1);
    int nPit37 = 0, nPitO = 0;
    auto licz = [](FormularzDane& fd, int& n) {
        auto stary = fd.bOblicz;
        fd.bOblicz = [stary, &n](FormularzDane& f, int a, int b, bool c) {
            ++n;
            stary(f, a, b, c);
        };
    };
    licz(Zwrot(), nPit37);
    licz(Kopia(), nPitO);
    Zwrot().Oblicz();
    // The return reads its PIT/O's totals twice (parts B and C); each read recomputes the copy,
    // whose run recomputes the return once more, where the copy is read as stored.
    EXPECT_EQ(nPit37, 3);
    EXPECT_EQ(nPitO, 2);
    nPit37 = nPitO = 0;
    Kopia().Oblicz();
    EXPECT_EQ(nPit37, 1);
    EXPECT_EQ(nPitO, 1);
    nPit37 = nPitO = 0;
    Kopia().Oblicz(11); // a committed field does not recompute the return
    EXPECT_EQ(nPit37, 0);
    EXPECT_EQ(nPitO, 1);
}

struct Powiadomienie {
    const char* opis;
    bool lPodpowiedzi;
    int poz;
    double kwota;
    const char* tekst; // nullptr: no notice
};

TEST_F(PitOTest, PowiadomieniaTylkoDlaZatwierdzonejPozycji) {
    const std::vector<Powiadomienie> tabela = {
        {"darowizna ponad limit", true, 13, 2000, "6% dochodu czyli 6000.00 zł."},
        {"darowizna ponad limit bez podpowiedzi", false, 13, 2000, nullptr},
        {"inna pozycja zatwierdzona", true, 11, 5000, nullptr},
        {"IKZE ponad limit", true, 31, 12000, "przekracza limit \r\n9 388,80 zł."},
        {"termomodernizacja ponad limit", true, 29, 60000, "termomodernizacyjnego przekracza limit \r\n53 000,00 zł."},
        {"internet ponad limit", true, 27, 800, "nie może przekroczyć w roku podatkowym 760 zł."},
    };
    for (const Powiadomienie& p : tabela) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        Zestaw(1);
        POKAZUJ_INFORMACJE = p.lPodpowiedzi;
        Zwrot().P(52, 100000);
        Zwrot().Oblicz();
        Kopia().P(11, 5000);
        Kopia().P(p.poz, p.kwota);
        Kopia().Oblicz(p.poz);
        const auto teksty = Powiadomienia();
        if (!p.tekst) {
            EXPECT_TRUE(teksty.empty());
        } else {
            ASSERT_EQ(teksty.size(), 1u);
            EXPECT_THAT(teksty[0], HasSubstr(p.tekst));
            EXPECT_THAT(teksty[0], HasSubstr("Informację tę możesz wyłączyć w menu Opcje."));
        }
        z.Wyczysc();
    }
}

// The double-entry warning does not depend on the hints; 0 shows nothing.
TEST_F(PitOTest, TenSamWydatekWDwochPitO) {
    Zestaw(1);
    z.DodajFormularz(1, "PIT28");
    z.DodajFormularz(1, "PITO", "PIT28");
    Kopia(1, "PIT28").P(23, 100);
    Zwrot().P(52, 50000);
    Kopia().P(23, 50);
    Kopia().Oblicz(23);
    ASSERT_EQ(Powiadomienia().size(), 1u);
    EXPECT_THAT(Powiadomienia()[0], HasSubstr("Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O."));
    DialogiTestu().Wyczysc();
    Kopia().P(23, 0);
    Kopia().Oblicz(23);
    EXPECT_TRUE(Powiadomienia().empty());
}

// Amounts a stored set left in a later copy move to copy 1 where it is empty; the rest is named
// once and goes.
TEST_F(PitOTest, KwotyDalszejKopiiPrzechodzaDoPierwszej) {
    Zestaw(1);
    z.DodajFormularz(1, "PITO", "PIT37");
    Zwrot().P(52, 50000);
    Kopia().P(13, 20);
    Kopia(2).P(11, 100);
    Kopia(2).P(13, 50);
    Kopia(2).Oblicz();
    EXPECT_DOUBLE_EQ(Kopia().W(11), 100);
    EXPECT_DOUBLE_EQ(Kopia().W(13), 20);
    EXPECT_DOUBLE_EQ(Kopia().W(42), 120);
    EXPECT_TRUE(Kopia(2).Pole(11).empty());
    EXPECT_TRUE(Kopia(2).Pole(13).empty());
    ASSERT_EQ(Powiadomienia().size(), 1u);
    EXPECT_THAT(Powiadomienia()[0], HasSubstr("poz. 13 "));
    Kopia(2).Oblicz();
    EXPECT_EQ(Powiadomienia().size(), 1u);
    EXPECT_EQ(Kopia(2).Pole(4), " 2");
}

// Identification follows the set; a spouse filing separately sees himself in A.1.
TEST_F(PitOTest, IdentyfikacjaZZestawu) {
    z.nSklada = 3;
    z.lInicjalizacja = false;
    z.DodajFormularz(1, "PIT37");
    z.DodajFormularz(2, "PIT37");
    z.DodajFormularz(2, "PITO", "PIT37");
    z.aDaneOsobowe[1][3] = "Nowak";
    z.aDaneOsobowe[2][3] = "Kowalska";
    FormularzDane& k = Kopia(1, "PIT37", 2);
    k.Oblicz();
    EXPECT_EQ(k.Pole(5), "Kowalska");
    EXPECT_EQ(k.Pole(8), "Nowak");
    k.T(9, "Jan");
    k.Oblicz(9);
    EXPECT_EQ(z.aDaneOsobowe[1][4], "Jan");
}

} // namespace
