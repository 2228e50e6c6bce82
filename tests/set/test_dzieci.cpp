/*
 * Checks the child relief computation of a set of forms against worked amounts, with the PIT/O's
 * tax limit and entered deduction supplied by test callbacks. Each case sets who files, which
 * returns each person has and the children's months, then runs ObliczOdliczeniaDzieci. It compares
 * every row's proposals, child total, due shares and deductions, and the set's amounts due and to
 * refund. Further tests cover the return each person is asked about, a working copy with no
 * results array, no PIT/O at all, resizing the child rows and a row's round trip through an array
 * value.
 */
#include "PomocZestawu.h"

#include "set/UslugiPitO.h"

#include <gtest/gtest.h>

namespace {

// The PIT/O's answers for the length of one test: each person's tax limit and entered relief,
// with the returns it was asked about.
class PitOTestowe {
public:
    // Indexed by person, 1 and 2; the tests set these before the computation asks for them.
    ParaOsob<double> limit{}, wpisane{};
    std::vector<std::string> pytania;

    PitOTestowe() {
        // Each call is logged as the person number followed by the return name, such as "1PIT36",
        // so a test can check which return each person was asked about and how often.
        UstawLimitNaDzieciPitO([this](FormularzZestawienie&, int kto, const std::string& zwrot) {
            pytania.push_back(std::to_string(kto) + zwrot);
            return limit[kto];
        });
        UstawWpisaneOdliczenieZTytuluDzieciPitO(
            [this](FormularzZestawienie&, int kto, const std::string&) { return wpisane[kto]; });
    }
    // Clearing both callbacks keeps one test's answers from reaching the next, so a test without a
    // PitOTestowe runs with none set.
    ~PitOTestowe() {
        UstawLimitNaDzieciPitO({});
        UstawWpisaneOdliczenieZTytuluDzieciPitO({});
    }
};

// Marks the months from od to do inclusive for each person; a start past the end, as in Dziecko(1,
// 0), leaves that person with no months.
WierszDzieci Dziecko(int od1 = 1, int do1 = 12, int od2 = 1, int do2 = 12) {
    WierszDzieci w;
    for (int m = 1; m <= 12; ++m) {
        w.aMiesiace[1][m] = m >= od1 && m <= do1;
        w.aMiesiace[2][m] = m >= od2 && m <= do2;
    }
    return w;
}

// What one row should hold after the computation: the proposals, the child's total, the due
// shares and the deductions.
struct Wiersz {
    double propozycja1, propozycja2, dziecka, nalezna1, nalezna2, odliczona1, odliczona2;
};

struct Przypadek {
    const char* opis;
    // 1 means one person files, 2 joint and 3 separately, as the case names use them.
    int sklada;
    std::function<void(FormularzZestawienie&)> zwroty;
    ParaOsob<double> limit, wpisane;
    std::vector<WierszDzieci> dzieci;
    std::vector<Wiersz> oczekiwane;
    ParaOsob<double> doZwrotu, nalezna;
};

void Pit37(FormularzZestawienie& z) { z.lPit37 = {true, true}; }

TEST(UlgaNaDzieci, Przyklady) {
    const double duzo = 100000;
    // A full-year child whose total is typed in. The typed 1000 replaces the computed total when
    // the due amount is split, giving 500 each, while the computed total still shows 1112.04.
    auto zTypowana = [](double dziecka) {
        WierszDzieci w = Dziecko();
        w.aUlgaDziecka.nWpisana = dziecka;
        return w;
    };
    // A full year for the first or second child yields 1112.04, twelve months of 92.67. The third
    // child gets 2000.04 and the fourth and fifth 2700 each, so five children total 2 × 1112.04 +
    // 2000.04 + 2 × 2700 = 9624.12. A child with no months still takes its place in that order, so
    // the third row gets 2000.04. The refund is the due amount less the entered deduction: 1112.04
    // − 500 = 612.04.
    const Przypadek przypadki[] = {
        {"one child, the PIT/O deducts it all", 1, Pit37, {5000, 0}, {1112.04, 0}, {Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0}}, {0, 0}, {1112.04, 0}},
        {"one child, a tax limit of 500", 1, Pit37, {500, 0}, {500, 0}, {Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 500, 0}}, {612.04, 0}, {1112.04, 0}},
        {"two children", 1, Pit37, {duzo, 0}, {0, 0}, {Dziecko(), Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0}, {1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0}},
         {2224.08, 0}, {2224.08, 0}},
        {"three children, the second without months", 1, Pit37, {duzo, 0}, {0, 0},
         {Dziecko(), Dziecko(1, 0), Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0}, {0, 0, 0, 0, 0, 0, 0},
          {2000.04, 0, 2000.04, 2000.04, 0, 2000.04, 0}},
         {3112.08, 0}, {3112.08, 0}},
        {"five children", 1, Pit37, {duzo, 0}, {0, 0}, {Dziecko(), Dziecko(), Dziecko(), Dziecko(), Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0},
          {1112.04, 0, 1112.04, 1112.04, 0, 1112.04, 0},
          {2000.04, 0, 2000.04, 2000.04, 0, 2000.04, 0},
          {2700, 0, 2700, 2700, 0, 2700, 0},
          {2700, 0, 2700, 2700, 0, 2700, 0}},
         {9624.12, 0}, {9624.12, 0}},
        {"January to June", 1, Pit37, {duzo, 0}, {0, 0}, {Dziecko(1, 6)},
         {{556.02, 0, 556.02, 556.02, 0, 556.02, 0}}, {556.02, 0}, {556.02, 0}},
        {"only PIT-28: nothing deductible", 1, [](auto& z) { z.lPit28[1] = true; }, {duzo, 0}, {0, 0}, {Dziecko()},
         {{1112.04, 0, 1112.04, 1112.04, 0, 0, 0}}, {1112.04, 0}, {1112.04, 0}},
        {"joint, a high limit", 2, Pit37, {duzo, 0}, {0, 0}, {Dziecko()},
         {{1112.04, 1112.04, 1112.04, 556.02, 556.02, 556.02, 556.02}}, {1112.04 / 2, 1112.04 / 2},
         {556.02, 556.02}},
        // The spouse's deduction takes only what the taxpayer's left of the one tax.
        {"joint, a tax limit of 300", 2, Pit37, {300, 0}, {300, 0}, {Dziecko()},
         {{1112.04, 1112.04, 1112.04, 556.02, 556.02, 300, 0}}, {256.02, 556.02}, {556.02, 556.02}},
        {"joint, two children on a limit of 1500", 2, Pit37, {1500, 0}, {0, 0}, {Dziecko(), Dziecko()},
         {{1112.04, 1112.04, 1112.04, 556.02, 556.02, 556.02, 556.02},
          {1112.04, 1112.04, 1112.04, 556.02, 556.02, 387.96, 0}},
         {1112.04, 1112.04}, {1112.04, 1112.04}},
        {"joint, a typed child total", 2, Pit37, {duzo, 0}, {0, 0}, {zTypowana(1000)},
         {{1112.04, 1112.04, 1112.04, 500, 500, 500, 500}}, {500, 500}, {500, 500}},
        {"separately, limits 100 and 200", 3, Pit37, {100, 200}, {0, 0}, {Dziecko()},
         {{1112.04, 1112.04, 1112.04, 506.02, 606.02, 100, 200}}, {506.02, 606.02}, {506.02, 606.02}},
        {"separately, half a year for the taxpayer", 3, Pit37, {5000, 100}, {0, 0}, {Dziecko(1, 6, 1, 12)},
         {{556.02, 1112.04, 1112.04, 556.02, 556.02, 556.02, 100}}, {556.02, 556.02}, {556.02, 556.02}},
    };
    for (const Przypadek& p : przypadki) {
        PitOTestowe pito;
        pito.limit = p.limit;
        pito.wpisane = p.wpisane;
        FormularzZestawienie z;
        z.nSklada = p.sklada;
        p.zwroty(z);
        z.aDzieci = p.dzieci;
        // Joint filing splits each child's due amount in halves of 556.02, and deductions draw on
        // the first person's limit in row order. With 1500, the first child takes 556.02 twice and
        // the second 1500 − 1112.04 = 387.96, then 0. Filing separately, each person deducts up to
        // their own limit, 100 and 200, while the shares 506.02 and 606.02 still sum to 1112.04.
        z.ObliczOdliczeniaDzieci();
        ASSERT_EQ(z.aDzieci.size(), p.oczekiwane.size());
        for (size_t i = 0; i < p.oczekiwane.size(); ++i) {
            const WierszDzieci& w = z.aDzieci[i];
            const Wiersz& o = p.oczekiwane[i];
            SCOPED_TRACE(std::string(p.opis) + ", child " + std::to_string(i + 1));
            EXPECT_NEAR(w.aUlgaOsoby[1].nWyliczona, o.propozycja1, 1e-9);
            // With one person filing, the spouse's proposal is not checked.
            if (p.sklada != 1) {
                EXPECT_NEAR(w.aUlgaOsoby[2].nWyliczona, o.propozycja2, 1e-9);
            }
            EXPECT_NEAR(w.aUlgaDziecka.nWyliczona, o.dziecka, 1e-9);
            EXPECT_NEAR(w.nNalezna[1], o.nalezna1, 1e-9);
            EXPECT_NEAR(w.nNalezna[2], o.nalezna2, 1e-9);
            EXPECT_NEAR(w.nOdliczona[1], o.odliczona1, 1e-9);
            EXPECT_NEAR(w.nOdliczona[2], o.odliczona2, 1e-9);
        }
        SCOPED_TRACE(p.opis);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_NEAR(z.aDzieciUZ.nDoZwrotu[k], p.doZwrotu[k], 1e-9) << k;
            EXPECT_NEAR(z.aDzieciUZ.nNalezna[k], p.nalezna[k], 1e-9) << k;
        }
    }
}

