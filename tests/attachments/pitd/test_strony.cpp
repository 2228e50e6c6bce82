// PIT/D on screen as the user drives it: opened from the forms tree, the cells that take typing by
// the set's returns, amounts typed on both pages, the interest calculator opened from position 10
// and closed, every field inside the box of its position, the pages as pictures and in a PDF.

#include "tests/forms/page/SprawdzenieStron.h"
#include "tests/forms/page/UzytkownikStrony.h"
#include "tests/attachments/pitd/PomocPitD.h"
#include "tests/forms/page/FormularzNaEkranie.h"
#include "tests/sections/PomocSekcji.h"

#include "forms/input/Sumator.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DrukowanieTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "sections/Konwencje.h"

#include <cstdlib>
#include <set>

namespace {

class StronyPitD : public PitDTest {
public:
    void SetUp() override {
        PitDTest::SetUp();
        PrzygotujFormularzNaEkranie();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        ZamknijFormularzNaEkranie();
        PitDTest::TearDown();
    }
    // As the PIT/D leaf of the forms tree opens it: through the registry entry of its code.
    void Otworz() {
        const WpisFormularza* w = ZnajdzWpisFormularza("PITD");
        ASSERT_TRUE(w && w->Uruchom);
        w->Uruchom();
        ASSERT_EQ(oAktywnyFormularzDane, &D());
        ASSERT_EQ(TypFormularza, 3);
        ZFormularz->zakladka(1)->UstawFocus();
    }
    void Klawisz(const std::string& nazwa) { UzytkownikStrony::Klawisz(nazwa); }
    void Pisz(const std::string& tekst) { UzytkownikStrony::Pisz(tekst); }
    void Kliknij(int nStrona, int nPole) {
        ZFormularz->ustawAktywna(ZFormularz->zakladka(nStrona));
        ZFormularz->zakladka(nStrona)->UstawFocus();
        Zaznacz(*F[static_cast<size_t>(nStrona)], nPole, ZFormularz, ZFormularz->zakladka(nStrona));
    }
    void WpiszNaStronie(int nStrona, int nPole, const std::string& tekst) { UzytkownikStrony::Wpisz(nStrona, nPole, tekst); }
    CPole& PoleStrony(int nStrona, int n) { return *F[static_cast<size_t>(nStrona)]->Pole[static_cast<size_t>(n)]; }
    std::string Pokazane(int nStrona, int n) { return PoleStrony(nStrona, n).trescwidoczna(); }
};

// The cells of the table of UZUPELNIJPITD (page, field) and the sets in which each takes typing.
struct PrzypadekEdycji {
    const char* opis;
    int nSklada;
    std::vector<std::string> podatnik, malzonek;
    std::set<int> edytowalne; // positions among 11-16, 21-26, 30-35
};

TEST_F(StronyPitD, KomorkiEdytowalneWgZwrotowZestawu) {
    const std::vector<PrzypadekEdycji> przypadki = {
        {"jedna osoba z PIT-37", 1, {"PIT37"}, {}, {12, 22, 31}},
        {"osobno, oboje PIT-28", 3, {"PIT28"}, {"PIT28"}, {11, 13, 14, 21, 23, 24, 30, 32, 33}},
        {"osobno, PIT-28 i PIT-37", 3, {"PIT28"}, {"PIT37"}, {11, 12, 21, 22, 30, 31}},
        {"osobno, oboje PIT-37", 3, {"PIT37"}, {"PIT37"}, {12, 15, 16, 22, 25, 26, 31, 34, 35}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ZakonczenieFormularza();
        z.aFormularzDane.clear();
        z.lPitD = false;
        z.lPit28 = {};
        z.lPit37 = {};
        Zestaw(c.nSklada, c.podatnik, c.malzonek);
        Otworz();
        for (int p : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35}) {
            const FormularzDanePole& w = D().aPole[static_cast<size_t>(p)][1];
            EXPECT_EQ(PoleStrony(w.nStrona, w.nPole).editable, c.edytowalne.count(p) == 1) << "poz. " << p;
        }
        // Built read-only: the year and the two totals.
        EXPECT_FALSE(PoleStrony(1, 7).editable);
        EXPECT_FALSE(PoleStrony(1, 25).editable);
        EXPECT_FALSE(PoleStrony(2, 7).editable);
    }
}

TEST_F(StronyPitD, KwotyWpisaneNaObuStronach) {
    Zestaw(1, {"PIT37"});
    Otworz();
    WpiszNaStronie(1, 23, "1000");
    WpiszNaStronie(1, 24, "250");
    EXPECT_EQ(Pokazane(1, 25), "1250.00");
    EXPECT_EQ(Pokazane(1, 27), "1250.00");
    // Above the cap: the data keep what was typed, the page shows the cap.
    WpiszNaStronie(2, 5, "12000");
    EXPECT_EQ(D().Pole(27), "12000.00");
    EXPECT_EQ(Pokazane(2, 5), "11340.00");
    WpiszNaStronie(2, 6, "60");
    EXPECT_EQ(Pokazane(2, 7), "11400.00");
    EXPECT_EQ(Pokazane(2, 9), "11400.00");
    // Poz. 17: two lines of text, the amount of 18 on the first.
    WpiszNaStronie(1, 21, "Remont");
    WpiszNaStronie(1, 22, "dachu");
    EXPECT_EQ(D().Pole(17, 1), "Remont");
    EXPECT_EQ(D().Pole(17, 2), "dachu");
}

struct PrzypadekKalkulatora {
    const char* kredyt;
    const char* odsetki;
    const char* odliczenie;
};

// The calculator from position 10: the loan and the interest typed, the deduction shown at once;
// closed, it becomes position 10, its split and PIT-37's deduction of 126.
TEST_F(StronyPitD, KalkulatorOdsetekZPozycji10) {
    Zestaw(1, {"PIT37"});
    Zwrot(1).P(52, 90000);
    const std::vector<PrzypadekKalkulatora> przypadki = {
        {"200000", "10000", "10000.00"},
        {"500000", "10000", "7485.80"},
        {"374290", "10000", "10000.00"},
        {"-1000", "10000", "0.00"},
        {"200000", "-10", "0.00"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.kredyt) + " " + c.odsetki);
        Otworz();
        Kliknij(1, 14);
        Klawisz("Enter");
        ASSERT_TRUE(F[1]->AktSum);
        auto& s = *static_cast<Sumator*>(FSum);
        EXPECT_EQ(s.ilM, 3);
        EXPECT_EQ(sumatornazwy[1], "Kwota");
        EXPECT_EQ(sumatornazwywierszy[3], "Przysługujące odliczenie");
        EXPECT_FALSE(s.PoleNr(3)->editable);
        for (const char* t : {c.kredyt, c.odsetki}) {
            const size_t n = NaZnaki(s.Pole[static_cast<size_t>(s.aktPole)]->tresc).size();
            for (size_t i = 0; i < n; ++i) Klawisz("Backspace");
            Pisz(t);
            Klawisz("Tab");
        }
        // The rows are stored at once; position 10 waits for the closing.
        EXPECT_EQ(D().Pole(10, 4), c.odliczenie);
        Klawisz("Esc");
        EXPECT_FALSE(F[1]->AktSum);
        EXPECT_EQ(F[1]->aktPole, 14);
        EXPECT_EQ(D().Pole(10, 1), c.odliczenie);
        EXPECT_EQ(Pokazane(1, 16), c.odliczenie);
        ASSERT_TRUE(UruchomPit37(0));
        EXPECT_DOUBLE_EQ(Zwrot(1).W(126), VAL(c.odliczenie));
    }
}

