// The options object with the date format, and the options menu.

#include "UslugiTestowe.h"
#include "app/MenuOpcji.h"
#include "app/Start.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// Only "-" and "/" are taken as the date separator; a missing value, "7" or ".." leaves the dot.
// For "-" the format is dd-mm-yyyy, 5 March 2024 prints as 05-03-2024, and CTOD reads that text
// back to the same date.
TEST(Opcje, SeparatorDatyZMagazynuUstawien) {
    struct {
        const char* zapisany;
        const char* format;
        const char* data;
    } const p[] = {{nullptr, "dd.mm.yyyy", "05.03.2024"}, {"-", "dd-mm-yyyy", "05-03-2024"},
                   {"/", "dd/mm/yyyy", "05/03/2024"},      {"7", "dd.mm.yyyy", "05.03.2024"},
                   {"..", "dd.mm.yyyy", "05.03.2024"}};
    for (const auto& w : p) {
        SCOPED_TRACE(w.zapisany ? w.zapisany : "brak");
        const std::string plik = KatalogTymczasowyTestu() + "/opcje.ini";
        MagazynUstawien m(plik);
        if (w.zapisany) {
            ASSERT_TRUE(m.Zapisz("Opcje", "SeparatorDaty", w.zapisany));
        }
        Opcje.reset();
        // The hook reads the store of the user's config folder; this test points it elsewhere.
        OpcjeFK o;
        o.UstawPlik(plik);
        o.Init();
        SETDATEFORMAT("dd" + o.separatorDaty + "mm" + o.separatorDaty + "yyyy");
        EXPECT_EQ(FormatDaty(), w.format);
        EXPECT_EQ(DTOC(Data::Z(2024, 3, 5)), w.data);
        EXPECT_EQ(CTOD(w.data), Data::Z(2024, 3, 5));
    }
    // The default format is restored so that later tests see dots.
    SETDATEFORMAT("dd.mm.yyyy");
}

// A readable "nie" turns the XML check off, while an unreadable value leaves that option at its
// default, true. otworzINI opens the same file, and the pay rules stay nil.
TEST(Opcje, WczytajILogiczne) {
    const std::string plik = KatalogTymczasowyTestu() + "/opcje.ini";
    MagazynUstawien m(plik);
    m.Zapisz("Opcje", "SprawdzajPoprawnoscDokumentowXml", "nie");
    m.Zapisz("Opcje", "UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow", "coś innego");
    OpcjeFK o;
    o.UstawPlik(plik);
    o.Init();
    EXPECT_TRUE(o.wczytaj());
    EXPECT_FALSE(o.spradzajPoprawnoscDokumentowXml);
    EXPECT_TRUE(o.UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow) << "nieczytelna wartość zostaje";
    EXPECT_EQ(o.otworzINI()->Plik(), plik);
    EXPECT_TRUE(o.oZasadyPlacy.JestNil());
}

// APPSYS creates the global options object and builds the date format from its separator.
TEST(Opcje, HakAplikacjiTworzyOpcjeIFormatDaty) {
    Opcje.reset();
    APPSYS();
    ASSERT_TRUE(Opcje);
    EXPECT_EQ(FormatDaty(), "dd" + Opcje->separatorDaty + "mm" + Opcje->separatorDaty + "yyyy");
}

namespace {
// Returns the titles in order, with each separator written as "-", so the menu's layout compares
// as one list.
std::vector<std::string> Tytuly(const std::vector<PozycjaMenuOpcji>& m) {
    std::vector<std::string> t;
    for (const auto& p : m) t.push_back(p.separator ? "-" : p.tytul);
    return t;
}

// Registers constant answers for the set's state and recorders for the commands the menu runs, all
// held in u, so they are removed with it at the end of its scope.
void Zestaw(UslugiTestowe& u, bool zainicjalizowany, bool ekspert, bool sumatory, bool numerReferencyjny) {
    u.Stala(NazwyUslug::ZestawIstnieje, true);
    u.Stala(NazwyUslug::ZestawZainicjalizowany, zainicjalizowany);
    u.Stala(NazwyUslug::ZestawTrybEksperta, ekspert);
    u.Stala(NazwyUslug::ZestawDodatkoweSumatory, sumatory);
    u.Stala(NazwyUslug::ZestawJestNumerReferencyjny, numerReferencyjny);
    for (const char* n : {NazwyUslug::ZakonczenieFormularza, NazwyUslug::ZakladkiUsunWszystkie,
                          NazwyUslug::ZestawWyczyscFormularze, NazwyUslug::UruchomFormularzAktualny,
                          NazwyUslug::SerializatorPrzelaczTrybEksperta})
        u.Dodaj(n);
    u.Stala(NazwyUslug::ZakladkiIstnieja, true);
}

// Drops the state queries, the names containing ":Istnieje" or ":JestNumer", leaving only the
// commands in call order.
std::vector<std::string> Polecenia(const std::vector<std::string>& w) {
    std::vector<std::string> r;
    for (const auto& s : w)
        if (s.find(":Istnieje") == std::string::npos && s.find(":JestNumer") == std::string::npos) r.push_back(s);
    return r;
}
} // namespace

