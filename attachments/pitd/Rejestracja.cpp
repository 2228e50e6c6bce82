// The one entry point of PIT/D: its entry in the form registry, and the services through which
// the returns take their deductions and move the PIT/D between spouses and returns.

#include "attachments/pitd/PitD.h"
#include "attachments/pitd/EDeklaracjaPitD.h"

#include "forms/data/RejestrFormularzy.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

void Rejestracja_pitd() {
    WpisFormularza w = *WpisStandardowy(PitD::Kod);
    w.InicjalizujFormularzDane = InicjalizujFormularzDanePITD;
    w.ObliczFormularzDane = ObliczFormularzDanePITD;
    w.Uruchom = [] { UruchomPitD(); };
    w.Uzupelnij = UZUPELNIJPITD;
    w.SprawdzFormularz = [] {
        SprawdzFormularzPitD();
        return true;
    };
    w.aStrony.resize(PitD::LiczbaStron);
    w.aStrony[0] = {ZrobPitD, RysujPitD, [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPitD(s, p, Z, lWymus); }};
    w.aStrony[1] = {ZrobPitD_2, RysujPitD_2,
                    [](int s, int p, FKGrupaZakladek* Z, bool lWymus) { ZmianaPitD_2(s, p, Z, lWymus); }};
    w.Sumatory = SumatoryPitD();
    w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitD>(&fd); };
    RejestrujEDeklaracjePitD();
    RejestrujFormularz(std::move(w));

    Zalaczniki().OdliczeniaPitD = [](FormularzZestawienieBaza& z, int nKto, int nGrupa, int nRodzaj) {
        auto* zestaw = dynamic_cast<FormularzZestawienie*>(&z);
        return zestaw ? PitD::ODLICZENIAPITD(*zestaw, nKto, nGrupa, nRodzaj) : 0.0;
    };
    Zalaczniki().ZmianaPolDolaczeniaPitD = PitD::OBSLUZZMIANEPOLDOLACZENIAPITD;
    Zalaczniki().ZmianaPolDolaczeniaFormularza = PitD::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA;
}