// Every field's active area lies inside the box drawn for its position; the boxes run 3 to 22 on
// page 1 and 23 to 35 on page 2.
TEST_F(StronyPitD, KazdePoleWRamceSwojejPozycji) {
    Zestaw(1, {"PIT37"});
    UstawStronyFormularza(PitD::LiczbaStron);
    struct StronaTestu {
        int n;
        void (*rysuj)(Formularz&);
        void (*zrob)(Formularz&);
        int pierwsza, ostatnia;
    };
    for (const StronaTestu& st : {StronaTestu{1, RysujPitD, ZrobPitD, 3, 22}, StronaTestu{2, RysujPitD_2, ZrobPitD_2, 23, 35}}) {
        SCOPED_TRACE(st.n);
        Nagranie rys;
        st.rysuj(rys.f);
        const auto ramki = rys.Ramki();
        std::set<int> numery;
        for (const Ramka& r : RamkiNumerowane(ramki)) numery.insert(std::stoi(r.podpis));
        for (int p = st.pierwsza; p <= st.ostatnia; ++p) EXPECT_TRUE(numery.count(p)) << "no box of position " << p;
        EXPECT_FALSE(numery.count(st.ostatnia + 1));
        Strona s(PitD::PolaStrony[st.n]);
        st.zrob(s.f);
        for (int k = 1; k <= PitD::PolaStrony[st.n]; ++k) {
            const CPole* p = s.f.PoleNr(k);
            ASSERT_NE(p, nullptr) << k;
            const int poz = D().ZnajdzNrPola(st.n, k);
            if (poz <= 2) continue; // the identifier boxes, checked with their section
            EXPECT_TRUE(PoleWRamcePozycji(*p, ramki, poz)) << "field " << k << " of position " << poz;
        }
    }
}

