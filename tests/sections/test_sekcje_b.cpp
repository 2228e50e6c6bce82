// The 1.5% request, the month grids, income under art. 45 ust. 3c, supplementary information and
// the large family card on a recording surface, and a page of them in step.

#include "sections/Informacje.h"
#include "sections/Miesiace.h"
#include "sections/WniosekOPP.h"

#include "app/globalne/Uslugi.h"
#include "platform/testing/DialogiTestowe.h"
#include "tests/sections/PomocSekcji.h"
#include "tests/sections/StronaSekcjiB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Draws tax-form section boxes on a recording surface, builds their fields on a test page, and
// checks the recorded frames, texts, field points, types and editability against fixed numbers.
// Each painter and builder takes the page, a running y that it moves down, and a running position
// or field number that it advances. Most cases therefore give a start value for both and the
// values expected afterwards. Painters and builders of the same section are checked to leave the
// same y and to use as many numbers. The 1,5% request's KRS field is checked to reach the OPP
// wizard service only while that service is registered.
const std::string kPit37 = "PIT-37";

// Each case gives a painter, a start y and position, the frames expected as x, y, width, height
// and label, and the y and position it should leave. The position advances by one per numbered
// item: the PIT-37 request starts at 147, numbers KRS 147, amount 148, goal 149 and consent 150,
// and leaves 151. The full month grid uses 12 positions (51 to 63) and drops y by 220. The full
// advances grid uses 52 (300 to 352) and drops y by 700. A range whose start is past its end, such
// as 3-2 or 8-1, leaves y and position as they were.
TEST(SekcjeB, RamkiMalarzyIWartosciBiezace) {
    const std::vector<PrzypadekMalarza> przypadki = {
        {"1,5% PIT-37",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, p, "L", kPit37, 137); },
         1000, 147,
         {{165, 700, 470, 105, "147. Numer KRS"}, {1430, 700, 500, 105, "148."},
          {165, 620, 1265, 80, "149. Cel szczegółowy 1,5%"}, {1430, 620, 500, 80, "150. Wyrażam zgodę"}},
         620, 151},
        {"1,5% ogólny",
         [](Formularz& f, double& y, int& p) {
             // The PIT-38 variant passes two tax positions, 33 and 43, which its text cites
             // together; the PIT-37 one passes only 137.
             FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, p, "J", std::string("PIT-38"), 33, 43);
         },
         1000, 64,
         {{235, 740, 600, 80, "64. Numer KRS"}, {1630, 740, 300, 80, "65."},
          {235, 660, 1395, 80, "66. Cel szczegółowy 1,5%"}, {1630, 660, 300, 80, "67. Wyrażam zgodę"}},
         660, 68},
        {"miesiące całe", [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, p, "Podatek"); },
         2000, 51, {}, 1780, 63},
        {"miesiące, wiersze 100",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, p, "Odsetki", false, 100.0); },
         2000, 451, {}, 1740, 463},
        {"miesiące, zakres pusty",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, p, "X", {}, {}, {}, 3, 2); },
         2000, 51, {}, 2000, 51},
        {"miesiące 3-4",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, p, "X", {}, {}, {}, 3, 4); },
         2000, 51, {}, 1890, 57},
        {"zaliczki całe", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y); }, 2000, 300, {}, 1300, 352},
        {"zaliczki 1-4", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y, 1, 4); }, 2000, 300, {}, 1650,
         324},
        {"zaliczki 5-8", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y, 5, 8); }, 2000, 300, {}, 1650,
         328},
        {"zaliczki 2-8", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y, 2, 8); }, 2000, 300, {}, 1410,
         346},
        {"zaliczki pusty zakres", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y, 8, 1); }, 2000, 300,
         {}, 2000, 300},
        {"art. 45 ust. 3c",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, p, " R "); }, 1000,
         300, {{1480, 895, 450, 105, "300. Dochody (przychody)"}}, 895, 301},
        {"art. 45 ust. 3c dwie linie",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(f, y, p, "X"); },
         1000, 7, {{235, 860, 1695, 80, "7. Dochody (przychody)"}}, 860, 8},
        {"art. 45 ust. 3c jedna linia",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(f, y, p, "O"); },
         1000, 7, {{235, 860, 1695, 80, "7. Dochody (przychody)"}}, 860, 8},
        {"kontakt PIT-37",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, p, "P", kPit37); }, 1000,
         165, {{165, 835, 885, 80, "165. Telefon"}, {1050, 835, 880, 80, "166. E-Mail"}}, 835, 167},
        {"informacje PIT-37 z odstępem",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, p, "P", std::string("PIT-37 ")); },
         1000, 300, {{235, 835, 1695, 80, "300. Informacje dodatkowe"}}, 835, 301},
        {"KDR jedna osoba", [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLKDR(f, y, p, "N"); }, 1000, 410,
         {{235, 840, 1695, 80, "410. Podatnik posiada ważną KDR"}}, 840, 411},
        {"KDR małżeństwo PIT-37",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLKDRMALZENSTWO(f, y, p, "O", kPit37); }, 1000, 164,
         {{165, 840, 1765, 80,
           "164. Osoba posiadająca ważną KDR (kwadrat nr 2 możesz zaznaczyć tylko wtedy, gdy rozliczasz podatek wspólnie "
           "z małżonkiem):"}},
         840, 165},
        {"KDR małżeństwo PIT-36",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLKDRMALZENSTWO(f, y, p, "W", std::string("PIT-36")); },
         1000, 410,
         {{235, 840, 1695, 80,
           "410. Osoba posiadająca ważną KDR (kwadrat nr 2 można zaznaczyć wyłącznie w przypadku zaznaczenia w poz. 6 "
           "kwadratu nr 2):"}},
         840, 411},
    };
    SprawdzMalarzy(przypadki, true);
}

