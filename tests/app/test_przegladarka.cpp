// The list browser with type-to-search over small dictionary tables in code page 852, driven by
// keys as the desktop delivers them.

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "platform/company/Zbiory.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {
using Wiersze = std::vector<std::vector<std::string>>;

// Seven names mixing upper, lower and title case with Polish letters; which names contain which
// fragments decides every filtering result below.
const std::vector<std::string> Urzedy = {
    "Urząd Skarbowy w Żarach",
    "PIERWSZY URZĄD SKARBOWY ŁÓDŹ-BAŁUTY",
    "Drugi Urząd Skarbowy Warszawa-Śródmieście",
    "Urząd Skarbowy w Wałbrzychu",
    "Mazowiecki Urząd Skarbowy w Warszawie",
    "Urząd Skarbowy Łódź-Widzew",
    "Lubelski Urząd Skarbowy",
};

class Przegladarka : public ::testing::Test {
protected:
    // Builds three small DBF tables in a temporary folder and points table lookup at it. The
    // window is shown and events are processed so that focus changes work.
    void SetUp() override {
        katalog = KatalogTymczasowyTestu();
        UstawKatalogiZbiorow({katalog});
        std::vector<std::vector<Wartosc>> kodus;
        for (const auto& u : Urzedy) kodus.push_back({Wartosc(u)});
        ASSERT_TRUE(UtworzZbiorDbf(PolaczSciezke(katalog, "KODUS.DBF"), {{"WARTOSC", 'C', 60}}, kodus));
        ASSERT_TRUE(UtworzZbiorDbf(PolaczSciezke(katalog, "OPP.DBF"), {{"NR_KRS", 'C', 10}, {"NAZWA", 'C', 60}},
                                   {{Wartosc("0000012345"), Wartosc("Fundacja Żółty Żagiel")},
                                    {Wartosc("0000270809"), Wartosc("Stowarzyszenie Łódzkie Hospicjum")},
                                    {Wartosc("0000123456"), Wartosc("Towarzystwo Przyjaciół Dzieci 2708")}}));
        ASSERT_TRUE(UtworzZbiorDbf(PolaczSciezke(katalog, "DS.DBF"), {{"DZIAL", 'C', 2}, {"NAZWA", 'C', 50}, {"JM", 'C', 10}},
                                   {{Wartosc("1"), Wartosc("Uprawy w szklarniach ogrzewanych"), Wartosc("m2")},
                                    {Wartosc("2"), Wartosc("Grzybiarnie"), Wartosc("m2")},
                                    {Wartosc("3"), Wartosc("Drób rzeźny"), Wartosc("szt.")}}));
        okno.show();
        PrzetworzZdarzenia();
    }

    // A list as the tax-office wizard makes it: one column of the trimmed field, the marked record
    // read by the callback after every change.
    std::unique_ptr<FKProstaPrzegladarka> Lista(const std::string& tabela, const std::string& pole) {
        // create opens the named table into the list's own work area.
        auto l = std::make_unique<FKProstaPrzegladarka>(okno.drawingArea(), nullptr, PunktOkna{10, 10}, RozmiarOkna{520, 265}, tabela);
        FKProstaPrzegladarka* p = l.get();
        l->create();
        // Each callback first selects the list's work area, because another list or table may have
        // made a different area current.
        l->addColumn([p, pole] {
            DbSelectArea(p->WorkSpace);
            return ALLTRIM(FieldGet(pole).Tekst());
        }, 46, "");
        l->itemMarked([this, p, pole] {
            DbSelectArea(p->WorkSpace);
            // At end of file the marked record counts as empty; each call is counted, so tests can
            // tell that marking happened again.
            zaznaczony = Eof() ? "" : ALLTRIM(FieldGet(pole).Tekst());
            ++zaznaczenia;
        });
        return l;
    }

    void Fokus(Kontrolka& k) {
        SETAPPFOCUS(k);
        // Focus changes only take effect once the event queue is processed.
        PrzetworzZdarzenia();
    }

    // Types each character of the text, or one named key, into the window as the desktop does.
    void Wpisz(const std::string& tekst) {
        // Each code point, including a two-byte UTF-8 letter such as "ż", is sent as one key named
        // by that character.
        for (char32_t z : NaZnaki(tekst)) testy::WyslijKlawisz(okno.Uchwyt(), ZZnakow(std::u32string(1, z)));
    }
    void Klawisz(const std::string& nazwa) { testy::WyslijKlawisz(okno.Uchwyt(), nazwa); }

