// One tick in the child deductions window of a joint set with 24 children: the box read, the
// whole list's child relief recomputed and the window's controls filled again.

#include "forms/data/GlobalneDanych.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/KreatorDzieci.h"
#include "wizards/filling/PrzegladarkaDzieci.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

namespace {
void TykniecieW24Dzieciach(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_dzieci");
    FormularzZestawienie z;
    z.nSklada = 2;
    z.lInicjalizacja = false;
    oAktywneZestawienie = &z;
    XbpDialogScalable okno({0, 0}, {800, 450});
    PrzegladarkaDzieci g(okno.drawingArea(), {10, 60}, {785, 300});
    g.create();
    Tablica wiersze;
    for (int i = 0; i < 24; ++i) wiersze.push_back(KreatorDzieci::SkopiujDziecko(FormularzZestawienie::PustyWierszDzieci().Tablica()));
    g.ustawIlosc(24);
    g.UstawDana(wiersze);
    PrzegladarkaDzieciOdliczenia o(g.aArray[11], g, 12);
    bool l = false;
    for (auto _ : stan) {
        o.aOdliczenia[0][2]->wypelnij(l);
        l = !l;
        benchmark::DoNotOptimize(o.aOdliczeniaKwoty[0][0]->PobierzDana());
    }
    oAktywneZestawienie = nullptr;
}
BENCHMARK(TykniecieW24Dzieciach)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
