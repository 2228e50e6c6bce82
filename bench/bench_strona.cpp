// Painting a full form page: about 200 drawing primitives into the screen back buffer and into
// the recording that print preview and printing replay.

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Both benchmarks paint the same calls, so a screen pass and a recording pass cost the same
// drawing work.
void PelnaStrona(Formularz& f) {
    SekcjeStronyWzorcowej(f);
    f.TekstPola({200, 230}, 660, 50, "85031512345", 11, 0);
    f.TekstData({1000, 230}, 360, 50, "15052024", 0);
    NUMERSTRONY(f, "PIT-36", 31, 5, 11);
}

void StronaDoBufora(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_strona");
    // The page measures 2100 by 2950 units and the view 800 × 1.2 = 960 by 1123 × 1.2 = 1347.6.
    // The buffer takes the view size cut to whole pixels.
    Formularz f(2100, 2950, 800 * 1.2, 1123 * 1.2);
    PowierzchniaObrazu bufor(static_cast<int>(f.wX), static_cast<int>(f.wY));
    f.oPSForm = &bufor;
    for (auto _ : stan) {
        // The buffer is cleared at the start of each round, so every pass paints onto an empty
        // surface.
        bufor.Wyczysc();
        PelnaStrona(f);
        // Reading a pixel uses the result, so the painting cannot be optimised away.
        benchmark::DoNotOptimize(bufor.Piksel(1, 1));
    }
}
BENCHMARK(StronaDoBufora)->Unit(benchmark::kMillisecond);

void StronaDoZapisu(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_strona");
    Formularz f(2100, 2950, 2100, 2950);
    PowierzchniaZapisu zapis;
    f.oPSForm = &zapis;
    for (auto _ : stan) {
        // Clearing the recording each round keeps it to one page's primitives instead of growing
        // with every iteration.
        zapis.Wyczysc();
        PelnaStrona(f);
        benchmark::DoNotOptimize(zapis.Prymitywy().data());
    }
    // Counted after the loop, so it is the number of lines, rectangles and texts in a single page.
    const size_t prymitywow = zapis.Tylko(Prymityw::Rodzaj::Linia).size() +
                              zapis.Tylko(Prymityw::Rodzaj::Prostokat).size() +
                              zapis.Tylko(Prymityw::Rodzaj::Tekst).size();
    stan.counters["prymitywy"] = static_cast<double>(prymitywow);
}
BENCHMARK(StronaDoZapisu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
