// DSF-1 opened on its two pages as the user drives them: whose declaration opens, amounts typed
// and the levy shown, a sent declaration locked, the question before printing, every field inside
// its box, the page-number boxes, the pictures and the PDF.

#include "PomocDsf1.h"
#include "tests/sections/PomocSekcji.h"

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/gui/Powierzchnia.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/PlikiTestowe.h"
#include "sections/Konwencje.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class StronyDsf1 : public Dsf1Test {
protected:
    ZestawDsf1 z;
    void SetUp() override {
        Dsf1Test::SetUp();
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        ZakonczenieFormularza();
        ZwolnijGrupyZakladek();
        ZFormularz = nullptr;
        Dsf1Test::TearDown();
    }
    FormularzDane& Otworz(int kto = 1) {
        z.Dodaj(kto);
        EXPECT_TRUE(UruchomDsf1(kto - 1));
        EXPECT_NE(oAktywnyFormularzDane, nullptr);
        ZFormularz->zakladka(1)->UstawFocus();
        return *oAktywnyFormularzDane;
    }
    void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    // The field clicked, its text replaced by what is typed, then Tab.
    void Wpisz(int nPole, const std::string& tekst) {
        Formularz& s = *F[1];
        Zaznacz(s, nPole, ZFormularz, ZFormularz->zakladka(1));
        ASSERT_EQ(s.aktPole, nPole);
        const size_t n = NaZnaki(s.PoleNr(nPole)->tresc).size();
        for (size_t i = 0; i < n; ++i) Klawisz("Backspace");
        for (size_t i = 0; i < n; ++i) Klawisz("Delete");
        for (char32_t c : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(c));
        Klawisz("Tab");
    }
    CPole& Pole(int n) { return *F[1]->PoleNr(n); }
};

TEST_F(StronyDsf1, DeklaracjaMalzonkaOtwieraSieJakoJego) {
    z.nSklada = 2;
    z.Dodaj(1);
    FormularzDane& malzonka = z.Dodaj(2);
    ASSERT_TRUE(UruchomDsf1(1));
    EXPECT_EQ(oAktywnyFormularzDane, &malzonka);
    EXPECT_EQ(KtoSklada, 1);
    EXPECT_EQ(TypFormularza, Dsf1::Rodzaj);
    EXPECT_EQ(Filosc, 2);
    // Reopened by kind after printing: the same declaration.
    UruchomFormularzAktualny();
    EXPECT_EQ(oAktywnyFormularzDane, &malzonka);

    // A person without a DSF-1: nothing opens, nothing is said.
    ZestawDsf1 bez;
    bez.Dodaj(1);
    oAktywneZestawienie = &bez;
    EXPECT_FALSE(UruchomDsf1(1));
    EXPECT_FALSE(JestFormularz);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    oAktywneZestawienie = &z;
}

TEST_F(StronyDsf1, KwotyWpisaneIDaninaPokazana) {
    z.Osoby();
    FormularzDane& fd = Otworz();
    EXPECT_EQ(Pole(6).tresc, "2025");
    EXPECT_EQ(Pole(8).tresc, "1");
    EXPECT_EQ(Pole(11).tresc, "KOWALSKI");
    EXPECT_EQ(Pole(7).tresc, "URZĄD SKARBOWY W BOLESŁAWCU");
    for (int n : {4, 5, 6, 26, 27, 28, 30}) EXPECT_FALSE(Pole(n).editable) << n;
    for (int n : {1, 2, 7, 8, 9, 11, 23, 24, 25, 29, 31}) EXPECT_TRUE(Pole(n).editable) << n;

    Wpisz(23, "1500000");
    Wpisz(24, "200000");
    Wpisz(29, "500");
    EXPECT_EQ(fd.Pole(23), "1300000.00");
    EXPECT_EQ(Pole(26).trescwidoczna(), "1300000.00");
    EXPECT_EQ(Pole(28).Pisz(), "12 000.00");
    EXPECT_EQ(Pole(30).Pisz(), "11 500.00");
    EXPECT_EQ(fd.Pole(6), "1");

    // A PESEL typed on the page: the date of birth comes with it, and the choice swaps the combs.
    Zaznacz(*F[1], 1, ZFormularz, ZFormularz->zakladka(1));
    Klawisz("Space");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(1, 1), "1");
    EXPECT_EQ(Pole(2).typ, -2);
    EXPECT_EQ(Pole(3).typ, PolePesel);
    Wpisz(3, "44051401458");
    EXPECT_EQ(Pole(13).tresc, "14051944");
    EXPECT_EQ(z.aDaneOsobowe[1][13], "44051401458");

    // Enter in the office field opens the tax-office wizard, reached by its service name.
    int nKreator = 0;
    RejestrujUsluge(NazwyUslug::KreatorUS, [&](const Tablica&) {
        ++nKreator;
        return Wartosc();
    });
    Zaznacz(*F[1], 7, ZFormularz, ZFormularz->zakladka(1));
    Klawisz("Enter");
    EXPECT_EQ(nKreator, 1);
    UsunUsluge(NazwyUslug::KreatorUS);
}