TEST(UlgaNaDzieci, ZwrotOsobyIBezWynikow) {
    PitOTestowe pito;
    pito.limit = {100000, 100000};
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPit36[1] = z.lPit37[1] = true;
    z.lPit37[2] = true;
    z.aDzieci = {Dziecko()};
    z.ObliczOdliczeniaDzieci();
    // Person 1 has both PIT-36 and PIT-37 yet is asked once, about PIT-36; person 2 is asked about
    // PIT-37.
    EXPECT_EQ(pito.pytania, (std::vector<std::string>{"1PIT36", "2PIT37"}));

    // A working copy without a results array leaves the set's results alone.
    z.aDzieciUZ.nNalezna[1] = 7;
    std::vector<WierszDzieci> kopia = {Dziecko(1, 3)};
    // With nullptr for results only the rows passed are computed: three months give 3 × 92.67 =
    // 278.01, and the set's due amount keeps the 7 placed in it.
    z.ObliczOdliczeniaDzieci(kopia, nullptr);
    EXPECT_NEAR(kopia[0].aUlgaOsoby[1].nWyliczona, 3 * 92.67, 1e-9);
    EXPECT_EQ(z.aDzieciUZ.nNalezna[1], 7);

    z.aDzieci.clear();
    // With no children the results return to their empty state, which clears that 7.
    z.ObliczOdliczeniaDzieci();
    EXPECT_EQ(z.aDzieciUZ, WynikiUlgiNaDzieci{});
}

