// The blocks that repeat down pages 2 to 5: a gift recipient of part D and a child of part E.
// Each has a painter and a field builder that walk the same heights from the same running y.

#include "attachments/pito/PitO.h"

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "sections/Konwencje.h"

#include <memory>
#include <string>

// Wraps CPole construction with empty starting text and a fixed last argument, so callers pass
// only geometry, field type, length, cell mode and editability.
std::unique_ptr<CPole> PitO::Pole(Punkt pos, Rozmiar size, Punkt ramka, Rozmiar rozmiarRamki, int nTyp, double nDl,
                                  bool lKomorki, bool lEdyt) {
    return std::make_unique<CPole>(pos, size, ramka, rozmiarRamki, "", nTyp, nDl, lKomorki, lEdyt, 0);
}

// Inserts the taxpayer's amount at x 1450 and the spouse's at 1700 as two consecutive fields. The
// spouse's field is editable only when lEdyt and lMalzonek are both true.
void PitO::KwotyWiersza(Formularz& oF, int& n, double y, double yRamki, double wysRamki, bool lEdyt, bool lMalzonek) {
    sekcje::WstawPole(oF, n, Pole({1450, y}, {210, 50}, {1440, yRamki}, {230, wysRamki}, PoleKwota, -1, false, lEdyt));
    sekcje::WstawPole(oF, n,
                      Pole({1700, y}, {210, 50}, {1690, yRamki}, {230, wysRamki}, PoleKwota, -1, false, lEdyt && lMalzonek));
}

// Two 100-character text lines sit 75 and 125 below nY. The amount pair's 100-high frames start at
// nY - 125, so they span both lines. The row then takes 130 of height.
void PitO::WierszInnejUlgi(Formularz& oF, int& n, double& nY, bool lMalzonek) {
    for (double d : {75, 125})
        sekcje::WstawPole(oF, n, Pole({600, nY - d}, {810, 50}, {590, nY - d}, {830, 50}, PoleTekst, 100, false, true));
    KwotyWiersza(oF, n, nY - 75, nY - 125, 100, true, lMalzonek);
    nY -= 130;
}

namespace {

// The caller supplies the column edges. Block D uses 1430/1680/1930, while block E uses the wider
// 1035/1482/1930 for its child columns.
void NaglowkiKolumnBloku(Formularz& oF, double y, double x1, double x2, double x3) {
    oF.Prost({x1, y - 60}, {x2, y});
    oF.Prost({x2, y - 60}, {x3, y});
    oF.Tekst({x1, y - 40}, x2 - x1, 36, "podatnik", false, true);
    oF.Tekst({x2, y - 40}, x3 - x2, 36, "małżonek", false, true);
}

} // namespace

// nPoz restarts at 1 in every block, so each gift recipient is numbered 1 to 5. The painter walks
// 60 (title), 80 (name), 80 (country), 60 (headers) and 80 (amounts), which is 360 in total.
void RYSUJPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPoz, int nNr) {
    const std::string nr = std::to_string(nNr);
    oF.Tekst({175, nY - 55}, 1745, 55, "D." + nr + ". Obdarowany (" + nr + ")");
    const double y1 = nY - 60;
    nPoz = 1;
    sekcje::RamkaNumerowana(oF, 165, y1 - 80, 1765, 80, nPoz, ". Nazwa pełna");
    sekcje::RamkaNumerowana(oF, 165, y1 - 160, 1515, 80, nPoz, ". Kraj");
    // The country-code cell is drawn by hand rather than as a numbered frame. Its number is
    // therefore printed from nPoz directly, and nPoz is advanced by hand.
    oF.Prost({1680, y1 - 160}, {1930, y1 - 80});
    oF.Tekst({1690, y1 - 110}, 230, 36, std::to_string(nPoz) + ". Kod kraju");
    ++nPoz;
    const double y2 = y1 - 160;
    NaglowkiKolumnBloku(oF, y2, 1430, 1680, 1930);
    const double y3 = y2 - 60;
    oF.Prost({165, y3 - 80}, {1500, y3});
    oF.Tekst({175, y3 - 30}, 1245, 36, "Wysokość darowizny przekazanej obdarowanemu");
    sekcje::RamkaNumerowana(oF, 1430, y3 - 80, 250, 80, nPoz, ".");
    sekcje::RamkaNumerowana(oF, 1680, y3 - 80, 250, 80, nPoz, ".");
    nY -= PitO::WysokoscObdarowanego;
}

// Inserts five fields: the 400-character name, the 50-character country, the 2-character code in
// cells, and the taxpayer's and spouse's amounts. The spouse's amount takes input only when
// lMalzonek is true.
void POLAPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPole, bool lMalzonek) {
    const double y = nY;
    sekcje::WstawPole(oF, nPole, PitO::Pole({185, y - 135}, {1725, 50}, {175, y - 135}, {1745, 50}, PoleTekst, 400, false, true));
    sekcje::WstawPole(oF, nPole, PitO::Pole({185, y - 215}, {1475, 50}, {175, y - 215}, {1495, 50}, PoleTekst, 50, false, true));
    // The two-letter country code; the change handler checks it against the country dictionary.
    sekcje::WstawPole(oF, nPole, PitO::Pole({1755, y - 215}, {100, 50}, {1690, y - 215}, {230, 50}, PoleTekst, 2, true, true));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1450, y - 355}, {210, 50}, {1440, y - 355}, {230, 50}, PoleKwota, -1, false, true));
    sekcje::WstawPole(oF, nPole,
                      PitO::Pole({1700, y - 355}, {210, 50}, {1690, y - 355}, {230, 50}, PoleKwota, -1, false, lMalzonek));
    // The steps add up to 360, the same height the painter walks, so painter and builder leave nY
    // at the same place.
    for (double d : {55, 5, 160, 60, 80}) nY -= d;
}

