// The one entry point of ORD-ZU: its registry entry and the link services the corrected returns call.

#include "declarations/ordzu/EDeklaracja.h"
#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/page/GlobalneStron.h"
#include "platform/runtime/Wartosc.h"
#include "sections/UslugiZalacznikow.h"

namespace {

// Finds the ORD-ZU kept for the same person whose parent code equals this parent's form code. Its
// XML goes into the parent's attachments only when CZYCOSJESTORDZU accepts it; false means nothing
// was added.
bool ZalacznikOrdZuRodzica(FormularzDane& oRodzic, XMLOBJECT& oZalaczniki) {
    FormularzZestawienieBaza* z = oRodzic.Zestawienie();
    if (!z) return false;
    const std::string cKod = oRodzic.cFormularz;
    FormularzDane* oOrdZU = z->ZnajdzFormularz(oRodzic.nSklada, std::string(OrdZu::Kod), std::nullopt, cKod);
    if (!CZYCOSJESTORDZU(oOrdZU)) return false;
    EDeklaracjaOrdZU e(*oOrdZU);
    e.StworzXML(oZalaczniki);
    return true;
}

} // namespace

void Rejestracja_ordzu() {
    // A copy of the standard entry for the code, with ORD-ZU's own functions put over it before
    // registering.
    WpisFormularza w = *WpisStandardowy(OrdZu::Kod);
    w.InicjalizujFormularzDane = InicjalizujFormularzDaneOrdZU;
    w.ObliczFormularzDane = ObliczFormularzDaneOrdZU;
    // Reopens the form for the current person and the stored parent; 0 when none is stored, which
    // UruchomOrdZU reads as the last one.
    w.Uruchom = [] {
        UruchomOrdZU(KtoSklada, DoKtoregoSkladaOrdZU.JestLiczba() ? static_cast<int>(DoKtoregoSkladaOrdZU.Liczba()) : 0);
    };
    w.Uzupelnij = UZUPELNIJORDZU;
    // SprawdzFormularzOrdZU returns nothing, so this wrapper reports success every time.
    w.SprawdzFormularz = [] {
        SprawdzFormularzOrdZU();
        return true;
    };
    w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaOrdZU>(fd); };
    RejestrujFormularz(std::move(w));

    // These two services are how the corrected returns reach ORD-ZU: one adds or detaches it as
    // the purpose of filing changes, the other puts it into their XML.
    Zalaczniki().SkladanieOrdZu = OBSLUZSKLADANIEORDZU_ORDZU;
    Zalaczniki().ZalacznikOrdZu = ZalacznikOrdZuRodzica;
}
