#pragma once
// Summing sheets: a small page laid over a form page on which the user adds amounts up into one
// position. A sheet is a page of its own (focus, keys, mouse and painting are the page's); it is
// painted into the sheet buffer with its lower-left corner at the buffer's origin and only its
// rectangle is copied onto the page under it.
//
// Grid convention: cells go row by row from the top, left to right; the cell of row r and column c
// is Pole[(r - 1) * ilSum + c], and row r lies between 60 (ilM - r) and 60 (ilM - r + 1) form units
// above the sheet's lower edge.

#include "forms/data/RejestrFormularzy.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Lista1.h"

#include <optional>
#include <string>

class FKGrupaZakladek;
class KanwaStrony;

class Sumator : public Formularz {
public:
    // nIlSum columns and nIlM rows on a page of nPX by nPY form units shown at nWX by nWY pixels
    // (before the zoom), the lower-left corner at (nXX, nYY) form units; nWXX / nWYY of 0 take
    // the default size (350 per column + 950 wide, 60 per row + 90 + nAddYY high). A sheet that
    // would pass the page's right or top edge is moved back to end there.
    Sumator(int nIlSum, double nPX, double nPY, double nWX, double nWY, double nXX, double nYY, int nIlM,
            double nAddYY = 0, double nWXX = 0, double nWYY = 0);

    int wejsciowe = 0; // the field of the page under the sheet that opened it
    int ilSum = 0;     // columns
    int ilM = 0;       // rows
    int TypSum = 0;    // the sheet number of the opening field
    double addYY = 0;  // extra height above the caption band

    // Always the sheet buffer.
    Formularz& FormBegin(bool lSumator = true) override;
    // The cells go; ilPole keeps its value.
    Sumator& destroy();

    // What every builder sets once the cells exist: the kind, the field that opened the sheet,
    // the page under it, the painting and change callbacks of the sheets, and the first cell to
    // enter (kept within the cells) with the caret behind its text.
    Sumator& Powiaz(int nTyp, int nStrona, int nPole, int nPierwsze = 1);
    // The sheet's size in form units.
    double SzerJednostki() const { return wXX * pX / wX; }
    double WysJednostki() const { return wYY * pY / wY; }
};

// Caption and kind tables of the sheet made last, declared anew by every ZROBSUMATOR: cell kinds
// per column or row (8), column captions (8) and row captions counted from the top (14). An
// empty caption draws nothing.
extern Lista1<std::optional<int>> sumatortypy;
extern Lista1<std::string> sumatornazwy;
extern Lista1<std::string> sumatornazwywierszy;

// The calculator sheets 96 to 99, which every form may open: registered by the calculators.
void RejestrujSumatorKalkulatora(int nTyp, SumatoryFormularza obsluga);
void WyrejestrujSumatorKalkulatora(int nTyp);

// The sheet's background: grey, then the calculator's own painting or the grid of the open form.
void RysujSumator(Sumator& oSum);
// The small grid (400 caption column, 250 per column).
void RYSUJSUMATOROGOLNYMALY(Sumator& oSum);
// A committed cell to the change handler of the sheet's kind.
void ZmianaSumator(Formularz& oSum, int nPole);
