// Free-form printouts (the receipt's kind of printing): pages, wrapped text, the printer choice.

#include "platform/print/Wydruk.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Long enough to wrap into more than two lines at width 900, which ZawijanieDoSzerokosci requires.
const std::string Dlugi =
    "Dokument został złożony w systemie teleinformatycznym Ministerstwa Finansów, a jego treść "
    "przyjęta bez zastrzeżeń w dniu podanym powyżej.";

// Draws the same two pages for the PDF and printer tests. Each page starts with NastepnaStrona
// after Poczatek, and Koniec ends the job. y counts upward, so each drawn height is subtracted to
// move down the page. The y that Naglowek returns is where the text begins, and DRUKUJTEKSTACALE
// returns the height its wrapped text used.
void Narysuj(WYDRUK& w) {
    // ASSERT in a void helper only returns from the helper; the caller's checks still run.
    ASSERT_TRUE(w.Poczatek());
    w.NastepnaStrona();
    double y = w.Naglowek("Urzędowe Poświadczenie Odbioru", 81.25);
    y -= DRUKUJTEKSTACALE(PrzestrzenDruku, {100, y}, 900, 40, Dlugi, 0, 40);
    DRUKUJPROSTG(PrzestrzenDruku, {100, y}, {1000, y - 200});
    DRUKUJPROSTW(PrzestrzenDruku, {120, y - 20}, {300, y - 100}, Kolor::RGB(200, 200, 200));
    DRUKUJLINIA(PrzestrzenDruku, {100, 100}, {2000, 100});
    w.NastepnaStrona();
    DRUKUJTEKST(PrzestrzenDruku, {0, DrukarkaPY - 100}, 2110, 50, "Strona druga", 1);
    w.Koniec();
}
} // namespace

// Forced PDF output prints without any printer question. Koniec inside Narysuj ends the job, so
// Aktywny is down and oDruk cleared before the file is read. Two pages give two form feeds.
TEST(WydrukDowolny, DwieStronyDoPdf) {
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    const std::string katalog = KatalogTymczasowyTestu();
    WymusWydrukDoPlikuPDF = katalog + "/upo.pdf";
    WYDRUK w;
    ASSERT_TRUE(w.Rozpocznij(1, 2110, 2960, false));
    EXPECT_TRUE(w.Aktywny);
    Narysuj(w);
    WymusWydrukDoPlikuPDF.reset();
    EXPECT_FALSE(w.Aktywny);
    EXPECT_EQ(oDruk, nullptr);
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 0);
    std::string tekst = TekstPlikuPdf(katalog + "/upo.pdf");
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 2);
    EXPECT_NE(tekst.find("Urzędowe Poświadczenie Odbioru"), std::string::npos);
    EXPECT_NE(tekst.find("zastrzeżeń"), std::string::npos);
    EXPECT_NE(tekst.find("Strona druga"), std::string::npos);
}

