// PIT/O and its return: the copies of one return, the return recomputed before its PIT/O, the
// totals and the child relief the return takes, and the tax the deductions from tax may use.
// A copy and its return recompute each other at most once each way: a copy that is on screen or
// already being recomputed as a whole is read as stored.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>

int PitO::LicznikKopii(const FormularzZestawienie& z, const std::string& cKod, int nKto) {
    if (cKod == "PIT36") return z.nPit36PitO[nKto];
    if (cKod == "PIT37") return z.nPit37PitO[nKto];
    if (cKod == "PIT28") return z.nPit28PitO[nKto];
    if (cKod == "PIT36L") return z.nPit36LPitO[nKto];
    return -1;
}

bool PitO::MaZwrot(const FormularzZestawienie& z, const std::string& cKod, int nKto) {
    if (cKod == "PIT36") return z.lPit36[nKto];
    if (cKod == "PIT37") return z.lPit37[nKto];
    if (cKod == "PIT28") return z.lPit28[nKto];
    if (cKod == "PIT36L") return z.lPit36L[nKto];
    return false;
}

namespace {

bool OsobaPoprawna(int nKto) { return nKto == 1 || nKto == 2; }

} // namespace

void PitO::ZBIERZZALICZNIKIPITO(FormularzDane& oFD, std::vector<FormularzDane*>& aLista) {
    auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
    const std::string kod = oFD.cZalacznikDo.value_or("");
    const int p = oFD.KtoSklada();
    if (!z || !OsobaPoprawna(p)) return;
    const int n = LicznikKopii(*z, kod, p);
    for (int i = 1; i <= n; ++i)
        if (FormularzDane* f = z->ZnajdzFormularz(p, "PITO", i, kod)) aLista.push_back(f);
}

void PitO::PODLICZGLOWNYDLAPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza) {
    if (z.nSklada == 2) nKto = 1;
    if (!OsobaPoprawna(nKto) || !MaZwrot(z, cDoFormularza, nKto)) return;
    // PIT-28's own totals of its PIT-28/B come in through PIT-28's computation when it lands.
    FormularzDane* zwrot = z.ZnajdzFormularz(nKto, cDoFormularza);
    if (zwrot && zwrot != oAktywnyFormularzDane) zwrot->Oblicz();
}

double PitO::ODLICZENIAPITO(FormularzZestawienie& z, int nKto, int nCzesc, const std::string& cDoFormularza) {
    if (!OsobaPoprawna(nKto)) return 0;
    const bool lWspolnie = z.nSklada == 2;
    const int wlasciciel = lWspolnie ? 1 : nKto;
    if (LicznikKopii(z, cDoFormularza, wlasciciel) == 0) return 0;
    FormularzDane* kopia = z.ZnajdzFormularz(wlasciciel, "PITO", 1, cDoFormularza);
    if (!kopia) return 0;
    if (kopia != oAktywnyFormularzDane && !kopia->lUaktualniany) kopia->Oblicz();
    const int kolumna = lWspolnie ? nKto - 1 : 0;
    return kopia->W((nCzesc == 0 ? 42 : 57) + kolumna);
}

double PitO::LIMITZPODATKUPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza) {
    if (!OsobaPoprawna(nKto)) return 0;
    FormularzDane* zwrot = z.ZnajdzFormularz(nKto, cDoFormularza);
    if (!zwrot) return 0;
    if (cDoFormularza == "PIT36") return zwrot->W(291);
    if (cDoFormularza == "PIT36L") return zwrot->W(77);
    if (cDoFormularza == "PIT37") return zwrot->W(130) + zwrot->W(132);
    if (cDoFormularza == "PIT28") return zwrot->W(227);
    return 0;
}

double PitO::LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza) {
    if (!OsobaPoprawna(nKto) || !z.ZnajdzFormularz(nKto, cDoFormularza)) return 0;
    double limit = LIMITZPODATKUPITO(z, nKto, cDoFormularza);
    FormularzDane* kopia = z.ZnajdzFormularz(nKto, "PITO", 1, cDoFormularza);
    if (!kopia) return 0;
    for (int p : {44, 45, 46, 47}) {
        kopia->Ogr(p, std::max(0.0, limit));
        limit -= kopia->W(p);
    }
    return limit;
}

double PitO::WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza) {
    if (!OsobaPoprawna(nKto)) return 0;
    FormularzDane* kopia = z.ZnajdzFormularz(z.nSklada == 2 ? 1 : nKto, "PITO", 1, cDoFormularza);
    if (!kopia) return 0;
    return kopia->W(z.nSklada == 3 ? 50 : 50 + nKto - 1);
}
