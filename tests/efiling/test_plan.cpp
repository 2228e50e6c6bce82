// The plan window: its list and selection, the multi-function button by state, the status texts,
// the layout and keys, and the refresh when a box opened from it closes.

#include "PomocPlanu.h"

#include "efiling/Rejestracja.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Akcje.h"

namespace {
const std::string kZmiana = " (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)";
} // namespace

// Each status and signature kind is checked four ways: the list line, the multi-function button's
// caption, the steps its press records, and the two static status texts. Status -1 behaves like 0.
// Status 6 with kind 7 shows a bare line and empty status text, yet still gets "Stan wysyłki".
TEST_F(PlanTest, StanyListaPrzyciskIJegoAkcja) {
    struct Przypadek {
        int nStatus, nTyp;
        const char* cWiersz;
        const char* cPrzycisk;
        std::vector<std::string> kroki;
        const char* cStatus;
        const char* cPodpis;
    };
    const std::vector<Przypadek> przypadki = {
        {0, 0, "PIT-37", "Podpisz i wyślij", {"OknoPodpisu"}, "", "E-deklaracja nie została jeszcze podpisana."},
        {1, 2, "(podpisana) PIT-37", "Wyślij", {"OknoWysylki", "wyslij"}, "Podpisana (dane)",
         "E-deklaracja została podpisana przy pomocy danych i jest gotowa do wysyłki."},
        {2, 1, "(wysłana, jeszcze nie zatwierdzona) PIT-37", "Potwierdź", {"OknoWysylki", "sprawdz"}, "Wysłana",
         "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki."},
        {3, 3, "(błąd w przetwarzaniu) PIT-37", "Stan wysyłki", {"OknoWysylki"}, "Błąd w przetwarzaniu",
         "Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki."},
        {4, 4, "(zatwierdzona) PIT-37", "Stan wysyłki", {"OknoWysylki"}, "Potwierdzona",
         "Podpisana (przy pomocy danych) e-deklaracja została zaimportowana i jest gotowa do wysyłki."},
        {5, 0, "(wysłana zewnętrznie) PIT-37", "Stan wysyłki", {"OknoWysylki"}, "Potwierdzona (wysłana zew.)",
         "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
        {6, 7, "PIT-37", "Stan wysyłki", {"OknoWysylki"}, "",
         "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
        {-1, 0, "PIT-37", "Podpisz i wyślij", {"OknoPodpisu"}, "", "E-deklaracja nie została jeszcze podpisana."},
    };
    // One e-declaration is added per case, in case order, so case i is list line i+1.
    for (const auto& p : przypadki) Dodaj(EDeklaracjaTestowa("PIT-37", p.nStatus, p.nTyp));
    PlanTestowy plan;
    plan.init(false);
    ASSERT_EQ(plan.oLista->numItems(), static_cast<int>(przypadki.size()));
    // Selection is 1-based, and the first line is selected straight after init.
    EXPECT_EQ(plan.Wybrany(), 1);
    for (size_t i = 0; i < przypadki.size(); ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(p.nStatus);
        EXPECT_EQ(plan.Wiersz(static_cast<int>(i + 1)), p.cWiersz);
        // The user marks the line: the button follows at once.
        plan.oLista->zaznacz(static_cast<int>(i + 1));
        EXPECT_EQ(plan.Podpis(), p.cPrzycisk);
        // Steps are cleared so only this press is compared; for example, status 1 records
        // {"OknoWysylki", "wyslij"} and status 2 records {"OknoWysylki", "sprawdz"}.
        plan.kroki.clear();
        plan.oPrzyciskWielofunkcyjny->wcisnij();
        EXPECT_EQ(plan.kroki, p.kroki);
        // The static texts are checked with the same pair, apart from the list.
        EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(p.nStatus, p.nTyp), p.cStatus);
        EXPECT_EQ(PlanEDeklaracji::StatusPodpisuNaTekst(p.nStatus, p.nTyp), p.cPodpis);
    }
    // The suffix of every kind on a signed one.
    EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(1, 1), "Podpisana (e-podpis)");
    EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(1, 3), "Podpisana (import, e-podpis)");
    EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(1, 4), "Podpisana (import, dane)");
    EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(1, 0), "Podpisana");
    // Kind 9, like kind 0, gets no suffix; only kinds 1, 3 and 4 add one.
    EXPECT_EQ(PlanEDeklaracji::StatusNaTekst(1, 9), "Podpisana");
    // No dialog appeared during the whole walk, including the out-of-range statuses.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    plan.destroy();
}