// With no set the items are: 0 hints, 2 expert mode, 3 extra sums, 5 clear forms, 6 copy address,
// 8 settlement type. Clearing and copying are off; the rest are on.
TEST(MenuOpcji, BezZestawu) {
    POKAZUJ_INFORMACJE = true;
    auto m = ZbudujMenuOpcji();
    EXPECT_THAT(Tytuly(m), ElementsAre("Pokazuj informacje o ograniczeniach", "-", "Tryb eksperta", "Dodatkowe sumatory",
                                       "-", "Wyczyść formularze", "Kopiuj dane adresowe podatnika do małżonka", "-",
                                       "Zmiana typu rozliczenia (dodaj/usuń małżonka)"));
    EXPECT_TRUE(m[0].zaznaczona);
    EXPECT_FALSE(m[2].zaznaczona);
    EXPECT_FALSE(m[3].zaznaczona);
    EXPECT_FALSE(m[5].wlaczona);
    EXPECT_FALSE(m[6].wlaczona);
    EXPECT_TRUE(m[0].wlaczona && m[2].wlaczona && m[3].wlaczona && m[8].wlaczona);
    // Hints off: the next menu has no check mark on the first item.
    m[0].akcja();
    EXPECT_FALSE(POKAZUJ_INFORMACJE);
    // Building the menu again reads the flag anew, so its check mark follows the action.
    EXPECT_FALSE(ZbudujMenuOpcji()[0].zaznaczona);
    POKAZUJ_INFORMACJE = true;
}

// The expert and sums check marks follow the services' answers, and clearing and copying are
// enabled only for an initialised set.
TEST(MenuOpcji, StanZestawu) {
    struct {
        bool zainicjalizowany, ekspert, sumatory;
    } const p[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& w : p) {
        UslugiTestowe u;
        Zestaw(u, w.zainicjalizowany, w.ekspert, w.sumatory, false);
        auto m = ZbudujMenuOpcji();
        EXPECT_EQ(m[2].zaznaczona, w.ekspert);
        EXPECT_EQ(m[3].zaznaczona, w.sumatory);
        EXPECT_EQ(m[5].wlaczona, w.zainicjalizowany);
        EXPECT_EQ(m[6].wlaczona, w.zainicjalizowany);
    }
    UslugiTestowe u;
    Zestaw(u, true, false, false, false);
    u.wywolania.clear();
    // The expert item calls Serializator:przelaczTrybEksperta, which is recorded with no
    // arguments.
    ZbudujMenuOpcji()[2].akcja();
    EXPECT_EQ(u.wywolania.back(), "Serializator:przelaczTrybEksperta()");
    // No copy service is registered, so the copy item reports a failure naming the missing service
    // instead of acting.
    ZbudujMenuOpcji()[6].akcja();
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
                ElementsAre(KomunikatBrakuUslugi("Serializator:kopiujDaneAdresowe")));
}

// In all four cases clearing asks first, with a different text for a filed set. Yes runs the four
// commands in order: ending the form, removing the tabs, clearing the forms and reopening the
// current one. No runs none of them.
TEST(MenuOpcji, WyczyscFormularzePytaNajpierw) {
    struct {
        bool numerReferencyjny;
        bool tak;
    } const p[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& w : p) {
        SCOPED_TRACE(testing::Message() << w.numerReferencyjny << w.tak);
        DialogiTestu().Wyczysc();
        UslugiTestowe u;
        Zestaw(u, true, false, false, w.numerReferencyjny);
        auto m = ZbudujMenuOpcji();
        u.wywolania.clear();
        DialogiTestu().Odpowiedz(w.tak);
        m[5].akcja();
        EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
                    ElementsAre(w.numerReferencyjny ? PytanieWyczyscFormularzeZlozone : PytanieWyczyscFormularze));
        if (w.tak) {
            EXPECT_THAT(Polecenia(u.wywolania),
                        ElementsAre("ZakonczenieFormularza()", "ZFormularz:usunWszystkie()",
                                    "oAktywneZestawienie:WyczyscFormularze()", "UruchomFormularzAktualny()"));
        } else {
            EXPECT_TRUE(Polecenia(u.wywolania).empty());
        }
    }
}

// Dropping the cached printer makes the next print ask for the printer again; with no printer
// object yet it only clears the globals.
TEST(FunkcjePubliczne, ZmianaDrukarkiPytaOdNowa) {
    // oDruk is cleared first so the change runs with no printer object, which only resets the
    // globals.
    oDruk = nullptr;
    ZMIANADRUKARKAKORZYSTAJZPRINTER();
    EXPECT_EQ(Drukarka, nullptr);
    EXPECT_EQ(oDruk, nullptr);
    DRUKARKAINIT();
    WyborWydruku w;
    w.rodzaj = RodzajWyjscia::Drukarka;
    w.cDrukarka = "biuro";
    DrukowanieTestu().Wybierz(w);
    // The first choice asks once; the second, with true, takes the chosen printer without asking,
    // so the count stays at 1.
    ASSERT_TRUE(WYBORDRUKARKI(false));
    ASSERT_TRUE(WYBORDRUKARKI(true)) << "the printer chosen is taken without a question";
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 1);
    EXPECT_EQ(oDruk, Drukarka);
    // After the change both globals are empty, and the next choice asks again, raising the count
    // to 2.
    ZMIANADRUKARKAKORZYSTAJZPRINTER();
    EXPECT_EQ(Drukarka, nullptr);
    EXPECT_EQ(oDruk, nullptr);
    DrukowanieTestu().Wybierz(w);
    EXPECT_TRUE(WYBORDRUKARKI(true));
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 2);
    EXPECT_NE(Drukarka, nullptr);
    // The global is cleared for later tests.
    oDruk = nullptr;
}