    static std::string Podpowiedz(const FKProstaPrzegladarka& l) {
        // "<brak>" tells a missing hint window apart from one with an empty caption.
        return l.oknoInformacjiNaFocusie ? l.oknoInformacjiNaFocusie->napis->caption() : "<brak>";
    }

    static std::vector<std::string> Pierwsze(const FKProstaPrzegladarka& l) {
        std::vector<std::string> w;
        // Takes the first column of each shown row, or "<bez kolumn>" for a row without columns.
        for (const auto& r : l.wiersze()) w.push_back(r.empty() ? "<bez kolumn>" : r[0]);
        return w;
    }

    std::string katalog;
    XbpDialogScalable okno{{0, 0}, {600, 400}};
    std::string zaznaczony;
    int zaznaczenia = 0;
};
} // namespace

TEST_F(Przegladarka, WpisywanieZawezaWierszeABackspaceIEscPoszerzaja) {
    auto l = Lista("KODUS", "WARTOSC");
    l->cFieldName = "WARTOSC";
    ASSERT_GT(l->WorkSpace, 0);
    EXPECT_EQ(Pierwsze(*l), std::vector<std::string>(Urzedy.begin(), Urzedy.end()));
    EXPECT_EQ(Podpowiedz(*l), "<brak>");
    Fokus(*l);
    ASSERT_TRUE(l->hasInputFocus());
    EXPECT_EQ(Podpowiedz(*l), "Zacznij wpisywać, aby wyszukać");

    // The first character typed replaces the focus hint with the search box.
    Wpisz("w");
    ASSERT_TRUE(l->oOknoWyszukiwania);
    EXPECT_FALSE(l->oknoInformacjiNaFocusie);
    // The box covers the first column's heading, 2 pixels in from each edge.
    RozmiarOkna naglowek = l->getColumn(1)->heading().currentSize();
    EXPECT_EQ(l->oOknoWyszukiwania->panel->currentPos(), (PunktOkna{2, 2}));
    EXPECT_EQ(l->oOknoWyszukiwania->panel->currentSize(), (RozmiarOkna{naglowek.szerokosc - 4, naglowek.wysokosc - 4}));
    EXPECT_EQ(l->oOknoWyszukiwania->napis->caption(), "Szukaj:");
    EXPECT_EQ(l->wyszukaj->caption(), "w");
    EXPECT_EQ(Pierwsze(*l).size(), Urzedy.size()); // every "Skarbowy" has a w
    // The match ignores case: "wa" matches "Warszawa", "Wałbrzychu" and "Warszawie", but not "w
    // Żarach".
    Wpisz("a");
    EXPECT_EQ(Pierwsze(*l), (std::vector<std::string>{"Drugi Urząd Skarbowy Warszawa-Śródmieście",
                                                      "Urząd Skarbowy w Wałbrzychu",
                                                      "Mazowiecki Urząd Skarbowy w Warszawie"}));
    int przed = zaznaczenia;
    // "waR" still matches both "Warszawa" names but not "Wałbrzychu".
    Wpisz("R");
    EXPECT_EQ(l->cScan, "waR");
    EXPECT_EQ(l->wyszukaj->caption(), "waR");
    EXPECT_EQ(Pierwsze(*l), (std::vector<std::string>{"Drugi Urząd Skarbowy Warszawa-Śródmieście",
                                                      "Mazowiecki Urząd Skarbowy w Warszawie"}));
    // The list stands on the first match and the caller heard of it.
    EXPECT_GT(zaznaczenia, przed);
    EXPECT_EQ(zaznaczony, "Drugi Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(l->rowPos(), 1);
    // The arrows still move within the matches; the search stays.
    Klawisz("Down");
    EXPECT_EQ(zaznaczony, "Mazowiecki Urząd Skarbowy w Warszawie");

    // Backspace cuts the last character, so "waR" becomes "wa" and the three rows come back.
    Klawisz("Backspace");
    EXPECT_EQ(l->cScan, "wa");
    EXPECT_EQ(Pierwsze(*l).size(), 3u);
    Klawisz("Backspace");
    Klawisz("Backspace");
    EXPECT_EQ(l->cScan, "");
    EXPECT_TRUE(l->oOknoWyszukiwania); // the search goes on with an empty text
    EXPECT_EQ(Pierwsze(*l).size(), Urzedy.size());
    Klawisz("Backspace"); // nothing to cut: still every record, and the first one marked
    EXPECT_EQ(Pierwsze(*l).size(), Urzedy.size());
    EXPECT_EQ(zaznaczony, Urzedy[0]);

    // Polish letters of the 852 table match whatever their case.
    Wpisz("łódź");
    EXPECT_EQ(Pierwsze(*l), (std::vector<std::string>{"PIERWSZY URZĄD SKARBOWY ŁÓDŹ-BAŁUTY", "Urząd Skarbowy Łódź-Widzew"}));
    // Esc ends the search: the box and its thread go, the text is emptied, the whole list returns,
    // the first record is marked again, and the hint is back.
    Klawisz("Esc");
    EXPECT_FALSE(l->oOknoWyszukiwania);
    EXPECT_FALSE(l->oThread);
    EXPECT_EQ(l->cScan, "");
    EXPECT_EQ(Pierwsze(*l).size(), Urzedy.size());
    EXPECT_EQ(zaznaczony, Urzedy[0]);
    EXPECT_EQ(Podpowiedz(*l), "Zacznij wpisywać, aby wyszukać");

    // The next key starts a new search from nothing.
    Wpisz("ż");
    ASSERT_TRUE(l->oOknoWyszukiwania);
    EXPECT_EQ(Pierwsze(*l), (std::vector<std::string>{"Urząd Skarbowy w Żarach"}));
}

// Losing focus ends the search as Esc does, and marks a record again.
TEST_F(Przegladarka, UtrataFokusuKonczyWyszukiwanie) {
    auto l = Lista("KODUS", "WARTOSC");
    l->cFieldName = "WARTOSC";
    XbpStatic inny(okno.drawingArea(), {10, 300}, {50, 20});
    int fokusy = 0;
    l->setInputFocus([&] { ++fokusy; });
    Fokus(*l);
    EXPECT_EQ(fokusy, 1);
    Wpisz("lub");
    ASSERT_EQ(Pierwsze(*l), (std::vector<std::string>{"Lubelski Urząd Skarbowy"}));
    int przed = zaznaczenia;
    Fokus(inny);
    ASSERT_FALSE(l->hasInputFocus());
    EXPECT_FALSE(l->oOknoWyszukiwania);
    EXPECT_EQ(Pierwsze(*l).size(), Urzedy.size());
    EXPECT_GT(zaznaczenia, przed);
    EXPECT_EQ(Podpowiedz(*l), ""); // the hint without the focus is empty unless set
    // The first text is shown while the list has focus, the second while it does not; calling with
    // no arguments restores the defaults checked at the end.
    l->InformacjaNaFocusie("Szukaj urzędu", "Kliknij, aby wyszukać");
    Fokus(*l);
    EXPECT_EQ(Podpowiedz(*l), "Szukaj urzędu");
    Fokus(inny);
    EXPECT_EQ(Podpowiedz(*l), "Kliknij, aby wyszukać");
    l->InformacjaNaFocusie();
    EXPECT_EQ(l->cInformacjiNaFocusie, "Zacznij wpisywać, aby wyszukać");
    EXPECT_EQ(l->cInformacjiNaBrakuFocusu, "");
}

TEST_F(Przegladarka, WyszukiwanieWKilkuPolachIWPoluDomyslnym) {
    // The public-benefit list searches the court register number and the name.
    auto opp = Lista("OPP", "NAZWA");
    // With an array of fields, a row matches when any of those fields contains the text.
    opp->cFieldName = Wartosc(Tablica{Wartosc("NR_KRS"), Wartosc("NAZWA")});
    const int kod = testy::KodKlawiszaONazwie("2");
    ASSERT_EQ(kod, '2');
    // Keys go straight to keyboard(), without focus. "2708" matches KRS "0000270809" in one row
    // and the name "... Dzieci 2708" in another.
    for (const char* k : {"2", "7", "0", "8"}) opp->keyboard(testy::KodKlawiszaONazwie(k));
    // One by its number, one by a number in its name.
    EXPECT_EQ(Pierwsze(*opp), (std::vector<std::string>{"Stowarzyszenie Łódzkie Hospicjum", "Towarzystwo Przyjaciół Dzieci 2708"}));
    opp->keyboard(27);
    for (const char* k : {"Ż", "ó", "ł"}) opp->keyboard(testy::KodKlawiszaONazwie(k));
    EXPECT_EQ(Pierwsze(*opp), (std::vector<std::string>{"Fundacja Żółty Żagiel"}));
    // No row contains "Żółq", so the list is empty and the record marked is "".
    opp->keyboard('q');
    EXPECT_TRUE(Pierwsze(*opp).empty());
    EXPECT_EQ(zaznaczony, ""); // the caller hears of the empty list too
    opp.reset();

    // A list whose field was never set searches NAZWA.
    auto ds = Lista("DS", "NAZWA");
    EXPECT_TRUE(ds->cFieldName.JestNil());
    // "rze" matches "ogrzewanych" and "rzeźny"; adding "ź" leaves only "rzeźny", by then with
    // cFieldName set to NAZWA.
    for (const char* k : {"r", "z", "e"}) ds->keyboard(testy::KodKlawiszaONazwie(k));
    EXPECT_EQ(Pierwsze(*ds), (std::vector<std::string>{"Uprawy w szklarniach ogrzewanych", "Drób rzeźny"}));
    ds->keyboard(testy::KodKlawiszaONazwie("ź"));
    EXPECT_EQ(ds->cFieldName, Wartosc("NAZWA"));
    EXPECT_EQ(Pierwsze(*ds), (std::vector<std::string>{"Drób rzeźny"}));
    // A search text of spaces only filters nothing.
    ds->keyboard(27);
    ds->keyboard(' ');
    ASSERT_TRUE(ds->oOknoWyszukiwania);
    EXPECT_EQ(Pierwsze(*ds).size(), 3u);
}

TEST(PrzegladarkaKlawisze, KlawiszeWyszukiwania) {
    const struct {
        int kod;
        bool szukanie;
    } przypadki[] = {
        {'a', true},  {'A', true},   {U'ż', true}, {U'Ł', true},  {' ', true},   {'7', true},
        {'\\', true}, {'"', true},   {8, true},    {27, true},    {13, false},   {9, false},
        {'~', false}, {1, false},    {U'é', false}, {testy::KodKlawiszaONazwie("Down"), false},
        {testy::KodKlawiszaONazwie("F1"), false},
    };
    // Letters including ż and Ł, digits, space, backslash, quote, Backspace (8) and Esc (27) start
    // or edit a search. Enter (13), Tab (9), '~', code 1, 'é', Down and F1 do not.
    for (const auto& p : przypadki) EXPECT_EQ(FKProstaPrzegladarka::KlawiszWyszukiwania(p.kod), p.szukanie) << p.kod;
}

TEST_F(Przegladarka, BrakujacaLubUszkodzonaTabela) {
    ZapiszPlik(PolaczSciezke(katalog, "USZK.DBF"), "to nie jest tabela");
    // A header that claims millions of records the file does not hold.
    std::string miliony = *CzytajPlik(PolaczSciezke(katalog, "KODUS.DBF"));
    miliony[6] = static_cast<char>(0x80);
    ZapiszPlik(PolaczSciezke(katalog, "MILIONY.DBF"), miliony);
    const struct {
        const char* tabela;
        const char* fragment;
    } przypadki[] = {{"BRAK", "Nie znaleziono tabeli BRAK."},
                     {"USZK", "Tabela USZK jest uszkodzona"},
                     {"MILIONY", "Tabela MILIONY jest uszkodzona lub nie można jej otworzyć. Lista pozostanie pusta."}};
    // Every bad table gives exactly one failure dialog and leaves WorkSpace at 0. Typing, arrows
    // and Esc afterwards must leave the list empty and nothing marked.
    for (const auto& p : przypadki) {
        DialogiTestu().Wyczysc();
        auto l = Lista(p.tabela, "NAZWA");
        auto teksty = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
        ASSERT_EQ(teksty.size(), 1u) << p.tabela;
        EXPECT_NE(teksty[0].find(p.fragment), std::string::npos) << teksty[0];
        EXPECT_EQ(l->WorkSpace, 0);
        Fokus(*l);
        Wpisz("ab");
        Klawisz("Down");
        Klawisz("Esc");
        EXPECT_TRUE(l->wiersze().empty());
        EXPECT_EQ(zaznaczony, "");
    }
}

TEST_F(Przegladarka, ZniszczenieZamykaTabele) {
    auto l = Lista("KODUS", "WARTOSC");
    const int obszar = l->WorkSpace;
    ASSERT_TRUE(ObszarOtwarty(obszar));
    Fokus(*l);
    Wpisz("w");
    // destroy closes the work area and removes the search box and hint windows.
    l->destroy();
    EXPECT_FALSE(ObszarOtwarty(obszar));
    EXPECT_EQ(l->WorkSpace, 0);
    EXPECT_FALSE(l->oOknoWyszukiwania);
    EXPECT_FALSE(l->oknoInformacjiNaFocusie);
    EXPECT_FALSE(l->istnieje());
    auto druga = Lista("KODUS", "WARTOSC");
    const int drugi = druga->WorkSpace;
    // Destroying the list without calling destroy first also closes its work area.
    druga.reset();
    EXPECT_FALSE(ObszarOtwarty(drugi));
}
