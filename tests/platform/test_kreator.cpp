/*
 * Checks the step wizard and its field controls. A Kreator runs its steps inside EVENTLOOP.
 * testy::PoprowadzKreator registers a driver that runs inside that loop, pressing buttons and
 * filling fields, and a wizard with no driver closes and reports itself. Each step is built by a
 * method that names oKrok, registers itself with ustawObecny so Back can build it again, adds
 * lines and fields, calls utworz and sets the Dalej handler that receives the step's main value.
 * dozor reads what earlier steps kept, by step ID and an optional field name.
 */
#include "platform/core/Kreator.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {
// Three steps: a name (with a named second field), a yes/no question, and a last step that
// shows what was kept. The name step refuses an empty name and stays.
class KreatorTrzechKrokow : public Kreator {
public:
    // Names of steps in the order they were built, including rebuilds on Back.
    std::vector<std::string> zbudowane;
    // Values each Dalej handler received, refused ones included.
    std::vector<Wartosc> przekazane;

    // Sets the title, the size 545 by 450, no parent and the heading. It then builds the first
    // step and runs the event loop until the window goes away.
    void Uruchom() {
        init("Kreator próbny", {545, 450}, nullptr, "Trzy kroki");
        Imie();
        EVENTLOOP(*this);
    }

    // The field given to dodajPole is the step's main field, and its value is what Dalej receives.
    // The city field is kept under the name Miasto through dodajDoPol. An empty name shows a
    // failure and returns without building the next step, so the name step stays.
    void Imie() {
        zbudowane.push_back("Imie");
        oKrok->ustawID("Imie");
        oKrok->ustawObecny([this] { Imie(); });
        oKrok->dodajLinie("Podaj imię:");
        // Positions count from the lower-left corner of the drawing area. The last argument limits
        // the text length, as the 5 in the controls test does.
        auto pole = std::make_shared<POLETEKSTOWE>(drawingArea(), PunktOkna{10, 320}, RozmiarOkna{300, 20}, 10);
        pole->create();
        auto miasto = std::make_shared<POLETEKSTOWE>(drawingArea(), PunktOkna{10, 290}, RozmiarOkna{300, 20}, 30);
        miasto->create();
        oKrok->dodajElement(pole);
        oKrok->dodajPole(pole);
        oKrok->dodajElement(miasto);
        oKrok->dodajDoPol("Miasto", miasto);
        oKrok->utworz();
        oKrok->ustawDalej([this](const Wartosc& x) {
            przekazane.push_back(x);
            if (x.Tekst().empty()) {
                NIEPOWODZENIE("Imię jest wymagane.");
                return;
            }
            Pytanie();
        });
    }

    // dodajTakNie adds the two choices with accelerator keys S and Z. ustawNie selects the no
    // answer, so Dalej hands false unless the user changes it.
    void Pytanie() {
        zbudowane.push_back("Pytanie");
        oKrok->ustawID("Pytanie");
        oKrok->ustawObecny([this] { Pytanie(); });
        oKrok->dodajLinie("Czy rozliczasz się sam?");
        oKrok->dodajLinie("");
        oKrok->dodajTakNie("&Sam", "&Z kimś", 'S', 'Z');
        oKrok->ustawNie();
        oKrok->utworz();
        oKrok->ustawDalej([this](const Wartosc& x) {
            przekazane.push_back(x);
            Koniec();
        });
    }

    // The final step shows the name and city kept from the Imie step and turns off Back. Its Dalej
    // destroys the window, which ends EVENTLOOP.
    void Koniec() {
        zbudowane.push_back("Koniec");
        oKrok->ustawID("Koniec");
        oKrok->ustawObecny([this] { Koniec(); });
        // ustawKoniec marks the step final, which nacisnijZakoncz requires.
        oKrok->ustawKoniec();
        oKrok->dodajLinie("Imię: " + oKrok->dozor("Imie").Tekst() + ", " + oKrok->dozor("Imie", "Miasto").Tekst());
        oKrok->utworz();
        aPrzycisk(1).disable();
        oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
    }
};
} // namespace

