#pragma once
// The ORD-ZU e-declaration: never filed alone, it is the attachment element "Zalacznik_ORD-ZU"
// that the corrected return writes last among its attachments, under the prefix "zzu".

#include "edeclaration/Elementy.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "sections/UslugiZalacznikow.h"

#include <memory>
#include <string>

class FormularzDane;

class EDeklaracjaNaglowekOrdZU : public EDeklaracjaNaglowek {
public:
    // The same header whatever the parent, also without form data.
    EDeklaracjaNaglowekOrdZU& Stworz(const FormularzDane* oFD);
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekOrdZU"; }
};

class EDeklaracjaOrdZU : public InterfejsEDeklaracji {
public:
    explicit EDeklaracjaOrdZU(FormularzDane& oFD) : oFD_(&oFD) {}
    // The header and the one position P_13: the nine lines trimmed and joined by one blank.
    EDeklaracjaOrdZU& Stworz();
    // The attachment element under oRodzic (the parent's attachments element), prefix "zzu";
    // without a parent, a document of its own holds it. Stworz runs first when it has not.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT());
    // Lists no subject rows in the preview.
    void WypelnijWierszeIntefejsu() const {}
    // An attachment only takes its names.
    EDeklaracjaOrdZU& StworzWszystko(const std::string& cNazwa, const std::string& cNazwaID) override;
    EDeklaracjaOrdZU& UstalNazwe(const std::string& cNazwa, const std::string& cNazwaPelna) override;

    // The document text of an attachment written alone (after StworzXML without a parent).
    std::string Tekst() const;
    const std::string& TrescUzasadnienia() const { return cTresc_; }

    std::unique_ptr<EDeklaracjaNaglowekOrdZU> oNaglowek;
    std::string cNazwa, cNazwaPelna;

private:
    FormularzDane* oFD_;
    std::string cTresc_;
    bool lStworzona_ = false;
    std::unique_ptr<XMLDOCUMENT> oDokument_;
};

namespace OrdZu {
inline constexpr const char* Przedrostek = "zzu";
inline constexpr const char* PrzestrzenNazw = PrzestrzenNazwOrdZu;
inline constexpr const char* AdresSchematu =
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/ORD-ZU(3)_v10-0E.xsd";
// The justification as P_13 carries it: each line trimmed, blank ones left out, one blank between.
std::string TrescUzasadnienia(const FormularzDane& oFD);
} // namespace OrdZu
