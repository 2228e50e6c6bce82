// An attachment's document: built from the element classes and written as text (what every change
// check of a set does), and checked against its shipped schema.

#include "tests/edeclaration/DokumentPitD.h"
#include "platform/xml/Schematy.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_ZbudujIZapisz(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(DokumentPitD()->save());
}
BENCHMARK(BM_ZbudujIZapisz)->Unit(benchmark::kMicrosecond);

void BM_SprawdzSchemat(benchmark::State& s) {
    const std::string xsd = LokalnySchemat(ADRES_SCHEMATU_PITD);
    auto d = DokumentPitD();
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
