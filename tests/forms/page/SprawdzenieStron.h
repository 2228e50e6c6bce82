#pragma once
// What the page tests of the forms check on every form: a field inside the box drawn for its
// position, and the open form printed to a PDF file.

#include "tests/sections/PomocSekcji.h"

#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "platform/print/Drukowanie.h"
#include "sections/Konwencje.h"

#include <string>
#include <vector>

// The field's active area lies inside a box whose label begins with the position's number.
inline bool PoleWRamcePozycji(const CPole& p, const std::vector<Ramka>& ramki, int nPoz) {
    const Punkt a = p._pos;
    const Rozmiar b = p._size;
    const std::string numer = sekcje::Numer(nPoz);
    for (const Ramka& r : ramki)
        if (r.podpis.rfind(numer, 0) == 0 && a.x >= r.x && a.y >= r.y && a.x + b.szer <= r.x + r.szer &&
            a.y + b.wys <= r.y + r.wys)
            return true;
    return false;
}

// The open form printed into the PDF file pdf without a printer's limits: the pages printed, or
// -1 when the job failed.
inline int DrukujOtwartyFormularzDoPDF(const std::string& pdf) {
    IgnorujOgraniczeniaDrukarki = true;
    WymusWydrukDoPlikuPDF = pdf;
    if (!WYBORDRUKARKI(false, true, true)) return -1;
    FormularzWydruk druk;
    if (!druk.Rozpocznij(true)) return -1;
    const bool lWydrukowany = druk.DrukujFormularz();
    if (!druk.Zakoncz() || !lWydrukowany) return -1;
    return druk.nStrona;
}
