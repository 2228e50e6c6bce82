// The link between an ORD-ZU and the form it justifies: its presence follows the parent's purpose
// of filing.

#include "declarations/ordzu/OrdZu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "set/FormularzZestawienie.h"

const OrdZu::Rodzic* OrdZu::RodzicWgNumeru(int nNumer) {
    for (const Rodzic& r : Rodzice)
        if (r.nNumer == nNumer) return &r;
    return nullptr;
}

const OrdZu::Rodzic* OrdZu::RodzicWgKodu(const std::string& cKod) {
    for (const Rodzic& r : Rodzice)
        if (cKod == r.cKod) return &r;
    return nullptr;
}

void OBSLUZSKLADANIEORDZU_ORDZU(FormularzDane& oFD, int nPoz, std::optional<bool> lKorekta) {
    const bool lJestKorekta = lKorekta.value_or(oFD.W(nPoz) == 2);
    auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
    if (!z) return;
    FormularzDane* oOrdZU = z->ZnajdzFormularz(oFD.nSklada, std::string(OrdZu::Kod), std::nullopt, oFD.cFormularz);
    if (lJestKorekta && !oOrdZU) {
        z->DodajFormularz(oFD.nSklada, OrdZu::Kod, oFD.cFormularz);
        // The parent's lines at once, so that a return sent before the ORD-ZU was opened has them.
        if (FormularzDane* oNowy = z->ZnajdzFormularz(oFD.nSklada, std::string(OrdZu::Kod), std::nullopt, oFD.cFormularz))
            oNowy->Oblicz();
    } else if (!lJestKorekta && oOrdZU) {
        z->OdlaczFormularzWskazany(*oOrdZU);
    } else {
        return;
    }
    UslugaJesliJest(NazwyUslug::SerializatorStworzMenu);
}
