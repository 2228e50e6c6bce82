// PIT-2K on screen as the user drives it: opened from the forms tree, the four squares of
// position 9 clicked as one choice, the spouse's fields by the set, a year typed past its bound,
// every field inside the box of its position, the page as a picture and in a PDF.

#include "tests/attachments/pit2k/PomocPit2K.h"
#include "tests/forms/page/FormularzNaEkranie.h"
#include "tests/forms/page/UzytkownikStrony.h"
#include "tests/forms/page/SprawdzenieStron.h"
#include "tests/sections/PomocSekcji.h"

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DrukowanieTestowe.h"
#include "platform/testing/PlikiTestowe.h"

#include <cstdlib>
#include <set>

namespace {

class StronaPit2K : public Pit2KTest {
public:
    void SetUp() override {
        Pit2KTest::SetUp();
        PrzygotujFormularzNaEkranie();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        ZamknijFormularzNaEkranie();
        Pit2KTest::TearDown();
    }
    // As the PIT-2K leaf of the forms tree opens it: through the registry entry of its code.
    void Otworz() {
        const WpisFormularza* w = ZnajdzWpisFormularza("PIT2K");
        ASSERT_TRUE(w && w->Uruchom);
        w->Uruchom();
        ASSERT_EQ(oAktywnyFormularzDane, &K());
        ASSERT_EQ(TypFormularza, 7);
        ZFormularz->zakladka(1)->UstawFocus();
    }
    CPole& PoleStrony(int n) { return *F[1]->Pole[static_cast<size_t>(n)]; }
    std::string Pokazane(int n) { return PoleStrony(n).trescwidoczna(); }
    // A mouse click on field n: it is entered, then the click lands on its box.
    void Kliknij(int n) {
        Formularz& f = *F[1];
        Zaznacz(f, n, ZFormularz, ZFormularz->zakladka(1), true);
        const CPole& p = PoleStrony(n);
        MyszkaKlik(f, {p.pos.x * f.wX / f.pX - f.X, p.pos.y * f.wY / f.pY - f.Y}, false, ZFormularz,
                   ZFormularz->zakladka(1));
    }
    std::string Kwadraty() {
        std::string s;
        for (int n = Pit2K::PierwszyKwadrat; n <= Pit2K::OstatniKwadrat; ++n) s += PoleStrony(n).tresc == "1" ? "1" : "0";
        return s;
    }
    std::string Zapisane() {
        std::string s;
        for (int i = 1; i <= 4; ++i) s += K().Pole(9, i) == "1" ? "1" : "0";
        return s;
    }
};

TEST_F(StronaPit2K, KwadratyPozycji9JakoJedenWybor) {
    Zestaw(1);
    Otworz();
    // Opened with none marked: the computation marks square 1.
    EXPECT_EQ(Kwadraty(), "1000");
    EXPECT_EQ(K().Pole(9, 1), "1");
    struct Klik {
        int nPole;
        const char* pokazane;
    };
    const std::vector<Klik> kliki = {{15, "0010"}, {15, "0010"}, {14, "0100"}, {16, "0001"}, {13, "1000"}};
    for (const Klik& k : kliki) {
        SCOPED_TRACE(k.nPole);
        Kliknij(k.nPole);
        EXPECT_EQ(Kwadraty(), k.pokazane);
        EXPECT_EQ(Zapisane(), k.pokazane);
    }
    // Typing elsewhere leaves the squares alone.
    UzytkownikStrony::Wpisz(1, 17, "1000");
    EXPECT_EQ(Kwadraty(), "1000");
    EXPECT_EQ(K().Pole(10), "1000.00");
}

// A year typed before its bound is shown moved, as a whole number in its comb.
TEST_F(StronaPit2K, RokWpisanyPrzedGranica) {
    Zestaw(1);
    Otworz();
    UzytkownikStrony::Wpisz(1, 19, "1985");
    EXPECT_EQ(K().Pole(12), "1990");
    EXPECT_EQ(Pokazane(19), "1990");
    UzytkownikStrony::Wpisz(1, 20, "1999");
    EXPECT_EQ(Pokazane(20), "2002");
    UzytkownikStrony::Wpisz(1, 21, "2010");
    EXPECT_EQ(Pokazane(21), "2006");
    EXPECT_TRUE(PoleStrony(19).pola);
}

TEST_F(StronaPit2K, PolaMalzonkaWgZestawu) {
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        ZakonczenieFormularza();
        Zestaw(nSklada);
        Otworz();
        for (int n : {1, 7, 8, 9, 13, 17, 19, 23}) EXPECT_TRUE(PoleStrony(n).editable) << n;
        for (int n : {4, 10, 11, 12}) EXPECT_EQ(PoleStrony(n).editable, nSklada != 1) << n;
    }
    // With a spouse, the spouse's surname typed reaches the set's row 2.
    UzytkownikStrony::Wpisz(1, 10, "Nowakowa");
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Nowakowa");
}

