/*
 * Checks form printing end to end against test doubles for the printer, the dialogs and the files.
 * Each test builds an open form set with OtwartyFormularz, then either scripts a printer choice or
 * forces PDF output through WymusWydrukDoPlikuPDF. It runs a FormularzWydruk job and inspects the
 * sent sheets, the PDF text or the dialogs shown. The tests also check that the global print state
 * (WTrakcieDrukowania, oDruk, PrzestrzenDruku, FormKolor, FormSzary) is back to its screen values
 * when a job ends, is refused or fails.
 */
#include "PomocStron.h"

#include "forms/page/FormularzWydruk.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {


// Fixes the printer flags every test starts from: limits ignored, colour printer, shading on. On
// scope exit it drops any forced PDF path, so a test that forces PDF output does not redirect the
// next test's printing.
struct StanDruku {
    StanDruku() {
        IgnorujOgraniczeniaDrukarki = true;
        DrukarkaMono = false;
        DrukarkaZacieniowanie = true;
    }
    ~StanDruku() { WymusWydrukDoPlikuPDF.reset(); }
};

} // namespace

// A forced PDF path prints without asking which printer, so no printer question and no dialog
// appear. The path ends in .pit, and the file checked is zestaw.pdf, the name PlikPdfZNazwy
// derives from it. The test needs pdftotext to read the result back.
TEST(Wydruk, DwaFormularzeDoPdfBezPytania) {
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    StanDruku stan;
    OtwartyFormularz o;
    const std::string katalog = KatalogTymczasowyTestu();
    WymusWydrukDoPlikuPDF = katalog + "/zestaw.pit";
    // The set print: one choice, one job, form after form.
    ASSERT_TRUE(WYBORDRUKARKI(false, true, true));
    EXPECT_TRUE(lDrukPDF);
    FormularzWydruk job;
    ASSERT_TRUE(job.Rozpocznij(true));
    EXPECT_TRUE(WTrakcieDrukowania);
    // A two-page form followed by a one-page form gives 2 + 1 = 3 pages counted by the job.
    o.Zbuduj(2, "Anna Nowak");
    EXPECT_TRUE(job.DrukujFormularz());
    o.Zbuduj(1, "Jan Kowalski");
    EXPECT_TRUE(job.DrukujFormularz());
    EXPECT_TRUE(job.Zakoncz());
    EXPECT_EQ(job.nStrona, 3);
    EXPECT_FALSE(WTrakcieDrukowania);
    EXPECT_EQ(oDruk, nullptr);
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 0);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());

    const std::string pdf = katalog + "/zestaw.pdf";
    ASSERT_TRUE(PlikIstnieje(pdf));
    std::string tekst = TekstPlikuPdf(pdf);
    // pdftotext ends every page with a form feed, so three pages give three of them.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 3);
    EXPECT_NE(tekst.find("Anna Nowak"), std::string::npos);
    EXPECT_NE(tekst.find("Jan Kowalski"), std::string::npos);
    EXPECT_NE(tekst.find("1 234.50"), std::string::npos);
    // No file with the .tworzony suffix may be left beside the PDF once the job has ended.
    EXPECT_FALSE(PlikIstnieje(pdf + ".tworzony"));
}

