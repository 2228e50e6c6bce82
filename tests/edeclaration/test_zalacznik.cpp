// A PIT/D attachment built by hand from the element classes and checked, offline, against the
// schema shipped with the program.

#include "edeclaration/Elementy.h"
#include "edeclaration/Konwersje.h"
#include "platform/runtime/Blad.h"
#include "platform/xml/Schematy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* NS_PITD = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/";
const char* NS_ETD = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";

struct Dane {
    std::string pesel = "44051401458";
    std::string data = "14.05.1944";
    std::string kwota = "1200.00";
    bool lMalzonek = false;
};

// The attachment's short form: the person identifier stands in the subject's place.
std::unique_ptr<XMLDOCUMENT> PitD(const Dane& dane) {
    using K = EDeklaracjaKonwersje;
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
        o.cDataUrodzenia = K::PrzygotujDate(dane.data);
        o.StworzXML(z, podmiot).setAtribute("rola", rola);
    };
    osoba("Podmiot1", "Podatnik", dane.pesel, "Jan");
    if (dane.lMalzonek) osoba("Podmiot2", "Małżonek", "02070803628", "Anna");

    EDeklaracjaPozycjaZbiornik p("PozycjeSzczegolowe", true);
    for (const char* nazwa : {"P_10", "P_11", "P_12", "P_29", "P_30", "P_31"})
        p.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>(nazwa, dane.kwota, true));
    p.StworzXML(z);

    z.setPrefix("zd");
    z.setAtribute("xmlns:zd", NS_PITD);
    z.setAtribute("xmlns:etd", NS_ETD);
    return d;
}

std::string SchematPitD() {
    return LokalnySchemat("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd");
}

} // namespace

TEST(Zalacznik, PitDZgodnyZeSchematem) {
    const std::string xsd = SchematPitD();
    ASSERT_FALSE(xsd.empty());
    std::vector<std::string> bledy;
    auto d = PitD({});
    EXPECT_TRUE(d->schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front()) << "\n" << d->save();
    EXPECT_NE(d->save().find("<zd:Naglowek>"), std::string::npos);
    EXPECT_NE(d->save().find("<etd:PESEL>44051401458</etd:PESEL>"), std::string::npos);
    EXPECT_NE(d->save().find("<etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia>"), std::string::npos);
    Dane z;
    z.lMalzonek = true;
    EXPECT_TRUE(PitD(z)->schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front());
}

TEST(Zalacznik, PitDNiezgodnyZeSchematem) {
    const std::string xsd = SchematPitD();
    struct P {
        const char* opis;
        std::function<void(Dane&)> zmiana;
        const char* wBledzie;
    };
    const std::vector<P> przypadki = {
        {"PESEL z litera", [](Dane& d) { d.pesel = "4405140145A"; }, "PESEL"},
        {"data spoza kalendarza nie daje elementu", [](Dane& d) { d.data = "30.02.1944"; }, "DataUrodzenia"},
        {"kwota ujemna", [](Dane& d) { d.kwota = "-1.00"; }, "P_10"},
        {"pusta kwota obowiazkowa", [](Dane& d) { d.kwota = ""; }, "P_10"},
        {"ten sam PESEL u obojga", [](Dane& d) { d.pesel = "02070803628"; d.lMalzonek = true; }, "klucz_NIP_PESEL"},
    };
    for (const auto& p : przypadki) {
        Dane d;
        p.zmiana(d);
        std::vector<std::string> bledy;
        EXPECT_FALSE(PitD(d)->schemaValidate(xsd, &bledy)) << p.opis;
        ASSERT_FALSE(bledy.empty()) << p.opis;
        bool lJest = false;
        for (const auto& b : bledy) lJest = lJest || b.find(p.wBledzie) != std::string::npos;
        EXPECT_TRUE(lJest) << p.opis << ": " << bledy.front();
    }
}
