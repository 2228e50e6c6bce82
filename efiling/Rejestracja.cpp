#include "efiling/Rejestracja.h"

void ZarejestrujEDeklaracjeWysylke() {
    // Each e-filing window registers its actions here as it lands.
}