TEST(Wydruk, WyborStronIPoleWydruku) {
    StanDruku stan;
    // With the limits honoured, the job takes its printable area from the paper of the chosen
    // printer.
    IgnorujOgraniczeniaDrukarki = false;
    OtwartyFormularz o;
    // Two two-page forms make job pages 1 to 4; the range chosen here keeps pages 2 and 3, hence
    // the two sheets checked below.
    WyborWydruku w = NaDrukarke(2, 3);
    w.aPapier = {2260, 3000, 100, 120, 2160, 2900};
    DrukowanieTestu().Wybierz(w);
    o.Zbuduj(2);
    FormularzWydruk job;
    ASSERT_TRUE(job.Rozpocznij(false));
    // The job's area starts at 0,0 and is smaller than the paper's printable rectangle.
    EXPECT_EQ(job.PoleWydruku, (RozmiarPapieru{2260, 3000, 0, 0, 2000, 2720}));
    job.DrukujFormularz();
    o.Zbuduj(2);
    job.DrukujFormularz();
    job.Zakoncz();
    // Pages are counted over the job: page 2 of the first form and page 1 of the second.
    ASSERT_EQ(DrukowanieTestu().Wyslane().size(), 1u);
    const auto& arkusze = DrukowanieTestu().Wyslane()[0].arkusze;
    ASSERT_EQ(arkusze.size(), 2u);
    auto t1 = arkusze[0].zapis->Teksty(), t2 = arkusze[1].zapis->Teksty();
    EXPECT_NE(std::find(t1.begin(), t1.end(), "Strona 2"), t1.end());
    EXPECT_NE(std::find(t2.begin(), t2.end(), "Strona 1"), t2.end());
    // Each sheet keeps the full paper width, 2260, not the printable width.
    EXPECT_EQ(arkusze[0].szerokosc, 2260);
    // The job's origin lies at the printable area's corner on the paper.
    EXPECT_EQ(arkusze[0].zapis->Tylko(Prymityw::Rodzaj::Widok).front().x1, 100);
}

TEST(Wydruk, NiepelnyFormularzTakPotemNie) {
    StanDruku stan;
    OtwartyFormularz o;
    o.Zbuduj(1);
    DrukowanieTestu().Wybierz(NaDrukarke());
    // The check hook marks two positions of part PIT-37 as unfilled, and each makes Drukuj ask
    // once, naming the position and the part. The trailing space in the second position does not
    // reach the question.
    SprawdzFormularz = [] {
        FormularzPoprawny[0].cCzesc = "PIT-37";
        FormularzPoprawny.push_back({"w poz.1", false});
        FormularzPoprawny.push_back({"w poz.2 ", false});
    };
    // The check is set by the form's opening; InicjalizacjaFormularza resets it, so set it after.
    DialogiTestu().Odpowiedz(true);
    DialogiTestu().Odpowiedz(false);
    // An unusual grey shows that a refused print leaves FormSzary as it was.
    FormSzary = Kolor::RGB(1, 2, 3);
    FormularzWydruk job;
    EXPECT_TRUE(job.Drukuj());
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              (std::vector<std::string>{
                  "Żadne pole w poz.1 formularza PIT-37 nie zostało wypełnione. Czy na pewno chcesz wydrukować wybrany formularz?",
                  "Żadne pole w poz.2 formularza PIT-37 nie zostało wypełnione. Czy na pewno chcesz wydrukować wybrany formularz?"}));
    EXPECT_TRUE(DrukowanieTestu().Wyslane().empty());
    EXPECT_EQ(FormSzary, Kolor::RGB(1, 2, 3));
    EXPECT_FALSE(WTrakcieDrukowania);
}

TEST(Wydruk, KoloryDrukarki) {
    // Each case gives the printer's shading and mono flags, and the grey and form colour the page
    // background must see while printing. Without shading both are white, mono turns the form
    // colour grey, and colour shading keeps the form colour.
    struct {
        bool zacieniowanie, mono;
        Kolor szary, kolor;
    } przypadki[] = {
        {false, false, Kolor::RGB(255, 255, 255), Kolor::RGB(255, 255, 255)},
        {true, true, Kolor::RGB(217, 217, 217), Kolor::RGB(180, 180, 180)},
        {true, false, Kolor::RGB(217, 217, 217), Kolor::RGB(220, 199, 182)},
    };
    StanDruku stan;
    for (const auto& p : przypadki) {
        OtwartyFormularz o;
        o.Zbuduj(1);
        FormKolor = Kolor::RGB(220, 199, 182);
        DrukarkaZacieniowanie = p.zacieniowanie;
        DrukarkaMono = p.mono;
        // Left empty if the background is never drawn, so a print that skips page 1 fails both
        // checks.
        std::optional<Kolor> szary, kolor;
        o.Strona(1).Tlo = [&](Formularz&) {
            szary = FormSzary;
            kolor = FormKolor;
        };
        DrukowanieTestu().Wybierz(NaDrukarke());
        FormularzWydruk().Drukuj();
        EXPECT_EQ(szary, p.szary);
        EXPECT_EQ(kolor, p.kolor);
        // After the job the form colour on screen is the original one again.
        EXPECT_EQ(FormKolor, Kolor::RGB(220, 199, 182));
    }
}