// A sent declaration takes no typing, as a sent return.
TEST_F(StronyDsf1, WyslanaDeklaracjaZablokowana) {
    FormularzDane& fd = Otworz();
    EXPECT_TRUE(Pole(23).editable);
    fd.T(2, "REF-123");
    UZUPELNIJDSF1();
    for (int n : {1, 7, 11, 23, 31}) EXPECT_FALSE(Pole(n).editable) << n;
    EXPECT_EQ(Pole(4).tresc, "REF-123");
}

// Printing without NIP and PESEL asks first; No abandons it. With the NIP it prints at once.
TEST_F(StronyDsf1, PytaniePrzedWydrukiem) {
    Otworz();
    const std::string pdf = KatalogTymczasowyTestu() + "/bez_nip.pdf";
    WymusWydrukDoPlikuPDF = pdf;
    DialogiTestu().Odpowiedz(false);
    FormularzWydruk().Drukuj();
    const auto pytania = DialogiTestu().Teksty(RodzajDialogu::Pytanie);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], "Żadne pole w poz.1 formularza DSF-1 nie zostało wypełnione. Czy na pewno chcesz "
                          "wydrukować wybrany formularz?");
    EXPECT_FALSE(PlikIstnieje(pdf));

    DialogiTestu().Wyczysc();
    if (!JestFormularz) {
        ASSERT_TRUE(UruchomDsf1(0));
    }
    Wpisz(2, "5260001246");
    const std::string pdf2 = KatalogTymczasowyTestu() + "/z_nip.pdf";
    WymusWydrukDoPlikuPDF = pdf2;
    EXPECT_TRUE(FormularzWydruk().Drukuj());
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Pytanie).empty());
    EXPECT_TRUE(PlikIstnieje(pdf2));
    EXPECT_TRUE(JestFormularz) << "the form is open again after printing";
}

// Every field lies inside the box of its position; positions 2 and 3 share the office's box,
// parted at x 1701. Page 1's page-number box stands at the right, page 2's at the left.
TEST_F(StronyDsf1, PolaWRamkachINumeryStron) {
    FormularzDane& fd = Otworz();
    Nagranie rys;
    RysujDsf1(rys.f);
    const auto ramki = rys.Ramki();
    std::vector<Ramka> identyfikator;
    for (const Ramka& r : ramki)
        if (r.podpis.empty() && r.szer == 1100 && r.wys == 80) identyfikator.push_back(r);
    ASSERT_EQ(identyfikator.size(), 1u);
    for (int k = 1; k <= Dsf1::PolaStrony1; ++k) {
        const CPole& p = Pole(k);
        const int poz = fd.ZnajdzNrPola(1, k);
        const bool lKomorka = p._size.szer > 0;
        const Punkt a = lKomorka ? p._pos : p.pos;
        const Rozmiar b = lKomorka ? p._size : p.size;
        auto wRamce = [&](const Ramka& r, double xOd, double xDo) {
            return a.x >= std::max(r.x, xOd) && a.y >= r.y && a.x + b.szer <= std::min(r.x + r.szer, xDo) &&
                   a.y + b.wys <= r.y + r.wys;
        };
        bool jest = false;
        if (poz == 1) {
            jest = wRamce(identyfikator[0], 0, 2100);
        } else if (poz == 2 || poz == 3) {
            jest = wRamce({1265, 2655, 665, 80, ""}, poz == 3 ? 1701 : 0, poz == 2 ? 1701 : 2100);
        } else {
            for (const Ramka& r : ramki)
                if (r.podpis.rfind(sekcje::Numer(poz), 0) == 0) jest = jest || wRamce(r, 0, 2100);
        }
        EXPECT_TRUE(jest) << "field " << k << " of position " << poz << " at {" << a.x << ", " << a.y << "}";
    }

    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Nagranie s;
        (n == 1 ? RysujDsf1 : RysujDsf1_2)(s.f);
        std::vector<Ramka> numer;
        for (const Ramka& r : s.Ramki())
            if (r.y == 200 && r.wys == 40 && r.szer == 400) numer.push_back(r);
        ASSERT_EQ(numer.size(), 1u);
        EXPECT_EQ(numer[0].x, n == 1 ? 1530 : 165);
    }
    EXPECT_EQ(F[2]->ilPole, 0) << "page 2 takes no typing";
}