// Drives the wizard through a refused empty name, forward to the end, back twice and forward
// again. zbudowane then shows every build, rebuilds included. przekazane shows the five values
// Dalej got: the empty name, Łucja, true, Ola, false. Going back restores what the user left in a
// step, and dozor gives the latest kept values.
TEST(Kreator, TrzyKrokiNaprzodWsteczIZakonczenie) {
    KreatorTrzechKrokow k;
    bool przeszedl = false;
    testy::PoprowadzKreator([&](Kreator& w) {
        EXPECT_EQ(w.krokPokazany(), "Imie");
        // Button 1 is Back, and it is off on the first step.
        EXPECT_FALSE(w.aPrzycisk(1).isEnabled()) << "pierwszy krok nie ma dokąd wrócić";
        EXPECT_FALSE(w.nacisnijWstecz());
        // An empty name is refused: the step stays, nothing is built.
        EXPECT_TRUE(w.nacisnijDalej());
        EXPECT_EQ(w.krokPokazany(), "Imie");
        EXPECT_TRUE(w.oKrok->utworzony());

        // wypelnij fills the main field, or the named field when a name is given, as a user would.
        EXPECT_TRUE(w.wypelnij("Łucja"));
        EXPECT_TRUE(w.wypelnij("Gdańsk", "Miasto"));
        EXPECT_TRUE(w.nacisnijDalej());
        ASSERT_EQ(w.krokPokazany(), "Pytanie");
        EXPECT_EQ(w.oKrok->IleLinii(), 2);
        EXPECT_EQ(w.oKrok->odpowiedz(), Wartosc(false)) << "ustawNie";
        EXPECT_TRUE(w.aPrzycisk(1).isEnabled());
        EXPECT_FALSE(w.nacisnijZakoncz()) << "to nie jest krok końcowy";
        EXPECT_TRUE(w.odpowiedz(true));
        EXPECT_TRUE(w.nacisnijDalej());
        ASSERT_EQ(w.krokPokazany(), "Koniec");
        EXPECT_EQ(w.oKrok->linie(), (std::vector<std::string>{"Imię: Łucja, Gdańsk"}));
        EXPECT_EQ(w.aPrzycisk(2).caption(), "&Zakończ");
        EXPECT_FALSE(w.nacisnijWstecz()) << "krok końcowy wyłączył Wstecz";
        // Back is turned on by hand to test going back from the final step.
        w.aPrzycisk(1).enable();

        // Back twice: each step is built again and shows what the user left in it.
        EXPECT_TRUE(w.nacisnijWstecz());
        ASSERT_EQ(w.krokPokazany(), "Pytanie");
        EXPECT_EQ(w.oKrok->odpowiedz(), Wartosc(true));
        EXPECT_TRUE(w.nacisnijWstecz());
        ASSERT_EQ(w.krokPokazany(), "Imie");
        EXPECT_EQ(w.oKrok->pole()->pobierzDana(), Wartosc("Łucja"));
        EXPECT_EQ(w.oKrok->pole("Miasto")->pobierzDana(), Wartosc("Gdańsk"));
        EXPECT_FALSE(w.aPrzycisk(1).isEnabled());

        EXPECT_TRUE(w.wypelnij("Ola"));
        EXPECT_TRUE(w.nacisnijDalej());
        // Rebuilding Pytanie after Back shows the true answered earlier, not the ustawNie default.
        EXPECT_EQ(w.oKrok->odpowiedz(), Wartosc(true));
        EXPECT_TRUE(w.odpowiedz(false));
        EXPECT_TRUE(w.nacisnijDalej());
        EXPECT_EQ(w.oKrok->dozor("Imie"), Wartosc("Ola"));
        EXPECT_EQ(w.oKrok->dozor("Pytanie"), Wartosc(false));
        EXPECT_TRUE(w.oKrok->dozor("Nieznany").JestNil());
        EXPECT_TRUE(w.nacisnijZakoncz());
        EXPECT_FALSE(w.istnieje());
        przeszedl = true;
    });
    k.Uruchom();
    EXPECT_TRUE(przeszedl);
    EXPECT_FALSE(k.istnieje());
    EXPECT_EQ(k.zbudowane, (std::vector<std::string>{"Imie", "Pytanie", "Koniec", "Pytanie", "Imie", "Pytanie", "Koniec"}));
    EXPECT_EQ(k.przekazane, (std::vector<Wartosc>{"", "Łucja", true, "Ola", false}));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), (std::vector<std::string>{"Imię jest wymagane."}));
}

