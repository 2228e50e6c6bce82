// The one entry point of PIT-37: its entry in the form registry.

#include "returns/pit37/Pit37.h"
#include "returns/pit37/EDeklaracjaPit37.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Sumator.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "set/FormularzZestawienie.h"

namespace {
// The spouse's fields take typing only when the spouses file jointly.
bool Pit37Wspolnie() {
    // When there is no open set, or it is not a FormularzZestawienie, the cast yields null and the
    // answer is false.
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oAktywneZestawienie);
    return z && z->nSklada == 2;
}
} // namespace

void Rejestracja_pit37() {
    // The standard entry of "PIT37" is copied into w, so the overrides below change only this copy
    // until it is registered.
    WpisFormularza w = *WpisStandardowy("PIT37");
    w.InicjalizujFormularzDane = InicjalizujFormularzDanePIT37;
    w.ObliczFormularzDane = ObliczFormularzDanePIT37;
    // Opens the person in the global KtoSklada; UruchomPit37 turns it to 0 when the set files
    // jointly.
    w.Uruchom = [] { UruchomPit37(KtoSklada); };
    w.Uzupelnij = UZUPELNIJPIT37;
    // Answers true whatever the check found; its findings stay in FormularzPoprawny.
    w.SprawdzFormularz = [] {
        SprawdzFormularzPit37();
        return true;
    };
    w.Sumatory = SumatoryPit37();
    w.SiatkaSumatorow = [](int) { return SiatkaSumatora::OgolnaMala; };
    // Each page's builder, painter and change handler (Strona1.cpp ... Strona5.cpp).
    w.aStrony.resize(Pit37::LiczbaStron);
    // Pit37Wspolnie is asked each time a page is built, not once at registration, so whether the
    // spouse's fields take typing follows the set's current nSklada.
    w.aStrony[0] = {[](Formularz& f) { ZrobPit37(f, Pit37Wspolnie()); }, RysujPit37,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit37(s, p, Z, lWymus); }};
    w.aStrony[1] = {[](Formularz& f) { ZrobPit37_2(f, Pit37Wspolnie()); }, RysujPit37_2,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit37_2(s, p, Z, lWymus); }};
    w.aStrony[2] = {[](Formularz& f) { ZrobPit37_3(f, Pit37Wspolnie()); }, RysujPit37_3,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit37_3(s, p, Z, lWymus); }};
    w.aStrony[3] = {[](Formularz& f) { ZrobPit37_4(f, Pit37Wspolnie()); }, RysujPit37_4,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit37_4(s, p, Z, lWymus); }};
    w.aStrony[4] = {[](Formularz& f) { ZrobPit37_5(f, Pit37Wspolnie()); }, RysujPit37_5,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit37_5(s, p, Z, lWymus); }};
    w.lEDeklaracjaGlowna = true;
    // Each call builds a new e-declaration holding the address of the form data it is given.
    w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit37>(&fd); };
    RejestrujEDeklaracjePit37();
    RejestrujFormularz(std::move(w));
}
