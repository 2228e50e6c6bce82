// Page 2: the spouses' application for the acquired-rights deduction (B.3.1), the deductions from
// tax (C: the housing-savings relief, C.1 carried over, C.2 the amount of the year) and the
// spouses' application for them (C.2.1). Field n is position 22 + n.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Konwencje.h"

#include <memory>

namespace {

// One field of the page: the text box's lower-left corner and width (its height is always 50, set
// in ZrobPitD_2), the outline drawn around it (xR, yR, szerR, wysR), and whether it takes input.
// Fields are editable by default; in the table below only the entry for position 29 passes false.
struct PolePitD2 {
    double x, y, szer;
    double xR, yR, szerR, wysR;
    bool lEdytowalne = true;
};

// Fields 1 to 13: positions 23 to 35.
const PolePitD2 PolaPitD2[] = {
    {1450, 2495, 210, 1440, 2495, 230, 50}, {1700, 2495, 210, 1690, 2495, 230, 50},
    {1450, 2415, 210, 1440, 2415, 230, 50}, {1700, 2415, 210, 1690, 2415, 230, 50},
    {1650, 2265, 260, 1640, 2240, 280, 75}, {1650, 2105, 260, 1640, 2105, 280, 50},
    {1650, 1970, 260, 1640, 1970, 280, 50, false}, // 29 = 27 + 28
    {1650, 1890, 260, 1640, 1890, 280, 50}, {1650, 1810, 260, 1640, 1810, 280, 50},
    {1450, 1540, 210, 1440, 1540, 230, 50}, {1700, 1540, 210, 1690, 1540, 230, 50},
    {1450, 1460, 210, 1440, 1460, 230, 50}, {1700, 1460, 210, 1690, 1460, 230, 50},
};

// A row of two application columns, 80 high, from its top y: label and two instruction lines.
void WierszKolumnPitD2(Formularz& oF, double& y, int& p, const char* cOpis, const char* cLinia2, const char* cLinia3) {
    // Draws the outline of the label cell from x 235 to 1430 and its three 36-high text lines, at
    // 30, 55 and 80 below the top. It then draws two 250-wide numbered frames, one for the
    // taxpayer at 1430 and one for the spouse at 1680. Each frame takes the next number from p.
    // For the first row of B.3.1, p goes in as 23 and comes out as 25, so that row's frames are
    // positions 23 and 24, the ones its instruction line names.
    oF.Prost({235, y - 80}, {1430, y});
    oF.Tekst({245, y - 30}, 1175, 36, cOpis);
    oF.Tekst({245, y - 55}, 1175, 36, cLinia2);
    oF.Tekst({245, y - 80}, 1175, 36, cLinia3);
    sekcje::RamkaNumerowana(oF, 1430, y - 80, 250, 80, p, ".");
    sekcje::RamkaNumerowana(oF, 1680, y - 80, 250, 80, p, ".");
    // Moving y down by the row's height lets the caller stack the next row directly below this
    // one.
    y -= 80;
}

// A row of one amount, 80 high, from its top y, its outline from xL.
void WierszKwotyPitD2(Formularz& oF, double& y, int& p, double xL, const char* cOpis, const char* cLinia2,
                      const char* cLinia3) {
    // The text width 1610 - xL leaves a 10-unit margin on each side of the label. For example, xL
    // 235 gives 1375 and the indented xL 285 gives 1325. Passing null for the second or third line
    // skips it. The single 300-wide numbered frame always runs from 1630 to 1930.
    oF.Prost({xL, y - 80}, {1630, y});
    oF.Tekst({xL + 10, y - 30}, 1610 - xL, 36, cOpis);
    if (cLinia2) oF.Tekst({xL + 10, y - 55}, 1610 - xL, 36, cLinia2);
    if (cLinia3) oF.Tekst({xL + 10, y - 80}, 1610 - xL, 36, cLinia3);
    sekcje::RamkaNumerowana(oF, 1630, y - 80, 300, 80, p, ".");
    y -= 80;
}

// Draws the two 60-high column headers over the frames of WierszKolumnPitD2. It leaves y
// unchanged, so each caller moves y down by 60 itself after calling it.
void NaglowkiKolumnPitD2(Formularz& oF, double y) {
    oF.Prost({1430, y - 60}, {1680, y});
    oF.Prost({1680, y - 60}, {1930, y});
    oF.Tekst({1430, y - 43}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, y - 43}, 250, 36, "małżonek", false, true);
}

} // namespace

// Inserts the 13 table entries in table order, counting n from 1, so table entry n becomes
// position 22 + n. For example, the seventh entry becomes the read-only position 29. This order
// must match the order in which RysujPitD_2 numbers its frames.
void ZrobPitD_2(Formularz& oF) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPitD_2(f); };
    int n = 1;
    for (const PolePitD2& p : PolaPitD2)
        sekcje::WstawPole(oF, n, std::make_unique<CPole>(Punkt{p.x, p.y}, Rozmiar{p.szer, 50}, Punkt{p.xR, p.yR},
                                                         Rozmiar{p.szerR, p.wysR}, "", PoleKwota, -1, false,
                                                         p.lEdytowalne, 0));
    // The page's change callback drops the canvas pointer and passes only the page, the field and
    // the tab group on to ZmianaPitD_2.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitD_2(nStrona, nPole, Z); };
}

