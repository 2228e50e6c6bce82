#include "edeclaration/WierszePodgladu.h"

void EDeklaracjaWiersze::NowyWierszOpisu() { aWiersze.push_back({false, {}}); }
void EDeklaracjaWiersze::NowyWierszPola() { aWiersze.push_back({true, {}}); }

void EDeklaracjaWiersze::DodajOpis(int nX, const std::string& cTekst) {
    if (aWiersze.empty() || aWiersze.back().lPola) NowyWierszOpisu();
    aWiersze.back().aElementy.push_back({nX, 0, cTekst, true});
}

void EDeklaracjaWiersze::DodajPole(int nX, int nSzer, const std::string& cWartosc, bool lOK) {
    if (aWiersze.empty() || !aWiersze.back().lPola) NowyWierszPola();
    aWiersze.back().aElementy.push_back({nX, nSzer, cWartosc, lOK});
}

bool EDeklaracjaWiersze::WszystkiePoprawne() const {
    for (const auto& w : aWiersze)
        for (const auto& e : w.aElementy)
            if (w.lPola && !e.lOK) return false;
    return true;
}
