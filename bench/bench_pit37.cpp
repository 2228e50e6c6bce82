// PIT-37 recomputed: a full computation of a filled joint return (opening it, reading a set) and
// the computation after the user changes one position (every commit on its pages).

#include "forms/data/FormularzDane.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace {

struct Pit37Wypelniony {
    Pit37Wypelniony() {
        Rejestracja_pit37();
        zestaw.nSklada = 2;
        fd = std::make_unique<FormularzDane>(&zestaw, 1, "PIT37");
        for (int p = 52; p <= 121; ++p) fd->P(p, 1000.0 + p);
        fd->PSub(122, 2, 4000);
        fd->PSub(123, 2, 3000);
        fd->T(147, "12345");
        fd->Oblicz();
    }
    FormularzZestawienie zestaw;
    std::unique_ptr<FormularzDane> fd;
};

Pit37Wypelniony& Pit37() {
    static Pit37Wypelniony p;
    return p;
}

void BM_Pit37_PelneObliczenie(benchmark::State& state) {
    FormularzDane& fd = *Pit37().fd;
    for (auto _ : state) {
        fd.Oblicz();
        benchmark::DoNotOptimize(fd.Pole(137));
    }
}
BENCHMARK(BM_Pit37_PelneObliczenie);

void BM_Pit37_ZmianaPozycji52(benchmark::State& state) {
    FormularzDane& fd = *Pit37().fd;
    double kwota = 50000;
    for (auto _ : state) {
        fd.P(52, kwota += 1);
        fd.Oblicz(52, 1);
        benchmark::DoNotOptimize(fd.Pole(137));
    }
}
BENCHMARK(BM_Pit37_ZmianaPozycji52);

} // namespace
