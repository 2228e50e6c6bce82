#pragma once
// A PIT/D attachment built by hand from the element classes, in its short form (the person
// identifier stands in the subject's place), for the schema tests and the benchmark.

#include "edeclaration/Elementy.h"
#include "edeclaration/Konwersje.h"

#include <memory>
#include <string>

struct DanePitD {
    std::string pesel = "44051401458";
    std::string data = "14.05.1944"; // as the personal data hold it, prepared for the document
    std::string kwota = "1200.00";
    bool lMalzonek = false;
};

inline std::unique_ptr<XMLDOCUMENT> DokumentPitD(const DanePitD& dane = {}) {
    auto d = std::make_unique<XMLDOCUMENT>();
    XMLOBJECT z = d->GetRootElement().addChild(XMLOBJECT(d->GetRootElement(), "Zalacznik_PIT_D"));

    EDeklaracjaNaglowek n;
    n.Stworz();
    n.oKodFormularza->Stworz("PIT/D", "PIT/D (31)", "PIT", "", "1-0E");
    n.cWariantFormularza = "31";
    n.StworzXML(z);

    const auto osoba = [&](const std::string& podmiot, const std::string& rola, const std::string& pesel,
                           const std::string& imie) {
        EDeklaracjaIdentyfikatorOsobyFizycznej o;
        o.nWyborNIPPESEL = 1;
        o.cPESEL = pesel;
        o.cImiePierwsze = imie;
        o.cNazwisko = "Kowalski";
        o.cDataUrodzenia = EDeklaracjaKonwersje::PrzygotujDate(dane.data);
        o.StworzXML(z, podmiot).setAtribute("rola", rola);
    };
    osoba("Podmiot1", "Podatnik", dane.pesel, "Jan");
    if (dane.lMalzonek) osoba("Podmiot2", "Małżonek", "02070803628", "Anna");

    EDeklaracjaPozycjaZbiornik p("PozycjeSzczegolowe", true);
    for (const char* nazwa : {"P_10", "P_11", "P_12", "P_29", "P_30", "P_31"})
        p.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>(nazwa, dane.kwota, true));
    p.StworzXML(z);

    z.setPrefix("zd");
    z.setAtribute("xmlns:zd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/");
    z.setAtribute("xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/");
    return d;
}

inline const char* ADRES_SCHEMATU_PITD =
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd";
