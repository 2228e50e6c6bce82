// One action on the composition tree of a joint set with every return and attachment shown: the
// row's press, the set changed, the rows rebuilt and the shown items reconciled with them.

#include "set/FormularzZestawienie.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

namespace {
void AkcjaNaPelnymDrzewie(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_sklad");
    FormularzZestawienie z;
    z.nSklada = 2;
    z.lPit28[1] = z.lPit36[1] = z.lPitD = z.lPit2K = true;
    for (int p = 1; p <= 2; ++p) {
        z.lPit38[p] = z.lPit39[p] = z.lDsf1[p] = z.lPitM[p] = z.lPit36PitZ[p] = z.lPit36PitIP[p] = true;
        z.nPit36PitB[p] = z.nPit36PitBR[p] = z.nPit36PitMIT[p] = z.nPit36PitDS[p] = z.nPitZG[p] = 1;
    }
    XbpDialogScalable okno({0, 0}, {545, 500});
    okno.show();
    PomocnikKreatoraZestawienia d(&z, okno.drawingArea(), nullptr, {10, 30}, {520, 353}, nullptr, true);
    d.create();
    d.Uaktualnij();
    // The spouse's PIT/MIT under the joint PIT-36, taken away and given back in turn.
    auto element = [&d] { return d.element("PITMIT", d.element("MALZONEK", d.element("PIT36"))); };
    for (auto _ : stan) {
        d.kliknij(*element());
        PrzetworzZdarzenia();
    }
    stan.counters["wiersze"] = static_cast<double>(d.wiersze().size());
}
BENCHMARK(AkcjaNaPelnymDrzewie)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