// Checks that heading and help texts carry position numbers derived from the start position and
// from the tax positions passed in.
TEST(SekcjeB, TekstyZNumeramiPozycji) {
    struct Przypadek {
        const char* opis;
        std::function<void(Formularz&, double&, int&)> rysuj;
        int nPoz;
        std::vector<std::string> zawiera; // texts drawn, each whole
    };
    // The letters are passed with spaces around them, as " L " and " R ", yet the texts open with
    // "L." and "R.", so the spaces do not reach the heading. The cited numbers follow from the
    // start: from 147 the amount is 148, the goal 149 and the consent 150. From 64 the amount is
    // 65 and the consent 67.
    const std::vector<Przypadek> przypadki = {
        {"PIT-37",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, p, " L ", kPit37, 137); },
         147,
         {"L. Przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)",
          "Wolności - Centrum Rozwoju Społeczeństwa Obywatelskiego oraz wpiszesz kwotę, to złożysz wniosek o przekazanie "
          "tej kwoty OPP. W poz. 149 możesz",
          "podać cel, na jaki chciałbyś, aby wskazana przez Ciebie OPP przeznaczyła tę kwotę (cel szczegółowy). Jeśli "
          "zaznaczysz kwadrat w poz. 150, wyrazisz",
          "zgodę na to, żeby urząd skarbowy przekazał OPP: imię, nazwisko, adres wraz z informacją o kwocie z poz. 148.",
          "należnego (1,5% kwoty z poz. 137). Zaokrąglij ją do pełnych dziesiątek", "zł,  gr"}},
        {"PIT-38",
         [](Formularz& f, double& y, int& p) {
             FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, p, "J", std::string("PIT-38"), 33, 43);
         },
         64,
         {"J. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI", "POŻYTKU PUBLICZNEGO (OPP)",
          "Kwota z poz. 65 nie może przekroczyć 1,5% kwoty z poz. 33 i 43,",
          "a zaznaczając kwadrat w poz. 67, wyrazić zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z "
          "informacją o kwocie z poz. 65."}},
        {"art. 45",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, p, " R "); }, 300,
         {"R. DOCHODY (PRZYCHODY) WYKAZANE NA PODSTAWIE", "ART. 45 UST. 3C USTAWY", "zł,  gr"}},
        {"informacje PIT-36",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, p, "T", std::string("PIT-36")); },
         300,
         {"T. INFORMACJE UZUPEŁNIAJĄCE",
          "W poz. 300 można podać dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)."}},
        {"KDR", [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLKDR(f, y, p, "N"); }, 410,
         {"N. KARTA DUŻEJ RODZINY (KDR)", "Wypełnienie poz. 410 nie jest obowiązkowe.", "1. tak"}},
        {"miesiące z kwartałami",
         [](Formularz& f, double& y, int& p) { FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, p, "Podatek", true); }, 1,
         {"III / I kwartał", "VI / II kwartał", "IX / III kwartał", "XII / IV kwartał", "(po zaokrągleniu do pełnych"}},
        {"zaliczki", [](Formularz& f, double& y, int& p) { NALEZNEZALICZKIRYSUJ(f, p, y); }, 300,
         {"Razem", "XII / IV kwartał", "w art. 30g ustawy", "Zapłacona zaliczka", "330.", "351."}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Nagranie n;
        // Every case starts at y 2000 and only the starting position varies; texts are checked for
        // presence, not for order or count.
        double y = 2000;
        int poz = p.nPoz;
        p.rysuj(n.f, y, poz);
        const auto napisy = n.Napisy();
        // Each expected text must equal one recorded string whole, so a text drawn in two pieces
        // would not be found.
        for (const auto& t : p.zawiera) EXPECT_NE(std::find(napisy.begin(), napisy.end(), t), napisy.end()) << t;
    }
}