TEST_F(PlanTest, WierszZeZmianaIUwagami) {
    Dodaj(EDeklaracjaTestowa("PIT-37", 1, 1));
    // Dodaj returns the stored e-declaration, so the remarks land on the listed one.
    Dodaj(EDeklaracjaTestowa("PIT-36")).aUwagi = {"Brak wartości w polu P_29"};
    Dodaj(EDeklaracjaTestowa("PIT-38"));
    PlanTestowy plan;
    // No change reported: the remarks of the first e-declaration that has any are shown.
    int okna = 0;
    // The observer catches each modal window opened during init, checks its title, counts it and
    // destroys it so init can go on.
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        EXPECT_EQ(o.title(), "E-Deklaracja");
        ++okna;
        o.destroy();
    });
    plan.init(false);
    UstawObserwatoraOknaModalnego(poprzedni);
    // Exactly one remarks window opens, for PIT-36, even though the signed PIT-37 comes first.
    EXPECT_EQ(okna, 1);
    // A change found by a later check shows at the next refresh.
    Na(1).lWykrytoZmiane = true;
    // The refresh reads lWykrytoZmiane again; init alone did not show the change.
    plan.uaktualnijListe();
    EXPECT_EQ(plan.Wiersz(1), "(podpisana) PIT-37" + kZmiana);
    // A line with remarks gets the "(UWAGI)" suffix and no status prefix.
    EXPECT_EQ(plan.Wiersz(2), "PIT-36 (UWAGI)");
    EXPECT_EQ(plan.Wiersz(3), "PIT-38");
    plan.destroy();
}

TEST_F(PlanTest, UwagiTylkoPierwszejZUwagami) {
    // Told apart by their look: one remark, or more rows than the frame holds.
    Dodaj(EDeklaracjaTestowa("PIT-37"));
    Dodaj(EDeklaracjaTestowa("PIT-36")).aUwagi = {"Jedna uwaga"};
    auto& druga = Dodaj(EDeklaracjaTestowa("PIT-38"));
    // Twenty remarks are more rows than the frame holds, so PIT-38's window looks different from
    // PIT-36's.
    for (int i = 0; i < 20; ++i) druga.aUwagi.push_back("Uwaga " + std::to_string(i));
    std::vector<ObrazKontrolki> obrazy;
    // Windows are kept in opening order: [0] is PIT-36 from the direct call, [1] is PIT-38, and
    // [2] is the one init opened.
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        obrazy.push_back(ZrzutKontrolki(o));
        o.destroy();
    });
    Na(2).Uwagi();
    Na(3).Uwagi();
    PlanTestowy plan;
    plan.init(false);
    UstawObserwatoraOknaModalnego(poprzedni);
    ASSERT_EQ(obrazy.size(), 3u);
    EXPECT_NE(obrazy[0].piksele, obrazy[1].piksele);
    // The window from init matches PIT-36's, so init showed the first e-declaration that has
    // remarks, not the last.
    EXPECT_EQ(obrazy[2].piksele, obrazy[0].piksele);
    plan.destroy();
}

TEST_F(PlanTest, ZaznaczenieZostajePoOdswiezeniuAPierwszaGdyListaMaleje) {
    for (const char* c : {"PIT-36", "PIT-37", "PIT-38"}) Dodaj(EDeklaracjaTestowa(c));
    // Status 2 gives the third line the "Potwierdź" caption.
    Na(3).oWysylka->nStatus = 2;
    PlanTestowy plan;
    plan.init(false);
    plan.oLista->zaznacz(3);
    EXPECT_EQ(plan.Podpis(), "Potwierdź");
    plan.uaktualnijListe();
    EXPECT_EQ(plan.Wybrany(), 3);
    ASSERT_TRUE(plan.WybierzBiezacaEDeklaracje());
    EXPECT_EQ(plan.oWybranaEDeklaracja->cNazwa, "PIT-38");

    z.aEDeklaracje.pop_back();
    plan.uaktualnijListe();
    EXPECT_EQ(plan.oLista->numItems(), 2);
    EXPECT_EQ(plan.Wybrany(), 1);
    EXPECT_EQ(plan.Podpis(), "Podpisz i wyślij");

    // An empty list: nothing selected, the button keeps its last caption, the commands on the
    // selection do nothing.
    Na(1).oWysylka->nStatus = 1;
    plan.uaktualnijListe();
    EXPECT_EQ(plan.Podpis(), "Wyślij");
    z.aEDeklaracje.clear();
    plan.uaktualnijListe();
    // An empty list reports selection 0, and WybierzBiezacaEDeklaracje fails.
    EXPECT_EQ(plan.Wybrany(), 0);
    EXPECT_FALSE(plan.WybierzBiezacaEDeklaracje());
    EXPECT_EQ(plan.Podpis(), "Wyślij");
    // Preview, remarks, save and schema check on no selection must show no dialog; sprawdzSchemat
    // returns false.
    plan.podglad();
    plan.uwagi();
    plan.zapiszPlik();
    EXPECT_FALSE(plan.sprawdzSchemat());
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    plan.destroy();
}

