// An attachment's document: built from the element classes and written as text (what every change
// check of a set does), and checked against its shipped schema.

#include "edeclaration/Elementy.h"
#include "platform/xml/Schematy.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

std::unique_ptr<XMLDOCUMENT> Dokument() {
    auto d = std::make_unique<XMLDOCUMENT>();
    XMLOBJECT z = d->GetRootElement().addChild(XMLOBJECT(d->GetRootElement(), "Zalacznik_PIT_D"));
    EDeklaracjaNaglowek n;
    n.Stworz();
    n.oKodFormularza->Stworz("PIT/D", "PIT/D (31)", "PIT", "", "1-0E");
    n.cWariantFormularza = "31";
    n.StworzXML(z);
    EDeklaracjaIdentyfikatorOsobyFizycznej o;
    o.nWyborNIPPESEL = 1;
    o.cPESEL = "44051401458";
    o.cImiePierwsze = "Jan";
    o.cNazwisko = "Kowalski";
    o.cDataUrodzenia = "1944-05-14";
    o.StworzXML(z, "Podmiot1").setAtribute("rola", "Podatnik");
    EDeklaracjaPozycjaZbiornik p("PozycjeSzczegolowe", true);
    for (const char* nazwa : {"P_10", "P_11", "P_12", "P_29", "P_30", "P_31"})
        p.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>(nazwa, "1200.00", true));
    p.StworzXML(z);
    z.setPrefix("zd");
    z.setAtribute("xmlns:zd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/");
    z.setAtribute("xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/");
    return d;
}

void BM_ZbudujIZapisz(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Dokument()->save());
}
BENCHMARK(BM_ZbudujIZapisz)->Unit(benchmark::kMicrosecond);

void BM_SprawdzSchemat(benchmark::State& s) {
    const std::string xsd =
        LokalnySchemat("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd");
    auto d = Dokument();
    for (auto _ : s) benchmark::DoNotOptimize(d->schemaValidate(xsd));
}
BENCHMARK(BM_SprawdzSchemat)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("FISKANO_HOME", FISKANO_ZRODLA, 0); // the schemas of the source tree unless told otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
