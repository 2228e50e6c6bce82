/*
 * Draws the fixed head and the page-number box of a form page with Formularz's line, box and text
 * operations, all in form units.
 */
#include "forms/page/GlowaStrony.h"

#include "platform/runtime/Tekst.h"

void REZERE(Formularz& oF) {
    oF.Linia({165, 2740}, {1930, 2740});
    oF.Tekst({165, 2740}, 0, 65, "REZERE");
    oF.Tekst({365, 2770}, 1830, 30,
             "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI DRUKOWANYMI LITERAMI, "
             "CZARNYM LUB NIEBIESKIM KOLOREM.");
}

void NUMERSTRONY(Formularz& oF, const std::string& cKod, int nWariant, int nStrona, int nStron) {
    // Odd pages put the 400-wide box at 1530 to 1930 and even pages at 165 to 565, matching the
    // head's margins.
    const double x = nStrona % 2 == 1 ? 1530 : 165;
    oF.Prost({x, 200}, {x + 400, 240});
    // The code is right-aligned in a 180-wide box that ends before the variant text at x + 200.
    oF.Tekst({x + 20, 195}, 180, 50, ALLTRIM(cKod), true);
    oF.Tekst({x + 200, 200}, 0, 30, "(" + std::to_string(nWariant) + ")");
    oF.Linia({x + 290, 200}, {x + 290, 240});
    // A width of 0 draws one line without condensing; right alignment ends the page number at x +
    // 350, where "/count" begins.
    oF.Tekst({x + 350, 195}, 0, 50, std::to_string(nStrona), true);
    oF.Tekst({x + 350, 200}, 0, 30, "/" + std::to_string(nStron));
}
