// The one page of PIT-2K: the identifiers and short personal data of both spouses (A), the
// investment (B: its kind as four squares of one choice, its expenses, years and loan) and the
// signatures (C), with the notes, the instruction and a page-number box of its own.

#include "attachments/pit2k/Pit2K.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/NipPesel.h"
#include "forms/data/ZestawienieDanych.h"

#include <memory>

namespace {

// One row of PolaPit2K gives the field's rectangle, then a wider second rectangle handed with it
// to CPole, then its type. After that come nDl (3 for the squares, -1 for amounts, 4 for the
// years, 400 for the text), whether it is a comb, and its starting content ("0" for each square).
struct PolePit2K {
    double x, y, szer, wys;
    double xR, yR, szerR, wysR;
    int nTyp;
    double nDl;
    bool lGrzebien;
    const char* cTresc;
};

// Fields 13 to 23, in the page's order.
const PolePit2K PolaPit2K[] = {
    {275, 1862, 20, 20, 255, 1859, 40, 26, PoleTakNie, 3, false, "0"}, // the four squares of 9
    {275, 1822, 20, 20, 255, 1819, 40, 26, PoleTakNie, 3, false, "0"},
    {275, 1752, 20, 20, 255, 1749, 40, 26, PoleTakNie, 3, false, "0"},
    {275, 1682, 20, 20, 255, 1679, 40, 26, PoleTakNie, 3, false, "0"},
    {1450, 1525, 460, 50, 1440, 1525, 480, 50, PoleKwota, -1, false, ""},
    {1450, 1445, 460, 50, 1440, 1445, 480, 50, PoleKwota, -1, false, ""},
    {550, 1365, 260, 50, 245, 1365, 820, 50, PoleCalkowita, 4, true, ""},
    {1400, 1365, 260, 50, 1095, 1365, 825, 50, PoleCalkowita, 4, true, ""},
    {550, 1285, 260, 50, 245, 1285, 820, 50, PoleCalkowita, 4, true, ""},
    {1105, 1285, 805, 50, 1095, 1285, 825, 50, PoleKwota, -1, false, ""},
    {1255, 1050, 655, 50, 1245, 1045, 675, 60, PoleTekst, 400, false, ""}, // 16, in the box numbered 18
};

// True when the active set exists and its nSklada is not 1; with no active set the result is
// false.
bool MalzonekPit2K() { return oAktywneZestawienie && oAktywneZestawienie->nSklada != 1; }

// Writes each (y, text) pair at the same x, width and height, so a paragraph is given as its
// lines' heights.
void TekstyPit2K(Formularz& oF, double x, double szer, double wys, std::initializer_list<std::pair<double, const char*>> linie) {
    for (const auto& [y, t] : linie) oF.Tekst({x, y}, szer, wys, t);
}

} // namespace

// n numbers the fields in the order they are added: first the NIP/PESEL block from y 2735, then
// the short identification of the taxpayer and of the spouse, then the rows of PolaPit2K. Those
// rows start at field 13, so the squares of position 9 land on Pit2K::PierwszyKwadrat to
// OstatniKwadrat. The taxpayer's block always gets true, the spouse's gets lMalzonek.
void ZrobPit2K(Formularz& oF) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPit2K(f); };
    const bool lMalzonek = MalzonekPit2K();
    double y = 2735;
    int n = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(oF, y, n, lMalzonek);
    y = 2260;
    y -= 45;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(oF, y, n, std::nullopt, true);
    y -= 45;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(oF, y, n, std::nullopt, lMalzonek);
    for (const PolePit2K& p : PolaPit2K)
        sekcje::WstawPole(oF, n, std::make_unique<CPole>(Punkt{p.x, p.y}, Rozmiar{p.szer, p.wys}, Punkt{p.xR, p.yR},
                                                         Rozmiar{p.szerR, p.wysR}, p.cTresc, p.nTyp, p.nDl,
                                                         p.lGrzebien, true, 0));
    // The page's change hook passes no lWymus, so ZmianaPit2K runs with false.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit2K(nStrona, nPole, Z); };
}

