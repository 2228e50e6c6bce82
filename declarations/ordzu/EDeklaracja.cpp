// The ORD-ZU attachment of a corrected return's e-declaration.

#include "declarations/ordzu/EDeklaracja.h"

#include "declarations/ordzu/OrdZu.h"
#include "forms/data/FormularzDane.h"
#include "platform/runtime/Tekst.h"

std::string OrdZu::TrescUzasadnienia(const FormularzDane& oFD) {
    std::string cTresc;
    // Example: the lines " A ", "" and "B" give "A", then "A" again because the trailing blank is
    // trimmed away, then "A B". Blank lines therefore add nothing.
    for (int k = 1; k <= LiczbaLinii; ++k) cTresc = ALLTRIM(ALLTRIM(cTresc) + " " + ALLTRIM(oFD.Pole(PozycjaLinii, k)));
    return cTresc;
}

EDeklaracjaNaglowekOrdZU& EDeklaracjaNaglowekOrdZU::Stworz(const FormularzDane*) {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    // The values are fixed and read no form data, and the purpose of filing is not required in
    // this header.
    oKodFormularza->Stworz("ORD-ZU", "ORD-ZU (3)", "", "", "10-0E");
    cWariantFormularza = "3";
    lCelZlozeniaWymagany = false;
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

EDeklaracjaOrdZU& EDeklaracjaOrdZU::Stworz() {
    // The header is built once, but the justification is re-read from the data on every Stworz.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekOrdZU>();
        oNaglowek->Stworz(oFD_);
    }
    cTresc_ = OrdZu::TrescUzasadnienia(*oFD_);
    lStworzona_ = true;
    return *this;
}

XMLOBJECT EDeklaracjaOrdZU::StworzXML(XMLOBJECT oRodzic) {
    // StworzXML builds on first use, so it can be called without a prior Stworz.
    if (!lStworzona_) Stworz();
    // With an empty parent, the element goes into a document of its own. That document is kept, so
    // Tekst can save it later.
    const bool lSam = !oRodzic;
    if (lSam) {
        oDokument_ = std::make_unique<XMLDOCUMENT>();
        oRodzic = oDokument_->GetRootElement();
    }
    XMLOBJECT z = oRodzic.addChild(XMLOBJECT(oRodzic, "Zalacznik_ORD-ZU"));
    oNaglowek->StworzXML(z);
    EDeklaracjaPozycjaZbiornik p("PozycjeSzczegolowe", true);
    // The justification goes out as the single position P_13.
    p.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>("P_13", cTresc_, false));
    p.StworzXML(z);
    // The prefix is applied after the header and positions have been written under the element.
    z.setPrefix(OrdZu::Przedrostek);
    // Alone it declares its namespaces itself; in a return they stand on the return's root.
    if (lSam) z.setAtribute(std::string("xmlns:") + OrdZu::Przedrostek, OrdZu::PrzestrzenNazw);
    return z;
}

std::string EDeklaracjaOrdZU::Tekst() const { return oDokument_ ? oDokument_->save() : std::string(); }

EDeklaracjaOrdZU& EDeklaracjaOrdZU::StworzWszystko(const std::string& cNazwa_, const std::string&) {
    return UstalNazwe(cNazwa_, "");
}

EDeklaracjaOrdZU& EDeklaracjaOrdZU::UstalNazwe(const std::string& cNazwa_, const std::string& cNazwaPelna_) {
    cNazwa = cNazwa_;
    cNazwaPelna = cNazwaPelna_.empty() ? cNazwa_ : cNazwaPelna_;
    return *this;
}
