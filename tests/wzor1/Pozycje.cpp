// The stored positions: one row per position with its official number.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/FormularzDane.h"

namespace {
struct Wiersz {
    int nPoz, nStrona, nPole, nMiejsc;
};
const Wiersz Pozycje[] = {
    {Wzor1::Imie, 1, 1, 0},
    {Wzor1::Przychod, 1, 2, 2},
    {Wzor1::Koszty, 1, 3, 2},
    {Wzor1::Dochod, 1, 4, 2},
};
} // namespace

void InicjalizujFormularzDaneWZOR1(FormularzDane& fd) {
    fd.UstalLiczbePol(Wzor1::Liczba);
    for (const Wiersz& w : Pozycje) fd.DodajPole(w.nPoz, w.nStrona, w.nPole, w.nMiejsc);
    fd.KorzystajZ(ObliczFormularzDaneWZOR1, [](FormularzDane& d) { UruchomWZOR1(d.nSklada.value_or(1) - 1); });
}