// p is passed along to the display helpers and the numbered boxes. It starts at 1 for the
// NIP/PESEL block and is reset to 3 for section A, so moving a call after it can change the number
// a box shows.
void RysujPit2K(Formularz& oF) {
    REZERE(oF);
    double y = 2735;
    int p = 1;
    FORMULARZWYSWIETLNIPPESEL_2_ZAL(oF, y, p);

    oF.Tekst({175, 2580}, 0, 70, "PIT-2K");
    oF.Tekst({165, 2515}, 1765, 60, "OŚWIADCZENIE", false, true);
    oF.Tekst({165, 2455}, 1765, 60,
             "o wysokości wydatków związanych z inwestycją służącą zaspokojeniu potrzeb mieszkaniowych", false, true);

    // A grey backdrop over x 165 to 1930 and y 1030 to 2435, from the legal basis down to the
    // signature boxes, drawn before the texts and boxes that lie over it.
    oF.ProstR({165, 1030}, {1930, 2435}, FormSzary);
    oF.Tekst({175, 2405}, 225, 36, "Podstawa prawna:");
    TekstyPit2K(oF, 400, 1530, 36,
                {{2405, "Art. 26b ust. 2 pkt 5 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych,"},
                 {2380, "w brzmieniu obowiązującym przed dniem 1 stycznia 2007 r., w związku z art. 9 ust. 1 ustawy z dnia"},
                 {2355, "16 listopada 2006 r. o zmianie ustawy o podatku dochodowym od osób fizycznych oraz o zmianie"},
                 {2330, "niektórych innych ustaw."}});

    y = 2330;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 2260}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
    oF.Linia({165, 2260}, {1930, 2260});
    p = 3;
    y = 2260;
    // Both persons are drawn alike. The helper moves y down, so A.2's title starts where A.1's
    // block ended, and each block is closed by a line at the y it left.
    for (const char* cTytul : {"A.1. DANE PODATNIKA", "A.2. DANE MAŁŻONKA"}) {
        oF.Linia({165, y}, {1930, y});
        oF.Tekst({175, y - 45}, 1745, 46, cTytul);
        y -= 45;
        FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, y, p);
        oF.Linia({165, y}, {1930, y});
    }

    // Section B starts at a fixed 2010, not at the y where section A ended.
    y = 2010;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 1940}, 1745, 56, "B. INFORMACJA O INWESTYCJI 1)");
    sekcje::RamkaNumerowana(oF, 235, 1600, 1695, 320, p, ". Rodzaj inwestycji (zaznaczyć właściwy kwadrat):");
    // The captions 1. to 4. sit at y 1845, 1810, 1740 and 1670, beside the squares of PolaPit2K at
    // 1862, 1822, 1752 and 1682. The texts of 2 and 3 take two lines each and that of 4 takes
    // three.
    TekstyPit2K(oF, 315, 0, 36, {{1845, "1."}, {1810, "2."}, {1740, "3."}, {1670, "4."}});
    TekstyPit2K(
        oF, 345, 1575, 36,
        {{1845, "budowa budynku mieszkalnego albo"},
         {1810, "wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na nabycie prawa do "
                "nowo budowanego budynku"},
         {1775, "mieszkalnego albo lokalu mieszkalnego w takim budynku, albo"},
         {1740, "zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku od gminy albo "
                "od osoby, która wybudowała"},
         {1705, "ten budynek w wykonywaniu działalności gospodarczej, albo"},
         {1670, "nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) budynku "
                "niemieszkalnego, jego części lub"},
         {1635, "pomieszczenia niemieszkalnego na cele mieszkalne, w wyniku których powstanie samodzielne mieszkanie "
                "spełniające wymagania określone"},
         {1600, "w przepisach prawa budowlanego"}});

    // In the expenses row the label box ends at x 1430, where the box of position 10 begins; the
    // invoice row below it is indented to x 315.
    oF.Prost({235, 1520}, {1430, 1600});
    oF.Tekst({245, 1570}, 1175, 36, "Łączne wydatki poniesione na inwestycję");
    sekcje::RamkaNumerowana(oF, 1430, 1520, 500, 80, p, ".");
    oF.Prost({315, 1440}, {1430, 1520});
    TekstyPit2K(oF, 325, 1095, 36,
                {{1490, "w tym udokumentowane fakturami wystawionymi przez podatników podatku od towarów"},
                 {1460, "i usług, niekorzystających ze zwolnienia od tego podatku"}});
    sekcje::RamkaNumerowana(oF, 1430, 1440, 500, 80, p, ".");
    // Years 12 and 13 share the row at y 1360, and year 14 shares the row at 1280 with the loan
    // amount 15, matching the fields at y 1365 and 1285 in PolaPit2K.
    sekcje::RamkaNumerowana(oF, 235, 1360, 850, 80, p, ". Rok rozpoczęcia inwestycji 2), 4)");
    sekcje::RamkaNumerowana(oF, 1085, 1360, 845, 80, p, ". Rok zakończenia inwestycji 3), 4)");
    sekcje::RamkaNumerowana(oF, 235, 1280, 850, 80, p, ". Rok udzielenia kredytu mieszkaniowego 5)");
    sekcje::RamkaNumerowana(oF, 1085, 1280, 845, 80, p, ". Kwota udzielonego kredytu mieszkaniowego 6)");

    y = 1280;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 1210}, 1745, 56, "C. PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ PODATNIKA");
    oF.Tekst({235, 1160}, 1745, 56, "LUB MAŁŻONKA");
    // The third box, from x 1235, holds the representative's name field placed at x 1255, y 1050
    // by the last row of PolaPit2K; its label continues on a line of its own below.
    sekcje::RamkaNumerowana(oF, 235, 1030, 500, 130, p, ". Podpis podatnika");
    sekcje::RamkaNumerowana(oF, 735, 1030, 500, 130, p, ". Podpis małżonka");
    sekcje::RamkaNumerowana(oF, 1235, 1030, 695, 130, p, ". Imię i nazwisko oraz podpis osoby uprawnionej do");
    oF.Tekst({1285, 1105}, 695, 36, "podpisania oświadczenia w imieniu podatnika lub małżonka");

    oF.Tekst({165, 950}, 1765, 46, "Objaśnienia", false, true);
    // The markers' y values follow the notes: note 3) spans 815 and 785 and note 5) spans 715 to
    // 655, hence the larger steps before 4) and 6).
    TekstyPit2K(oF, 165, 0, 36, {{895, "1)"}, {855, "2)"}, {815, "3)"}, {755, "4)"}, {715, "5)"}, {625, "6)"}});
    TekstyPit2K(
        oF, 205, 1725, 36,
        {{895, "Ilekroć jest mowa o inwestycji, oznacza to inwestycję mającą na celu zaspokojenie własnych potrzeb "
               "mieszkaniowych, wskazaną w poz. 9."},
         {855, "W poz. 12 należy podać rok, w którym inwestycja uzyskała pozwolenie na budowę w rozumieniu prawa "
               "budowlanego."},
         {815, "W poz. 13 należy podać rok, w którym nastąpiło zakończenie inwestycji potwierdzone określonym w "
               "przepisach prawa budowlanego"},
         {785, "pozwoleniem na użytkowanie budynku mieszkalnego, a w razie braku obowiązku jego uzyskania - "
               "zawiadomieniem o zakończeniu budowy."},
         {755, "W przypadku podatników, którzy w poz. 9 zaznaczyli kwadrat nr 2 albo 3, wypełnienie poz. 12 i 13 nie "
               "jest obowiązkowe."},
         {715, "W poz. 14 należy podać rok, w którym został podatnikowi udzielony kredyt mieszkaniowy. Przez kredyt "
               "mieszkaniowy rozumie się"},
         {685, "kredyt (odpowiednio pożyczkę), o którym mowa w art. 26b ust. 1 ustawy o podatku dochodowym od osób "
               "fizycznych, w brzmieniu"},
         {655, "obowiązującym przed dniem 1 stycznia 2007 r., udzielony podatnikowi w latach 2002-2006."},
         {625, "W poz. 15 należy podać wysokość kredytu mieszkaniowego."}});

    oF.Tekst({165, 580}, 1765, 46, "Pouczenie", false, true);
    oF.Tekst({165, 525}, 1765, 36,
             "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
             "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");

    // The page-number box of this form, not the common one.
    oF.Prost({1580, 200}, {1930, 240});
    oF.Tekst({1650, 195}, 90, 50, "PIT-2K", true);
    oF.Tekst({1750, 200}, 0, 30, "(9)");
    oF.Linia({1820, 200}, {1820, 240});
    oF.Tekst({1850, 195}, 0, 50, "1/1");
}

