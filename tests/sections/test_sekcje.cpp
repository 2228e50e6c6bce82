// The shared sections on a recording surface: the frames each painter draws from a starting
// vertical position and number, the fields each builder creates, and a page of them in step.

#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/MiejsceICel.h"
#include "sections/NipPesel.h"

#include "app/globalne/Uslugi.h"
#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/FormularzZestawienie.h"
#include "tests/forms/data/PomocDanych.h"
#include "tests/sections/PomocSekcji.h"
#include "tests/sections/StronaSekcji.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const std::string kNazwaPit37 = "PIT-37";

TEST(Sekcje, RamkiMalarzyIWartosciBiezace) {
    // Each factory captures the form name by value and returns a painter with the (form, y,
    // number) signature the case table takes. One case table can then mix section kinds and names.
    auto krotko = [](std::optional<std::string> n) {
        return [n](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, p, n); };
    };
    auto pelne = [](std::optional<std::string> n) {
        return [n](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, p, n); };
    };
    auto adres = [](std::optional<std::string> n) {
        return [n](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLDANEADRESOWE(f, y, p, n); };
    };
    auto miejsce = [](std::string litera, std::optional<std::string> n) {
        return [litera, n](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, p, litera, n); };
    };
    // The narrow layout starts at x 235. The wide one moves only the first frame of each row to
    // 165 and widens it by 70, so its right edge stays at 835 and the other frames do not move.
    const std::vector<Ramka> kKrotkoWaskie = {{235, 920, 600, 80, "10. Nazwisko"},
                                               {835, 920, 600, 80, "11. Pierwsze imię"},
                                               {1435, 920, 495, 80, "12. Data urodzenia (dzień-miesiąc-rok)"}};
    std::vector<Ramka> kKrotkoSzerokie = kKrotkoWaskie;
    kKrotkoSzerokie[0] = {165, 920, 670, 80, "10. Nazwisko"};
    const std::vector<Ramka> kAdresWaski = {
        {235, 920, 450, 80, "1. Kraj"},        {685, 920, 625, 80, "2. Województwo"}, {1310, 920, 620, 80, "3. Powiat"},
        {235, 840, 465, 80, "4. Gmina"},       {700, 840, 830, 80, "5. Ulica"},       {1530, 840, 200, 80, "6. Nr domu"},
        {1730, 840, 200, 80, "7. Nr lokalu"},  {235, 760, 1115, 80, "8. Miejscowość"}, {1350, 760, 580, 80, "9. Kod pocztowy"}};

    // Each case gives a name, the painter, the starting y and number, the expected frames, then y
    // and the number after painting. With three 80-high frames from 1000 and number 10, the frames
    // sit at 920, y ends at 920 and the next number is 13. The name is matched exactly: only
    // "PIT/O" widens the short section, and "pit/o" stays narrow. The full section widens for
    // "PIT-37" and the address section stays narrow even for "PIT/O".
    const std::vector<PrzypadekMalarza> przypadki = {
        {"krótko bez nazwy", krotko({}), 1000, 10, kKrotkoWaskie, 920, 13},
        {"krótko PIT/O", krotko("PIT/O"), 1000, 10, kKrotkoSzerokie, 920, 13},
        {"krótko PIT-37 wąsko", krotko("PIT-37"), 1000, 10, kKrotkoWaskie, 920, 13},
        {"krótko pit/o wąsko", krotko("pit/o"), 1000, 10, kKrotkoWaskie, 920, 13},
        {"pełne PIT-37",
         pelne("PIT-37"),
         1000,
         10,
         {{165, 920, 670, 80, "10. Nazwisko"},
          {835, 920, 600, 80, "11. Pierwsze imię"},
          {1435, 920, 495, 80, "12. Data urodzenia (dzień-miesiąc-rok)"},
          {165, 840, 520, 80, "13. Kraj"},
          {685, 840, 625, 80, "14. Województwo"},
          {1310, 840, 620, 80, "15. Powiat"},
          {165, 760, 535, 80, "16. Gmina"},
          {700, 760, 830, 80, "17. Ulica"},
          {1530, 760, 200, 80, "18. Nr domu"},
          {1730, 760, 200, 80, "19. Nr lokalu"},
          {165, 680, 1185, 80, "20. Miejscowość"},
          {1350, 680, 580, 80, "21. Kod pocztowy"}},
         680,
         22},
        {"pełne PIT-37 z odstępem wąsko", pelne("PIT-37 "), 1000, 10, {}, 680, 22},
        {"adres bez nazwy", adres({}), 1000, 1, kAdresWaski, 760, 10},
        {"adres PIT/O wąsko", adres("PIT/O"), 1000, 1, kAdresWaski, 760, 10},
        {"identyfikator _1", [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLNIPPESEL_1(f, y, p); }, 1000, 1,
         {{165, 920, 1100, 80, ""}}, 920, 2},
        {"identyfikator _2", [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLNIPPESEL_2(f, y, p); }, 1000, 1,
         {{165, 920, 1100, 80, ""}, {165, 840, 1100, 80, ""}}, 840, 3},
        {"identyfikator _2_ZAL obok siebie",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLNIPPESEL_2_ZAL(f, y, p); }, 1000, 1,
         {{165, 920, 883, 80, ""}, {1048, 920, 882, 80, ""}}, 920, 3},
        {"miejsce PIT-37",
         miejsce("A", "PIT-37"),
         2000,
         6,
         {{165, 1840, 1765, 80,
           "6. Urząd skarbowy właściwy według miejsca zamieszkania w dniu składania zeznania 1)"},
          {165, 1670, 800, 170, "7. Składasz (zaznacz właściwy kwadrat):"},
          {885, 1670, 1045, 170, "8. Rodzaj korekty (zaznacz właściwy kwadrat):"}},
         1670,
         9},
        {"miejsce PIT-28",
         miejsce("A", "PIT-28"),
         2000,
         5,
         {{235, 1860, 1695, 80, "5. Urząd, do którego jest adresowane zeznanie 1)"},
          {235, 1690, 730, 170, "6. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"},
          {935, 1690, 995, 170, "6a. Rodzaj korekty (zaznaczyć właściwy kwadrat):"}},
         1690,
         7},
        {"miejsce ogólne",
         miejsce(" A ", {}),
         2000,
         6,
         {{235, 1860, 1695, 80, "6. Urząd, do którego jest adresowane zeznanie"},
          {235, 1690, 730, 170, "7. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"},
          {935, 1690, 995, 170, "8. Rodzaj korekty (zaznaczyć właściwy kwadrat):"}},
         1690,
         9},
        {"miejsce DSF-1",
         miejsce("A", "DSF-1"),
         2000,
         6,
         {{235, 1860, 1695, 80, "6. Urząd skarbowy, do którego jest adresowana deklaracja"},
          {235, 1690, 730, 170, "7. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"},
          {935, 1690, 995, 170, "8. Rodzaj korekty (zaznaczyć właściwy kwadrat):"}},
         1690,
         9},
        {"miejsce PIT-36 jak ogólne", miejsce("A", "PIT-36"), 2000, 6, {}, 1690, 9},
    };
    SprawdzMalarzy(przypadki, false);
}

