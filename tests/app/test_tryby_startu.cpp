// The start modes: a linked set, a named set, and PDF mode with its exit code.

#include "UslugiTestowe.h"
#include "app/Start.h"
#include "platform/print/Wydruk.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"
#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

TEST(TrybyStartu, NowyZestawPowiazanyGdyPlikuNieMa) {
    // Runs once with a successful creation and once with a failed one.
    for (bool udany : {true, false}) {
        SCOPED_TRACE(udany);
        UslugiTestowe u;
        u.Stala(NazwyUslug::SerializatorStworzTX, udany);
        u.Stala(NazwyUslug::SerializatorZapiszTX, true);
        u.Stala(NazwyUslug::SerializatorOtworz, true);
        // A new set is linked to folder /tx/firma with a uid and a tax number; the trailing .pit
        // path does not exist.
        ParametryStartu p = CzytajLiniePolecen({"-f", "/tx/firma", "-txuid", "AB_1", "-txwnip", "5260001246",
                                                "/nie/ma/takiego.pit"});
        // An empty result means no exit code, so the program goes on to its window.
        EXPECT_FALSE(WykonajTrybStartu(p));
        // Arguments that were not given reach the service as NIL.
        std::vector<std::string> oczekiwane = {"Serializator:StworzTX(AB_1,/tx/firma,NIL,NIL,5260001246,NIL)"};
        // Saving follows only a successful creation.
        if (udany) oczekiwane.push_back("Serializator:ZapiszTX()");
        EXPECT_EQ(u.wywolania, oczekiwane) << "podana nazwa pliku nie jest używana";
    }
}

TEST(TrybyStartu, IstniejacyPlikOtwartyZamiastPowiazanego) {
    const std::string plik = KatalogTymczasowyTestu() + "/zestaw.pit";
    ZapiszPlik(plik, "zestaw");
    UslugiTestowe u;
    u.Stala(NazwyUslug::SerializatorStworzTX, true);
    u.Stala(NazwyUslug::SerializatorOtworz, true);
    u.Dodaj(NazwyUslug::SerializatorUaktualnijKatalogTX);
    EXPECT_FALSE(WykonajTrybStartu(CzytajLiniePolecen({"-f", "/tx", "-txuid", "AB", plik})));
    // An existing file is opened instead of creating a set; since -f was given, the set's folder
    // is then updated.
    EXPECT_THAT(u.wywolania, ElementsAre("Serializator:Otworz(" + plik + ")", "Serializator:uaktualnijKatalogTX(/tx)"));
    u.wywolania.clear();
    // A bare path only opens the file.
    EXPECT_FALSE(WykonajTrybStartu(CzytajLiniePolecen({plik})));
    EXPECT_THAT(u.wywolania, ElementsAre("Serializator:Otworz(" + plik + ")"));
    u.wywolania.clear();
    EXPECT_FALSE(WykonajTrybStartu(CzytajLiniePolecen({})));
    EXPECT_TRUE(u.wywolania.empty()) << "bez argumentów pusty program";
}

// No test services are set up here, so the open service is missing and one failure dialog names
// the file and the missing service.
TEST(TrybyStartu, BrakUslugiOtwarciaZglaszanyJasno) {
    EXPECT_FALSE(WykonajTrybStartu(CzytajLiniePolecen({"/d/z.pit"})));
    auto t = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "Wystąpił problem w trakcie wczytywania zestawienia /d/z.pit\n" +
                        KomunikatBrakuUslugi("Serializator:Otworz"));
}

TEST(TrybyStartu, PlikPdfZNazwy) {
    struct {
        const char* cel;
        const char* pdf;
    } const p[] = {{"/d/zestaw.pit", "/d/zestaw.pdf"}, {"/d/wydruk.pdf", "/d/wydruk.pdf"}, {"/d/W.PDF", "/d/W.PDF"},
                   {"/d/zestaw", "/d/zestaw.pdf"},     {"/d.x/zestaw", "/d.x/zestaw.pdf"}, {"/d/a.b.pit", "/d/a.b.pdf"}};
    // The extension is replaced with .pdf, and a name already ending in .pdf, in any case, is
    // kept. A name with no extension gets .pdf added, a dot in a folder name is not an extension,
    // and only the last extension is replaced.
    for (const auto& w : p) EXPECT_EQ(PlikPdfZNazwy(w.cel), w.pdf) << w.cel;
}

