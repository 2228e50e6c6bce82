// Page 1: the identifiers and short personal data of both spouses (A) and the deductions from
// income or revenue (B.1 interest relief with the spouses' application B.1.1, B.2 acquired rights,
// B.3 the amount of the year). The field of position 10 opens the interest calculator.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/NipPesel.h"

#include <memory>
#include <vector>

namespace {

// One field: its text box and the box around it.
struct PolePitD1 {
    double x, y, szer, wys;
    double xR, yR, szerR, wysR;
    // This is the field type passed to CPole: whole number, amount or text.
    int nTyp;
    // This is the length passed to CPole: 4 for the year, 100 for text lines, and -1 on every
    // amount field.
    double nDl;
    bool lEdytowalne;
    // A non-zero value ties the field to a calculator; only position 10 uses it, with calculator
    // 1.
    int nSumator = 0;
};

// Each field starts with empty text. n is the running field number that ZrobPitD threads through
// all its insertions.
void WstawPitD1(Formularz& oF, int& n, const PolePitD1& p) {
    sekcje::WstawPole(oF, n, std::make_unique<CPole>(Punkt{p.x, p.y}, Rozmiar{p.szer, p.wys}, Punkt{p.xR, p.yR},
                                                     Rozmiar{p.szerR, p.wysR}, "", p.nTyp, p.nDl, false,
                                                     p.lEdytowalne, p.nSumator));
}

// Fields 7 and 14 to 27, in the page's order.
const PolePitD1 PolaRokuPitD1 = {1020, 2395, 260, 50, 910, 2395, 380, 50, PoleCalkowita, 4, false};
// The rows must stay in the order Pozycje.cpp adds positions 10 to 22, with two rows for the two
// lines of 17. The fourteen entries then become fields 14 to 27, and page 1 holds 27 fields.
const PolePitD1 PolaKwotPitD1[] = {
    {1650, 1535, 260, 50, 1640, 1535, 280, 50, PoleKwota, -1, true, 1}, // 10: the interest calculator
    {1650, 1455, 260, 50, 1640, 1455, 280, 50, PoleKwota, -1, true},
    {1650, 1375, 260, 50, 1640, 1375, 280, 50, PoleKwota, -1, true},
    {1450, 1140, 210, 50, 1440, 1140, 230, 50, PoleKwota, -1, true},
    {1700, 1140, 210, 50, 1690, 1140, 230, 50, PoleKwota, -1, true},
    {1450, 1060, 210, 50, 1440, 1060, 230, 50, PoleKwota, -1, true},
    {1700, 1060, 210, 50, 1690, 1060, 230, 50, PoleKwota, -1, true},
    {600, 885, 1010, 50, 590, 885, 1030, 50, PoleTekst, 100, true},
    {600, 835, 1010, 50, 590, 835, 1030, 50, PoleTekst, 100, true},
    {1650, 885, 260, 50, 1640, 835, 280, 100, PoleKwota, -1, true}, // 18 on the first line of 17
    {1650, 755, 260, 50, 1640, 755, 280, 50, PoleKwota, -1, true},
    {1650, 620, 260, 50, 1640, 620, 280, 50, PoleKwota, -1, false}, // 20 = 18 + 19
    {1650, 540, 260, 50, 1640, 540, 280, 50, PoleKwota, -1, true},
    {1650, 460, 260, 50, 1640, 460, 280, 50, PoleKwota, -1, true},
};

// A row of part B: its outline from x 235 to nPrawa, up to three lines 30, 55 and 80 below its
// top, and the numbered boxes after it.
void WierszPitD1(Formularz& oF, double nDol, double nSzerTekstu, const std::vector<const char*>& linie, int& p,
                 double nPrawa = 1630) {
    // Every row is 80 units high. The text lines sit 30, 55 and 80 below its top, so at most three
    // lines fit, and any further entries are not drawn.
    const double nGora = nDol + 80;
    oF.Prost({235, nDol}, {nPrawa, nGora});
    const double odstep[] = {30, 55, 80};
    for (size_t i = 0; i < linie.size() && i < 3; ++i) oF.Tekst({245, nGora - odstep[i]}, nSzerTekstu, 36, linie[i]);
    // The default right edge gives one 300-wide box from 1630 to 1930. Any other value gives the
    // two 250-wide taxpayer and spouse columns at 1430 and 1680, whatever nPrawa is. p carries the
    // next position number, so the order of calls fixes every printed number.
    if (nPrawa == 1630) {
        sekcje::RamkaNumerowana(oF, 1630, nDol, 300, 80, p, ".");
    } else {
        sekcje::RamkaNumerowana(oF, 1430, nDol, 250, 80, p, ".");
        sekcje::RamkaNumerowana(oF, 1680, nDol, 250, 80, p, ".");
    }
}

void NaglowkiKolumnPitD1(Formularz& oF, double nDol) {
    // These are the column headings, 60 high, sitting directly above the two-column rows of B.1.1.
    oF.Prost({1430, nDol}, {1680, nDol + 60});
    oF.Prost({1680, nDol}, {1930, nDol + 60});
    oF.Tekst({1430, nDol + 17}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, nDol + 17}, 250, 36, "małżonek", false, true);
}

} // namespace

