#include "efiling/Rejestracja.h"

#include "efiling/PlanEDeklaracji.h"

void ZarejestrujEDeklaracjeWysylke() {
    // Each e-filing window registers its actions here as it lands.
    ZarejestrujPlanEDeklaracji();
}
