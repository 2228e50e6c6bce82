// The ORD-ZU page offscreen: opening and reopening, the nine lines as one text, the fields of
// subject 2, every field inside its box.

#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/Widok.h"
#include "platform/gui/Powierzchnia.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/PlikiTestowe.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"
#include "returns/pit37/Pit37.h"
#include "sections/UslugiZalacznikow.h"
#include "setfile/MenuZestawu.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A set whose constructor clears lInicjalizacja before any test uses it, so each test starts from
// a set built this way.
class ZestawStrony : public FormularzZestawienie {
public:
    ZestawStrony() { lInicjalizacja = false; }
};

class OrdZuStrona : public ::testing::Test {
protected:
    // zz owns the set and oAktywneZestawienie only points into it; whoever moves zz out must point
    // the global back at the set again.
    std::unique_ptr<ZestawStrony> zz = std::make_unique<ZestawStrony>();
    FormularzDane* pit37 = nullptr;
    // The forms are registered before the form globals and bitmaps are prepared. The recorded
    // dialogs are cleared so later checks on them see only this test's dialogs.
    void SetUp() override {
        Rejestracja_pit37();
        Rejestracja_ordzu();
        DialogiTestu().Wyczysc();
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        oAktywneZestawienie = zz.get();
    }
    void Korekta(int nSklada) {
        ZestawStrony& z = *zz;
        z.nSklada = nSklada;
        z.DodajFormularz(1, "PIT37");
        pit37 = z.ZnajdzFormularz(1, std::string("PIT37"));
        ASSERT_NE(pit37, nullptr);
        pit37->TSub(7, 2, "1");
        pit37->Oblicz(7, 2);
    }
    // Finds subject 1's ORDZU form data under its PIT37 parent in the active set; the cast assumes
    // the active set is a FormularzZestawienie.
    FormularzDane* OrdZU() { return static_cast<FormularzZestawienie*>(oAktywneZestawienie)->ZnajdzFormularz(1, std::string("ORDZU"), std::nullopt, std::string("PIT37")); }
    // The form is closed before the tab groups are freed and ZFormularz is cleared. Both forms are
    // unregistered so SetUp can register them again for the next test.
    void TearDown() override {
        ZakonczenieFormularza();
        ZwolnijGrupyZakladek();
        ZFormularz = nullptr;
        Zalaczniki() = {};
        for (const char* k : {"PIT37", "ORDZU"}) WyrejestrujFormularz(k);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }
};

TEST_F(OrdZuStrona, DlugiTekstWLiniiDoRodzica) {
    Korekta(1);
    ASSERT_TRUE(UruchomOrdZU(0, 4));
    EXPECT_EQ(TypFormularza, OrdZu::Rodzaj);
    EXPECT_EQ(oAktywnyFormularzDane, OrdZU());
    Formularz& f = *F[1];
    // 23 fields on the page, the last nine of which are the lines of the text.
    ASSERT_EQ(f.ilPole, 23);
    std::string tekst;
    for (int i = 0; i < 120; ++i) tekst += "powod" + std::to_string(i % 10) + " ";
    // Making field 15 active is what sends the paste to the first line; committing the field then
    // writes all nine lines on.
    f.aktPole = 15;
    Wklej(f, tekst);
    f.ZatwierdzAktywnePole(ZFormularz, ZFormularz->zakladka(1));
    std::string razem;
    for (int k = 1; k <= 9; ++k) {
        const std::string& linia = f.PoleNr(14 + k)->tresc;
        EXPECT_LE(LEN(linia), 100u) << "line " << k;
        EXPECT_EQ(pit37->Pole(7, 2 + k), linia) << "line " << k << " reached PIT-37";
        EXPECT_EQ(OrdZU()->Pole(13, k), linia);
        razem += linia + " ";
    }
    // The lines joined with spaces must be a prefix of the original text, so no words are
    // reordered or dropped in the middle.
    EXPECT_EQ(ALLTRIM(razem), ALLTRIM(tekst).substr(0, ALLTRIM(razem).size()));
    // More than 800 of the 840 characters must survive, so the text really did spread past the
    // first line.
    EXPECT_GT(razem.size(), 800u);
}