TEST(UlgaNaDzieci, BezPitONicNieOdliczono) {
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.aDzieci = {Dziecko()};
    // No callbacks are set here, so nothing is deducted and the whole 1112.04 is left to refund.
    z.ObliczOdliczeniaDzieci();
    EXPECT_EQ(z.aDzieci[0].nOdliczona[1], 0);
    EXPECT_NEAR(z.aDzieciUZ.nDoZwrotu[1], 1112.04, 1e-9);
}

TEST(UlgaNaDzieci, LiczbaWierszy) {
    FormularzZestawienie z;
    z.UstalLiczbeDzieci(1);
    z.aDzieci[0].cImie = "Ala";
    // Growing keeps the existing rows and fills new ones with PustyWierszDzieci, whose spouse's
    // December is marked; shrinking to 0 removes every row.
    z.UstalLiczbeDzieci(3);
    ASSERT_EQ(z.aDzieci.size(), 3u);
    EXPECT_EQ(z.aDzieci[0].cImie, "Ala");
    EXPECT_EQ(z.aDzieci[2], FormularzZestawienie::PustyWierszDzieci());
    EXPECT_TRUE(z.aDzieci[2].aMiesiace[2][12]);
    z.UstalLiczbeDzieci(0);
    EXPECT_TRUE(z.aDzieci.empty());
}

TEST(UlgaNaDzieci, WierszJakoTablica) {
    WierszDzieci w = Dziecko(2, 5);
    w.cImie = "Ala";
    w.aUlgaOsoby[2].nWpisana = 12.5;
    w.lNiepelnosprawne = true;
    // The row becomes an array of 14 values and reads back equal. One value fewer still reads,
    // with the disability flag false; one value more, or a value that is not an array, gives no
    // row.
    const Wartosc t = w.Tablica();
    ASSERT_EQ(t.Dlugosc(), 14u);
    EXPECT_EQ(t[8][2], Wartosc());
    EXPECT_EQ(WierszDzieci::ZTablicy(t), w);

    Tablica stary = t.Elementy();
    stary.pop_back();
    auto odczytany = WierszDzieci::ZTablicy(Wartosc(stary));
    ASSERT_TRUE(odczytany);
    EXPECT_FALSE(odczytany->lNiepelnosprawne) << "a row of 13 values gets element 14 false";
    EXPECT_EQ(odczytany->cImie, "Ala");

    Tablica dlugi = t.Elementy();
    dlugi.push_back(1);
    EXPECT_FALSE(WierszDzieci::ZTablicy(Wartosc(dlugi)));
    EXPECT_FALSE(WierszDzieci::ZTablicy(Wartosc("x")));
}

} // namespace
