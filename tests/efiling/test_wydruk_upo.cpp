// The receipt sheet and the sending confirmation as the printer receives them: rows and boxes in
// order, pages and their footers, the fallback sheet, failures, and the plan window's command.

#include "PomocPlanu.h"

#include "app/globalne/Uslugi.h"
#include "efiling/WydrukUPO.h"
#include "platform/gui/Powierzchnia.h"
#include "platform/print/Wydruk.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Reads a sample receipt from the fixture directory named by an environment variable. If the file
// cannot be read, the result is an empty receipt rather than an error.
std::string Probka(const std::string& plik) {
    return CzytajPlik(std::string(std::getenv("FISKANO_FIXTURES")) + "/upo/" + plik).value_or("");
}

using Arkusze = std::vector<UrzadzenieWydruku::Arkusz>;

// The receipt printed as a job of its own; the sheets the printer got.
Arkusze Wydrukuj(const std::string& cUPO) {
    // Clears the recorded jobs and picks a printer, then prints the receipt of a fresh declaration
    // whose record carries only this receipt text.
    DrukowanieTestu().Wyczysc();
    DrukowanieTestu().Wybierz(NaDrukarke());
    EDeklaracja e;
    e.oWysylka->cGS_UPO = cUPO;
    DrukujUPOEDeklaracji(e);
    // Exactly one job is expected. Zero or several jobs give no sheets, which the callers' size
    // checks then catch.
    if (DrukowanieTestu().Wyslane().size() != 1) return {};
    return DrukowanieTestu().Wyslane()[0].arkusze;
}

// Joins the texts of all sheets in sheet order, so an order check can span pages.
std::vector<std::string> Teksty(const Arkusze& a) {
    std::vector<std::string> t;
    for (const auto& s : a)
        for (const auto& x : s.zapis->Teksty()) t.push_back(x);
    return t;
}

// Where each text stands in the list, -1 when it is missing.
long Gdzie(const std::vector<std::string>& t, const std::string& x, long od = 0) {
    // `od` must not pass the end of the list; the returned index counts from the start of the
    // list, not from `od`.
    auto i = std::find(t.begin() + od, t.end(), x);
    return i == t.end() ? -1 : i - t.begin();
}

// The widths of the outlined boxes of a sheet, the footer box left out.
std::vector<double> SzerokosciKomorek(const UrzadzenieWydruku::Arkusz& a) {
    std::vector<double> w;
    for (const Prymityw& p : a.zapis->Tylko(Prymityw::Rodzaj::Prostokat))
        if (p.tryb == TrybProstokata::Obrys && std::abs(p.x2 - p.x1 - 350) > 0.5) w.push_back(std::abs(p.x2 - p.x1));
    return w;
}
} // namespace

