// The three reference positions of PIT-28, PIT-36 and PIT-37 (who carries the PIT/D, the code of
// that return, the other spouse's identification) kept in step with the set's PIT/D state both
// ways: a change of the first two moves the PIT/D, every computation rewrites all three.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsStron.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

#include <string>

namespace {

int RodzajZwrotuPitD(const std::string& cKod) {
    if (cKod == "PIT28") return 1;
    if (cKod == "PIT36") return 2;
    if (cKod == "PIT37") return 3;
    return 0;
}

bool SkladaRodzajPitD(const FormularzZestawienie& z, int nKto, int nRodzaj) {
    switch (nRodzaj) {
    case 1: return z.lPit28[nKto];
    case 2: return z.lPit36[nKto];
    case 3: return z.lPit37[nKto];
    default: return false;
    }
}

// The other spouse's identification laid out over the parts of the return's position.
void WpiszDaneMalzonkaPitD(FormularzDane& fd, const FormularzZestawienie& z, int nInny, int nPozId) {
    const auto& d = z.aDaneOsobowe[nInny];
    const std::string I = VAL(d[14]) == 0 ? d[1] : d[13];
    const std::string& S = d[3];
    const std::string& F = d[4];
    const std::string& U = d[2];
    const int n = fd.PoleLiczbaSub(nPozId);
    if (n == 1) {
        fd.TSub(nPozId, 1, I + " " + S + " " + F + " " + U);
    } else if (n == 2) {
        fd.TSub(nPozId, 1, I + " " + S + " " + F);
        fd.TSub(nPozId, 2, U);
    } else if (n >= 3) {
        fd.TSub(nPozId, 1, I);
        fd.TSub(nPozId, 2, S + " " + F);
        fd.TSub(nPozId, 3, U);
        for (int i = 4; i <= n; ++i) fd.TSub(nPozId, i, "");
    }
}

} // namespace

namespace PitD {

void PITDBEDZIETERAZDOLACZONYDO(FormularzZestawienie& z, int nKto) {
    if (z.nPitDKogo == nKto) return;
    z.nPitDKogo = nKto;
    FormularzDane* fd = DanePitD(z);
    if (!fd) return;
    for (int p = 4; p <= 6; ++p) fd->ZamienZawartosc(p, p + 3);
    // The first column always belongs to the owner: each spouse keeps his or her amounts.
    for (int p : {13, 15, 23, 25, 32, 34}) fd->ZamienZawartosc(p, p + 1);
}

bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& oFD, int nKto, int nPoz, int nPozKto, int nPozGdzie) {
    FormularzZestawienie* zestaw = Zestaw(oFD);
    if (!zestaw || !zestaw->lPitD || (nPoz != nPozKto && nPoz != nPozGdzie)) return false;
    FormularzZestawienie& z = *zestaw;
    bool r = false;
    if (nPoz == nPozKto && z.nSklada == 3 && (nKto == 1 || nKto == 2)) {
        const int n = VAL(oFD.Pole(nPozKto)) == 2 ? 3 - nKto : nKto;
        if (z.nPitDKogo != n) {
            int nRodzaj = 0;
            for (int k : {1, 2, 3})
                if (!nRodzaj && SkladaRodzajPitD(z, n, k)) nRodzaj = k;
            if (nRodzaj) {
                z.nPitDGdzie = nRodzaj;
                PITDBEDZIETERAZDOLACZONYDO(z, n);
                r = true;
            }
        }
    }
    if (nPoz == nPozGdzie) {
        int k = static_cast<int>(VAL(oFD.Pole(nPozGdzie)));
        if (k == 0) k = RodzajZwrotuPitD(oFD.cFormularz);
        if (SkladaRodzajPitD(z, z.nPitDKogo, k)) {
            z.nPitDGdzie = k;
            r = true;
        }
    }
    return r;
}

void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& oFD, int nKto, int nPozKto, int nPozGdzie, int nPozId,
                                         bool lAktywny) {
    FormularzZestawienie* z = Zestaw(oFD);
    const int g = RodzajZwrotuPitD(oFD.cFormularz);
    bool lCzysc = false;
    if (z && z->lPitD && (z->nPitDKogo != nKto || z->nPitDGdzie != g)) {
        oFD.T(nPozKto, z->nPitDKogo == nKto ? "1" : "2");
        oFD.T(nPozGdzie, STR(z->nPitDGdzie, 1, 0));
        if (z->nPitDKogo != nKto && (nKto == 1 || nKto == 2)) WpiszDaneMalzonkaPitD(oFD, *z, 3 - nKto, nPozId);
        else lCzysc = true;
    } else {
        if (lAktywny && !ALLTRIM(oFD.Pole(nPozKto)).empty() && ALLTRIM(oFD.Pole(nPozGdzie)).empty())
            POWIADOMIENIE("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
        oFD.T(nPozKto, "");
        oFD.T(nPozGdzie, "");
        lCzysc = true;
    }
    if (lCzysc)
        for (int i = 1; i <= oFD.PoleLiczbaSub(nPozId); ++i) oFD.TSub(nPozId, i, "");
    if (!lAktywny) return;
    // The identification is never typed: it follows the set.
    if (InterfejsStron* s = SilnikStron())
        for (int i = 1; i <= oFD.PoleLiczbaSub(nPozId); ++i) {
            const FormularzDanePole& p = oFD.aPole[static_cast<size_t>(nPozId)][static_cast<size_t>(i)];
            if (p.nSumator == 0 && s->Kontrolka(p.nStrona, p.nPole)) s->UstawEdytowalne(p.nStrona, p.nPole, false);
        }
}

} // namespace PitD