TEST_F(OrdZuStrona, OtwieranieIPonowneOtwarcie) {
    Korekta(2);
    // The joint PIT-37's "Ord-ZU" node (of the set the set file holds open) passes the spouse; its
    // ORD-ZU is the taxpayer's.
    UstawAktywneZestawienie(std::move(zz));
    // Opening through the set file's menu node: the call must open the form and leave KtoSklada 0
    // with the parent number 4 recorded.
    EXPECT_TRUE(UruchomFormularzZestawu("ORDZU", "UruchomOrdZU", 1, 4, false));
    EXPECT_TRUE(JestFormularz);
    EXPECT_EQ(KtoSklada, 0);
    EXPECT_EQ(DoKtoregoSkladaOrdZU.Liczba(), 4);
    EXPECT_EQ(oAktywnyFormularzDane, OrdZU());
    // The set is taken back from the set file's ownership into zz and the global is pointed at it
    // again, so that TearDown and the later calls see the same set.
    zz.reset(static_cast<ZestawStrony*>(ZabierzAktywneZestawienie().release()));
    oAktywneZestawienie = zz.get();
    // Opening directly with 1 also ends with KtoSklada 0.
    ASSERT_TRUE(UruchomOrdZU(1, 4));
    EXPECT_EQ(KtoSklada, 0);
    // After printing the current form is opened again through KtoSklada and DoKtoregoSkladaOrdZU.
    UruchomFormularzAktualny();
    EXPECT_TRUE(JestFormularz);
    EXPECT_EQ(oAktywnyFormularzDane, OrdZU());
    FormularzDane* ordzu = OrdZU();
    ASSERT_NE(ordzu, nullptr);
    // Opening from the ORD-ZU's own form data must succeed as well.
    EXPECT_TRUE(UruchomOrdZUZFD(*ordzu));

    // A parent without an ORD-ZU: false, no form open, the globals naming what was asked for.
    EXPECT_FALSE(UruchomOrdZU(0, 6));
    // Besides returning false, nothing is left open and the requested parent 6 is still recorded.
    // No failure dialog is shown.
    EXPECT_FALSE(JestFormularz);
    EXPECT_EQ(DoKtoregoSkladaOrdZU.Liczba(), 6);
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).empty());
}

// Fields 4 to 6 and 11 to 14 are editable only when nSklada is 2. The other listed fields are
// editable for each of 1, 2 and 3.
TEST_F(OrdZuStrona, PodmiotDrugiEdytowalnyTylkoWspolnie) {
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        // Each pass closes the form and starts a fresh set so the previous pass's PIT-37 and
        // ORD-ZU do not remain.
        ZakonczenieFormularza();
        zz = std::make_unique<ZestawStrony>();
        oAktywneZestawienie = zz.get();
        Korekta(nSklada);
        ASSERT_TRUE(UruchomOrdZU(0, 4));
        for (int n : {4, 5, 6, 11, 12, 13, 14}) EXPECT_EQ(F[1]->PoleNr(n)->editable, nSklada == 2) << "field " << n;
        for (int n : {1, 2, 3, 7, 8, 9, 10, 15, 23}) EXPECT_TRUE(F[1]->PoleNr(n)->editable) << "field " << n;
    }
}

TEST_F(OrdZuStrona, PolaWSwoichRamkach) {
    Korekta(2);
    ASSERT_TRUE(UruchomOrdZU(0, 4));
    struct Ramka {
        double x1, y1, x2, y2;
    };
    // The labelled boxes of positions 1 and 2, 5 to 12 and 13, as the page draws them.
    const auto ramka = [](int n) -> Ramka {
        // Fields 1 to 3 lie in the upper of the two top boxes and fields 4 to 6 in the one 80
        // below it.
        if (n <= 3) return {165, 2655, 1265, 2735};
        if (n <= 6) return {165, 2575, 1265, 2655};
        if (n <= 14) {
            // i picks the column (even left at 235, width 850; odd right at 1085, width 845) and
            // the row (i / 2), while podmiot moves 210 down per subject. For n = 12: i = 1,
            // podmiot = 1, giving the box 1085..1930 by 1920..2000.
            const int i = (n - 7) % 4, podmiot = (n - 7) / 4;
            const double x = i % 2 == 0 ? 235 : 1085, szer = i % 2 == 0 ? 850 : 845;
            const double y = 2130 - 210 * podmiot - 80 * (i / 2);
            return {x, y, x + szer, y + 80};
        }
        // The nine text lines share the large box of position 13.
        return {235, 300, 1930, 1775};
    };
    // Each field's top-left corner and its far corner, found from its size, must lie inside its
    // box.
    for (int n = 1; n <= 23; ++n) {
        const CPole& p = *F[1]->PoleNr(n);
        const Ramka r = ramka(n);
        EXPECT_GE(p._pos.x, r.x1) << "field " << n;
        EXPECT_GE(p._pos.y, r.y1) << "field " << n;
        EXPECT_LE(p._pos.x + p._size.szer, r.x2) << "field " << n;
        EXPECT_LE(p._pos.y + p._size.wys, r.y2) << "field " << n;
    }
}