// Every line fits 900 units, and joining the lines with single spaces gives the text back, so
// breaks only ever replace one space.
TEST(WydrukDowolny, ZawijanieDoSzerokosci) {
    Czcionka c{"Arial", 36, 0, 238};
    auto linie = ZawinTekst(c, Dlugi, 900);
    ASSERT_GT(linie.size(), 2u);
    std::string razem;
    for (const auto& l : linie) {
        EXPECT_LE(TekstSzerokosc(c, l), 900) << l;
        razem += (razem.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(razem, Dlugi); // nothing lost or doubled
    // A word wider than the line is cut, and a line break starts a new line.
    auto ciete = ZawinTekst(c, "Konstantynopolitańczykowianeczka\r\nkoniec", 200);
    // The long word is cut over at least two lines, and the line break then starts koniec on a
    // line of its own.
    EXPECT_GT(ciete.size(), 2u);
    EXPECT_EQ(ciete.back(), "koniec");
}

// Without a forced PDF path the job goes to the scripted printer "biuro". It is recorded as one
// sent job with a sheet per page.
TEST(WydrukDowolny, NaDrukarkeIAnulowanie) {
    WyborWydruku wybor;
    wybor.cDrukarka = "biuro";
    DrukowanieTestu().Wybierz(wybor);
    WYDRUK w;
    ASSERT_TRUE(w.Rozpocznij());
    Narysuj(w);
    ASSERT_EQ(DrukowanieTestu().Wyslane().size(), 1u);
    const auto& arkusze = DrukowanieTestu().Wyslane()[0].arkusze;
    ASSERT_EQ(arkusze.size(), 2u);
    // The heading is centred on the page: its middle lies at the middle of the printout's width.
    auto teksty = arkusze[0].zapis->Tylko(Prymityw::Rodzaj::Tekst);
    ASSERT_FALSE(teksty.empty());
    // 1055 is half of the 2110-wide printout; the tolerance of 2 allows for text measurement.
    EXPECT_NEAR((teksty[0].x1 + teksty[0].x2) / 2, 1055, 2);

    // After a cancelled choice the job never starts, Poczatek refuses, and the count of sent jobs
    // stays at one.
    DrukowanieTestu().Anuluj();
    WYDRUK anulowany;
    EXPECT_FALSE(anulowany.Rozpocznij());
    EXPECT_FALSE(anulowany.Aktywny);
    EXPECT_FALSE(anulowany.Poczatek());
    EXPECT_EQ(DrukowanieTestu().Wyslane().size(), 1u);
}

// The area the library fits the page into is the one the job draws in; a landscape printout on
// portrait paper turns the sheet, so the page is not shrunk into the portrait width.
TEST(WydrukDowolny, PoleWydrukuIOrientacja) {
    // Orientation 1 is the portrait page 2110 by 2960, and orientation 2 is the same page turned.
    // poziomy says whether the paper must come out wider than tall.
    struct {
        int orientacja;
        double px, py;
        bool poziomy;
    } const przypadki[] = {{1, 2110, 2960, false}, {2, 2960, 2110, true}};
    const std::string katalog = KatalogTymczasowyTestu();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.orientacja);
        WymusWydrukDoPlikuPDF = katalog + "/wydruk.pdf";
        WYDRUK w;
        ASSERT_TRUE(w.Rozpocznij(p.orientacja, p.px, p.py, false));
        // aPapier holds the paper's width and height first and its printable rectangle in entries
        // 2 to 5; widok is where the page is drawn on it. The view must keep the page's
        // proportions and fit the printable rectangle. Its long side must stay above 2900.
        const ObszarWydruku o = ObszarPolaWydruku();
        EXPECT_EQ(o.aPapier[0] > o.aPapier[1], p.poziomy);
        const double szer = o.widok.x2 - o.widok.x1, wys = o.widok.y2 - o.widok.y1;
        EXPECT_NEAR(szer / wys, p.px / p.py, 1e-9) << "proportions kept";
        EXPECT_LE(szer, o.aPapier[4] - o.aPapier[2] + 1e-9);
        EXPECT_LE(wys, o.aPapier[5] - o.aPapier[3] + 1e-9);
        EXPECT_GT(std::max(szer, wys), 2900) << "the page's long side along the paper's";
        ASSERT_TRUE(w.Poczatek());
        w.NastepnaStrona();
        DRUKUJLINIA(PrzestrzenDruku, {0, 0}, {p.px, p.py});
        // UrzadzenieDoPodgladu holds the sheets drawn so far, so the first page's orientation can
        // be read before Koniec.
        ASSERT_NE(UrzadzenieDoPodgladu, nullptr);
        const auto& arkusze = UrzadzenieDoPodgladu->Arkusze();
        ASSERT_EQ(arkusze.size(), 1u);
        EXPECT_EQ(arkusze[0].szerokosc > arkusze[0].wysokosc, p.poziomy);
        w.Koniec();
        // Once the forced path is cleared, the file written by the finished job must exist.
        WymusWydrukDoPlikuPDF.reset();
        EXPECT_TRUE(PlikIstnieje(katalog + "/wydruk.pdf"));
    }
}
