// Opening DSF-1 on its two pages, refreshing the open form from its data and the check before
// printing.

#include "declarations/dsf1/Dsf1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Tekst.h"
#include "sections/NipPesel.h"
#include "set/FormularzZestawienie.h"

namespace {

std::string Dsf1TekstPola(int nPole) {
    const CPole* c = F.Zawiera(1) && F[1] ? F[1]->PoleNr(nPole) : nullptr;
    return c ? ALLTRIM(c->trescwidoczna()) : std::string();
}

} // namespace

bool UruchomDsf1(int nKto) {
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany()) return false;
    // The levy is each person's own, also when the spouses file jointly: the spouse's DSF-1 opens
    // as the spouse's.
    KtoSklada = nKto;
    z->AktywizujFormularz(KtoSklada + 1, std::string(Dsf1::Kod));
    if (!InicjalizacjaFormularza()) return false;
    TypFormularza = Dsf1::Rodzaj;
    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz(Dsf1::Nazwa, Dsf1::LiczbaStron);
    F[1] = ZrobDsf1(ZFormularz, ZFormularz->zakladka(1));
    F[2] = ZrobDsf1_2(ZFormularz, ZFormularz->zakladka(2));
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    UZUPELNIJDSF1();
    SprawdzFormularz = [] { SprawdzFormularzDsf1(); };
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

void UZUPELNIJDSF1() {
    if (!oAktywnyFormularzDane) return;
    oAktywnyFormularzDane->UaktualnijFormularz();
    if (F.Zawiera(1) && F[1]) UZUPELNIJFORMULARZNIPPESEL_1(*F[1]);
    // Forced: the identifier goes back to the personal data and, outside expert mode, through its check.
    ZmianaDsf1(1, 1, ZFormularz, true);
}

void SprawdzFormularzDsf1() {
    FormularzPoprawny.resize(1);
    FormularzPoprawny[0] = {Dsf1::Nazwa, true};
    if (Dsf1TekstPola(2).empty() && Dsf1TekstPola(3).empty()) FormularzPoprawny.push_back({"w poz.1", false});
}
