#pragma once
// The children grid of KreatorDzieci and the window of one child's months and limits. The grid
// edits the working records it is given in place (see KreatorDzieci.h); the window works on a copy
// of the whole list, recomputed by the set's child relief at every change, and writes the child's
// months and limits into the grid's record only when accepted.

#include "platform/core/PrzegladarkaKreator.h"
#include "platform/core/PrzegladarkaKreatorOkno.h"

#include <array>
#include <memory>
#include <string>

class PrzegladarkaDzieci : public PrzegladarkaKreator {
public:
    PrzegladarkaDzieci(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize);
    PrzegladarkaDzieci& create();
    bool StworzKomorke(const std::vector<int>& aPos) override;
    void itemSelected() override;
    Wartosc pustyWiersz() override;
    // The birth date as shown: the mask "DD-MM-RRRR" (with the program's separator) for a value
    // that is no date, "" for the empty date, else the date in the program's format.
    static std::string DToC(const Wartosc& xData);

private:
    BITMAPA obraz_;
};

class PrzegladarkaDzieciOdliczenia : public PrzegladarkaKreatorOkno {
public:
    // Lays the window out over the grid's record nDziecko (from 1); Activate shows it.
    PrzegladarkaDzieciOdliczenia(Wartosc aDziecko, PrzegladarkaKreator& oPrzegladarka, int nDziecko);
    // Every control into the working copy, then ObliczIUaktualnij.
    void PobierzObliczIUaktualnij();
    // The working list recomputed by the open set and this child's values put back.
    void ObliczIUaktualnij();

    int nIleOsob = 1;
    std::string cPodatnik = "Podatnik";
    std::string cMalzonek = "Małżonek";
    Wartosc aDaneRef;
    // [person][month], and [taxpayer, spouse, joint][proposed, actual].
    std::array<std::array<std::shared_ptr<POLEZAZNACZENIA>, 12>, 2> aOdliczenia{};
    std::array<std::array<std::shared_ptr<POLEZLOTOWKI>, 2>, 3> aOdliczeniaKwoty{};
    PrzegladarkaKreator* oPrzegladarka = nullptr;
    Tablica aDzieciKopia;
    Wartosc aDzieckoKopia;
    int nDziecko = 0;
    RozmiarOkna rozmiar() const { return rozmiar_; }

private:
    RozmiarOkna rozmiar_;
};