TEST(SekcjeB, MiesiaceNotaINaglowki) {
    Nagranie n;
    double y = 2000;
    int poz = 146;
    // With these arguments the grid draws the label "Podatek" twice, and draws neither the note
    // ending "złotych)" nor the quarter headings that the true flag adds.
    FORMULARZWYSWIETLRAMKEZMIESIACAMI(n.f, y, poz, "Podatek", {}, {}, false);
    const auto napisy = n.Napisy();
    EXPECT_EQ(std::count(napisy.begin(), napisy.end(), "Podatek"), 2);
    EXPECT_EQ(std::find(napisy.begin(), napisy.end(), "złotych)"), napisy.end());
    EXPECT_EQ(std::find(napisy.begin(), napisy.end(), "III / I kwartał"), napisy.end());
    // January's box, December's box.
    const auto ramki = n.Ramki();
    // Starting at 146, January's box is numbered 146 and December's 157, twelve positions. January
    // sits at x 520, y 1890; December sits at x 1695 one row lower, at y 1780.
    EXPECT_NE(std::find(ramki.begin(), ramki.end(), Ramka{520, 1890, 235, 80, "146."}), ramki.end());
    EXPECT_NE(std::find(ramki.begin(), ramki.end(), Ramka{1695, 1780, 235, 80, "157."}), ramki.end());
}

// FORMULARZWYSWIETLPRZ writes only the y it is given, as text: 1500 yields the single string
// "1500".
TEST(SekcjeB, PomocUkladuPiszePozycjePionowa) {
    Nagranie n;
    FORMULARZWYSWIETLPRZ(n.f, 1500);
    EXPECT_EQ(n.Napisy(), std::vector<std::string>{"1500"});
}

