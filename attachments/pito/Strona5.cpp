// Page 5: children 6 to 8 and the explanations of the footnote marks.

#include "attachments/pito/PitO.h"

#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"

#include <vector>

namespace {

// One footnote: its mark, the text lines drawn under it, and how far the next footnote starts
// below it.
struct ObjasnieniePitO {
    const char* cZnak;
    std::vector<const char*> aLinie;
    // The step is 40 for one line, 65 for two (60 for mark 7) and 90 for three, so about 25 per
    // added line, the same as the line step in RysujPitO_5.
    double nKrok;
};

// Built on the first call and kept for the rest of the run; each repaint gets a reference to it
// rather than a copy.
const std::vector<ObjasnieniePitO>& ObjasnieniaPitO() {
    static const std::vector<ObjasnieniePitO> o = {
        {"1)", {"Podaj kolejny numer załącznika, oznaczając jako pierwszy załącznik z wypełnioną częścią B, C lub E."}, 40},
        {"2)", {"Jeśli wypełniasz ten wiersz, wypełnij część D."}, 40},
        {"3)", {"Ustawa oznacza ustawę z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych."}, 40},
        {"4)",
         {"Wiersz 11 w części B wypełnij, jeśli obowiązujące przepisy przewidują odliczenia od dochodu (przychodu) inne "
          "niż wymienione w wierszach od 1 do 10",
          "części B.",
          "Wiersz 5 w części C wypełnij, jeśli obowiązujące przepisy przewidują odliczenia od podatku inne niż wymienione "
          "w wierszach od 1 do 4 części C."},
         90},
        {"5)", {"Jeśli wypełniasz ten wiersz, wypełnij część E."}, 40},
        {"6)",
         {"Jeśli część D jest niewystarczająca do wykazania wszystkich obdarowanych, do zeznania dołącz kolejny(e)",
          "załącznik(i) PIT/O, wykazując w nim(nich) NIP albo numer PESEL, numer załącznika oraz brakujące informacje o "
          "obdarowanych."},
         65},
        {"7)",
         {"Jeśli część E jest niewystarczająca do wykazania wszystkich dzieci, do zeznania dołącz kolejny(e) załącznik(i) "
          "PIT/O, wykazując w nim(nich) NIP albo numer",
          "PESEL, numer załącznika oraz brakujące informacje o dzieciach."},
         60},
        {"8)", {"Ulga dla rodzin 4+ oznacza zwolnienie od podatku określone w art. 21 ust. 1 pkt 153 ustawy."}, 40},
        {"9)",
         {"Wpisz kwotę obliczoną na podstawie art. 27f ust. 2, 3 i 4 ustawy, z uwzględnieniem, w przypadku obojga "
          "rodziców, opiekunów prawnych dziecka, rodziców zastępczych,",
          "wspólnego limitu określonego łącznie dla obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, "
          "pozostających w związku małżeńskim."},
         65},
    };
    return o;
}

} // namespace

void ZrobPitO_5(Formularz& oF) { PitO::StronaDzieci(oF, 5, 3); }

void RysujPitO_5(Formularz& oF) {
    // The grey area ends at 1175 rather than page 4's 655, which leaves room for three children
    // and the explanations.
    oF.ProstR({165, 1175}, {1930, 2735}, FormSzary);
    double nY = 2735;
    int nNumer = 1;
    for (int k = 6; k <= 8; ++k) RYSUJPITO_DZIECKO(oF, nY, nNumer, k);
    // Three steps of 30 lower nY by 90 before the heading.
    for (int k = 0; k < 3; ++k) nY -= 30;
    oF.Tekst({165, nY}, 1765, 46, "Objaśnienia", false, true);
    nY -= 20;
    for (const ObjasnieniePitO& o : ObjasnieniaPitO()) {
        // The mark sits at x 165 and its text at x 200, both on the same first baseline, nY - 30.
        oF.Tekst({165, nY - 30}, 1720, 36, o.cZnak);
        double y = nY - 30;
        for (const char* linia : o.aLinie) {
            oF.Tekst({200, y}, 1720, 36, linia);
            y -= 25;
        }
        // The position moves by the table's step, not by the lines drawn. For mark 4, the lines
        // fall at nY-30, nY-55 and nY-80, and the step of 90 puts the next mark at nY-120.
        nY -= o.nKrok;
    }
    NUMERSTRONY(oF, "PIT/O", 29, 5, 5);
}

void ZmianaPitO_5(int nStrona, int nPole, FKGrupaZakladek*, bool lWszystkie) { PitO::ZmianaStrony(5, nStrona, nPole, lWszystkie); }
