#pragma once
// A return that is not in the program yet, registered by its positions only: values 1 to n, one
// each, on page 1 fields of the same numbers, read and written by number in the tests.

#include "forms/data/FormularzDane.h"
#include "forms/data/RejestrFormularzy.h"

#include <string>

inline void RejestrujFormularzZastepczy(const std::string& cKod, int nPozycji = 300) {
    WpisFormularza w = *WpisStandardowy(cKod);
    w.InicjalizujFormularzDane = [nPozycji](FormularzDane& fd) {
        fd.UstalLiczbePol(nPozycji);
        for (int p = 1; p <= nPozycji; ++p) fd.DodajPole(p, 1, p, 2, 0);
    };
    RejestrujFormularz(std::move(w));
}