namespace {
// A set-file service as the later subsystems will give it, and the set printed through the real
// print job: the forced PDF target as the program sets it, one page drawn, the file written by
// the printing library where it names it.
struct DrukDoPDF {
    UslugiTestowe u;
    Wartosc cel;
    // otwiera is the fixed result of the open service; pisze says whether printing writes a page.
    explicit DrukDoPDF(bool otwiera = true, bool pisze = true) {
        u.Stala(NazwyUslug::SerializatorOtworz, otwiera);
        // The first argument, when it is text, sets the global forced PDF target, and anything
        // else clears it; the value is kept in cel for the checks.
        u.Dodaj(NazwyUslug::WymusWydrukDoPlikuPDF, [this](const Tablica& a) {
            cel = a.empty() ? Wartosc() : a[0];
            if (cel.JestTekst()) WymusWydrukDoPlikuPDF = cel.Tekst();
            else WymusWydrukDoPlikuPDF.reset();
            return Wartosc();
        });
        u.Dodaj(NazwyUslug::ZestawDrukujWszystkieFormularze, [pisze](const Tablica&) {
            WYDRUK w;
            // When pisze is false, or the print job fails to start, no file is written, and the
            // mode must count that as a failure.
            if (!pisze || !w.Rozpocznij(1, 2110, 2960, false) || !w.Poczatek()) return Wartosc();
            w.NastepnaStrona();
            w.Naglowek("Zestaw", 60);
            w.Koniec();
            return Wartosc();
        });
    }
    // Clears the global target, so later tests print normally.
    ~DrukDoPDF() { WymusWydrukDoPlikuPDF.reset(); }
};
} // namespace

TEST(TrybPDF, PdfObokZestawuAZestawNietkniety) {
    const std::string plik = KatalogTymczasowyTestu() + "/zestaw.pit";
    ZapiszPlik(plik, "zawartość zestawu");
    DrukDoPDF d;
    auto kod = WykonajTrybStartu(CzytajLiniePolecen({"-pdf", plik}));
    ASSERT_TRUE(kod);
    EXPECT_EQ(*kod, 0);
    EXPECT_EQ(CzytajPlik(plik), "zawartość zestawu");
    // A PDF file starts with "%PDF-", so a real PDF was written next to the set.
    EXPECT_EQ(CzytajPlik(PlikPdfZNazwy(plik)).value_or("").substr(0, 5), "%PDF-");
    // The order is: open, set the PDF target, print all forms, then clear the target.
    EXPECT_THAT(d.u.wywolania, ElementsAre("Serializator:Otworz(" + plik + ")", "WymusWydrukDoPlikuPDF(" + plik + ")",
                                           "oAktywneZestawienie:DrukujWszystkieFormularze(.T.)",
                                           "WymusWydrukDoPlikuPDF(NIL)"));
    EXPECT_TRUE(d.cel.JestNil()) << "cel PDF wraca do niczego po wydruku";
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).empty());
}

// Covers two failures: the set does not open, so nothing is printed, or printing writes no file.
// Each ends with code 1, one failure dialog, no PDF and the set file unchanged.
TEST(TrybPDF, NiepowodzenieKonczySieKodemBledu) {
    const std::string plik = KatalogTymczasowyTestu() + "/zestaw.pit";
    ZapiszPlik(plik, "zestaw");
    struct {
        const char* opis;
        bool otwiera, pisze;
        bool drukowano;
    } const przypadki[] = {{"zestaw nie otwarty", false, true, false}, {"PDF nie powstał", true, false, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The dialog record is cleared for each case because the failure count is checked.
        DialogiTestu().Wyczysc();
        DrukDoPDF d(p.otwiera, p.pisze);
        auto kod = WykonajTrybStartu(CzytajLiniePolecen({"-pdf", plik}));
        ASSERT_TRUE(kod);
        EXPECT_EQ(*kod, 1);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
        bool drukowano = false;
        // rfind with position 0 is a starts-with test on each recorded call.
        for (const auto& w : d.u.wywolania) drukowano |= w.rfind("oAktywneZestawienie:Drukuj", 0) == 0;
        EXPECT_EQ(drukowano, p.drukowano);
        EXPECT_FALSE(PlikIstnieje(PlikPdfZNazwy(plik)));
        EXPECT_EQ(CzytajPlik(plik), "zestaw");
    }
}

TEST(TrybPDF, DialogiNiePytajaINieBlokuja) {
    // Returns the earlier dialog service, which is put back before the end. In PDF mode, questions
    // answer no or cancel, and failures are counted instead of shown.
    auto wlasne = UstawDialogiTrybuPDF();
    EXPECT_FALSE(PYTANIE("Czy drukować mimo braków?"));
    EXPECT_EQ(PYTANIETNA("Zapisać?"), OdpowiedzTNA::Anuluj);
    const int przed = NiepowodzeniaTrybuPDF();
    NIEPOWODZENIE("Brak drukarki");
    EXPECT_EQ(NiepowodzeniaTrybuPDF(), przed + 1);
    UstawUslugeDialogow(std::move(wlasne));
    // Nothing reached the test dialogs, so PDF mode never blocked on a window.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "nic nie trafiło do okien dialogowych";
}
