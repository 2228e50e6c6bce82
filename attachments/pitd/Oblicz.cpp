// The computation of PIT/D in the form's own order: the identification of both spouses in step
// with the set, their identifier checks, then the three deduction groups split between the
// returns and the spouses, with the savings deduction capped.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/runtime/Tekst.h"
#include "sections/Identyfikatory.h"
#include "set/FormularzZestawienie.h"

#include <string>

namespace {

constexpr int ElementyIdentyfikatoraPitD[] = {14, 1, 13}; // choice, NIP, PESEL
constexpr int ElementyOsobyPitD[] = {3, 4, 8};            // surname, first name, date of birth

const std::string TekstLimituOszczednosci =
    "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia na dany rok oszczędności na jednym "
    "rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową 30% wydatków poniesionych "
    "w roku podatkowym, nie więcej niż 11 340 zł w ramach przysługującego na dany rok limitu odliczeń.";

// Positions 1 and 4 to 6 always mirror the taxpayer's row, 2 and 7 to 9 the spouse's, whoever
// owns the PIT/D.
void IdentyfikacjaPitD(FormularzDane& fd, FormularzZestawienie& z, int nPoz, bool lDrugaOsoba) {
    if (nPoz >= 1 && nPoz <= 29) {
        if (nPoz == 1 && fd.WSub(1, 1) == 1 && !ALLTRIM(fd.Pole(1, 3)).empty()) PRZEPISZDATEZPESELU(fd, 1, 3, 6);
        if (lDrugaOsoba && nPoz == 2 && fd.WSub(2, 1) == 1 && !ALLTRIM(fd.Pole(2, 3)).empty())
            PRZEPISZDATEZPESELU(fd, 2, 3, 9);
        for (int i = 0; i < 3; ++i) z.aDaneOsobowe[1][ElementyIdentyfikatoraPitD[i]] = fd.Pole(1, i + 1);
        if (lDrugaOsoba && nPoz == 2)
            for (int i = 0; i < 3; ++i) z.aDaneOsobowe[2][ElementyIdentyfikatoraPitD[i]] = fd.Pole(2, i + 1);
        z.cRok = fd.Pole(3);
        for (int i = 0; i < 3; ++i) z.aDaneOsobowe[1][ElementyOsobyPitD[i]] = fd.Pole(4 + i);
        if (lDrugaOsoba && nPoz >= 7 && nPoz <= 9)
            for (int i = 0; i < 3; ++i) z.aDaneOsobowe[2][ElementyOsobyPitD[i]] = fd.Pole(7 + i);
        return;
    }
    for (int i = 0; i < 3; ++i) fd.TSub(1, i + 1, z.aDaneOsobowe[1][ElementyIdentyfikatoraPitD[i]]);
    for (int i = 0; i < 3; ++i)
        fd.TSub(2, i + 1, lDrugaOsoba ? z.aDaneOsobowe[2][ElementyIdentyfikatoraPitD[i]] : std::string());
    fd.T(3, z.cRok);
    for (int i = 0; i < 3; ++i) fd.T(4 + i, z.aDaneOsobowe[1][ElementyOsobyPitD[i]]);
    for (int i = 0; i < 3; ++i) fd.T(7 + i, lDrugaOsoba ? z.aDaneOsobowe[2][ElementyOsobyPitD[i]] : std::string());
}

void SprawdzIdentyfikatoryPitD(FormularzDane& fd, int nPoz, bool lDrugaOsoba) {
    const double wybor1 = fd.WSub(1, 1), wybor2 = fd.WSub(2, 1);
    if (nPoz == 1 && wybor1 == 0) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (nPoz == 2 && wybor2 == 0 && lDrugaOsoba) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if ((nPoz == 1 || nPoz == 6) && wybor1 == 1) FORMULARZDANESPRAWDZPESEL(fd, 6, 1, std::nullopt, 3);
    if ((nPoz == 2 || nPoz == 9) && wybor2 == 1 && lDrugaOsoba) FORMULARZDANESPRAWDZPESEL(fd, 9, 2, std::nullopt, 3);
}

// Source nZrodlo split into nA and nB: the one the user typed (nPoz) keeps its value, the other
// takes the rest. Both are capped at the source on every run, so that the two always add up to
// the present source and no cap of an earlier total stays on either.
void PodzialPitD(FormularzDane& fd, int nPoz, int nZrodlo, int nA, int nB) {
    const double suma = fd.W(nZrodlo);
    fd.Ogr(nA, suma).Ogr(nB, suma);
    if (nPoz == nA) fd.P(nB, suma - fd.W(nA));
    else fd.P(nA, suma - fd.W(nB));
}

void KolumnyWnioskuPitD(FormularzDane& fd, int nPoz, bool lAktywny, bool lWniosek, int nKto, int nZrodlo, int nA) {
    const int nB = nA + 1;
    if (!lAktywny || !lWniosek) {
        fd.P(nA, 0);
        fd.P(nB, 0);
        return;
    }
    const double suma = fd.W(nZrodlo);
    switch (nKto) {
    case 1:
        fd.Ogr(nA, suma).Ogr(nB, suma);
        fd.P(nA, suma);
        fd.P(nB, 0);
        break;
    case 2:
        fd.Ogr(nA, suma).Ogr(nB, suma);
        fd.P(nA, 0);
        fd.P(nB, suma);
        break;
    case 3: PodzialPitD(fd, nPoz, nZrodlo, nA, nB); break;
    default:
        // No column decided: the columns keep what the user typed, within the present part.
        fd.Ogr(nA, suma).Ogr(nB, suma);
        break;
    }
}

} // namespace