TEST_F(PlanTest, PoZamknieciuKomunikatuListaPokazujeNowyStan) {
    Dodaj(EDeklaracjaTestowa("PIT-37"));
    Dodaj(EDeklaracjaTestowa("PIT-36"));
    PlanTestowy plan;
    plan.init(false);
    plan.oLista->zaznacz(2);
    // The signing window's work: the record changes and a box says so; nothing else refreshes.
    plan.podpis = [](PlanTestowy& p) {
        p.oWybranaEDeklaracja->oWysylka->nStatus = 1;
        p.oWybranaEDeklaracja->oWysylka->nTypPodpisu = 1;
        POWIADOMIENIE("Podpisano.");
    };
    plan.oPrzyciskWielofunkcyjny->wcisnij();
    // The hook itself refreshes nothing, so these results hold only if the plan refreshes after
    // the notification box closes. The line, the caption and the selected second line all reflect
    // the new state.
    EXPECT_EQ(plan.Wiersz(2), "(podpisana) PIT-36");
    EXPECT_EQ(plan.Podpis(), "Wyślij");
    EXPECT_EQ(plan.Wybrany(), 2);
    plan.destroy();
}

TEST_F(PlanTest, OknoPrzyciskiKlawiszeIUklad) {
    Dodaj(EDeklaracjaTestowa("PIT-37"));
    PlanTestowy plan;
    plan.init(false);
    EXPECT_EQ(plan.title(), "Zestawienie e-deklaracji");
    EXPECT_FALSE(plan.lPokazPomoc);
    // The drawing area is 700 by 360, and the list size below is derived from it.
    EXPECT_EQ(plan.drawingAreaCurrentSize(), (RozmiarOkna{700, 360}));
    PasekPrzyciskow& p = *plan.Pasek();
    struct Przycisk {
        const char* cNapis;
        int nSkrot, nPomoc;
    };
    // Each entry gives a caption, a shortcut code and a help id, compared as given; a shortcut of
    // 0 means the button has none.
    const std::vector<Przycisk> oczekiwane = {{"Stwórz", 65650, 1670}, {"Podgląd", 0, 1670}, {"Sprawdź", 0, 0},
                                              {"Uwagi", 0, 1670},       {"XML", 65651, 1672},   {"Podpisz i wyślij", 65652, 1672},
                                              {"Zamknij", 65657, 1678}};
    ASSERT_EQ(p.liczbaPrzyciskow(), 7);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(p.przycisk(i)->caption(), oczekiwane[i - 1].cNapis);
        EXPECT_EQ(p.przycisk(i)->skrot(), oczekiwane[i - 1].nSkrot);
        EXPECT_EQ(p.pomoc(i), oczekiwane[i - 1].nPomoc);
        // Every button on the strip is 120 wide.
        EXPECT_EQ(p.przycisk(i)->currentSize().szerokosc, 120);
    }
    // The sixth button is the multi-function one that the state tests press.
    EXPECT_EQ(plan.oPrzyciskWielofunkcyjny, p.przycisk(6));
    // The list stands 10 above the strip and 10 within the window's other edges.
    const int nDol = p.currentPos().y + p.currentSize().wysokosc + 10;
    EXPECT_EQ(plan.oLista->currentPos(), (PunktOkna{10, nDol}));
    EXPECT_EQ(plan.oLista->currentSize(), (RozmiarOkna{680, 360 - nDol - 10}));

    testy::WyslijKlawisz(plan.Uchwyt(), "F4");
    testy::WyslijKlawisz(plan.Uchwyt(), "F5");
    // F4 records the save choice and F5 the signing window, in that order.
    EXPECT_EQ(plan.kroki, (std::vector<std::string>{"zapiszWybor", "OknoPodpisu"}));
    testy::WyslijKlawisz(plan.Uchwyt(), "F10");
    // F10 closes the window and hides it.
    EXPECT_TRUE(plan.zamkniete());
    EXPECT_FALSE(plan.isVisible());
}

TEST_F(PlanTest, WstazkaOtwieraOknoTylkoZZestawem) {
    // Registration must run before the action exists.
    ZarejestrujEDeklaracjeWysylke();
    ASSERT_TRUE(AkcjaIstnieje("PlanEDeklaracji"));
    Dodaj(EDeklaracjaTestowa("PIT-37"));
    std::vector<std::string> okna;
    // The observer checks that the opened window is a PlanEDeklaracji listing PIT-37, then
    // destroys it.
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        okna.push_back(o.title());
        auto* plan = dynamic_cast<PlanEDeklaracji*>(&o);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->oLista->getItem(1), "PIT-37");
        o.destroy();
    });
    Akcja("PlanEDeklaracji").Wykonaj();
    oAktywneZestawienie = nullptr;
    // With no active set, the second run opens nothing, so only one title is recorded.
    Akcja("PlanEDeklaracji").Wykonaj();
    UstawObserwatoraOknaModalnego(poprzedni);
    EXPECT_EQ(okna, std::vector<std::string>{"Zestawienie e-deklaracji"});
}
