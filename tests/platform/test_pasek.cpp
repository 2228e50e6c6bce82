// The button strip, the list field and the input-focus callback of windows.

#include "platform/core/OknoModalne.h"
#include "platform/core/PasekPrzyciskow.h"
#include "platform/core/PoleRozwiniete.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

TEST(PasekPrzyciskow, RzedyWysrodkowaneNadDolemOkna) {
    struct Przypadek {
        int nSzerokosc, nPrzyciskow, nDlugosc, nWRzedzie;
        int nWysokoscPaska;
        PunktOkna pierwszy, ostatni;
    };
    const Przypadek przypadki[] = {
        // Seven of 120 in 700, four to a row: 4 + 3, each row centred.
        {700, 7, 120, 4, 55, {102, 30}, {415, 0}},
        // Six of 125 in 750, three to a row.
        {750, 6, 125, 3, 55, {182, 30}, {442, 0}},
        // Two of 150 in 400 on one row.
        {400, 2, 150, 2, 25, {47, 0}, {202, 0}},
        // More to a row than fit: the row starts at the left edge rather than outside.
        {200, 3, 100, 3, 25, {0, 0}, {210, 0}},
    };
    for (const auto& p : przypadki) {
        XbpDialogScalable okno({0, 0}, {p.nSzerokosc, 300});
        PasekPrzyciskow pasek(okno.drawingArea());
        pasek.dlugoscPrzycisku = p.nDlugosc;
        for (int i = 1; i <= p.nPrzyciskow; ++i) pasek.dodaj("P" + std::to_string(i), 24, 1600 + i, nullptr);
        pasek.rozmiesc(p.nWRzedzie);
        SCOPED_TRACE(p.nSzerokosc);
        EXPECT_EQ(pasek.currentPos(), (PunktOkna{0, 10}));
        EXPECT_EQ(pasek.currentSize(), (RozmiarOkna{p.nSzerokosc, p.nWysokoscPaska}));
        EXPECT_EQ(pasek.przycisk(1)->currentPos(), p.pierwszy);
        EXPECT_EQ(pasek.przycisk(p.nPrzyciskow)->currentPos(), p.ostatni);
        EXPECT_EQ(pasek.przycisk(1)->currentSize(), (RozmiarOkna{p.nDlugosc, 25}));
        EXPECT_EQ(pasek.pomoc(2), 1602);
        EXPECT_EQ(pasek.przycisk(p.nPrzyciskow + 1), nullptr);
    }
}

TEST(PasekPrzyciskow, SkrotNaciskaPrzyciskWidocznyIWlaczony) {
    XbpDialogScalable okno({0, 0}, {400, 200});
    PasekPrzyciskow pasek(okno.drawingArea());
    std::vector<std::string> nacisniete;
    pasek.dodaj("Stwórz", 157, 0, [&] { nacisniete.push_back("Stwórz"); }).skrotKlawiszowy(65650);
    PRZYCISKZIKONA& wyslij = pasek.dodaj("Wyślij", 8, 0, [&] { nacisniete.push_back("Wyślij"); });
    wyslij.skrotKlawiszowy(65652);
    pasek.dodaj("Bez klawisza", 24, 0, [&] { nacisniete.push_back("Bez klawisza"); });
    pasek.rozmiesc(3);
    okno.show();
    EXPECT_EQ(pasek.przycisk(1)->skrot(), 65650);

    testy::WyslijKlawisz(okno.Uchwyt(), "F3");
    testy::WyslijKlawisz(okno.Uchwyt(), "F5");
    testy::WyslijKlawisz(okno.Uchwyt(), "F4");
    EXPECT_EQ(nacisniete, (std::vector<std::string>{"Stwórz", "Wyślij"}));

    // The caption changes, the key stays with the button; a disabled or hidden button is not pressed.
    wyslij.setCaption("Potwierdź");
    EXPECT_EQ(wyslij.caption(), "Potwierdź");
    wyslij.disable();
    testy::WyslijKlawisz(okno.Uchwyt(), "F5");
    wyslij.enable();
    wyslij.hide();
    testy::WyslijKlawisz(okno.Uchwyt(), "F5");
    wyslij.show();
    testy::WyslijKlawisz(okno.Uchwyt(), "F5");
    EXPECT_EQ(nacisniete, (std::vector<std::string>{"Stwórz", "Wyślij", "Wyślij"}));
    okno.hide();
}