TEST(SekcjeB, PolaMiesiecyIZaliczek) {
    {
        Strona s;
        double y = 2000;
        int pole = 1;
        // The builder mirrors the month-grid painter: from y 2000 and field 1 it adds fields 1 to
        // 12 and leaves y at 1780, as the painter does. Field 1's text point (540, 1895) lies 10
        // right of its active rectangle at x 530, which lies 10 right of the painted box at x 520.
        FORMULARZDODAJPOLARAMKIZMIESIACAMI(s.f, y, pole);
        EXPECT_EQ(y, 1780);
        EXPECT_EQ(pole, 13);
        EXPECT_EQ(s.P(1).pos, (Punkt{540, 1895}));
        EXPECT_EQ(s.P(1).size, (Rozmiar{195, 50}));
        EXPECT_EQ(s.P(1)._pos, (Punkt{530, 1895}));
        EXPECT_EQ(s.P(12).pos, (Punkt{1715, 1785}));
        EXPECT_EQ(s.P(1).typ, PoleKwota);
        EXPECT_TRUE(s.P(12).editable);
    }
    {
        Strona s;
        double y = 2000;
        int pole = 1;
        // With false, 100.0, false the y drop grows from 220 to 260, matching the painter's
        // "wiersze 100" case. The active rectangle moves to (530, 1875) with size 215 by 70, the
        // type becomes an integer and field 7 is not editable, while the text point stays at (540,
        // 1895).
        FORMULARZDODAJPOLARAMKIZMIESIACAMI(s.f, y, pole, false, 100.0, false);
        EXPECT_EQ(y, 1740);
        EXPECT_EQ(s.P(1).pos, (Punkt{540, 1895}));
        EXPECT_EQ(s.P(1)._pos, (Punkt{530, 1875}));
        EXPECT_EQ(s.P(1)._size, (Rozmiar{215, 70}));
        EXPECT_EQ(s.P(1).typ, PoleCalkowita);
        EXPECT_FALSE(s.P(7).editable);
    }
    {
        Strona s;
        double y = 2000;
        int pole = 5;
        // A month range of 3 to 2 adds nothing and leaves y and the field number untouched, as the
        // empty-range painter case does.
        FORMULARZDODAJPOLARAMKIZMIESIACAMI(s.f, y, pole, {}, {}, {}, 3, 2);
        EXPECT_EQ(y, 2000);
        EXPECT_EQ(pole, 5);
    }
    struct Przypadek {
        std::optional<bool> edytowalne;
        int od, doW;
        double yPo;
        int pola;
    };
    // Each row gives the editable flag (empty means default), the advances range, the y expected
    // after and the field count. Range 1-8 adds 52 fields and ends at y 1300; 1-4 adds 24 and 5-8
    // adds 28, together 52; 2-8 adds 46, six fewer than 1-8.
    for (const auto& p : {Przypadek{{}, 1, 8, 1300, 52}, Przypadek{false, 1, 8, 1300, 52}, Przypadek{true, 1, 4, 1650, 24},
                          Przypadek{true, 5, 8, 1650, 28}, Przypadek{true, 2, 8, 1410, 46}, Przypadek{true, 8, 1, 2000, 0}}) {
        SCOPED_TRACE(std::to_string(p.od) + "-" + std::to_string(p.doW));
        Strona s(60);
        double y = 2000;
        int pole = 1;
        NALEZNEZALICZKIPOLA(s.f, pole, y, p.edytowalne, p.od, p.doW);
        EXPECT_EQ(y, p.yPo);
        // ASSERT stops the case here so the loop below does not index fields that were not built.
        ASSERT_EQ(pole, 1 + p.pola);
        // The painter over the same rows numbers as many boxes.
        Nagranie n;
        double yR = 2000;
        int poz = 1;
        // The painter runs over the same range from the same start, so it must leave the same y
        // and use as many positions as the builder adds fields.
        NALEZNEZALICZKIRYSUJ(n.f, poz, yR, p.od, p.doW);
        EXPECT_EQ(yR, p.yPo);
        EXPECT_EQ(poz, 1 + p.pola);
        int razem = 0;
        for (int k = 1; k <= p.pola; ++k) {
            const CPole& c = s.P(k);
            // Fields whose text point is at x 1745 are counted as totals; over the full range 1-8
            // there are four of them.
            const bool lRazem = c.pos.x == 1745;
            razem += lRazem;
            // A totals field is not editable in any case here. Every other field is editable
            // unless the flag is false, and an empty flag counts as true.
            EXPECT_EQ(c.editable, p.edytowalne.value_or(true) && !lRazem) << k;
            EXPECT_EQ(c.typ, PoleCalkowita);
        }
        if (p.od == 1 && p.doW == 8) {
            EXPECT_EQ(razem, 4);
        }
    }
    Strona s;
    double y = 2000;
    int pole = 1;
    // With default arguments the advances fields sit left of the month grid's: text point x 515
    // and active rectangle x 505, against 540 and 530. Their width is 165, against 195.
    NALEZNEZALICZKIPOLA(s.f, pole, y);
    EXPECT_EQ(s.P(1).pos, (Punkt{515, 1895}));
    EXPECT_EQ(s.P(1).size, (Rozmiar{165, 50}));
    EXPECT_EQ(s.P(1)._pos, (Punkt{505, 1895}));
    EXPECT_EQ(s.P(25).pos, (Punkt{515, 1545})); // July, after the second heading row
}