// The texts the painter draws outside frame captions must follow the form name. "DSF-1" says
// "deklaracji", "PIT-28" shifts the footnote numbers by one, and "PIT-37" has its own wording
// split over two lines. A name that is absent or not listed, such as "PIT-39", gets the general
// wording.
TEST(Sekcje, TekstyMiejscaICeluWedlugFormularza) {
    struct Przypadek {
        const char* litera;
        std::optional<std::string> nazwa;
        std::vector<std::string> teksty; // those beside the frames' captions, in drawing order
    };
    const std::vector<Przypadek> przypadki = {
        {" A ", {}, {"A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "1. złożenie zeznania", "2. korekta zeznania",
                     "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
                     "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"}},
        {"A", "PIT-39", {"A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "1. złożenie zeznania", "2. korekta zeznania",
                         "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
                         "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"}},
        {"A", "DSF-1", {"A. MIEJSCE I CEL SKŁADANIA DEKLARACJI", "1. złożenie deklaracji", "2. korekta deklaracji",
                        "1. korekta deklaracji, o której mowa w art. 81 Ordynacji podatkowej 3)",
                        "2. korekta deklaracji, o której mowa w art. 81b § 1a Ordynacji podatkowej 4)"}},
        {"A", "PIT-28", {"A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "1. złożenie zeznania", "2. korekta zeznania",
                         "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 2)",
                         "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 3)"}},
        {"A", "PIT-37", {"A. Urząd skarbowy oraz cel złożenia zeznania", "1. zeznanie", "2. korektę zeznania",
                         "1. korekta zeznania 2)",
                         "2. korekta zeznania składana w postępowaniu podatkowym dotyczącym unikania",
                         "   opodatkowania 3)"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa.value_or("(brak)"));
        Nagranie n;
        double y = 2000;
        int poz = 6;
        FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(n.f, y, poz, p.litera, p.nazwa);
        std::vector<std::string> napisy = n.Napisy();
        std::vector<std::string> podpisy;
        for (const auto& r : n.Ramki()) podpisy.push_back(r.podpis);
        // Any recorded text equal to a frame caption is removed, leaving the section heading and
        // the option texts in drawing order.
        std::erase_if(napisy, [&](const std::string& t) { return std::find(podpisy.begin(), podpisy.end(), t) != podpisy.end(); });
        EXPECT_EQ(napisy, p.teksty);
    }
}

// The separator draws two full-width lines, 165 to 1930, ten units apart: one at the incoming y
// and one at y − 10. It then leaves y lowered by 10.
TEST(Sekcje, SeparatorDwieLinie) {
    Nagranie n;
    double y = 1500;
    FORMULARZWYSWIETLSEPARATORSEKCJI(n.f, y);
    EXPECT_EQ(y, 1490);
    const auto linie = n.z.Tylko(R::Linia);
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_EQ((std::array{linie[0].x1, linie[0].y1, linie[0].x2, linie[0].y2}), (std::array{165.0, 1500.0, 1930.0, 1500.0}));
    EXPECT_EQ((std::array{linie[1].x1, linie[1].y1, linie[1].x2, linie[1].y2}), (std::array{165.0, 1490.0, 1930.0, 1490.0}));
}

// In the cases below the active rectangle starts 10 left of the text rectangle and is 20 wider.
// For example, text at 255 and width 560 gives an active rectangle at 245 with width 580.
struct OczekiwanePole {
    double x, y, szer;        // text rectangle (its height is 50)
    double ax, aszer;         // active rectangle, same lower edge
    int typ;
    int dl;
};

// Twelve fields are built from number 5, taking slots 5 to 16. Four rows of 80 take y from 1000 to
// 680. Each field's lower edge is 5 above its frame's, e.g. 920 + 5 = 925. The widths of the
// length limits vary: 40 for the names, 8 for the date, 7 for the postal code and 50 otherwise.
// Passing false makes every field read-only.
TEST(Sekcje, PolaDanychIdentyfikacyjnychNieedytowalne) {
    Strona s;
    double y = 1000;
    int pole = 5;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(s.f, y, pole, {}, false);
    EXPECT_EQ(y, 680);
    EXPECT_EQ(pole, 17);
    const OczekiwanePole oczekiwane[] = {
        {255, 925, 560, 245, 580, PoleTekst, 40},  {855, 925, 560, 845, 580, PoleTekst, 40},
        {1455, 925, 455, 1445, 475, PoleData, 8},  {255, 845, 410, 245, 430, PoleTekst, 50},
        {705, 845, 585, 695, 605, PoleTekst, 50},  {1330, 845, 580, 1320, 600, PoleTekst, 50},
        {255, 765, 425, 245, 445, PoleTekst, 50},  {720, 765, 790, 710, 810, PoleTekst, 50},
        {1550, 765, 160, 1540, 180, PoleTekst, 50}, {1750, 765, 160, 1740, 180, PoleTekst, 50},
        {255, 685, 1075, 245, 1095, PoleTekst, 50}, {1370, 685, 540, 1360, 560, PoleTekst, 7},
    };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 5);
        const CPole& p = s.P(i + 5);
        const auto& o = oczekiwane[i];
        EXPECT_EQ(p.pos, (Punkt{o.x, o.y}));
        EXPECT_EQ(p.size, (Rozmiar{o.szer, 50}));
        EXPECT_EQ(p._pos, (Punkt{o.ax, o.y}));
        EXPECT_EQ(p._size, (Rozmiar{o.aszer, 50}));
        EXPECT_EQ(p.typ, o.typ);
        EXPECT_EQ(p.dl, o.dl);
        EXPECT_FALSE(p.editable);
        EXPECT_FALSE(p.pola);
        EXPECT_EQ(p.tresc, "");
    }
    // The builder touches only its own slots: slot 4 before them and slot 17 after them stay
    // empty.
    EXPECT_EQ(s.f.PoleNr(4), nullptr);
    EXPECT_EQ(s.f.PoleNr(17), nullptr);

    // Rebuilding overwrites the slots with empty fields; the wide layout only moves the first
    // frame of each row.
    s.P(5).tresc = "KOWALSKA";
    // Building again with "PIT-37" and no editability flag gives editable fields. Only the first
    // field of each row, at slots 5, 8, 11 and 15, moves from 255 to 185. Slot 6, the second field
    // of the first row, stays at 855.
    y = 1000;
    pole = 5;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(s.f, y, pole, kNazwaPit37);
    EXPECT_EQ(s.P(5).tresc, "");
    EXPECT_TRUE(s.P(5).editable);
    EXPECT_EQ(s.P(5).pos, (Punkt{185, 925}));
    EXPECT_EQ(s.P(8).pos, (Punkt{185, 845}));
    EXPECT_EQ(s.P(11).pos, (Punkt{185, 765}));
    EXPECT_EQ(s.P(15).pos, (Punkt{185, 685}));
    EXPECT_EQ(s.P(6).pos, (Punkt{855, 925}));
}

