// The computation of ORD-ZU: nothing is summed; the two subjects follow the set's personal data
// and the nine lines follow the parent form, which keeps its own copy of them.

#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"
#include "sections/Identyfikatory.h"
#include "set/FormularzZestawienie.h"

namespace {

// Identifier choice, NIP, PESEL of the personal data behind parts 1 to 3 of positions 1 and 2;
// surname, first name and date of birth behind positions 5 to 7 and 9 to 11.
constexpr int ElementyIdentyfikatora[3] = {14, 1, 13};
constexpr int ElementyNazwy[3] = {3, 4, 8};

void OrdZuDoDanychOsobowych(FormularzDane& oFD, WierszDanychOsobowych& wiersz, int nPozId, int nPozNazwy) {
    for (int i = 0; i < 3; ++i) wiersz[ElementyIdentyfikatora[i]] = oFD.Pole(nPozId, i + 1);
    for (int i = 0; i < 3; ++i) wiersz[ElementyNazwy[i]] = oFD.Pole(nPozNazwy + i);
}

void DaneOsoboweDoOrdZu(FormularzDane& oFD, const WierszDanychOsobowych& wiersz, int nPozId, int nPozNazwy) {
    for (int i = 0; i < 3; ++i) oFD.TSub(nPozId, i + 1, wiersz[ElementyIdentyfikatora[i]]);
    for (int i = 0; i < 3; ++i) oFD.T(nPozNazwy + i, wiersz[ElementyNazwy[i]]);
}

} // namespace

void ObliczFormularzDaneOrdZU(FormularzDane& oFD, int nPoz, int nSub, bool) {
    auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
    const int p1 = oFD.KtoSklada();
    const int p2 = z && z->nSklada == 2 ? 3 - p1 : 0;

    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 7);
    if (p2 && nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 11);

    if (nPoz >= 1 && nPoz <= 12) {
        // The same decoding as above: only a valid PESEL gives a date.
        if (nPoz == 1 && oFD.WSub(1, 1) == 1) PRZEPISZDATEZPESELU(oFD, 1, 3, 7);
        if (p2 && nPoz == 2 && oFD.WSub(2, 1) == 1) PRZEPISZDATEZPESELU(oFD, 2, 3, 11);
        if (z && p1 >= 1 && p1 <= 2) {
            OrdZuDoDanychOsobowych(oFD, z->aDaneOsobowe[p1], 1, 5);
            if (p2) OrdZuDoDanychOsobowych(oFD, z->aDaneOsobowe[p2], 2, 9);
        }
    } else if (z && p1 >= 1 && p1 <= 2) {
        DaneOsoboweDoOrdZu(oFD, z->aDaneOsobowe[p1], 1, 5);
        if (p2) {
            DaneOsoboweDoOrdZu(oFD, z->aDaneOsobowe[p2], 2, 9);
        } else {
            oFD.TSub(2, 2, "");
            oFD.TSub(2, 3, "");
            for (int n = 9; n <= 12; ++n) oFD.T(n, "");
        }
    }

    const OrdZu::Rodzic* r = oFD.cZalacznikDo ? OrdZu::RodzicWgKodu(*oFD.cZalacznikDo) : nullptr;
    FormularzDane* oRodzic = z && r ? z->ZnajdzFormularz(oFD.nSklada, std::string(r->cKod)) : nullptr;
    if (!oRodzic) return; // a parent gone from the set leaves the last lines
    for (int k = 1; k <= OrdZu::LiczbaLinii; ++k) {
        if (nPoz == OrdZu::PozycjaLinii)
            oRodzic->TSub(r->nPozycjaCelu, r->nCzesciPrzed + k, oFD.Pole(OrdZu::PozycjaLinii, k));
        else
            oFD.TSub(OrdZu::PozycjaLinii, k, oRodzic->Pole(r->nPozycjaCelu, r->nCzesciPrzed + k));
    }
}
