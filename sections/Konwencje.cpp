/*
 * Helpers shared by the section painters and field builders: numbered frames, the section
 * separator and field insertion.
 */
#include "sections/Konwencje.h"

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"

void FORMULARZWYSWIETLSEPARATORSEKCJI(Formularz& f, double& nY) {
    f.Linia({165, nY}, {1930, nY});
    nY -= 10;
    f.Linia({165, nY}, {1930, nY});
}

namespace sekcje {

std::string Numer(int nPoz) { return std::to_string(nPoz) + "."; }

void RamkaNumerowana(Formularz& f, double x, double y, double szer, double wys, int& nPoz, const std::string& cPodpis) {
    f.FPole({x, y}, {szer, wys}, std::to_string(nPoz) + cPodpis);
    ++nPoz;
}

void WstawPole(Formularz& f, int& nPole, std::unique_ptr<CPole> pole) {
    // When the page has no field of that number, the new field is destroyed on return. nPole still
    // advances, so later fields keep their numbers.
    if (f.Pole.Zawiera(nPole)) f.Pole[static_cast<size_t>(nPole)] = std::move(pole);
    ++nPole;
}

std::unique_ptr<CPole> PoleWRamce(double x, double szer, double y, int nTyp, double nDl, bool lEdytowalne,
                                  const std::string& cTresc) {
    // With x 235 and szer 1695, this yields text {255, y} {1655, 50} and active {245, y} {1675,
    // 50}.
    return std::make_unique<CPole>(Punkt{x + 20, y}, Rozmiar{szer - 40, 50}, Punkt{x + 10, y}, Rozmiar{szer - 20, 50},
                                   cTresc, nTyp, nDl, false, lEdytowalne, 0);
}

} // namespace sekcje
