// The one entry point of DSF-1: its entry in the form registry.

#include "declarations/dsf1/Dsf1.h"
#include "declarations/dsf1/EDeklaracja.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"

void Rejestracja_dsf1() {
    // The entry starts from the standard entry for the DSF-1 code and overrides its hooks. The
    // check records its findings in FormularzPoprawny, and its wrapper returns true whatever was
    // found.
    WpisFormularza w = *WpisStandardowy(Dsf1::Kod);
    w.InicjalizujFormularzDane = InicjalizujFormularzDaneDsf1;
    w.ObliczFormularzDane = ObliczFormularzDaneDsf1;
    w.Uruchom = [] { UruchomDsf1(KtoSklada); };
    w.Uzupelnij = UZUPELNIJDSF1;
    w.SprawdzFormularz = [] {
        SprawdzFormularzDsf1();
        return true;
    };
    w.lEDeklaracjaGlowna = true;
    // Each e-declaration is built over the form data it is handed.
    w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaDsf1>(&fd); };
    RejestrujEDeklaracjeDsf1();
    RejestrujFormularz(std::move(w));
}
