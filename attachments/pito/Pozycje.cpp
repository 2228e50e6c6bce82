// The stored positions of PIT/O, numbered as the official form prints its boxes. Field numbers run
// per page in the order the values are added, so the table's order is the pages' field order.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"

namespace {

struct WierszPozycjiPitO {
    int nOd, nDo; // positions nOd to nDo
    int nStrona;
    int nIle;     // values of each, shown in consecutive fields
};

// Pages 1 to 5: 48, 36, 30, 40 and 30 fields. Positions 67 to 69 hold nothing.
constexpr WierszPozycjiPitO StronyPitO[] = {
    {1, 2, 1, 3},   // identifier boxes: choice, NIP, PESEL
    {3, 38, 1, 1},  // year, copy number, A.1, A.2, part B rows 1 to 10
    {39, 39, 1, 2}, // kind of the other deduction from income, two lines
    {40, 43, 1, 1},
    {44, 53, 2, 1}, // part C rows 1 to 4, the number of children and the disability square
    {54, 54, 2, 2}, // kind of the other deduction from tax, two lines
    {55, 58, 2, 1},
    {59, 62, 2, 5}, // gift recipients 1 to 4
    {63, 66, 3, 5}, // gift recipients 5 to 8
    {70, 70, 3, 10}, // child 1
    {71, 74, 4, 10},
    {75, 77, 5, 10},
};

} // namespace

int PitO::NumerZwrotu(const std::string& cKod) {
    if (cKod == "PIT36") return 1;
    if (cKod == "PIT37") return 2;
    if (cKod == "PIT28") return 3;
    return 4;
}

void InicjalizujFormularzDanePITO(FormularzDane& oFD) {
    oFD.UstalLiczbePol(PitO::LiczbaPozycji);
    int nStrona = 0, nPole = 0;
    for (const WierszPozycjiPitO& w : StronyPitO) {
        if (w.nStrona != nStrona) {
            nStrona = w.nStrona;
            nPole = 0;
        }
        for (int p = w.nOd; p <= w.nDo; ++p) {
            for (int i = 0; i < w.nIle; ++i) oFD.DodajPole(p, w.nStrona, ++nPole, 2, 0);
            // Kept in the data only, after the shown value: the internet amount of both columns,
            // and of each child-relief column the derived amount and one from a stored set.
            if (p == 27) oFD.DodajPole(27, 1, 1, 2, -1);
            if (p == 50 || p == 51) {
                oFD.DodajPole(p, 2, 1, 2, -1);
                oFD.DodajPole(p, 2, 1, 2, -1);
            }
        }
    }
    oFD.KorzystajZ(ObliczFormularzDanePITO, [](FormularzDane& fd) {
        UruchomPitO(fd.nSklada.value_or(1) - 1, PitO::NumerZwrotu(fd.cZalacznikDo.value_or("")),
                    fd.nZalacznikNr.value_or(1) - 1);
    });
}