TEST(WydrukUPO, ArkuszPotwierdzeniaZProbek) {
    for (const char* plik : {"UPO_przyklad_Potwierdzenie.xml", "UPO_przyklad_podpisane.xml"}) {
        SCOPED_TRACE(plik);
        const Arkusze a = Wydrukuj(Probka(plik));
        ASSERT_EQ(a.size(), 1u);
        const auto t = Teksty(a);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front(), "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego");
        // Sections and values in the order of the sheet.
        long p = 0;
        // The search starts at the last match, so the expected texts must appear in this order.
        // They may repeat the same position, but they may never go backwards.
        for (const std::string& x :
             {std::string("A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY"),
              std::string("Ministerstwo Finansów"), std::string("B. INFORMACJA O DOKUMENCIE"),
              std::string("Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów"),
              std::string("Identyfikator dokumentu:"), std::string("3be2b2540e9b5d106833000a78e3404d"),
              std::string("Dnia (data, czas):"), std::string("2018-07-02T08:01:21.000+02:00"),
              std::string("AFA5EAE7F455A262A4CF6890BA7986DD"), std::string("1111111111"),
              EDeklaracjaKonwersje::ZdekodujKodUrzedu("1438"), std::string("Stempel czasu:"),
              std::string("MjAxOC0wNy0wMlQwODowMToyMS4wMDArMDI6MDA="), std::string("UPO"), std::string("(6)"),
              std::string("1/1")}) {
            // A value wider than its column wraps: its first line starts with it.
            auto i = std::find_if(t.begin() + p, t.end(), [&x](const std::string& y) {
                // A printed line of at least 8 characters that begins the expected text counts as
                // a match: it is the first line of a wrapped value. The 8-character floor stops
                // short texts such as "UPO" or "1/1" from matching as the prefix of a longer
                // value.
                return y == x || (y.size() >= 8 && x.rfind(y, 0) == 0);
            });
            const long n = i == t.end() ? -1 : i - t.begin();
            EXPECT_GE(n, p) << x;
            // On a miss, `p` stays where it was, so the next expected text is still searched from
            // the last found position.
            if (n >= 0) p = n;
        }
        // This makes sure the office name in the expected list is a real decoded name and not the
        // failure text.
        EXPECT_NE(EDeklaracjaKonwersje::ZdekodujKodUrzedu("1438"), "Nie udało się rozpoznać urzędu skarbowego");
        // The issue time comes from the signature; a bare receipt has none.
        const bool podpisane = std::string(plik).find("podpisane") != std::string::npos;
        EXPECT_EQ(Gdzie(t, "2018-07-02T10:02:23+02:00") >= 0, podpisane);
        // Groups 4 and 8 in two columns, the others across.
        EXPECT_EQ(SzerokosciKomorek(a[0]),
                  (std::vector<double>{2010, 1005, 1005, 2010, 2010, 2010, 1005, 1005, 2010, 2010, 2010}));
    }
}

TEST(WydrukUPO, ZnakWersjiIDlugiArkusz) {
    std::string upo = Probka("UPO_przyklad_Potwierdzenie.xml");
    // With the schema version changed, the bracketed mark reads "(1)", where the unchanged sample
    // prints "(6)".
    upo = STRTRAN(upo, "wersjaSchemy=\"6-0\"", "wersjaSchemy=\"1-0\"");
    std::string dluga;
    // 160 words make one value long enough to push the sheet onto a second page.
    for (int i = 0; i < 160; ++i) dluga += "struktura" + std::to_string(i) + " ";
    upo = STRTRAN(upo, "dla VAT-7 wariant 16 schemat 1-0E", dluga);
    const Arkusze a = Wydrukuj(upo);
    ASSERT_EQ(a.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        const auto t = a[s].zapis->Teksty();
        EXPECT_EQ(t.front(), "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego") << "the title on every page";
        EXPECT_GE(Gdzie(t, "(1)"), 0);
        EXPECT_GE(Gdzie(t, std::to_string(s + 1) + "/2"), 0);
    }
    // Nothing of the long value lost or printed twice.
    const auto t = Teksty(a);
    // The last word of the long value appears exactly once across both pages, so nothing was
    // dropped or repeated at the page break.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.find("struktura159") != std::string::npos; }), 1);
    EXPECT_GE(Gdzie(Teksty({a[1]}), "Stempel czasu:"), 0) << "the rows after the long one moved on";
}

