// The one entry point of PIT/O: its entry in the form registry, and the services through which
// the returns and the child relief ask it.

#include "attachments/pito/PitO.h"
#include "attachments/pito/EDeklaracjaPitO.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"
#include "set/UslugiPitO.h"

namespace {
// The spouse's columns take typing when both spouses are in the set.
bool PitOMalzonek() {
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oAktywneZestawienie);
    return z && z->nSklada != 1;
}
} // namespace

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
    // Each page's builder, painter and change handler (Strona1.cpp ... Strona5.cpp).
    w.aStrony.resize(PitO::LiczbaStron);
    w.aStrony[0] = {[](Formularz& f) { ZrobPitO(f, PitOMalzonek()); }, RysujPitO,
                    [](int s, int p, FKGrupaZakladek* Z, bool l) { ZmianaPitO(s, p, Z, l); }};
    w.aStrony[1] = {[](Formularz& f) { ZrobPitO_2(f, PitOMalzonek()); }, RysujPitO_2,
                    [](int s, int p, FKGrupaZakladek* Z, bool l) { ZmianaPitO_2(s, p, Z, l); }};
    w.aStrony[2] = {[](Formularz& f) { ZrobPitO_3(f, PitOMalzonek()); }, RysujPitO_3,
                    [](int s, int p, FKGrupaZakladek* Z, bool l) { ZmianaPitO_3(s, p, Z, l); }};
    w.aStrony[3] = {[](Formularz& f) { ZrobPitO_4(f); }, RysujPitO_4,
                    [](int s, int p, FKGrupaZakladek* Z, bool l) { ZmianaPitO_4(s, p, Z, l); }};
    w.aStrony[4] = {[](Formularz& f) { ZrobPitO_5(f); }, RysujPitO_5,
                    [](int s, int p, FKGrupaZakladek* Z, bool l) { ZmianaPitO_5(s, p, Z, l); }};
    // An attachment: the return's e-declaration builds it under its own prefix.
    w.lEDeklaracjaGlowna = false;
    w.StworzEDeklaracje = [](FormularzDane& fd) -> std::shared_ptr<InterfejsEDeklaracji> {
        if (fd.cZalacznikDo.value_or("") == "PIT28") return std::make_shared<EDeklaracjaPitO28>(&fd);
        return std::make_shared<EDeklaracjaPitO3x>(&fd);
    };
    RejestrujEDeklaracjePitO();
    RejestrujFormularz(std::move(w));

    Zalaczniki().OdliczeniaPitO = [](FormularzZestawienieBaza& z, int nKto, int nCzesc, const std::string& cKod) {
        auto* zestaw = dynamic_cast<FormularzZestawienie*>(&z);
        return zestaw ? PitO::ODLICZENIAPITO(*zestaw, nKto, nCzesc, cKod) : 0.0;
    };
    UstawLimitNaDzieciPitO(PitO::LIMITNADZIECIPOLICZPITO);
    UstawWpisaneOdliczenieZTytuluDzieciPitO(PitO::WPISANEODLICZENIEZTYTULUDZIECIPITO);
}