// The block is 60 + 80 + 80 + 60 + 3 × 80 = 520 high, and numbers PESEL, names, date and the six
// column frames from 1 upwards.
void RYSUJPITO_DZIECKO(Formularz& oF, double& nY, int& nPoz, int nNr) {
    const std::string nr = std::to_string(nNr);
    oF.Tekst({175, nY - 55}, 1745, 55, "E." + nr + ". Dane identyfikacyjne dziecka (" + nr + ")");
    const double y1 = nY - 60;
    nPoz = 1;
    sekcje::RamkaNumerowana(oF, 165, y1 - 80, 870, 80, nPoz, ". PESEL");
    sekcje::RamkaNumerowana(oF, 1035, y1 - 80, 895, 80, nPoz, ". Pierwsze imię");
    const double y2 = y1 - 80;
    sekcje::RamkaNumerowana(oF, 165, y2 - 80, 870, 80, nPoz, ". Nazwisko");
    sekcje::RamkaNumerowana(oF, 1035, y2 - 80, 895, 80, nPoz, ". Data urodzenia (dzień-miesiąc-rok)");
    const double y3 = y2 - 80;
    NaglowkiKolumnBloku(oF, y3, 1035, 1482, 1930);
    double yr = y3 - 60;
    const char* wiersze[] = {"Liczba miesięcy, za które przysługuje odliczenie (w tym niepełnych)",
                             "Przysługujące odliczenie z tytułu ulgi na dzieci 9)", "Ulga dla rodzin 4+"};
    for (int w = 0; w < 3; ++w) {
        oF.Prost({165, yr - 80}, {1500, yr});
        // The row's text ends where its boxes begin, so no box covers it.
        oF.Tekst({175, yr - 30}, 850, 36, wiersze[w]);
        sekcje::RamkaNumerowana(oF, 1035, yr - 80, 447, 80, nPoz, ".");
        sekcje::RamkaNumerowana(oF, 1482, yr - 80, 448, 80, nPoz, ".");
        // Only the last row, the relief for families of four or more, shows a "1. tak" caption
        // beside each of its two squares.
        if (w == 2) {
            oF.Tekst({1255, yr - 70}, 150, 36, "1. tak");
            oF.Tekst({1702, yr - 70}, 150, 36, "1. tak");
        }
        yr -= 80;
    }
    nY -= PitO::WysokoscDziecka;
}

// Inserts ten fields: PESEL, first name, surname, date of birth, two month counts, two relief
// amounts and two yes/no squares.
void POLAPITO_DZIECKO(Formularz& oF, double& nY, int& nPole) {
    const double y = nY;
    // Identity, months and relief come from the set's children (the children wizard); only the
    // squares of the relief for families of four or more take input.
    sekcje::WstawPole(oF, nPole, PitO::Pole({285, y - 135}, {730, 50}, {175, y - 135}, {850, 50}, PolePesel, 11, true, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1055, y - 135}, {855, 50}, {1045, y - 135}, {875, 50}, PoleTekst, 80, false, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({185, y - 215}, {830, 50}, {175, y - 215}, {850, 50}, PoleTekst, 80, false, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1450, y - 215}, {460, 50}, {1340, y - 215}, {580, 50}, PoleData, 100, false, false));
    // Each month count is a two-digit integer typed in cells, one per column.
    sekcje::WstawPole(oF, nPole, PitO::Pole({1208, y - 355}, {100, 50}, {1045, y - 355}, {427, 50}, PoleCalkowita, 2, true, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1655, y - 355}, {100, 50}, {1492, y - 355}, {428, 50}, PoleCalkowita, 2, true, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1055, y - 435}, {407, 50}, {1045, y - 435}, {427, 50}, PoleKwota, -1, false, false));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1502, y - 435}, {408, 50}, {1492, y - 435}, {428, 50}, PoleKwota, -1, false, false));
    // The 20 × 20 square sits inside a 50-high frame that starts 10 lower.
    sekcje::WstawPole(oF, nPole, PitO::Pole({1235, y - 505}, {20, 20}, {1045, y - 515}, {427, 50}, PoleTakNie, -1, false, true));
    sekcje::WstawPole(oF, nPole, PitO::Pole({1682, y - 505}, {20, 20}, {1492, y - 515}, {428, 50}, PoleTakNie, -1, false, true));
    // The steps add up to 520, the height the painter walks for a child block.
    for (double d : {60, 80, 80, 60, 80, 80, 80}) nY -= d;
}
