// The one entry point of PIT-37: its entry in the form registry.

#include "returns/pit37/Pit37.h"

#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"

void Rejestracja_pit37() {
    WpisFormularza w = *WpisStandardowy("PIT37");
    w.InicjalizujFormularzDane = InicjalizujFormularzDanePIT37;
    w.ObliczFormularzDane = ObliczFormularzDanePIT37;
    w.Uruchom = [] { UruchomPit37(KtoSklada); };
    w.Uzupelnij = UZUPELNIJPIT37;
    w.SprawdzFormularz = [] {
        SprawdzFormularzPit37();
        return true;
    };
    // The pages register here as they are written: Strona1.cpp ... Strona5.cpp.
    w.aStrony.resize(Pit37::LiczbaStron);
    RejestrujFormularz(std::move(w));
}
