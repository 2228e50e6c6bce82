// The computation of DSF-1 in the form's own order: the filer's rows, the ORD-ZU, the
// identification both ways, the year, the purpose, and outside expert mode the identifier checks
// and the levy.

#include "declarations/dsf1/Dsf1.h"

#include "forms/data/FormularzDane.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "sections/Identyfikatory.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <string>

namespace {

// Position <-> element of the filer's personal data (the office, element 2, has a row of its own).
struct Dsf1Element {
    int nPoz, nSub, nElement;
};
constexpr Dsf1Element Dsf1Identyfikacja[] = {
    {1, 1, 14}, {1, 2, 1}, {1, 3, 13}, // choice, NIP, PESEL
    {8, 1, 3},  {9, 1, 4}, {10, 1, 8}, {11, 1, 24}, {12, 1, 15}, {13, 1, 16}, {14, 1, 17},
    {15, 1, 18}, {16, 1, 19}, {17, 1, 20}, {18, 1, 21}, {19, 1, 22},
    {29, 1, 26}, // the person who represents the filer
};
constexpr int Dsf1PozycjaUrzedu = 5;
constexpr int Dsf1ElementUrzedu = 2;

bool Dsf1ZmianaIdentyfikacji(int nPoz) {
    return nPoz == 1 || nPoz == 4 || nPoz == 5 || (nPoz >= 6 && nPoz <= 19) || nPoz == 29;
}

// The levy is paid in the year after the tax year of the set.
std::string Dsf1RokZaplaty(const FormularzZestawienie* z) {
    const double nRok = z ? VAL(z->cRok) : 0;
    return StrTrim((nRok > 0 ? nRok : 2024) + 1, 0);
}

void Dsf1Danina(FormularzDane& oFD) {
    oFD.P(23, std::max(0.0, oFD.W(20) - (oFD.W(21) + oFD.W(22))));
    oFD.P(24, ZAOKRAGLIJ(std::max(0.0, oFD.W(23) - Dsf1::ProgDaniny), 0));
    oFD.P(25, oFD.W(24) * Dsf1::StawkaDaniny);
    oFD.P(27, ZAOKRAGLIJ(std::max(0.0, oFD.W(25) - oFD.W(26)), 0));
}

} // namespace

void UZUPELNIJDSF1ZZALACZNIKOW(std::optional<int>) {}

void ObliczFormularzDaneDsf1(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj) {
    auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
    const int nKto = oFD.KtoSklada();
    // Spouses filing jointly keep one office, the taxpayer's.
    const int nUrzad = z && z->nSklada == 2 ? 1 : nKto;

    if (z && !z->lTrybEksperta && oFD.lUaktualniany) UZUPELNIJDSF1ZZALACZNIKOW(oFD.nSklada);
    // A sent declaration is locked like a sent return.
    oFD.UwzglednijNumerReferencyjny();
    // On every computation, so that a correction read from a file or set in expert mode has its ORD-ZU.
    OBSLUZSKLADANIEORDZU(oFD, Dsf1::PozycjaCelu, std::nullopt);
    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 10);

    if (z && nKto >= 1 && nKto <= 2) {
        WierszDanychOsobowych& wiersz = z->aDaneOsobowe[nKto];
        if (Dsf1ZmianaIdentyfikacji(nPoz)) {
            if (nPoz == 1 && oFD.WSub(1, 1) == 1 && !ALLTRIM(oFD.Pole(1, 3)).empty()) PRZEPISZDATEZPESELU(oFD, 1, 3, 10);
            for (const Dsf1Element& e : Dsf1Identyfikacja) wiersz[e.nElement] = oFD.Pole(e.nPoz, e.nSub);
            z->aDaneOsobowe[nUrzad][Dsf1ElementUrzedu] = oFD.Pole(Dsf1PozycjaUrzedu);
        } else {
            for (const Dsf1Element& e : Dsf1Identyfikacja) oFD.TSub(e.nPoz, e.nSub, wiersz[e.nElement]);
            oFD.T(4, Dsf1RokZaplaty(z));
            oFD.T(Dsf1PozycjaUrzedu, z->aDaneOsobowe[nUrzad][Dsf1ElementUrzedu]);
        }
    }

    if (ALLTRIM(oFD.Pole(Dsf1::PozycjaCelu)) != "2") oFD.T(Dsf1::PozycjaCelu, "1");

    if (!lUzupelniaj) return;
    if (nPoz == 1 && oFD.WSub(1, 1) == 0) FORMULARZDANESPRAWDZNIP(oFD, 1, 2);
    if ((nPoz == 1 || nPoz == 10) && oFD.WSub(1, 1) == 1) FORMULARZDANESPRAWDZPESEL(oFD, 10, 1, std::nullopt, 3);
    Dsf1Danina(oFD);
}