TEST(PoleRozwiniete, ZaznaczenieProgramuBezZdarzenUzytkownikaZeZdarzeniem) {
    XbpDialogScalable okno({0, 0}, {400, 300});
    POLEROZWINIETE lista(okno.drawingArea(), {10, 10}, {380, 200});
    lista.create();
    int oznaczone = 0, wybrane = 0;
    lista.itemMarked = [&] { ++oznaczone; };
    lista.itemSelected = [&] { ++wybrane; };
    for (const char* c : {"PIT-37", "(podpisana) PIT-36", "PIT-38"}) lista.addItem(c);
    EXPECT_EQ(lista.numItems(), 3);
    EXPECT_EQ(lista.getItem(2), "(podpisana) PIT-36");
    EXPECT_TRUE(lista.getData().empty());

    lista.setData({2}, true);
    EXPECT_EQ(lista.getData(), std::vector<int>{2});
    lista.setData({9}, true);
    EXPECT_TRUE(lista.getData().empty()) << "a number beyond the list selects nothing";
    lista.ustawDana(Wartosc(Tablica{Wartosc(3.0)}));
    EXPECT_EQ(lista.getData(), std::vector<int>{3});
    lista.setData({3}, false);
    EXPECT_TRUE(lista.getData().empty());
    EXPECT_EQ(oznaczone, 0);

    lista.zaznacz(1);
    EXPECT_EQ(lista.getData(), std::vector<int>{1});
    EXPECT_EQ(oznaczone, 1);
    lista.wybierz(3);
    EXPECT_EQ(oznaczone, 2);
    EXPECT_EQ(wybrane, 1);
    EXPECT_EQ(lista.pobierzDana().Elementy().size(), 1u);

    lista.clear();
    EXPECT_EQ(lista.numItems(), 0);
    EXPECT_TRUE(lista.getData().empty());
    EXPECT_EQ(oznaczone, 2);
}

TEST(OknoAktywne, FokusWracaPoZamknieciuKomunikatuIOkna) {
    OknoModalne plan({700, 360}, "Plan");
    int fokusy = 0;
    plan.setInputFocus = [&] { ++fokusy; };
    plan.show();
    PrzetworzZdarzenia();
    fokusy = 0;

    // A message box over the window: the window shows the new state once it closes.
    DialogiTestu().Odpowiedz(true);
    EXPECT_TRUE(PYTANIE("Czy?"));
    EXPECT_EQ(fokusy, 1);
    POWIADOMIENIE("Zrobione.");
    EXPECT_EQ(fokusy, 2);

    // A window opened over it takes the boxes; the plan hears of it only when that window closes.
    OknoModalne wysylka({750, 360}, "Wysyłka");
    int fokusyWysylki = 0;
    wysylka.setInputFocus = [&] { ++fokusyWysylki; };
    wysylka.show();
    NIEPOWODZENIE("Błąd.");
    EXPECT_EQ(fokusyWysylki, 1);
    EXPECT_EQ(fokusy, 2);
    wysylka.destroy();
    EXPECT_EQ(fokusy, 3);

    // A modal window run and closed by the user gives the activation back the same way.
    auto poprzedni = UstawObserwatoraOknaModalnego([](OknoModalne& o) { o.destroy(); });
    OknoModalne podpis({400, 122}, "Podpis");
    podpis.Uruchom();
    UstawObserwatoraOknaModalnego(poprzedni);
    EXPECT_EQ(fokusy, 4);

    // The desktop's own activation of the active window changes nothing.
    plan.aktywuj();
    EXPECT_EQ(fokusy, 4);
    plan.destroy();
}
