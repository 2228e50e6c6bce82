#pragma once
// The wizard that changes the way the open set is settled (options menu, "Zmiana typu rozliczenia
// (dodaj/usuń małżonka)"): by the taxpayer alone, by the spouses jointly on one of two legal
// bases, or by the spouses separately. Only nSklada and nOpcjaWspolnegoRozliczania change; the
// spouse's forms and data stay in the set.

#include "platform/core/Kreator.h"

#include <string>

class KreatorDodajUsunMalzonka : public Kreator {
public:
    // Runs the wizard and returns once its window has closed; false when it did not open (no set,
    // or a set with a sent e-declaration).
    bool init();
    void wyborSposobu();
    void ostrzezenie();
    void koniec();

    // The text of way n (1 to 4; any other number is way 4).
    static std::string typSposobuRozliczania(int n);

private:
    std::string cBiezacySposob;
    std::string Wybrany() const;
};
