// The returns' reference positions of PIT/D (PIT-37: 155 who carries it, 156 the code of that
// return, 157 the other spouse) and the moves they make.

#include "tests/attachments/pitd/PomocPitD.h"

#include "platform/runtime/Tekst.h"

namespace {

// Fixture whose helper builds a set with nSklada 3 and a PIT-37 for each person, then fills both
// rows of personal data. The tests below find these values in position 157 of the return that does
// not carry the PIT/D.
class DolaczaniePitD : public PitDTest {
public:
    void Osobno() {
        Zestaw(3, {"PIT37"}, {"PIT37"});
        z.aDaneOsobowe[1] = {};
        z.aDaneOsobowe[1][1] = "5260250274";
        z.aDaneOsobowe[1][14] = "0";
        z.aDaneOsobowe[1][3] = "Nowak";
        z.aDaneOsobowe[1][4] = "Jan";
        z.aDaneOsobowe[1][2] = "US Gdańsk";
        z.aDaneOsobowe[2][13] = "44051401359";
        z.aDaneOsobowe[2][14] = "1";
        z.aDaneOsobowe[2][3] = "Nowak";
        z.aDaneOsobowe[2][4] = "Anna";
        z.aDaneOsobowe[2][2] = "US Sopot";
    }
};

// After both returns are computed, only return 2 fills 155 to 157: "2", the code "3", and row 1's
// data. ALLTRIM makes the check of 156 independent of surrounding spaces. Return 1 leaves all
// three empty.
TEST_F(DolaczaniePitD, PozycjeZwrotuKtoryGoNieNiesie) {
    Osobno();
    Zwrot(1).Oblicz();
    Zwrot(2).Oblicz();
    EXPECT_EQ(Zwrot(2).Pole(155), "2");
    EXPECT_EQ(ALLTRIM(Zwrot(2).Pole(156)), "3");
    EXPECT_EQ(Zwrot(2).Pole(157), "5260250274 Nowak Jan US Gdańsk");
    for (int p : {155, 156, 157}) EXPECT_EQ(Zwrot(1).Pole(p), "") << p;
}

// The spouse's PIT-37 names itself the carrier: the owner changes, each spouse keeps his or her
// application amounts, and the taxpayer's return now points at the spouse.
TEST_F(DolaczaniePitD, MalzonekPrzejmujePitD) {
    Osobno();
    D().Oblicz();
    // The amounts are 100 in 15, 200 in 16 and 30 in 34. After the change of owner the test
    // expects 15 and 16 swapped and 34's amount in 35, so each amount stays with its person, not
    // its column.
    Wpisz(10, 300);
    D().P(15, 100);
    D().P(16, 200);
    D().P(34, 30);
    FormularzDane& malzonka = Zwrot(2);
    malzonka.Oblicz();
    // Ticking 155 on the spouse's return and recomputing that position moves the PIT/D. nPitDKogo
    // becomes 2 and nPitDGdzie stays 3. The spouse's own 155 to 157 end up empty, because that
    // return now carries it.
    malzonka.T(155, "1");
    malzonka.Oblicz(155);
    EXPECT_EQ(z.nPitDKogo, 2);
    EXPECT_EQ(z.nPitDGdzie, 3);
    EXPECT_EQ(D().Pole(15), "200.00");
    EXPECT_EQ(D().Pole(16), "100.00");
    EXPECT_EQ(D().Pole(35), "30.00");
    for (int p : {155, 156, 157}) EXPECT_EQ(malzonka.Pole(p), "") << p;
    // Recomputed, the taxpayer's return is now the non-carrier, so its 157 takes row 2's
    // identifier, names and office.
    Zwrot(1).Oblicz();
    EXPECT_EQ(Zwrot(1).Pole(155), "2");
    EXPECT_EQ(ALLTRIM(Zwrot(1).Pole(156)), "3");
    EXPECT_EQ(Zwrot(1).Pole(157), "44051401359 Nowak Anna US Sopot");
    // The taxpayer reads the second column now, and the PIT/D names the spouse's data first.
    EXPECT_EQ(PitD::ODLICZENIAPITD(z, 1, 0, 1), 100);
    D().Oblicz();
    EXPECT_EQ(D().Pole(4), "Nowak");
    EXPECT_EQ(D().Pole(5), "Jan");
}

// One call of OBSLUZZMIANEPOLDOLACZENIAPITD: the set, the owner fields before the call, the
// position typed with its text, and the expected result and owner fields after it.
struct PrzypadekZmiany {
    const char* opis;
    int nSklada;
    std::vector<std::string> podatnik, malzonek;
    int nKogo, nGdzie;
    int nOsoba;         // whose return changes
    std::string kod;    // its code
    int nPoz;           // who (521) or code (522) of the stand-in PIT-36 / PIT-37's 155, 156
    std::string tekst;
    bool lWynik;
    int nKogoPo, nGdziePo;
};

TEST_F(PitDTest, ZmianyPozycjiDolaczenia) {
    // Two cases show the difference. With 155 set to "2" on the taxpayer's PIT-37 in a set with
    // nSklada 3: a spouse with a PIT-28 gives true and owner (2, 1), while a spouse with no return
    // gives false and leaves (1, 3).
    const std::vector<PrzypadekZmiany> przypadki = {
        {"PIT-36 wlasciciela przejmuje od PIT-28", 1, {"PIT28", "PIT36"}, {}, 1, 1, 1, "PIT36", 522, "2", true, 1, 2},
        {"kod zwrotu, ktorego wlasciciel nie sklada", 1, {"PIT37"}, {}, 1, 3, 1, "PIT37", 156, "1", false, 1, 3},
        {"pusty kod: ten zwrot", 1, {"PIT28", "PIT37"}, {}, 1, 1, 1, "PIT37", 156, "", true, 1, 3},
        {"wspolnie kto nie zmienia wlasciciela", 2, {"PIT37"}, {"PIT28"}, 1, 3, 2, "PIT28", 260, "2", false, 1, 3},
        {"osobno: malzonek bez zeznania", 3, {"PIT37"}, {}, 1, 3, 1, "PIT37", 155, "2", false, 1, 3},
        {"osobno: malzonek z PIT-28", 3, {"PIT37"}, {"PIT28"}, 1, 3, 1, "PIT37", 155, "2", true, 2, 1},
        {"osobno: ten sam wlasciciel", 3, {"PIT37"}, {"PIT28"}, 1, 3, 1, "PIT37", 155, "1", false, 1, 3},
    };
    for (const PrzypadekZmiany& c : przypadki) {
        FormularzZestawienie zz;
        oAktywneZestawienie = &zz;
        zz.nSklada = c.nSklada;
        zz.lInicjalizacja = false;
        for (const auto& k : c.podatnik) zz.DodajFormularz(1, k);
        for (const auto& k : c.malzonek) zz.DodajFormularz(2, k);
        zz.DodajFormularz(std::nullopt, "PITD");
        zz.nPitDKogo = c.nKogo;
        zz.nPitDGdzie = c.nGdzie;
        FormularzDane& f = *zz.ZnajdzFormularz(c.nOsoba, c.kod);
        // The handler gets the return kind's "who" position: 521 for PIT-36, 260 for PIT-28,
        // otherwise 155. The code position is the next one.
        const int kto = c.kod == "PIT36" ? 521 : c.kod == "PIT28" ? 260 : 155;
        f.T(c.nPoz, c.tekst);
        EXPECT_EQ(PitD::OBSLUZZMIANEPOLDOLACZENIAPITD(f, c.nOsoba, c.nPoz, kto, kto + 1), c.lWynik) << c.opis;
        EXPECT_EQ(zz.nPitDKogo, c.nKogoPo) << c.opis;
        EXPECT_EQ(zz.nPitDGdzie, c.nGdziePo) << c.opis;
    }
    oAktywneZestawienie = &z;
}

// A tick in 155 on the only return is taken back. With the last argument true a notice is shown;
// with false the tick is cleared and the count of notices stays at one.
TEST_F(PitDTest, ZaznaczenieBezPitDNaEkranie) {
    z.nSklada = 1;
    z.lInicjalizacja = false;
    z.DodajFormularz(1, "PIT37");
    FormularzDane& f = Zwrot(1);
    f.T(155, "1");
    PitD::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(f, 1, 155, 156, 157, true);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
              (std::vector<std::string>{"PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone."}));
    EXPECT_EQ(f.Pole(155), "");
    // Off screen the tick is cleared without a word.
    f.T(155, "1");
    PitD::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(f, 1, 155, 156, 157, false);
    EXPECT_EQ(f.Pole(155), "");
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), 1u);
}

// Here naming person 1 leaves 15 and 4 as typed, unlike the move to the spouse above, where 15 and
// 16 swap.
TEST_F(PitDTest, TenSamWlascicielNicNieZamienia) {
    Zestaw(3, {"PIT37"}, {"PIT37"});
    D().P(15, 100);
    D().T(4, "A");
    PitD::PITDBEDZIETERAZDOLACZONYDO(z, 1);
    EXPECT_EQ(D().Pole(15), "100.00");
    EXPECT_EQ(D().Pole(4), "A");
}

} // namespace