TEST(WydrukUPO, NieprawidlowaStruktura) {
    std::string dlugi = "<Potwierdzenie wersjaSchemy=\"6-0\"><NumerReferencyjny>";
    while (LEN(dlugi) < 500) dlugi += "ąbc&amp;";
    const struct {
        const char* opis;
        std::string upo;
        std::string xml;
    } przypadki[] = {
        {"pusty", "", ""},
        {"same odstępy", "   \r\n ", ""},
        {"nie XML", "<Potwierdzenie><NIP1>1</Potwierdzenie>", "<Potwierdzenie><NIP1>1</Potwierdzenie>"},
        {"inny dokument", "<Inny/>", "<Inny/>"},
        {"ucięty do 340 znaków, znaki zamiast encji", dlugi, LEFT(STRTRAN(dlugi, "&amp;", "&"), 340)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Arkusze a = Wydrukuj(p.upo);
        ASSERT_EQ(a.size(), 1u);
        const auto t = Teksty(a);
        EXPECT_GE(Gdzie(t, "Nieprawidłowa struktura UPO"), 0);
        EXPECT_GE(Gdzie(t, "XML:"), 0);
        EXPECT_GE(Gdzie(t, "(6)"), 0);
        std::string razem;
        // Everything between "XML:" and "UPO" is joined. If "XML:" is missing, the start index
        // becomes 0 and the `i >= 1` guard skips the loop, leaving the text empty.
        for (long i = Gdzie(t, "XML:") + 1; i >= 1 && i < static_cast<long>(t.size()) && t[i] != "UPO"; ++i) razem += t[i];
        // Spaces are removed on both sides because wrapping may add or drop spaces at line breaks.
        EXPECT_EQ(STRTRAN(razem, " ", ""), STRTRAN(p.xml, " ", "")) << "the text wraps, nothing else changes";
    }
}

TEST(WydrukUPO, StronaPominietaWZakresieNieJestRysowana) {
    // The whole-set printout begins each page through its own job; a page outside the chosen
    // range is skipped, and the next one still shows its own part of the sheet.
    std::string upo = Probka("UPO_przyklad_Potwierdzenie.xml");
    std::string dluga;
    for (int i = 0; i < 160; ++i) dluga += "struktura" + std::to_string(i) + " ";
    upo = STRTRAN(upo, "dla VAT-7 wariant 16 schemat 1-0E", dluga);
    DrukowanieTestu().Wybierz(NaDrukarke());
    WYDRUK w;
    ASSERT_TRUE(w.Rozpocznij());
    ASSERT_TRUE(w.Poczatek());
    int strona = 0;
    // The callback runs once per page, here twice for a two-page sheet. Returning false on the
    // first call leaves page 1 undrawn; the second call starts a new page and returns true, so
    // page 2 is drawn.
    WYDRUKUPOEDEKLARACJI(upo, [&] {
        ++strona;
        if (strona == 1) return false;
        w.NastepnaStrona();
        return true;
    });
    w.Koniec();
    EXPECT_EQ(strona, 2);
    ASSERT_EQ(DrukowanieTestu().Wyslane().size(), 1u);
    const auto t = Teksty(DrukowanieTestu().Wyslane()[0].arkusze);
    EXPECT_EQ(Gdzie(t, "1/2"), -1);
    EXPECT_GE(Gdzie(t, "2/2"), 0);
    EXPECT_EQ(Gdzie(t, "Ministerstwo Finansów"), -1) << "the first page's rows stay on the first page";
    EXPECT_GE(Gdzie(t, "Stempel czasu:"), 0);
}

// The whole-set printout reaches the sheet by name; a receipt that breaks the drawing gives the
// fallback sheet and the job goes on.
TEST(WydrukUPO, UslugaDlaWydrukuZestawu) {
    // Registering the printout makes it reachable by service name through Usluga.
    ZarejestrujWydrukUPO();
    DrukowanieTestu().Wybierz(NaDrukarke());
    WYDRUK w;
    ASSERT_TRUE(w.Rozpocznij());
    ASSERT_TRUE(w.Poczatek());
    int strony = 0;
    // The page callback is passed as a named block. It counts its calls and starts a new page in
    // the shared job each time.
    Blok strona{"NastepnaStrona", [&](const Tablica&) {
                    ++strony;
                    w.NastepnaStrona();
                    return Wartosc(true);
                }};
    for (const std::string& upo : {Probka("UPO_przyklad_podpisane.xml"), std::string("<zepsute")})
        Usluga(NazwyUslug::WYDRUKUPOEDEKLARACJI, {Wartosc(upo), Wartosc(strona)});
    w.Koniec();
    // Each receipt fills one page, so there are two calls in total, both within one job.
    EXPECT_EQ(strony, 2);
    ASSERT_EQ(DrukowanieTestu().Wyslane().size(), 1u) << "one job";
    const auto& a = DrukowanieTestu().Wyslane()[0].arkusze;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_GE(Gdzie(a[0].zapis->Teksty(), "Ministerstwo Finansów"), 0);
    EXPECT_GE(Gdzie(a[1].zapis->Teksty(), "Nieprawidłowa struktura UPO"), 0);
}

// Wyslana adds a declaration whose text fields carry surrounding spaces, so the printed sheet
// shows whether they are trimmed. Status code 0 is printed as "  0".
class PotwierdzenieWysylki : public PlanTest {
protected:
    EDeklaracja& Wyslana() {
        EDeklaracja& e = Dodaj(EDeklaracjaTestowa("  PIT-37 (2024) ", 3, 1));
        e.dDataUtworzenia = Data::Z(2025, 3, 1);
        e.cCzasUtworzenia = "10:00:00";
        EDeklaracjaWysylka& w = *e.oWysylka;
        w.dDataPodpisu = Data::Z(2025, 3, 2);
        w.cCzasPodpisu = "11:00:00";
        w.dDataWysylki = Data::Z(2025, 3, 3);
        w.cCzasWysylki = "12:00:00";
        w.cGS_URL = " https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty ";
        w.cGS_RefID = " 3be2b2540e9b5d106833000a78e3404d ";
        w.nGS_Status = 0;
        w.cGS_Opis = " Przetwarzanie zakończone błędem ";
        return e;
    }
    Arkusze Drukuj(PlanTestowy& plan) {
        DrukowanieTestu().Wyczysc();
        DrukowanieTestu().Wybierz(NaDrukarke());
        // The qualified call runs the PlanEDeklaracji version directly, without virtual dispatch
        // to any override in PlanTestowy.
        plan.PlanEDeklaracji::wydrukujPotwierdzenie();
        return DrukowanieTestu().Wyslane().empty() ? Arkusze{} : DrukowanieTestu().Wyslane()[0].arkusze;
    }
};

TEST_F(PotwierdzenieWysylki, DziewiecWierszy) {
    Wyslana();
    PlanTestowy plan;
    plan.init(false);
    const Arkusze a = Drukuj(plan);
    ASSERT_EQ(a.size(), 1u);
    // One title, then nine label/value pairs on a single sheet. The name, address, reference
    // number and description are trimmed, and status 3 with code 0 is printed as "Błąd w
    // przetwarzaniu".
    EXPECT_EQ(a[0].zapis->Teksty(),
              (std::vector<std::string>{"Potwierdzenie wysłania E-Deklaracji", "Nazwa:", "PIT-37 (2024)",
                                        "Data i czas utworzenia:", DTOC(Data::Z(2025, 3, 1)) + " 10:00:00",
                                        "Data i czas podpisania:", DTOC(Data::Z(2025, 3, 2)) + " 11:00:00",
                                        "Data i czas wysyłki:", DTOC(Data::Z(2025, 3, 3)) + " 12:00:00",
                                        "Wysłano na adres:", "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty",
                                        "Status:", "Błąd w przetwarzaniu", "Kod rezultatu:", "  0", "Numer ref.:",
                                        "3be2b2540e9b5d106833000a78e3404d", "Opis:", "Przetwarzanie zakończone błędem"}));
}

TEST_F(PotwierdzenieWysylki, OpisNaKolejnejStronieBezPowtorzen) {
    EDeklaracja& e = Wyslana();
    std::string opis;
    // A description of 400 words, long enough to spill onto further pages.
    for (int i = 0; i < 400; ++i) opis += "linia" + std::to_string(i) + " ";
    e.oWysylka->cGS_Opis = opis;
    PlanTestowy plan;
    plan.init(false);
    const Arkusze a = Drukuj(plan);
    ASSERT_GE(a.size(), 2u);
    std::string razem;
    for (size_t s = 0; s < a.size(); ++s) {
        const auto t = a[s].zapis->Teksty();
        EXPECT_EQ(t.front(), "Potwierdzenie wysłania E-Deklaracji");
        const long n = Gdzie(t, "Opis:");
        ASSERT_GE(n, 0) << "the label again on page " << s + 1;
        // Joining with single spaces matches the original only if lines break at its own spaces,
        // so a lost, doubled or reordered word breaks the equality.
        for (size_t i = static_cast<size_t>(n) + 1; i < t.size(); ++i) razem += t[i] + " ";
    }
    EXPECT_EQ(ALLTRIM(razem), ALLTRIM(opis)) << "every line once, in order";
}

TEST_F(PotwierdzenieWysylki, NiepodpisanaBezDat) {
    EDeklaracja& e = Dodaj(EDeklaracjaTestowa("PIT-37"));
    e.oWysylka->Czysc();
    PlanTestowy plan;
    plan.init(false);
    const auto t = Teksty(Drukuj(plan));
    for (const char* opis : {"Data i czas podpisania:", "Data i czas wysyłki:"}) {
        const long n = Gdzie(t, opis);
        ASSERT_GE(n, 0) << opis;
        // The assert just above guarantees a value follows the label. That value is an empty
        // string, not a date filled in from today.
        EXPECT_EQ(t[static_cast<size_t>(n) + 1], "") << opis << ": no date of today";
    }
}

TEST_F(PotwierdzenieWysylki, PolecenieDrukujUPO) {
    EDeklaracja& e = Wyslana();
    PlanTestowy plan;
    plan.init(false);
    struct {
        const char* opis;
        std::string upo;
        const char* pierwszy;
    } const przypadki[] = {
        {"z potwierdzeniem", Probka("UPO_przyklad_Potwierdzenie.xml"),
         "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego"},
        {"same odstępy: potwierdzenie wysłania", "  \r\n", "Potwierdzenie wysłania E-Deklaracji"},
    };
    // Whether the receipt text is blank decides which sheet prints: the receipt sample gives the
    // receipt sheet, and blank text gives the sending confirmation.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        e.oWysylka->cGS_UPO = p.upo;
        const auto t = Teksty(Drukuj(plan));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front(), p.pierwszy);
        EXPECT_EQ(e.oWysylka->cGS_UPO, p.upo) << "the record stays as it was";
    }
    // Nothing selected: nothing printed, nothing asked.
    z.aEDeklaracje.clear();
    // With the list refreshed and empty, nothing is selected, so the command neither asks for a
    // printer nor shows a dialog.
    plan.uaktualnijListe();
    DrukowanieTestu().Wyczysc();
    plan.PlanEDeklaracji::wydrukujPotwierdzenie();
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 0);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

