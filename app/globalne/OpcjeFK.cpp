/*
 * Init runs the core Init, then takes the payroll rules from their service; they stay nil when the
 * service is unregistered.
 */
#include "app/globalne/OpcjeFK.h"

#include "app/globalne/Uslugi.h"

OpcjeFK& OpcjeFK::Init() {
    OpcjeRdzenia::Init();
    oZasadyPlacy = UslugaJesliJest(NazwyUslug::ZasadyPlacyZestaw);
    return *this;
}

void OpcjeFK::uaktualnijZasadyPlacy() {
    if (oZasadyPlacy.JestNil()) return;
    UslugaJesliJest(NazwyUslug::ZasadyPlacyUaktualnij, {oZasadyPlacy});
}
