// The stored positions of PIT-2K, numbered as the official form (version 9) prints its boxes:
// 1 to 16 used, 17 to 38 declared and empty. Field numbers follow the page.

#include "attachments/pit2k/Pit2K.h"

#include "forms/data/FormularzDane.h"

void InicjalizujFormularzDanePIT2K(FormularzDane& oFD) {
    oFD.UstalLiczbePol(Pit2K::LiczbaPozycji);
    int nPole = 0;
    // Identifier boxes of the taxpayer and the spouse: choice, NIP, PESEL.
    for (int p = 1; p <= 2; ++p)
        for (int i = 0; i < 3; ++i) oFD.DodajPole(p, 1, ++nPole);
    for (int p = 3; p <= 8; ++p) oFD.DodajPole(p, 1, ++nPole);
    for (int i = 0; i < 4; ++i) oFD.DodajPole(9, 1, ++nPole); // the four squares
    for (int p = 10; p <= 16; ++p) {
        // The years are whole numbers, as their comb and the e-declaration take them.
        const bool lRok = p >= 12 && p <= 14;
        oFD.DodajPole(p, 1, ++nPole, lRok ? std::optional<int>(0) : std::nullopt);
    }
    oFD.KorzystajZ(ObliczFormularzDanePIT2K, [](FormularzDane&) { UruchomPit2K(); });
}