// "PIT-37" builds five fields: the office and four yes/no squares, with "1" in the first. The
// other names build four: the office, a choice preset to "1" and two yes/no squares. Both layouts
// lower y by 305, from 1920 to 1615 or from 1940 to 1635.
TEST(Sekcje, PolaMiejscaICelu) {
    struct Przypadek {
        std::optional<std::string> nazwa;
        double H;
        std::vector<std::pair<int, std::string>> typyITresci;
        double yPo;
    };
    const std::vector<Przypadek> przypadki = {
        {"PIT-37", 1920, {{PoleTekst, ""}, {PoleTakNie, "1"}, {PoleTakNie, ""}, {PoleTakNie, ""}, {PoleTakNie, ""}}, 1615},
        {{}, 1940, {{PoleTekst, ""}, {PoleWybor, "1"}, {PoleTakNie, ""}, {PoleTakNie, ""}}, 1635},
        {"DSF-1", 1940, {{PoleTekst, ""}, {PoleWybor, "1"}, {PoleTakNie, ""}, {PoleTakNie, ""}}, 1635},
        {"PIT-28", 1940, {{PoleTekst, ""}, {PoleWybor, "1"}, {PoleTakNie, ""}, {PoleTakNie, ""}}, 1635},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa.value_or("(brak)"));
        Strona s;
        double y = p.H;
        int pole = 3;
        FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(s.f, y, pole, p.nazwa);
        EXPECT_EQ(y, p.yPo);
        ASSERT_EQ(pole, 3 + static_cast<int>(p.typyITresci.size()));
        for (size_t i = 0; i < p.typyITresci.size(); ++i) {
            const CPole& c = s.P(3 + static_cast<int>(i));
            EXPECT_EQ(c.typ, p.typyITresci[i].first) << i;
            EXPECT_EQ(c.tresc, p.typyITresci[i].second) << i;
            EXPECT_TRUE(c.editable);
            // Only the office field, the first one built, gets a click action; the choice and
            // squares have none.
            EXPECT_EQ(static_cast<bool>(c.bWykonaj), i == 0) << i;
        }
        // The office field's active rectangle ends at the frame's right edge, 1930.
        EXPECT_EQ(s.P(3)._pos.x + s.P(3)._size.szer, p.nazwa == "PIT-37" ? 1930 : 1920);
        // The office name field accepts up to 200 characters.
        EXPECT_EQ(s.P(3).dl, 200);
    }
}

