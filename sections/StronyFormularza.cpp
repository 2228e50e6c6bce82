#include "sections/StronyFormularza.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

#include <memory>

namespace {

void ZmianaStronyDomyslna(int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
    if (F.Zawiera(nStrona) && F[static_cast<size_t>(nStrona)]) F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
}

} // namespace

void ZbudujStronyFormularza(const WpisFormularza* wpis, int nStron, const int* aPola, const std::string& cRysunek,
                            const std::function<void(Formularz&, int n)>& dostosuj) {
    for (int n = 1; n <= nStron; ++n) {
        auto s = std::make_unique<Formularz>(aPola[n], 2100, 2950, 800, 1123, ZFormularz, ZFormularz->zakladka(n), cRysunek);
        s->Zmiana = ZmianaStronyDomyslna;
        if (dostosuj) dostosuj(*s, n);
        if (wpis && n <= static_cast<int>(wpis->aStrony.size())) {
            const StronaFormularza& strona = wpis->aStrony[static_cast<size_t>(n - 1)];
            if (strona.Zrob) strona.Zrob(*s);
        }
        F[static_cast<size_t>(n)] = std::move(s);
    }
}
