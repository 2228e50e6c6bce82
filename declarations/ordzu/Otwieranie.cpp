// Opening ORD-ZU for a person and a parent, filling the open form and its check before printing.

#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Wartosc.h"
#include "set/FormularzZestawienie.h"

// A form that is already open is ended before the new one is built, so the page built below is the
// only one in use.
bool UruchomOrdZU(int nKto, int nDoKtorego) {
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany()) return false;
    // In the parent table, numbers 2 and 4 are PIT36 and PIT37. On a joint return (nSklada 2),
    // PIT36 with nKto 1 is therefore opened as person 0.
    if (z->nSklada == 2 && (nDoKtorego == 2 || nDoKtorego == 4)) nKto = 0; // a joint return's is the taxpayer's
    // 0 means the parent kept from the last opening. If DoKtoregoSkladaOrdZU holds no number, this
    // stays 0, RodzicWgNumeru finds nothing and the form is activated without a parent code.
    if (nDoKtorego == 0) nDoKtorego = DoKtoregoSkladaOrdZU.JestLiczba() ? static_cast<int>(DoKtoregoSkladaOrdZU.Liczba()) : 0;
    KtoSklada = nKto;
    DoKtoregoSkladaOrdZU = Wartosc(nDoKtorego);
    const OrdZu::Rodzic* r = OrdZu::RodzicWgNumeru(nDoKtorego);
    // The set numbers persons from 1, while nKto counts from 0 (0 taxpayer, 1 spouse), so the
    // spouse is person 2 here.
    z->AktywizujFormularz(KtoSklada + 1, std::string(OrdZu::Kod), std::nullopt,
                          r ? std::optional<std::string>(r->cKod) : std::nullopt);
    // When the data cannot be prepared, nothing is built and the caller gets false.
    if (!InicjalizacjaFormularza()) return false;
    TypFormularza = OrdZu::Rodzaj;
    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz("ORD-ZU", 1);
    // Subject 2 is kept only for spouses filing jointly, so only then does it take typing.
    F[1] = ZrobOrdZU(ZFormularz, ZFormularz->zakladka(1), z->nSklada == 2);
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    // This must follow the assignment of F[1], because ZmianaOrdZU returns at once while page 1 is
    // missing.
    UZUPELNIJORDZU();
    SprawdzFormularz = [] { SprawdzFormularzOrdZU(); };
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

bool UruchomOrdZUZFD(FormularzDane& oFD) {
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany()) return false;
    const OrdZu::Rodzic* r = oFD.cZalacznikDo ? OrdZu::RodzicWgKodu(*oFD.cZalacznikDo) : nullptr;
    // KtoSklada() counts from 1, the inverse of the +1 in UruchomOrdZU. A missing or unknown
    // parent code gives 0, the parent opened last.
    return UruchomOrdZU(oFD.KtoSklada() - 1, r ? r->nNumer : 0);
}

void UZUPELNIJORDZU() {
    if (!oAktywnyFormularzDane) return;
    oAktywnyFormularzDane->UaktualnijFormularz();
    // The forced change of field 1 makes ZmianaWFormularzu and PrzerysujPola treat the whole page
    // as changed.
    ZmianaOrdZU(1, 1, ZFormularz, true);
}

void SprawdzFormularzOrdZU() {}
