#include "app/Moduly.h"

#include "app/GlowneOkno.h"

void ZarejestrujModulyProgramu() {
    // Each subsystem adds its registration call here as it lands; until then start-up runs with
    // the plain main window and the services it calls report that they are not there.
    RejestrujOknoGlowne();
}