TEST(Wydruk, UszkodzoneUrzadzeniePrzywracaStan) {
    StanDruku stan;
    OtwartyFormularz o;
    o.Zbuduj(1);
    FormKolor = Kolor::RGB(220, 199, 182);
    // A printer that refuses the job, and a PDF file that cannot be written.
    DrukowanieTestu().Wybierz(NaDrukarke());
    // UszkodzUrzadzenie makes the printer refuse, and the first Drukuj fails on it. The second
    // Drukuj fails on a PDF path in a directory that does not exist.
    DrukowanieTestu().UszkodzUrzadzenie();
    EXPECT_FALSE(FormularzWydruk().Drukuj());
    DrukowanieTestu().UszkodzUrzadzenie(false);
    WymusWydrukDoPlikuPDF = KatalogTymczasowyTestu() + "/brak/katalogu/zestaw.pdf";
    EXPECT_FALSE(FormularzWydruk().Drukuj());
    auto bledy = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
    // There is one failure dialog per failed print. The first starts with the general printing
    // error and carries the printer's reason.
    ASSERT_EQ(bledy.size(), 2u);
    EXPECT_EQ(bledy[0].rfind("Wystąpił błąd w czasie wydruku formularza.", 0), 0u);
    EXPECT_NE(bledy[0].find("Drukarka nie odpowiada."), std::string::npos);
    EXPECT_FALSE(WTrakcieDrukowania);
    EXPECT_EQ(oDruk, nullptr);
    EXPECT_EQ(PrzestrzenDruku, nullptr);
    EXPECT_EQ(FormKolor, Kolor::RGB(220, 199, 182));
    // The pages paint on screen again.
    Formularz& s = o.Strona(1);
    EXPECT_NE(s.Rysuj(oForm, oPSForm, false, true, {0, 0}, o.grupa.RealSize(), true), nullptr);
}

// A cancelled printer choice ends the print before any job starts: nothing is sent and the print
// flag is down.
TEST(Wydruk, AnulowanyWybor) {
    StanDruku stan;
    OtwartyFormularz o;
    o.Zbuduj(1);
    DrukowanieTestu().Anuluj();
    EXPECT_FALSE(FormularzWydruk().Drukuj());
    EXPECT_FALSE(WTrakcieDrukowania);
    EXPECT_TRUE(DrukowanieTestu().Wyslane().empty());
}

TEST(Wydruk, PlikPdfNigdyNieZastepujeInnegoPliku) {
    StanDruku stan;
    // A .pdf ending is kept in either letter case, another extension is replaced, and a name with
    // no extension gets .pdf appended. The dot in the directory name is not taken for an
    // extension.
    EXPECT_EQ(PlikPdfZNazwy("/a/zestaw.pdf"), "/a/zestaw.pdf");
    EXPECT_EQ(PlikPdfZNazwy("/a/zestaw.PDF"), "/a/zestaw.PDF");
    EXPECT_EQ(PlikPdfZNazwy("/a/zestaw.pit"), "/a/zestaw.pdf");
    EXPECT_EQ(PlikPdfZNazwy("/a.b/zestaw"), "/a.b/zestaw.pdf");
    const std::string k = KatalogTymczasowyTestu();
    // An existing dane.pdf whose content is not a PDF may not be overwritten. The choice fails
    // with one failure dialog and the file keeps its bytes.
    ZapiszPlik(k + "/dane.pdf", "to nie jest PDF");
    WymusWydrukDoPlikuPDF = k + "/dane.pit";
    EXPECT_FALSE(WYBORDRUKARKI());
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_EQ(CzytajPlik(k + "/dane.pdf"), "to nie jest PDF");
    // An existing file that starts like a PDF may be replaced, so this choice succeeds.
    ZapiszPlik(k + "/stary.pdf", "%PDF-1.4 stary");
    WymusWydrukDoPlikuPDF = k + "/stary.pdf";
    EXPECT_TRUE(WYBORDRUKARKI());
    // Clears oDruk after the successful choice so no print device outlives this test.
    oDruk = nullptr;
}