void ZrobPitD(Formularz& oF) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPitD(f); };
    // The starting y matches RysujPitD, so the identifier fields land in the frames drawn there.
    // The identifier fields become fields 1 to 6, which makes the year field 7.
    double y = 2735;
    int n = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(oF, y, n, true);
    WstawPitD1(oF, n, PolaRokuPitD1);
    y = 2085;
    // This loop steps y the same way as RysujPitD's loop for A.1 and A.2. Each pass adds three
    // fields: positions 4 to 6, then 7 to 9.
    for (int i = 0; i < 2; ++i) {
        y -= 45;
        FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(oF, y, n, "PIT/D", true);
    }
    for (const PolePitD1& p : PolaKwotPitD1) WstawPitD1(oF, n, p);
    // Page changes go to ZmianaPitD without forcing a redraw; the canvas argument is dropped.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitD(nStrona, nPole, Z); };
}

void RysujPitD(Formularz& oF) {
    REZERE(oF);
    double y = 2735;
    int p = 1;
    FORMULARZWYSWIETLNIPPESEL_2_ZAL(oF, y, p);

    oF.Tekst({175, 2580}, 0, 70, "PIT/D");
    oF.Tekst({400, 2590}, 1530, 36,
             "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną "
             "w urzędach.");
    oF.Tekst({400, 2485}, 1600, 60, "INFORMACJA O ODLICZENIU WYDATKÓW MIESZKANIOWYCH");
    oF.Tekst({300, 2400}, 580, 50, "w roku podatkowym", true);
    // The numbering restarts at 3 because positions 1 and 2 are the identifier boxes drawn in the
    // NIP/PESEL header.
    p = 3;
    sekcje::RamkaNumerowana(oF, 900, 2390, 400, 80, p, ". Rok");

    // The grey background covers parts A and B, from 455 to 2300.
    oF.ProstR({165, 455}, {1930, 2300}, FormSzary);
    oF.Tekst({175, 2270}, 1745, 36, "Załącznik do zeznań: PIT-28, PIT-36 i PIT-37.");
    oF.Tekst({175, 2245}, 1745, 36,
             "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie albo wspólnie z małżonkiem), "
             "składają jeden załącznik PIT/D,");
    oF.Tekst({175, 2220}, 1745, 36, "podając w nim dane identyfikacyjne obojga małżonków.");
    oF.Tekst({175, 2195}, 1745, 36, "Zasada ta nie dotyczy małżonków, w stosunku do których orzeczono separację.");

    y = 2170;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 2095}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
    y = 2085;
    for (const char* cTytul : {"A.1. DANE PODATNIKA", "A.2. DANE MAŁŻONKA"}) {
        oF.Linia({165, y}, {1930, y});
        oF.Tekst({175, y - 45}, 1745, 46, cTytul);
        y -= 45;
        FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, y, p, "PIT/D");
    }

    y = 1835;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 1760}, 1745, 56, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)");

    oF.Linia({165, 1750}, {1930, 1750});
    oF.Tekst({175, 1700}, 1745, 46, "B.1. ULGA ODSETKOWA Z TYTUŁU SPŁATY ODSETEK OD KREDYTU (POŻYCZKI)");
    oF.Tekst({245, 1655}, 1745, 46, "ZACIĄGNIĘTEGO NA CELE MIESZKANIOWE");
    oF.Tekst({245, 1615}, 1675, 36,
             "Podatnicy, którzy po raz pierwszy dokonują odliczeń w ramach ulgi odsetkowej, wraz z załącznikiem PIT/D "
             "składają oświadczenie PIT-2K");
    // These three rows are positions 10, 11 and 12. Field 10's box is also the one that opens the
    // interest calculator.
    WierszPitD1(oF, 1530, 1375,
                {"Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do odliczenia w roku "
                 "podatkowym"},
                p);
    WierszPitD1(oF, 1450, 1325,
                {"Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28",
                 "Kwotę tę należy przenieść do wiersza \"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D\" "
                 "zeznania PIT-28,",
                 "zgodnie z opisem zamieszczonym w zeznaniu."},
                p);
    WierszPitD1(oF, 1370, 1325,
                {"Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37",
                 "Od kwoty z poz. 10 należy odjąć kwotę z poz. 11. Kwotę tę należy przenieść do wiersza \"Ulga "
                 "odsetkowa - wykazana",
                 "w części B.1. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
                 "zeznaniach."},
                p);

    oF.Linia({165, 1370}, {1930, 1370});
    oF.Tekst({175, 1320}, 1745, 46, "B.1.1. WNIOSEK MAŁŻONKÓW");
    oF.Tekst({235, 1280}, 1685, 43,
             "(Dotyczy tylko małżonków składających odrębne zeznania PIT-37 lub składających zeznania PIT-36, "
             "PIT-28)");
    oF.Tekst({245, 1245}, 1175, 36, "Informujemy, że kwotę z poz. 11 lub 12 odliczamy od naszego dochodu (przychodu)");
    oF.Tekst({245, 1220}, 1175, 36, "w następujący sposób:");
    NaglowkiKolumnPitD1(oF, 1215);
    // Passing 1430 splits each row into taxpayer and spouse boxes, giving positions 13/14 here and
    // 15/16 below.
    WierszPitD1(oF, 1135, 1375,
                {"Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
                 "Kwotę z poz. 13 lub 14 należy przenieść do wiersza \"Ulga odsetkowa - wykazana w części B.1.",
                 "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."},
                p, 1430);
    WierszPitD1(oF, 1055, 1375,
                {"Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37",
                 "Kwotę z poz. 15 lub 16 należy przenieść do wiersza \"Ulga odsetkowa - wykazana w części B.1. "
                 "załącznika",
                 "PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach."},
                p, 1430);

    oF.Linia({165, 1055}, {1930, 1055});
    oF.Tekst({175, 1005}, 1745, 46, "B.2. ODLICZENIA WYDATKÓW - NA ZASADZIE PRAW NABYTYCH");
    oF.Tekst({245, 960}, 1745, 36, "(Dotyczy wydatków innych niż wymienione w części B.1.)");
    // Position 17's two-line text box and position 18's box are both 130 high. This matches the
    // 100-high field box that PolaKwotPitD1 gives 18 beside both lines of 17.
    oF.Prost({235, 830}, {580, 960});
    const char* const limit[] = {"Wydatki mieszkaniowe", "poniesione w roku", "podatkowym", "Do wysokości",
                                 "przysługującego limitu."};
    for (int i = 0; i < 5; ++i) oF.Tekst({245, 930.0 - 25 * i}, 325, 36, limit[i]);
    sekcje::RamkaNumerowana(oF, 580, 830, 1050, 130, p, ". Podać rodzaj :");
    sekcje::RamkaNumerowana(oF, 1630, 830, 300, 130, p, ".");
    // Position 19 is the last row of B.2.
    WierszPitD1(oF, 750, 1425, {"Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe"}, p);

    oF.Linia({165, 750}, {1930, 750});
    oF.Tekst({175, 700}, 1745, 46, "B.3. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD DOCHODU (PRZYCHODU) W ROKU PODATKOWYM");
    // Position 20 is drawn by hand because its label's two lines sit at 665 and 615. Those offsets
    // differ from what WierszPitD1 places.
    oF.Prost({235, 615}, {1630, 695});
    oF.Tekst({245, 665}, 1375, 36, "Ogółem do odliczenia w roku podatkowym");
    oF.Tekst({245, 615}, 1375, 36, "Suma kwot z poz. 18 i 19.");
    sekcje::RamkaNumerowana(oF, 1630, 615, 300, 80, p, ".");
    // Positions 21 and 22 close page 1, ending at 455 where the grey background stops.
    WierszPitD1(oF, 535, 1375,
                {"Kwota przypadająca do odliczenia od przychodu w PIT-28",
                 "Kwotę tę należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3. załącznika "
                 "PIT/D\" zeznania",
                 "PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."},
                p);
    WierszPitD1(oF, 455, 1375,
                {"Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37",
                 "Od kwoty z poz. 20 należy odjąć kwotę z poz. 21. Kwotę tę należy wpisać w wierszu \"Odliczenia "
                 "mieszkaniowe - wykazane",
                 "w części B.3. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
                 "zeznaniach."},
                p);

    // This marks sheet 1 of 2 of form version 31.
    NUMERSTRONY(oF, "PIT/D", 31, 1, 2);
}

void ZmianaPitD(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!F.Zawiera(1) || !F[1]) return;
    ZMIANAFORMULARZNIPPESEL_2(*F[1], nPole);
    // NIP/PESEL changes are handled first on every call. The page is redrawn only when the active
    // form data accepts the change or lWymus forces it.
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWymus)) return;
    F[1]->PrzerysujPola(lWymus, nPole);
}
