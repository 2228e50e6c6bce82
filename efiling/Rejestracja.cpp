#include "efiling/Rejestracja.h"

#include "efiling/PlanEDeklaracji.h"
#include "efiling/WydrukUPO.h"

void ZarejestrujEDeklaracjeWysylke() {
    // Each e-filing window registers its actions here as it lands.
    ZarejestrujPlanEDeklaracji();
    ZarejestrujWydrukUPO();
}