// Cancel closes the wizard and runs the step's bZniszcz once; no Dalej handler is called.
TEST(Kreator, AnulujZamykaIUsuwaKrokZBlokiemZniszcz) {
    KreatorTrzechKrokow k;
    int zniszczone = 0;
    testy::PoprowadzKreator([&](Kreator& w) {
        w.oKrok->bZniszcz = [&] { ++zniszczone; };
        EXPECT_TRUE(w.nacisnijAnuluj());
    });
    k.Uruchom();
    EXPECT_EQ(zniszczone, 1);
    EXPECT_FALSE(k.istnieje());
    EXPECT_TRUE(k.przekazane.empty());
}

// Without a driver the wizard closes at once and passes its report to the hook set here. The hook
// is then set back to failing the test, so later wizards that run without a driver are caught.
TEST(Kreator, KreatorBezSterownikaZamykaSieIZglasza) {
    std::vector<std::string> zgloszone;
    testy::UstawZgloszenieKreatora([&](const std::string& opis) { zgloszone.push_back(opis); });
    KreatorTrzechKrokow k;
    k.Uruchom();
    testy::UstawZgloszenieKreatora([](const std::string& opis) { ADD_FAILURE() << opis; });
    EXPECT_FALSE(k.istnieje());
    EXPECT_EQ(zgloszone, (std::vector<std::string>{"Kreator „Kreator próbny” bez sterownika."}));
}

TEST(Kreator, PolozenieOdLewegoDolnegoRoguObszaru) {
    KreatorTrzechKrokow k;
    testy::PoprowadzKreator([&](Kreator& w) {
        // elementy holds the controls in the order dodajElement received them, so the name field
        // is first.
        Kontrolka& pole = *w.oKrok->elementy().front();
        EXPECT_EQ(pole.currentPos(), (PunktOkna{10, 320}));
        EXPECT_EQ(pole.currentSize(), (RozmiarOkna{300, 20}));
        EXPECT_EQ(w.currentSize(), (RozmiarOkna{545, 450}));
        // The page lies between the heading and the buttons, so the field's top is below the
        // page's top edge.
        EXPECT_LT(320 + 20, w.drawingArea().currentSize().wysokosc);
        w.nacisnijAnuluj();
    });
    k.Uruchom();
}

