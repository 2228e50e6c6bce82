// The form's one entry point: its registry entry, and its opening function.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

// nKto is zero-based and the form is found as person nKto + 1. The function returns false before
// changing anything if there is no active set, no such form or no ZFormularz.
bool UruchomWZOR1(int nKto) {
    FormularzZestawienieBaza* z = oAktywneZestawienie;
    FormularzDane* fd = z ? z->ZnajdzFormularz(nKto + 1, Wzor1::Kod) : nullptr;
    if (!fd || !ZFormularz) return false;
    // The open form is finished and its pages removed before the active data and person are
    // switched.
    ZakonczenieFormularza();
    ZFormularz->usunWszystkie();
    oAktywnyFormularzDane = fd;
    KtoSklada = nKto;
    InicjalizacjaFormularza();
    TypFormularza = Wzor1::Rodzaj;
    ZFormularz->formularz(FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(Wzor1::Kod), 1);
    // The pages are built and marked created before the stored values are loaded into them, and
    // only then is page 1 activated.
    ZrobWZOR1_1();
    ZFormularz->utworzono();
    fd->UaktualnijFormularz();
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

void Rejestracja_wzor1() {
    WpisFormularza w;
    w.cKod = Wzor1::Kod;
    w.nRodzaj = Wzor1::Rodzaj;
    w.cNazwa = "Wzór-1";
    w.nTrzymanie = Trzymanie::RazNaOsobe;
    w.InicjalizujFormularzDane = InicjalizujFormularzDaneWZOR1;
    w.ObliczFormularzDane = ObliczFormularzDaneWZOR1;
    // Opens the form for whichever person KtoSklada holds when the entry is run.
    w.Uruchom = [] { UruchomWZOR1(KtoSklada); };
    w.StworzEDeklaracje = StworzEDeklaracjeWZOR1;
    RejestrujFormularz(std::move(w));
}