// The lines this form writes itself (the header, the rows of part C, page 2) fit their width
// squeezed by one step at most: a line broken in the wrong place would be squeezed far more.
TEST_F(StronyDsf1, TekstyMieszczaSieWSzerokosci) {
    const double nPelna = Formularz::CzcionkaLinii(36).szerokosc;
    for (int n : {1, 2}) {
        Nagranie s;
        (n == 1 ? RysujDsf1 : RysujDsf1_2)(s.f);
        int nSprawdzone = 0;
        for (const Prymityw& p : s.z.Prymitywy()) {
            if (p.rodzaj != Prymityw::Rodzaj::Tekst || LEN(p.tekst) < 40) continue;
            if (n == 1 && p.x != 245 && p.x != 400) continue;
            if (p.czcionka.wysokosc != Formularz::CzcionkaLinii(36).wysokosc) continue;
            ++nSprawdzone;
            EXPECT_GE(p.czcionka.szerokosc, nPelna - 1) << p.tekst;
        }
        EXPECT_GT(nSprawdzone, 10);
    }
}

bool ZapiszStroneDsf1(Formularz& f, const std::string& png) {
    const double wX = f.wX, wY = f.wY, X = f.X, Y = f.Y;
    PowierzchniaRysunku* cel = f.oPSForm;
    f.wX = 1200, f.wY = 1684.5, f.X = 0, f.Y = 0;
    PowierzchniaObrazu bufor(1200, 1685);
    bufor.Wyczysc(Kolor(KolorBialy));
    f.oPSForm = &bufor;
    f.Tlo(f);
    for (int k = 1; k <= f.ilPole; ++k) f.RysujPoleEx(k, false, false);
    f.oPSForm = cel, f.wX = wX, f.wY = wY, f.X = X, f.Y = Y;
    return bufor.ZapiszPng(png);
}

// A filled declaration painted into PNGs (docs/dsf1-strona1.png and -strona2.png come from it with
// FISKANO_OBRAZY_STRON set to the folder) and printed to PDF.
TEST_F(StronyDsf1, ObrazyIWydruk) {
    z.Osoby();
    FormularzDane& fd = Otworz();
    fd.T(20, "1500000");
    fd.T(21, "200000");
    fd.T(26, "500");
    fd.T(6, "2");
    fd.TSub(7, 1, "1");
    UZUPELNIJDSF1();
    const char* katalog = std::getenv("FISKANO_OBRAZY_STRON");
    const std::string folder = katalog ? katalog : KatalogTymczasowyTestu();
    for (int n : {1, 2}) {
        const std::string png = folder + "/dsf1-strona" + std::to_string(n) + ".png";
        ASSERT_TRUE(ZapiszStroneDsf1(*F[static_cast<size_t>(n)], png)) << png;
        EXPECT_GT(CzytajPlik(png).value_or("").size(), 10000u) << png;
    }

    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    const std::string pdf = KatalogTymczasowyTestu() + "/dsf1.pdf";
    WymusWydrukDoPlikuPDF = pdf;
    EXPECT_TRUE(FormularzWydruk().Drukuj());
    const std::string tekst = TekstPlikuPdf(pdf);
    for (const char* t : {"DEKLARACJA O WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ", "1. złożenie deklaracji",
                          "2. korekta deklaracji", "wskazanego w poz. 4.", "KOWALSKI", "11 500.00", "Objaśnienia",
                          "Pouczenia", "karnym skarbowym."})
        EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
    EXPECT_EQ(tekst.find("w poz. 4.."), std::string::npos);
}

} // namespace

namespace {

// The spouse's corrected DSF-1 of a joint set, saved in the set record and read back: its amounts,
// its justification and its ORD-ZU come back as the spouse's, and it opens as the spouse's.
TEST_F(StronyDsf1, KorektaMalzonkaZapisanaIOdczytana) {
    z.nSklada = 2;
    z.Dodaj(1);
    FormularzDane& fd = z.Dodaj(2);
    fd.T(20, "1200000");
    fd.T(6, "2");
    fd.Oblicz(6, 1);
    ASSERT_NE(z.OrdZU(2), nullptr);
    z.OrdZU(2)->TSub(13, 9, "Ostatnia linia uzasadnienia.");
    z.OrdZU(2)->Oblicz(13, 9);
    fd.Oblicz(20, 1);
    ASSERT_EQ(fd.Pole(27), "8000.00");

    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(z.Eksportuj(), ""));
    FormularzDane* o = odczytany.ZnajdzFormularz(2, std::string(Dsf1::Kod));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Pole(27), "8000.00");
    EXPECT_EQ(o->Pole(6), "2");
    EXPECT_EQ(o->Pole(6, 10), "Ostatnia linia uzasadnienia.");
    EXPECT_TRUE(odczytany.lDsf1OrdZU[2]);
    EXPECT_FALSE(odczytany.lDsf1OrdZU[1]);
    ASSERT_NE(odczytany.ZnajdzFormularz(2, std::string(OrdZu::Kod), std::nullopt, std::string(Dsf1::Kod)), nullptr);

    oAktywneZestawienie = &odczytany;
    ASSERT_TRUE(UruchomDsf1(1));
    EXPECT_EQ(oAktywnyFormularzDane, o);
    EXPECT_EQ(Pole(30).Pisz(), "8 000.00");
    EXPECT_EQ(Pole(8).tresc, "2");
    ZakonczenieFormularza();
    oAktywneZestawienie = &z;
}

} // namespace
