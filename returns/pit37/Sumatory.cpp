// The summing sheets of PIT-37: their rows are values 2 to 11 of the positions they sum.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"

namespace {

// The first position and the number of columns of sheet n; false for a sheet that sums nothing.
bool KolumnySumatora(const FormularzDane& fd, int n, int& nPierwsza, int& nKolumn) {
    if (n >= 10 && n <= 29 && n % 10 < 7) {
        const int g = n % 10;
        nPierwsza = Pit37::PierwszaPozycjaSumatora[g] + (n >= 20 ? Pit37::PrzesuniecieMalzonka : 0);
        nKolumn = Pit37::KolumnySumatora[g];
        return true;
    }
    if (n == 1) {
        nPierwsza = 122;
        nKolumn = fd.Zestawienie() && fd.Zestawienie()->nSklada == 2 ? 2 : 1;
        return true;
    }
    return false;
}

} // namespace

void PodsumujSumatorPit37(FormularzDane& oFD, int nSumator, bool lPrzelacz) {
    int nPierwsza = 0, nKolumn = 0;
    if (!KolumnySumatora(oFD, nSumator, nPierwsza, nKolumn)) return;
    for (int q = nPierwsza; q < nPierwsza + nKolumn; ++q) {
        const int nSub = oFD.PoleLiczbaSub(q);
        double suma = 0;
        for (int j = 2; j <= nSub; ++j) suma += oFD.WSub(q, j);
        if (lPrzelacz && oFD.WSub(q, 1) != suma) {
            // The amount typed straight into the position becomes the sheet's only row.
            for (int j = 3; j <= nSub; ++j) oFD.PSub(q, j, 0);
            oFD.PSub(q, 2, oFD.WSub(q, 1));
        } else {
            oFD.PSub(q, 1, suma);
        }
    }
    if (!lPrzelacz) ObliczFormularzDanePIT37(oFD, 55, 1, true);
}

void PODSUMUJSUMATORPIT37(int nSumator, bool lPrzelacz) {
    if (oAktywnyFormularzDane) PodsumujSumatorPit37(*oAktywnyFormularzDane, nSumator, lPrzelacz);
}
