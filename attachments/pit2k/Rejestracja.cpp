// The one entry point of PIT-2K: its entry in the form registry.

#include "attachments/pit2k/EDeklaracjaPit2K.h"
#include "attachments/pit2k/Pit2K.h"

#include "forms/data/RejestrFormularzy.h"

// Starts from a copy of the standard entry for "PIT2K" and replaces its hooks. The check always
// reports success, since SprawdzFormularzPit2K checks nothing, and the single page gets its make,
// draw and change functions.
void Rejestracja_pit2k() {
    WpisFormularza w = *WpisStandardowy(Pit2K::Kod);
    w.InicjalizujFormularzDane = InicjalizujFormularzDanePIT2K;
    w.ObliczFormularzDane = ObliczFormularzDanePIT2K;
    w.Uruchom = [] { UruchomPit2K(); };
    w.Uzupelnij = UZUPELNIJPIT2K;
    w.SprawdzFormularz = [] {
        SprawdzFormularzPit2K();
        return true;
    };
    w.aStrony.resize(Pit2K::LiczbaStron);
    w.aStrony[0] = {ZrobPit2K, RysujPit2K,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPit2K(s, p, Z, lWymus); }};
    // Each e-declaration is built over the form data it is called with.
    w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit2K>(&fd); };
    RejestrujEDeklaracjePit2K();
    RejestrujFormularz(std::move(w));
}
