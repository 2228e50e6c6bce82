#pragma once
// KreatorF: the base of the wizards that fill data into the open set and then bring the form open
// on screen up to date. A wizard runs whole inside its init: it refuses at once, silently, without
// an open set or on a set whose return carries the reference number of a filed e-declaration.

#include "platform/core/Kreator.h"

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

class FormularzZestawienie;

class KreatorF : public Kreator {
public:
    static void initClass() { Kreator::initClass(); }
    // The open set, when a wizard may write into it; nullptr otherwise.
    static FormularzZestawienie* ZestawDoZapisu();
    // The active form recomputed from the set, each shown page's change callback run, and the
    // selected page redrawn.
    void OdswiezFormularz();
    // Closes the wizard and gives the focus back to the main window.
    void destroy() override;
};

// What gives the main window the focus after a wizard; the program sets it.
void UstawPowrotFokusuKreatora(std::function<void()> b);
void PrzywrocFokusPoKreatorze();

// A final step of the given lines whose Next closes the wizard (its destroy).
void KrokKoncowy(Kreator& k, const std::string& cId, const std::vector<std::string>& aLinie, std::function<void()> bObecny);
// The read-only description of the list's marked row at pos, and the hidden field of its record
// number; the window is then shown, as the list steps want it before their list is made.
std::pair<std::shared_ptr<POLEOPISU>, std::shared_ptr<POLELICZBY>> OpisIRekord(Kreator& k, PunktOkna pos);
// Redraws the page of the open form whose tab is selected.
void PrzerysujWybranaStrone();
