// The stored positions of DSF-1, numbered as the official form numbers them. Every value lives on
// page 1, its fields counted in the order of the table; the signature (28) has no value.

#include "declarations/dsf1/Dsf1.h"

#include "forms/data/FormularzDane.h"
#include "sections/UslugiZalacznikow.h"

namespace {

struct PozycjaDsf1 {
    int nPoz;
    int nWartosci;
};

constexpr PozycjaDsf1 PozycjeDsf1[] = {
    {1, 3}, // choice NIP / PESEL, NIP, PESEL
    {2, 1}, {3, 1}, {4, 1}, {5, 1},
    {6, 1}, // purpose of filing; the nine ORD-ZU lines follow, kept in the data only
    {7, 2}, // kind of correction, its two squares
    {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1},
    {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {27, 1},
    {29, 1},
};

} // namespace

void InicjalizujFormularzDaneDsf1(FormularzDane& oFD) {
    oFD.UstalLiczbePol(Dsf1::LiczbaPozycji);
    int nPole = 1;
    for (const PozycjaDsf1& p : PozycjeDsf1)
        for (int k = 0; k < p.nWartosci; ++k) oFD.DodajPole(p.nPoz, 1, nPole++);
    DODAJPOLAUZASADNIENIADLAORDZU(oFD, Dsf1::PozycjaCelu);
    oFD.KorzystajZ(ObliczFormularzDaneDsf1, [](FormularzDane& fd) { UruchomDsf1(fd.nSklada.value_or(1) - 1); });
}