void OBLICZFORMULARZDANEPITDODLICZENIA(FormularzDane& oFD, int nPoz, bool lAktywny28, bool lAktywny3637,
                                       bool lWniosek28, bool lWniosek3637, int nKto28, int nKto3637, int b) {
    if (lAktywny28 && lAktywny3637) {
        PodzialPitD(oFD, nPoz, b, b + 1, b + 2);
    } else if (lAktywny28) {
        oFD.Ogr(b + 1, oFD.W(b)).Ogr(b + 2, 0);
        oFD.P(b + 1, oFD.W(b));
        oFD.P(b + 2, 0);
    } else {
        oFD.Ogr(b + 1, 0).Ogr(b + 2, oFD.W(b));
        oFD.P(b + 1, 0);
        oFD.P(b + 2, oFD.W(b));
    }
    KolumnyWnioskuPitD(oFD, nPoz, lAktywny28, lWniosek28, nKto28, b + 1, b + 3);
    KolumnyWnioskuPitD(oFD, nPoz, lAktywny3637, lWniosek3637, nKto3637, b + 2, b + 5);
}

void ObliczFormularzDanePITD(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj) {
    FormularzZestawienie* zestaw = PitD::Zestaw(oFD);
    if (!zestaw) return;
    FormularzZestawienie& z = *zestaw;
    const bool lDrugaOsoba = z.nSklada != 1;
    oFD.UwzglednijNumerReferencyjny();
    const bool a28 = PitD::AKTYWNYPITDDLAPIT28(z), w28 = PitD::WNIOSEKMALZONKOWPITDDLAPIT28(z);
    const int k28 = PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT28(z);
    const bool a3637 = PitD::AKTYWNYPITDDLAPIT3637(z), w3637 = PitD::WNIOSEKMALZONKOWPITDDLAPIT3637(z);
    const int k3637 = PitD::KTOWNIOSEKMALZONKOWPITDDLAPIT3637(z);

    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 6);
    if (lDrugaOsoba && nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 9);
    IdentyfikacjaPitD(oFD, z, nPoz, lDrugaOsoba);
    if (!lUzupelniaj) return;

    SprawdzIdentyfikatoryPitD(oFD, nPoz, lDrugaOsoba);
    OBLICZFORMULARZDANEPITDODLICZENIA(oFD, nPoz, a28, a3637, w28, w3637, k28, k3637, PitD::BazaB1);
    oFD.P(20, oFD.W(18) + oFD.W(19));
    OBLICZFORMULARZDANEPITDODLICZENIA(oFD, nPoz, a28, a3637, w28, w3637, k28, k3637, PitD::BazaB3);
    oFD.OgrInfo(27, PitD::LimitOszczednosci, TekstLimituOszczednosci);
    oFD.Ogr(27, PitD::LimitOszczednosci);
    oFD.P(29, oFD.W(27) + oFD.W(28));
    OBLICZFORMULARZDANEPITDODLICZENIA(oFD, nPoz, a28, a3637, w28, w3637, k28, k3637, PitD::BazaC2);
}