// Every field's active area lies inside the box drawn for its position (position 16 in the box
// numbered 18, the two signature boxes before it have no field); the boxes run 3 to 18.
TEST_F(StronaPit2K, KazdePoleWRamceSwojejPozycji) {
    Zestaw(2);
    UstawStronyFormularza(Pit2K::LiczbaStron);
    Nagranie rys;
    RysujPit2K(rys.f);
    const auto ramki = rys.Ramki();
    std::set<int> numery;
    for (const Ramka& r : RamkiNumerowane(ramki)) numery.insert(std::stoi(r.podpis));
    for (int p = 3; p <= 18; ++p) EXPECT_TRUE(numery.count(p)) << "no box of position " << p;
    EXPECT_FALSE(numery.count(19));
    Strona s(Pit2K::LiczbaPolStrony);
    ZrobPit2K(s.f);
    for (int k = 1; k <= Pit2K::LiczbaPolStrony; ++k) {
        const CPole* p = s.f.PoleNr(k);
        ASSERT_NE(p, nullptr) << k;
        int poz = K().ZnajdzNrPola(1, k);
        if (poz <= 2) continue; // the identifier boxes, checked with their section
        if (poz == 16) poz = 18;
        EXPECT_TRUE(PoleWRamcePozycji(*p, ramki, poz)) << "field " << k << " of position " << poz;
    }
}

// The filled page as a picture (docs/pit2k-strona1.png comes from it with FISKANO_OBRAZY_STRON
// set to the folder), and printed to a one-page PDF without a question.
TEST_F(StronaPit2K, ObrazStronyIWydruk) {
    Zestaw(2);
    z.aDaneOsobowe[1][26] = "Adam Pełnomocnik";
    K().TSub(9, 3, "1");
    K().P(10, 250000);
    K().P(11, 200000);
    K().P(12, 2003);
    K().P(13, 2005);
    K().P(14, 2004);
    K().P(15, 150000);
    Otworz();
    const char* katalog = std::getenv("FISKANO_OBRAZY_STRON");
    const std::string folder = katalog ? katalog : KatalogTymczasowyTestu();
    const std::string png = folder + "/pit2k-strona1.png";
    ASSERT_TRUE(ZapiszStroneDoPng(*F[1], png)) << png;
    EXPECT_GT(CzytajPlik(png).value_or("").size(), 10000u) << png;

    const std::string pdf = KatalogTymczasowyTestu() + "/pit2k.pdf";
    EXPECT_EQ(DrukujOtwartyFormularzDoPDF(pdf), 1);
    for (const auto& d : DialogiTestu().Pokazane()) ADD_FAILURE() << d.tekst;
    EXPECT_GT(CzytajPlik(pdf).value_or("").size(), 1000u);
}

TEST_F(StronaPit2K, BezPit2KNicSieNieOtwiera) {
    z.nSklada = 1;
    z.lInicjalizacja = false;
    z.DodajFormularz(1, "PIT37");
    EXPECT_FALSE(UruchomPit2K());
    EXPECT_FALSE(JestFormularz);
}

} // namespace
