#pragma once
// The wizard that attaches one more return or attachment to the open set (the attach button of
// the main window): a list of what the set can still take, then the outcome; Finish opens the
// new form. Only first copies are added here; further copies come through the forms themselves.

#include "platform/core/Kreator.h"

#include <string>
#include <vector>

class FormularzZestawienie;

// One entry of the choice list: caption, identifier (empty for the placeholder) and, where the
// choice has a legal condition, the hint shown with it.
struct FormularzDoDodania {
    std::string cPodpis;
    std::string cIdentyfikator;
    std::string cPodpowiedz;
    friend bool operator==(const FormularzDoDodania&, const FormularzDoDodania&) = default;
};

class DolaczFormularz : public Kreator {
public:
    // Runs the wizard on the open set and returns once its window has closed; opens nothing when
    // no set is open or the set holds a sent e-declaration.
    DolaczFormularz& init();

    std::vector<FormularzDoDodania> aFormularze;

    // The text is empty when done, else says why nothing was done.
    std::string dolacz(const std::string& cIdentyfikator);
    std::string uruchomFormularz(const std::string& cIdentyfikator);
    bool formularzeDoDodania();
    void WyborFormularza();
    void Koniec();

    // What a set can still take, in the list's order; the placeholder alone when nothing.
    static std::vector<FormularzDoDodania> FormularzeDoDodania(const FormularzZestawienie& z);
};

// The hint of PIT-36L and PIT-28 in a joint set.
extern const char* const PodpowiedzWspolnegoRozliczenia;

// Registers the actions "DolaczFormularz" and "OdlaczFormularz" of the main window's buttons and
// the options menu's "KreatorDodajUsunMalzonka".
void ZarejestrujKreatorySkladu();
