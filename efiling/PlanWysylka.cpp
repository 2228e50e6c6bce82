// The sending window, sending through the gateway and the status request of the plan window: the
// plan lends its selection, its check before sending, its manual changes and the printout.
#include "efiling/OknoWysylki.h"
#include "efiling/PlanEDeklaracji.h"

WysylkaEDeklaracji& PlanEDeklaracji::Wysylka() {
    if (!oWysylka_) {
        oWysylka_ = std::make_unique<WysylkaEDeklaracji>();
        WysylkaEDeklaracji& w = *oWysylka_;
        w.bWybierzBiezacaEDeklaracje = [this]() -> EDeklaracja* {
            return WybierzBiezacaEDeklaracje() ? oWybranaEDeklaracja.get() : nullptr;
        };
        w.bCzyMoznaWyslac = [this] { return CzyMoznaWyslac(); };
        w.bZmienStanWyslania = [this] { zmienStanWyslania(); };
        w.bZmienNumerReferencyjny = [this] { zmienNumerReferencyjny(); };
        w.bWydrukujPotwierdzenie = [this] { wydrukujPotwierdzenie(); };
    }
    return *oWysylka_;
}

void PlanEDeklaracji::OknoWysylki() { Wysylka().OknoWysylki(); }
void PlanEDeklaracji::wyslij() { Wysylka().wyslij(); }
void PlanEDeklaracji::sprawdz(int nCzekajMs) { Wysylka().sprawdz(nCzekajMs); }
