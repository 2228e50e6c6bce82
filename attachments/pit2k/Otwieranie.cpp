// Opening PIT-2K on its one page, its refresh and the check before printing.

#include "attachments/pit2k/Pit2K.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "sections/NipPesel.h"
#include "sections/StronyFormularza.h"

// Whoever owns the PIT/D, the statement is shown as the taxpayer's form.
bool UruchomPit2K() {
    return UruchomFormularzZestawu(Pit2K::Kod, Pit2K::Rodzaj, "PIT-2K", Pit2K::LiczbaStron, Pit2K::PolaStrony,
                                   UZUPELNIJPIT2K, SprawdzFormularzPit2K);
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
