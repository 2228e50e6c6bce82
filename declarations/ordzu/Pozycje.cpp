// The stored positions of ORD-ZU, numbered as the official form numbers them. Positions 3 and 4
// (document number, status) are declared without parts so that the numbers stay the form's.

#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"

void InicjalizujFormularzDaneOrdZU(FormularzDane& oFD) {
    oFD.UstalLiczbePol(OrdZu::LiczbaPozycji);
    for (int nSub = 1; nSub <= 3; ++nSub) oFD.DodajPole(1, 1, nSub);     // subject 1: choice, NIP, PESEL
    for (int nSub = 1; nSub <= 3; ++nSub) oFD.DodajPole(2, 1, 3 + nSub); // subject 2
    for (int n = 5; n <= 12; ++n) oFD.DodajPole(n, 1, n + 2);
    for (int k = 1; k <= OrdZu::LiczbaLinii; ++k) oFD.DodajPole(OrdZu::PozycjaLinii, 1, OrdZu::PierwszePoleLinii - 1 + k);
    oFD.KorzystajZ(ObliczFormularzDaneOrdZU, [](FormularzDane& fd) { UruchomOrdZUZFD(fd); });
}