// Paints from the top (y 2735) downwards. p starts at 23 so that the frame numbers printed here
// match the positions of the fields inserted by ZrobPitD_2.
void RysujPitD_2(Formularz& oF) {
    REZERE(oF);
    oF.ProstR({165, 1455}, {1930, 2735}, FormSzary);
    double y = 2735;
    int p = 23;

    oF.Linia({165, y}, {1930, y});
    oF.Tekst({175, y - 50}, 1745, 46, "B.3.1. WNIOSEK MAŁŻONKÓW");
    oF.Tekst({235, y - 80}, 1685, 36,
             "(Dotyczy tylko małżonków składających odrębne zeznania PIT-37 lub składających zeznania PIT-36, "
             "PIT-28, z wyjątkiem małżonków w stosunku");
    oF.Tekst({235, y - 105}, 1685, 36, "do których orzeczono separację)");
    y -= 105;
    // The column headers share their top edge with the introductory sentence on the left, so y
    // drops by 60 only after both are drawn.
    NaglowkiKolumnPitD2(oF, y);
    oF.Tekst({245, y - 30}, 1175, 36, "Informujemy, że kwotę z poz. 21 lub 22 odliczamy od naszego dochodu (przychodu)");
    oF.Tekst({245, y - 55}, 1175, 36, "w następujący sposób:");
    y -= 60;
    WierszKolumnPitD2(oF, y, p, "Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
                      "Kwotę z poz. 23 lub 24 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3.",
                      "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu.");
    WierszKolumnPitD2(oF, y, p, "Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37",
                      "Kwotę z poz. 25 lub 26 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3.",
                      "załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach.");

    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, y - 60}, 1745, 56, "C. ODLICZENIA OD PODATKU");
    y -= 60;

    // The housing-savings row is 105 high to fit its four lines. Its single frame takes position
    // 27, because the two B.3.1 rows have already used 23 to 26.
    oF.Prost({235, y - 105}, {1630, y});
    const char* const oszczednosci[] = {
        "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku podatkowym oszczędności",
        "na jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową",
        "30% wydatków poniesionych w roku podatkowym, nie więcej niż 11 340 zł w ramach przysługującego",
        "limitu odliczeń na dany rok."};
    const double odstep[] = {30, 55, 80, 105};
    for (int i = 0; i < 4; ++i) oF.Tekst({245, y - odstep[i]}, 1375, 36, oszczednosci[i]);
    sekcje::RamkaNumerowana(oF, 1630, y - 105, 300, 105, p, ".");
    y -= 105;

    oF.Linia({165, y}, {1930, y});
    oF.Tekst({175, y - 50}, 1745, 46, "C.1. ODLICZENIA, KTÓRE NIE ZNALAZŁY POKRYCIA W PODATKU ZA LATA UBIEGŁE");
    y -= 55;
    // C.1 uses position 28. The C.2 total below it is position 29, the sum of 27 and 28, which is
    // why table entry 7 is read-only.
    WierszKwotyPitD2(oF, y, p, 235, "Kwota odliczenia", nullptr, nullptr);

    oF.Linia({165, y}, {1930, y});
    oF.Tekst({175, y - 50}, 1745, 46, "C.2. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM");
    y -= 55;
    WierszKwotyPitD2(oF, y, p, 235, "Ogółem do odliczenia w roku podatkowym", nullptr, "Suma kwot z poz. 27 i 28.");
    // The per-return rows start at 285 instead of 235, indenting them under the total. They take
    // positions 30 (PIT-28) and 31 (PIT-36 or PIT-37).
    WierszKwotyPitD2(oF, y, p, 285, "Kwota przypadająca do odliczenia od podatku w PIT-28",
                     "Kwotę tę należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2. załącznika "
                     "PIT/D\" zeznania",
                     "PIT-28, zgodnie z opisem zamieszczonym w zeznaniu.");
    WierszKwotyPitD2(oF, y, p, 285, "Kwota przypadająca do odliczenia od podatku w PIT-36 lub w PIT-37",
                     "Od kwoty z poz. 29 należy odjąć kwotę z poz. 30. Kwotę tę należy wpisać w wierszu \"Odliczenia "
                     "mieszkaniowe - wykazane",
                     "w części C.2. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
                     "zeznaniach.");

    oF.Linia({165, y}, {1930, y});
    oF.Tekst({175, y - 50}, 1745, 46, "C.2.1 WNIOSEK MAŁŻONKÓW");
    y -= 50;
    oF.Tekst({235, y - 40}, 1685, 36,
             "(Dotyczy tylko małżonków składających odrębne zeznania PIT-36, PIT-37 lub składających zeznania "
             "PIT-28, z wyjątkiem małżonków, w stosunku");
    y -= 40;
    oF.Tekst({235, y - 40}, 1685, 36, "do których orzeczono separację)");
    y -= 40;
    // The sentence and the column headers again share the same top edge. The two rows that follow
    // take positions 32/33 and 34/35, the last of the 13 fields.
    oF.Tekst({245, y - 30}, 1175, 36,
             "Informujemy, że kwotę z poz. 30 lub 31 odliczamy od naszego podatku w następujący sposób:");
    NaglowkiKolumnPitD2(oF, y);
    y -= 60;
    WierszKolumnPitD2(oF, y, p, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28",
                      "Kwotę z poz. 32 lub 33 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2.",
                      "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu.");
    WierszKolumnPitD2(oF, y, p, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w PIT-37",
                      "Kwotę z poz. 34 lub 35 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2.",
                      "załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach.");

    NUMERSTRONY(oF, "PIT/D", 31, 2, 2);
}

// Returns early when there is no active form data or when its change handler returns false. Page 2
// is redrawn only when that page exists in F.
void ZmianaPitD_2(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWymus)) return;
    if (F.Zawiera(2) && F[2]) F[2]->PrzerysujPola(lWymus, nPole);
}