// Pages 1 and 2 of a filled PIT/D as pictures (docs/pitd-strona1.png and -strona2.png come from it
// with FISKANO_OBRAZY_STRON set to the folder), and printed to PDF.
TEST_F(StronyPitD, ObrazyStronIWydruk) {
    Zestaw(3, {"PIT37", "PIT28"}, {"PIT37"});
    z.aDaneOsobowe[1][3] = "KOWALSKI";
    z.aDaneOsobowe[1][4] = "JAN";
    z.aDaneOsobowe[1][14] = "1";
    z.aDaneOsobowe[1][13] = "44051401359";
    z.aDaneOsobowe[2][3] = "KOWALSKA";
    z.aDaneOsobowe[2][4] = "ANNA";
    D().PSub(10, 2, 500000);
    D().PSub(10, 3, 10000);
    D().P(10, 7485.80);
    D().P(11, 2000);
    D().P(15, 3000);
    D().T(17, "Remont");
    D().P(18, 1500);
    D().P(27, 800);
    D().P(34, 500);
    Otworz();
    const char* katalog = std::getenv("FISKANO_OBRAZY_STRON");
    const std::string folder = katalog ? katalog : KatalogTymczasowyTestu();
    for (int n : {1, 2}) {
        const std::string png = folder + "/pitd-strona" + std::to_string(n) + ".png";
        ASSERT_TRUE(ZapiszStroneDoPng(*F[static_cast<size_t>(n)], png)) << png;
        EXPECT_GT(CzytajPlik(png).value_or("").size(), 10000u) << png;
    }

    const std::string pdf = KatalogTymczasowyTestu() + "/pitd.pdf";
    EXPECT_EQ(DrukujOtwartyFormularzDoPDF(pdf), 2);
    // Printing PIT/D warns about nothing, whatever is empty.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    EXPECT_GT(CzytajPlik(pdf).value_or("").size(), 1000u);
}

TEST_F(StronyPitD, BezPitDNicSieNieOtwiera) {
    z.nSklada = 1;
    z.lInicjalizacja = false;
    z.DodajFormularz(1, "PIT37");
    EXPECT_FALSE(UruchomPitD());
    EXPECT_FALSE(JestFormularz);
}

} // namespace