// Each case sets a value and reads it back through the control. The text field cuts by characters,
// not bytes (Żółwik to Żółwi), and the choice field keeps only allowed characters. The spin field
// clamps to its range 1 to 12. The drop-down takes a 1-based index or an item text, and reads an
// unknown index as empty.
TEST(KontrolkiKreatora, WartosciUstawianeIOdczytywane) {
    XbpDialogScalable okno({0, 0}, {400, 300});
    Kontrolka& o = okno.drawingArea();
    const PunktOkna p{10, 10};
    const RozmiarOkna r{200, 20};
    struct Przypadek {
        const char* opis;
        std::shared_ptr<KontrolkaPola> pole;
        Wartosc ustawiona;
        Wartosc odczytana;
    };
    auto zwijane = std::make_shared<POLEZWIJANE>(o, p, RozmiarOkna{200, 100});
    for (const char* c : {"Indywidualnie", "Wspólnie", "Osobno"}) zwijane->addItem(c);
    auto obrotowe = std::make_shared<POLEOBROTOWE>(o, p, r);
    obrotowe->ustaw(1, 12);
    const std::vector<Przypadek> przypadki = {
        {"tekst ucięty do długości w znakach", std::make_shared<POLETEKSTOWE>(o, p, r, 5), "Żółwik", "Żółwi"},
        {"liczba jako tekst pola tekstowego", std::make_shared<POLETEKSTOWE>(o, p, r), 12, "12"},
        {"tylko dozwolone znaki", std::make_shared<POLEWYBIORCZE>(o, p, r, 11, "0123456789"), "85-0101 2345", "8501012345"},
        {"kwota z przecinkiem", std::make_shared<POLELICZBY>(o, p, r), 1234.5, 1234.5},
        {"kwota ujemna", std::make_shared<POLELICZBY>(o, p, r), -0.05, -0.05},
        {"data", std::make_shared<POLEDATY>(o, p, r), Data::Z(2024, 2, 29), Data::Z(2024, 2, 29)},
        {"data pusta", std::make_shared<POLEDATY>(o, p, r), Data(), Data()},
        {"obrotowe w zakresie", obrotowe, 7, 7},
        {"obrotowe poza zakresem", obrotowe, 40, 12},
        {"zaznaczenie", std::make_shared<POLEZAZNACZENIA>(o, p, r, "Tak"), true, true},
        {"opis", std::make_shared<POLEOPISU>(o, p, r), "wiersz 1\nwiersz 2", "wiersz 1\nwiersz 2"},
        {"zwijane: pozycja 2", zwijane, 2, "Wspólnie"},
        {"zwijane: tekst pozycji", zwijane, "Osobno", "Osobno"},
        {"zwijane: pozycja spoza listy", zwijane, 9, ""},
        {"plik", std::make_shared<POLEWYBORUPLIKU>(o, p, r), "/tmp/a b.xml", "/tmp/a b.xml"},
    };
    for (const auto& c : przypadki) {
        c.pole->create();
        c.pole->ustawDana(c.ustawiona);
        EXPECT_EQ(c.pole->pobierzDana(), c.odczytana) << c.opis;
    }
}

// Only user actions fire bZmiana: ustawDana and a cancelled file choice do not, while a chosen
// file and wypelnij each do. The choice hook receives the control's filter and its current value.
TEST(KontrolkiKreatora, ZmianaTylkoPoDzialaniuUzytkownika) {
    XbpDialogScalable okno({0, 0}, {400, 300});
    POLEWYBORUPLIKU plik(okno.drawingArea(), {10, 10}, {300, 20});
    plik.filtr = {{"Pliki XML", "*.xml"}};
    int zmiany = 0;
    plik.bZmiana = [&] { ++zmiany; };
    plik.ustawDana("a.xml");
    EXPECT_EQ(zmiany, 0);

    std::vector<std::pair<std::string, std::string>> filtr;
    std::string obecny;
    UstawWyborPlikuKreatora([&](const auto& f, const std::string& o) -> std::optional<std::string> {
        filtr = f;
        obecny = o;
        return std::nullopt;
    });
    plik.wybierz(); // cancelled: nothing changes
    EXPECT_EQ(plik.pobierzDana(), Wartosc("a.xml"));
    EXPECT_EQ(zmiany, 0);
    EXPECT_EQ(obecny, "a.xml");
    EXPECT_EQ(filtr, plik.filtr);
    UstawWyborPlikuKreatora([](const auto&, const std::string&) { return std::optional<std::string>("/dane/ż.xml"); });
    plik.wybierz();
    EXPECT_EQ(plik.pobierzDana(), Wartosc("/dane/ż.xml"));
    EXPECT_EQ(zmiany, 1);
    // Restores the default file chooser for later tests.
    UstawWyborPlikuKreatora(nullptr);

    plik.wypelnij("b.xml");
    EXPECT_EQ(zmiany, 2);
    plik.disable();
    EXPECT_FALSE(plik.isEnabled());
    plik.destroy();
    EXPECT_FALSE(plik.istnieje());
    // A destroyed control reads back empty.
    EXPECT_TRUE(plik.pobierzDana().Tekst().empty());
}