// With the wizard service removed, a click shows one failure dialog with the missing-service
// message. Once a handler is registered, each click calls it with no arguments, whatever text the
// office field holds. Two clicks give two runs and no new failure dialog.
TEST(Sekcje, UrzadOtwieraKreatorUSAlboMowiZeGoNieMa) {
    Strona s;
    double y = 1920;
    int pole = 1;
    FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(s.f, y, pole, kNazwaPit37);

    // Until the wizards exist the program says so instead of doing nothing.
    UsunUsluge(NazwyUslug::KreatorUS);
    s.P(1).bWykonaj(1, 0, 0);
    ASSERT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              std::vector<std::string>{KomunikatBrakuUslugi(NazwyUslug::KreatorUS)});

    int uruchomienia = 0;
    RejestrujUsluge(NazwyUslug::KreatorUS, [&](const Tablica& a) {
        EXPECT_TRUE(a.empty());
        ++uruchomienia;
        return Wartosc();
    });
    s.P(1).tresc = "Urząd Skarbowy w Płocku";
    s.P(1).bWykonaj(1, 0, 0);
    s.P(1).tresc = "";
    s.P(1).bWykonaj(1, 0, 0);
    UsunUsluge(NazwyUslug::KreatorUS);
    EXPECT_EQ(uruchomienia, 2);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
}