TEST_F(PotwierdzenieWysylki, AnulowanaIUszkodzonaDrukarka) {
    EDeklaracja& e = Wyslana();
    const std::string opis = e.oWysylka->cGS_Opis;
    PlanTestowy plan;
    plan.init(false);
    for (const std::string& upo : {std::string(), Probka("UPO_przyklad_Potwierdzenie.xml")}) {
        SCOPED_TRACE(upo.empty() ? "potwierdzenie wysłania" : "UPO");
        e.oWysylka->cGS_UPO = upo;
        DrukowanieTestu().Wyczysc();
        DialogiTestu().Wyczysc();
        // A cancelled printer choice produces no job and no message, for both kinds of sheet.
        DrukowanieTestu().Anuluj();
        plan.PlanEDeklaracji::wydrukujPotwierdzenie();
        EXPECT_TRUE(DrukowanieTestu().Wyslane().empty());
        EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "a cancelled choice says nothing";

        DrukowanieTestu().Wybierz(NaDrukarke());
        // A device that fails while printing gives one fixed error message. The damage is undone
        // before the asserts so the next pass prints normally, and the record's description and
        // state are left unchanged.
        DrukowanieTestu().UszkodzUrzadzenie();
        plan.PlanEDeklaracji::wydrukujPotwierdzenie();
        DrukowanieTestu().UszkodzUrzadzenie(false);
        ASSERT_EQ(DialogiTestu().Pokazane().size(), 1u);
        EXPECT_EQ(DialogiTestu().Pokazane()[0].tekst,
                  "Wystąpił błąd w czasie wydruku potwierdzenia.\r\n\r\nProszę zapisać zestawienie i spróbować "
                  "ponownie wykonać wydruk i/lub uruchomić program.");
        EXPECT_EQ(e.oWysylka->cGS_Opis, opis);
        EXPECT_EQ(e.oWysylka->nStatus, 3);
    }
}
