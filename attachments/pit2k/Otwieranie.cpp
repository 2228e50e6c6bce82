// Opening PIT-2K on its one page, its refresh and the check before printing.

#include "attachments/pit2k/Pit2K.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "sections/NipPesel.h"
#include "sections/StronyFormularza.h"
#include "set/FormularzZestawienie.h"

bool UruchomPit2K() {
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany()) return false;
    // Whoever owns the PIT/D, the statement is shown as the taxpayer's form.
    KtoSklada = 0;
    z->AktywizujFormularz(std::nullopt, std::string(Pit2K::Kod));
    if (!oAktywnyFormularzDane || oAktywnyFormularzDane->cFormularz != Pit2K::Kod) return false;
    if (!InicjalizacjaFormularza()) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza(Pit2K::Kod);
    TypFormularza = wpis ? wpis->nRodzaj : Pit2K::Rodzaj;

    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz("PIT-2K", Pit2K::LiczbaStron);
    ZbudujStronyFormularza(wpis, Pit2K::LiczbaStron, Pit2K::PolaStrony, "PIT2K");
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    UZUPELNIJPIT2K();
    SprawdzFormularz = [] { SprawdzFormularzPit2K(); };
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

void UZUPELNIJPIT2K() {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    fd->UaktualnijFormularz();
    if (!F.Zawiera(1) || !F[1]) return;
    UZUPELNIJFORMULARZNIPPESEL_2(*F[1]);
    ZmianaPit2K(1, 1, nullptr, true);
}

// Nothing on PIT-2K is required before printing.
void SprawdzFormularzPit2K() {}
