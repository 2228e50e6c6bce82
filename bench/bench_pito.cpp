// PIT/O: one amount committed on copy 1 of a PIT/O of three copies laying out 20 children, and
// PIT-37 recomputed over it (each commit on a PIT/O page, then the return that reads it).

#include "attachments/pito/PitO.h"
#include "forms/data/FormularzDane.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"

#include <benchmark/benchmark.h>

namespace {

struct PitOWypelniony {
    PitOWypelniony() {
        Rejestracja_pit37();
        Rejestracja_pito();
        zestaw.lInicjalizacja = false;
        zestaw.DodajFormularz(1, "PIT37");
        for (int i = 0; i < 3; ++i) zestaw.DodajFormularz(1, "PITO", "PIT37");
        zestaw.aDzieci.assign(20, FormularzZestawienie::PustyWierszDzieci());
        pit37 = zestaw.ZnajdzFormularz(1, "PIT37");
        kopia = zestaw.ZnajdzFormularz(1, "PITO", 1, "PIT37");
        pit37->P(52, 200000);
        for (int p = 11; p <= 41; p += 2) kopia->P(p, 100);
        pit37->Oblicz();
    }
    FormularzZestawienie zestaw;
    FormularzDane* pit37 = nullptr;
    FormularzDane* kopia = nullptr;
};

void BM_PitO_ZmianaKwotyIZwrot(benchmark::State& state) {
    static PitOWypelniony p;
    double kwota = 100;
    for (auto _ : state) {
        p.kopia->P(11, kwota += 1);
        p.kopia->Oblicz(11, 1);
        p.pit37->Oblicz();
        benchmark::DoNotOptimize(p.pit37->Pole(124));
    }
}
BENCHMARK(BM_PitO_ZmianaKwotyIZwrot);

} // namespace