// Builds each section's fields from y 1000 and field 3, then checks the y left and the count
// added. For each field in order it checks the text point, type, empty content and editability.
TEST(SekcjeB, PolaWnioskuInformacjiIKdr) {
    struct Przypadek {
        const char* opis;
        std::function<void(Formularz&, double&, int&)> zbuduj;
        double yPo;
        std::vector<std::pair<Punkt, int>> pola; // text point and kind
    };
    const std::vector<Przypadek> przypadki = {
        {"1,5% PIT-37", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(f, y, p, kPit37); },
         615, {{{185, 725}, PoleTekst}, {{1450, 725}, PoleKwota}, {{185, 622}, PoleTekst}, {{1680, 629}, PoleTakNie}}},
        {"1,5% ogólny", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(f, y, p); }, 660,
         {{{255, 747}, PoleTekst}, {{1650, 747}, PoleKwota}, {{255, 667}, PoleTekst}, {{1780, 674}, PoleTakNie}}},
        {"art. 45", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, p); }, 895,
         {{{1500, 902}, PoleKwota}}},
        {"art. 45 jedna linia",
         [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(f, y, p); }, 860,
         {{{245, 865}, PoleKwota}}},
        {"kontakt PIT-37", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, p, kPit37); },
         835, {{{185, 842}, PoleTekst}, {{1070, 842}, PoleTekst}}},
        {"informacje pit-37", [](Formularz& f, double& y, int& p) {
             // A lowercase "pit-37" gets the single wide field at x 255, just as the painter's
             // "PIT-37 " gets the single info box, so only the exact name "PIT-37" selects the
             // phone and e-mail pair.
             FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, p, std::string("pit-37"));
         }, 835, {{{255, 842}, PoleTekst}}},
        {"KDR", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAKDR(f, y, p); }, 840, {{{1060, 860}, PoleTakNie}}},
        {"KDR małżeństwo", [](Formularz& f, double& y, int& p) { FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, p); }, 840,
         {{{770, 860}, PoleTakNie}, {{1170, 860}, PoleTakNie}}},
    };
    // Each text point sits 20 right of the left edge of the frame painted for the same item. For
    // the PIT-37 request that is 165 to 185 and 1430 to 1450; for the general one 235 to 255 and
    // 1630 to 1650; for art. 45, 1480 to 1500.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Strona s;
        double y = 1000;
        int pole = 3;
        p.zbuduj(s.f, y, pole);
        EXPECT_EQ(y, p.yPo);
        // The field number must have advanced once per expected field before the fields are
        // indexed by it.
        ASSERT_EQ(pole, 3 + static_cast<int>(p.pola.size()));
        for (size_t i = 0; i < p.pola.size(); ++i) {
            const CPole& c = s.P(3 + static_cast<int>(i));
            EXPECT_EQ(c.pos, p.pola[i].first) << i;
            EXPECT_EQ(c.typ, p.pola[i].second) << i;
            EXPECT_EQ(c.tresc, "");
            EXPECT_TRUE(c.editable);
        }
    }
}

TEST(SekcjeB, KdrMalzonkaNieedytowalnyNaZeznaniuJednejOsoby) {
    for (const auto& [edytowalny, nazwa] : {std::pair{std::optional<bool>{}, std::optional<std::string>{}},
                                            std::pair{std::optional<bool>{false}, std::optional<std::string>{kPit37}},
                                            std::pair{std::optional<bool>{true}, std::optional<std::string>{"PIT-36"}}}) {
        Strona s;
        double y = 1000;
        int pole = 1;
        // The spouse's box takes its editability from the flag passed, not from the form name:
        // with no flag it is editable, and with false it is not. The taxpayer's box at field 1
        // stays editable in all three cases.
        FORMULARZDODAJPOLAKDRMALZENSTWO(s.f, y, pole, nazwa, edytowalny);
        EXPECT_TRUE(s.P(1).editable);
        EXPECT_EQ(s.P(2).editable, edytowalny.value_or(true));
    }
}

TEST(SekcjeB, KrsOtwieraKreatorOPP) {
    for (const auto& nazwa : {std::optional<std::string>{kPit37}, std::optional<std::string>{}}) {
        Strona s;
        double y = 1000;
        int pole = 1;
        FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(s.f, y, pole, nazwa);
        // Only the KRS field, the first one built, carries an action; the amount field after it
        // has none.
        ASSERT_TRUE(s.P(1).bWykonaj);
        EXPECT_FALSE(s.P(2).bWykonaj);
        int uruchomienia = 0;
        // The registered service only counts its runs. It is removed right after the first call,
        // so the second call below finds no service.
        RejestrujUsluge(NazwyUslug::KreatorOPP, [&](const Tablica&) {
            ++uruchomienia;
            return Wartosc();
        });
        s.P(1).bWykonaj(4, 0, 0);
        UsunUsluge(NazwyUslug::KreatorOPP);
        EXPECT_EQ(uruchomienia, 1);
        // With the service gone, this call records a failure dialog instead of running anything.
        s.P(1).bWykonaj(4, 0, 0);
    }
    // The loop runs twice, once with the PIT-37 name and once with none, so exactly two failure
    // texts are recorded, each the missing-service message for the OPP wizard.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              std::vector<std::string>(2, KomunikatBrakuUslugi(NazwyUslug::KreatorOPP)));
}

// Checks a whole page of these sections through the shared helper, given the page's draw function,
// build function and field list.
TEST(SekcjeB, StronaTestowaPolaWRamkachIWKroku) {
    SprawdzStroneWKroku(strona_sekcji_b::Rysuj, strona_sekcji_b::Zbuduj, strona_sekcji_b::kPola);
}

} // namespace