TEST(Sekcje, IdentyfikatorPrzelaczaPolaIPrzerysowujeTylkoNowe) {
    // The page has six fields. Fields 1 to 3 are the taxpayer's choice, NIP and PESEL. Fields 4 to
    // 6 are the same for the spouse.
    Strona s(6);
    std::vector<int> przerysowane;
    s.f.bPrzerysujPole = [&](int n) { przerysowane.push_back(n); };
    double y = 2735;
    int pole = 1;
    // With false, the spouse's choice and PESEL fields are built read-only. Two rows take y from
    // 2735 to 2575. The captions to strike through end with "podatnika" for the taxpayer and
    // "małżonka" for the spouse.
    FORMULARZDODAJPOLADANYCHNIPPESEL_2(s.f, y, pole, false);
    EXPECT_EQ(y, 2575);
    EXPECT_EQ(pole, 7);
    EXPECT_EQ(*s.P(1).aNiepotrzebneSkreslic,
              (std::vector<std::string>{"1. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL",
                                        " (niepotrzebne skreślić) podatnika"}));
    EXPECT_EQ((*s.P(4).aNiepotrzebneSkreslic)[4], " (niepotrzebne skreślić) małżonka");
    EXPECT_EQ(s.P(1)._pos, (Punkt{170, 2710}));
    EXPECT_EQ(s.P(2).pos, (Punkt{185, 2660}));
    EXPECT_EQ(s.P(2)._size, (Rozmiar{1080, 45}));
    EXPECT_EQ(s.P(5).pos, (Punkt{185, 2580}));
    EXPECT_TRUE(s.P(2).pola);
    EXPECT_FALSE(s.P(4).editable);
    EXPECT_FALSE(s.P(6).editable);
    // Built, both identifiers carry their kinds until the fill.
    EXPECT_EQ(s.P(2).typ, PoleNip);
    EXPECT_EQ(s.P(3).typ, PolePesel);

    s.P(2).tresc = "1234563218";
    s.P(4).tresc = "x";
    // The fill turns an empty choice and a non-digit choice ("x") into "0". It shows the NIP, with
    // a positive kind, and hides the PESEL, with a negative kind, for both persons, and it redraws
    // nothing.
    UZUPELNIJFORMULARZNIPPESEL_2(s.f);
    EXPECT_EQ(s.P(1).tresc, "0");
    EXPECT_EQ(s.P(4).tresc, "0");
    EXPECT_EQ((std::array{s.P(2).typ, s.P(3).typ, s.P(5).typ, s.P(6).typ}), (std::array{2, -2, 2, -2}));
    EXPECT_TRUE(przerysowane.empty());

    struct Krok {
        int pole;          // the field whose text the click set (0: another field changed)
        std::string tresc;
        std::array<int, 4> typy; // of fields 2, 3, 5, 6
        std::vector<int> przerysowane;
    };
    // Switching a person's choice flips the signs of its two kinds and redraws only the field that
    // has just become visible. A call naming another field refills the kinds without redrawing.
    // The spouse's change leaves the taxpayer's fields alone.
    const Krok kroki[] = {
        {1, "1", {-2, 8, 2, -2}, {3}},
        {0, "", {-2, 8, 2, -2}, {}},  // another field: refilled, nothing redrawn
        {4, "1", {-2, 8, -2, 8}, {6}}, // the spouse's choice redraws only its own field
        {1, "0", {2, -2, -2, 8}, {2}},
        {4, " 2", {2, -2, -2, 8}, {6}}, // any non-zero value means PESEL
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.pole);
        przerysowane.clear();
        if (k.pole) s.P(k.pole).tresc = k.tresc;
        ZMIANAFORMULARZNIPPESEL_2(s.f, k.pole ? k.pole : 2);
        EXPECT_EQ((std::array{s.P(2).typ, s.P(3).typ, s.P(5).typ, s.P(6).typ}), k.typy);
        EXPECT_EQ(przerysowane, k.przerysowane);
    }
    EXPECT_EQ(s.P(4).tresc, "1");
    // The hidden identifier keeps its text.
    EXPECT_EQ(s.P(2).tresc, "1234563218");
}

