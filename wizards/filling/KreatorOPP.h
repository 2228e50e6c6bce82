#pragma once
// KreatorOPP: the request to pass 1.5% of the tax, filled in the chosen return (or all of them):
// the organisation picked from "OPP" gives the KRS number, the user may type a specific purpose.
// The amount is left to the return: its computation sets it outside expert mode, and in expert
// mode the amount the user typed stays.

#include "platform/core/Kreator.h"

#include <string>
#include <vector>

class FormularzDane;
class NAPIS;

class KreatorOPP : public Kreator {
public:
    struct WpisFormularza {
        std::string cOpis;
        int nKto;
        std::string cFormularz;
    };
    std::vector<WpisFormularza> aFormularze;
    FormularzDane* oFD = nullptr;
    int nPoleNumeruKRS = 0, nPoleKwotyNaOPP = 0, nPoleCeluSzczegolowego = 0;
    bool bWszystkieFormularze = false;

    static void initClass() { Kreator::initClass(); }
    bool init();
    void Start();
    void WyborFormularza();
    void WyborOPP();
    void Koniec(const std::string& cKRS, const std::string& cCelSzczegolowy);
    void BrakFormularzy();
    void BrakOPP();
    // The button "Wczytaj wykaz…": asks for the file, then loads it.
    void WczytajWykaz();
    void WczytajWykaz(const std::string& cPlik);
    // The line the last load left, shown beside the button.
    const std::string& KomunikatWykazu() const { return cKomunikatWykazu; }

private:
    bool UzupelnijTabliceFormularzy();
    void DodajPowitanie();
    void DodajPrzyciskWykazu();
    void OkreslPolaWFormularzu(int nIndeks = 0);
    bool WpiszDaneDoFormularza(const std::string& cKRS, const std::string& cCelSzczegolowy);
    std::string cKomunikatWykazu;
    NAPIS* oNapisWykazu = nullptr;
};
