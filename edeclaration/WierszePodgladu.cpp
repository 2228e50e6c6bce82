/*
 * Collects the preview's rows; each element goes into the last row.
 */
#include "edeclaration/WierszePodgladu.h"

EDeklaracjaWiersze& EDeklaracjaWiersze::NowyWiersz(int nWysokosc) {
    // Heights 20 and 30 make a field row, 15 and 25 a description row, matching the heights of
    // NowyWierszPola and NowyWierszOpisu.
    aWiersze.push_back({nWysokosc >= 20 && nWysokosc != 25, nWysokosc, {}});
    return *this;
}

EDeklaracjaWiersze& EDeklaracjaWiersze::NowyWierszOpisu(bool lWyzszy) {
    aWiersze.push_back({false, lWyzszy ? 25 : 15, {}});
    return *this;
}

EDeklaracjaWiersze& EDeklaracjaWiersze::NowyWierszPola(bool lWyzszy) {
    aWiersze.push_back({true, lWyzszy ? 30 : 20, {}});
    return *this;
}

EDeklaracjaWiersze& EDeklaracjaWiersze::DodajOpis(int nX, const std::string& cTekst) {
    if (aWiersze.empty()) NowyWierszOpisu();
    aWiersze.back().aElementy.push_back({nX, 0, cTekst, true, false});
    return *this;
}

EDeklaracjaWiersze& EDeklaracjaWiersze::DodajPole(int nX, int nSzer, const std::string& cWartosc, bool lOK) {
    if (aWiersze.empty()) NowyWierszPola();
    aWiersze.back().aElementy.push_back({nX, nSzer, cWartosc, lOK, true});
    return *this;
}

bool EDeklaracjaWiersze::WszystkiePoprawne() const {
    // Descriptions are ignored: only a field with lOK false fails, and no rows gives true.
    for (const auto& w : aWiersze)
        for (const auto& e : w.aElementy)
            if (e.lPole && !e.lOK) return false;
    return true;
}