// Only page 1's form F[1] is handled, and the group argument is ignored. NIP/PESEL changes are
// handled first, then the squares, then the form data, and the page is redrawn only when the data
// reports the change.
void ZmianaPit2K(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!F.Zawiera(1) || !F[1]) return;
    Formularz& f = *F[1];
    ZMIANAFORMULARZNIPPESEL_2(f, nPole);
    // The four squares are one choice: the clicked one ends marked, also after a click that had
    // just unmarked it.
    if (nPole >= Pit2K::PierwszyKwadrat && nPole <= Pit2K::OstatniKwadrat && f.Pole.Zawiera(nPole) && f.Pole[nPole] &&
        f.Pole[nPole]->trescwidoczna() != f.Pole[nPole]->poptresc) {
        // With square 2 marked and square 4 clicked, squares 1 to 3 become "0" and square 4
        // becomes "1", so no two squares stay marked.
        for (int i = Pit2K::PierwszyKwadrat; i <= Pit2K::OstatniKwadrat; ++i)
            if (f.Pole.Zawiera(i) && f.Pole[i]) f.Pole[i]->tresc = "0";
        f.Pole[nPole]->tresc = "1";
    }
    // With no active form data, or when ZmianaWFormularzu returns false, nothing is redrawn.
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWymus)) return;
    f.PrzerysujPola(lWymus, nPole);
}
