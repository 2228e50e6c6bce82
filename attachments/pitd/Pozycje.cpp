// The stored positions of PIT/D, numbered as the official form (version 31) prints its boxes.
// Field numbers run per page in the order the values are added.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"

void InicjalizujFormularzDanePITD(FormularzDane& oFD) {
    oFD.UstalLiczbePol(PitD::LiczbaPozycji);
    int nPole = 0;
    // Identifier boxes of the taxpayer and the spouse: choice, NIP, PESEL.
    for (int p = 1; p <= 2; ++p)
        for (int i = 0; i < 3; ++i) oFD.DodajPole(p, 1, ++nPole);
    for (int p = 3; p <= 16; ++p) oFD.DodajPole(p, 1, ++nPole);
    // The interest calculator's loan, interest and deduction, on the fields of its own sheet.
    for (int r = 1; r <= 3; ++r) oFD.DodajPole(10, 1, r, 2, 1);
    for (int i = 0; i < 2; ++i) oFD.DodajPole(17, 1, ++nPole); // kind of expense, two lines
    for (int p = 18; p <= 22; ++p) oFD.DodajPole(p, 1, ++nPole);
    nPole = 0;
    for (int p = 23; p <= PitD::LiczbaPozycji; ++p) oFD.DodajPole(p, 2, ++nPole);
    oFD.KorzystajZ(ObliczFormularzDanePITD, [](FormularzDane&) { UruchomPitD(); });
}
