/*
 * Opens a set-wide form and builds its pages. UruchomFormularzZestawu prepares the data and the
 * tab strip. ZbudujStronyFormularza then creates one Formularz per page into F, each passing its
 * edits through ZmianaStronyDomyslna to the active form data.
 */
#include "sections/StronyFormularza.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Formularz.h"
#include "forms/page/Widok.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {

// Redraws only when the active data reports it handled the change. Missing data, an unknown page
// or an empty slot does nothing.
void ZmianaStronyDomyslna(int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
    if (F.Zawiera(nStrona) && F[static_cast<size_t>(nStrona)]) F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
}

} // namespace

void ZbudujStronyFormularza(const WpisFormularza* wpis, int nStron, const int* aPola, const std::string& cRysunek,
                            const std::function<void(Formularz&, int n)>& dostosuj) {
    // aPola is read from index 1 to nStron, so it needs nStron+1 entries; index 0 is unused.
    for (int n = 1; n <= nStron; ++n) {
        auto s = std::make_unique<Formularz>(aPola[n], 2100, 2950, 800, 1123, ZFormularz, ZFormularz->zakladka(n), cRysunek);
        // Set before dostosuj and the registry builder, so either of them may replace this
        // handler.
        s->Zmiana = ZmianaStronyDomyslna;
        if (dostosuj) dostosuj(*s, n);
        // Registry pages are zero-based (page n uses aStrony[n-1]); pages past that list keep only
        // the default handler.
        if (wpis && n <= static_cast<int>(wpis->aStrony.size())) {
            const StronaFormularza& strona = wpis->aStrony[static_cast<size_t>(n - 1)];
            if (strona.Zrob) strona.Zrob(*s);
        }
        F[static_cast<size_t>(n)] = std::move(s);
    }
}

bool UruchomFormularzZestawu(const std::string& cKod, int nRodzaj, const std::string& cZakladka, int nStron,
                             const int* aPola, const std::function<void()>& uzupelnij,
                             const std::function<void()>& sprawdz) {
    // The open form is finished and its tabs emptied before the new one is activated.
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany()) return false;
    KtoSklada = 0;
    z->AktywizujFormularz(std::nullopt, cKod);
    // Nothing is built unless the active data is now form cKod.
    if (!oAktywnyFormularzDane || oAktywnyFormularzDane->cFormularz != cKod) return false;
    if (!InicjalizacjaFormularza()) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza(cKod);
    // The registry's kind takes precedence over nRodzaj.
    TypFormularza = wpis ? wpis->nRodzaj : nRodzaj;

    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz(cZakladka, nStron);
    ZbudujStronyFormularza(wpis, nStron, aPola, cKod);
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    // Filling runs once every page exists, before page 1 is shown.
    if (uzupelnij) uzupelnij();
    SprawdzFormularz = sprawdz;
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}
