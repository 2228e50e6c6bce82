// Building the set's e-declarations from the plan window, the change check and the check before
// signing or sending.
#include "efiling/PlanEDeklaracji.h"

int PlanEDeklaracji::przygotujEDeklaracje(bool& lZbudowane) {
    lZbudowane = false;
    return 0;
}

void PlanEDeklaracji::stworzWybor(PRZYCISKZIKONA&) {}
bool PlanEDeklaracji::StworzEDeklaracjeWszystkie() { return false; }
bool PlanEDeklaracji::stworzEDeklaracje() { return false; }
bool PlanEDeklaracji::CzyMoznaWyslac() { return false; }