// The plain builder is given number 2 and its own text. The caption list then starts with "2. "
// and ends with a space followed by that text.
TEST(Sekcje, IdentyfikatorBezUwagiINaZalaczniku) {
    Strona s(6);
    double y = 1000;
    int pole = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL(s.f, y, pole, {}, 2, "małżonka (skreśl ten, którego nie wskazujesz)", {},
                                     std::string());
    EXPECT_EQ((*s.P(1).aNiepotrzebneSkreslic)[0], "2. ");
    EXPECT_EQ((*s.P(1).aNiepotrzebneSkreslic)[4], " małżonka (skreśl ten, którego nie wskazujesz)");
    EXPECT_TRUE(s.P(1).editable);

    y = 1000;
    pole = 1;
    // On the attachment, NIP and PESEL sit side by side in one 80 row, so y drops only to 920. The
    // second field starts 20 inside its frame at 1048, and the spouse's choice stays editable.
    FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(s.f, y, pole);
    EXPECT_EQ(y, 920);
    EXPECT_EQ(pole, 7);
    EXPECT_EQ(s.P(2).pos.y, s.P(5).pos.y);
    EXPECT_EQ(s.P(5).pos.x, 1068);
    EXPECT_EQ((*s.P(4).aNiepotrzebneSkreslic)[4], " (niepotrz.skreślić) małżonka");
    EXPECT_TRUE(s.P(4).editable);
}

TEST(Sekcje, WybraneOpcjeSkreslaTylkoEdytowalnePole) {
    // The painted choice: the option not chosen is struck through when the box is editable, none
    // when it is not (the spouse's box of a return filed alone).
    for (const auto& [edytowalne, tresc, linii] : {std::tuple{true, "0", 1u}, std::tuple{true, "1", 1u},
                                                   std::tuple{false, "0", 0u}}) {
        Nagranie n;
        n.f.ilPole = 3;
        n.f.Pole.resize(3);
        double y = 1000;
        int pole = 1;
        FORMULARZDODAJPOLADANYCHNIPPESEL(n.f, y, pole, edytowalne, 1, "podatnika");
        n.f.Pole[1]->tresc = tresc;
        UZUPELNIJFORMULARZNIPPESEL(n.f, 1);
        for (int k = 1; k <= 3; ++k) n.f.RysujPoleEx(k, false, false);
        EXPECT_EQ(n.z.Tylko(R::Linia).size(), linii) << edytowalne << tresc;
    }
}

// The test page's painter and builder must cover the same sections and numbers, field for field.
TEST(Sekcje, StronaTestowaPolaWRamkachIWKroku) {
    SprawdzStroneWKroku(strona_sekcji::Rysuj, strona_sekcji::Zbuduj, strona_sekcji::kPola);
}

// `NIPLUBPESEL` reads person `kto` of the set's personal data: column 14 holds the choice, column
// 1 the NIP and column 13 the PESEL. Choices "1" and "2" give the PESEL. Any other choice,
// including empty or "x", gives the NIP, even an empty one.
TEST(Sekcje, NipLubPeselWedlugWyboruOsoby) {
    FormularzTestowy rejestracja("TESTID", Pozycje({1}));
    FormularzZestawienie zestaw;
    zestaw.nSklada = 2;
    FormularzDane fd(&zestaw, 1, "TESTID");
    struct Przypadek {
        int kto;
        const char *wybor, *nip, *pesel, *wynik;
    };
    const Przypadek przypadki[] = {
        {1, "0", "1234563218", "44051401359", "1234563218"},
        {1, "", "", "44051401359", ""}, // no choice: the NIP, even an empty one
        {2, "1", "1234563218", "44051401359", "44051401359"},
        {2, "2", "", "44051401359", "44051401359"},
        {2, "x", "1234563218", "44051401359", "1234563218"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.kto) + "/" + p.wybor);
        zestaw.aDaneOsobowe[p.kto][14] = p.wybor;
        zestaw.aDaneOsobowe[p.kto][1] = p.nip;
        zestaw.aDaneOsobowe[p.kto][13] = p.pesel;
        EXPECT_EQ(NIPLUBPESEL(fd, p.kto), p.wynik);
    }
    // A person for whom no data was entered, and a form without a set, both give an empty string.
    EXPECT_EQ(NIPLUBPESEL(fd, 3), "");
    FormularzDane bezZestawu(nullptr, 1, "TESTID");
    EXPECT_EQ(NIPLUBPESEL(bezZestawu, 1), "");
}

} // namespace