// The filled page printed to PDF, opened again afterwards; painted into a PNG (docs/ordzu.png
// comes from it: FISKANO_OBRAZ_ORDZU names the file to write).
TEST_F(OrdZuStrona, WydrukIObraz) {
    Korekta(2);
    // Personal data for both subjects, so the name fields of subjects 1 and 2 have text to show.
    zz->aDaneOsobowe[1][3] = "KOWALSKI";
    zz->aDaneOsobowe[1][4] = "JAN";
    zz->aDaneOsobowe[1][14] = "1";
    zz->aDaneOsobowe[1][13] = "44051401458";
    zz->aDaneOsobowe[2][3] = "KOWALSKA";
    zz->aDaneOsobowe[2][4] = "ANNA";
    pit37->TSub(7, 3, "Korekta przychodu z PIT-11 wystawionego ponownie przez płatnika.");
    pit37->TSub(7, 4, "Zmieniona kwota zaliczek w poz. 56.");
    ASSERT_TRUE(UruchomOrdZU(0, 4));
    EXPECT_EQ(F[1]->PoleNr(15)->tresc, pit37->Pole(7, 3));
    EXPECT_EQ(F[1]->PoleNr(7)->tresc, "KOWALSKI");
    EXPECT_EQ(F[1]->PoleNr(11)->tresc, "KOWALSKA");

    PowierzchniaObrazu bufor(1200, 1684);
    bufor.Wyczysc(Kolor(KolorBialy));
    Formularz& f = *F[1];
    PowierzchniaRysunku* cel = f.oPSForm;
    // The target surface, scale and offset are saved and replaced so the page draws 1:1 into the
    // local buffer. They are restored before printing, which would otherwise draw into a buffer
    // that no longer exists.
    const double wX = f.wX, wY = f.wY, X = f.X, Y = f.Y;
    f.wX = 1200, f.wY = 1684.5, f.X = 0, f.Y = 0;
    f.oPSForm = &bufor;
    RysujOrdZU(f);
    for (int k = 1; k <= f.ilPole; ++k) f.RysujPoleEx(k, false, false);
    f.oPSForm = cel, f.wX = wX, f.wY = wY, f.X = X, f.Y = Y;
    const char* plik = std::getenv("FISKANO_OBRAZ_ORDZU");
    // The PNG goes to the file named by FISKANO_OBRAZ_ORDZU, or into the test's temporary folder
    // when it is unset.
    EXPECT_TRUE(bufor.ZapiszPng(plik ? plik : KatalogTymczasowyTestu() + "/ordzu.png"));

    // Only the PDF part needs pdftotext; the PNG has already been written by then.
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    const std::string pdf = KatalogTymczasowyTestu() + "/ordzu.pdf";
    // Forcing the printout into a PDF file avoids a print dialog; the reset keeps later tests
    // printing normally.
    WymusWydrukDoPlikuPDF = pdf;
    EXPECT_TRUE(FormularzWydruk().Drukuj());
    WymusWydrukDoPlikuPDF.reset();
    ASSERT_TRUE(PlikIstnieje(pdf));
    const std::string tekst = TekstPlikuPdf(pdf);
    for (const char* t : {"UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI", "13. Treść uzasadnienia", "KOWALSKA", "1/1",
                          "Zmieniona kwota zaliczek w poz. 56."})
        EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Pytanie).empty()) << "the check asks nothing";
    // Reopened after printing: the same ORD-ZU.
    UruchomFormularzAktualny();
    EXPECT_TRUE(JestFormularz);
    EXPECT_EQ(oAktywnyFormularzDane, OrdZU());
}

} // namespace
