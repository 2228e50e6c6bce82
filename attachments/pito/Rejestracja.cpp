// The one entry point of PIT/O: its entry in the form registry, and the services through which
// the returns and the child relief ask it.

#include "attachments/pito/PitO.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"
#include "set/UslugiPitO.h"

void Rejestracja_pito() {
    WpisFormularza w = *WpisStandardowy("PITO");
    w.InicjalizujFormularzDane = InicjalizujFormularzDanePITO;
    w.ObliczFormularzDane = ObliczFormularzDanePITO;
    w.Uruchom = [] {
        const int nr = DoKtoregoSkladaO.JestLiczba() ? static_cast<int>(DoKtoregoSkladaO.Liczba()) : 0;
        UruchomPitO(KtoSklada, nr, KtorySkladaO[KtoSklada + 1] - 1);
    };
    w.Uzupelnij = UZUPELNIJPITO;
    w.SprawdzFormularz = [] {
        SprawdzFormularzPitO();
        return true;
    };
    // The pages register here as they are written: Strona1.cpp ... Strona5.cpp.
    w.aStrony.resize(PitO::LiczbaStron);
    RejestrujFormularz(std::move(w));

    Zalaczniki().OdliczeniaPitO = [](FormularzZestawienieBaza& z, int nKto, int nCzesc, const std::string& cKod) {
        auto* zestaw = dynamic_cast<FormularzZestawienie*>(&z);
        return zestaw ? PitO::ODLICZENIAPITO(*zestaw, nKto, nCzesc, cKod) : 0.0;
    };
    UstawLimitNaDzieciPitO(PitO::LIMITNADZIECIPOLICZPITO);
    UstawWpisaneOdliczenieZTytuluDzieciPitO(PitO::WPISANEODLICZENIEZTYTULUDZIECIPITO);
}
