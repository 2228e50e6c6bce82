// The value serialiser on a value the size of a large set record: a few dozen forms, each with a
// few hundred positions of mixed kinds.

#include "platform/runtime/SerializatorWartosci.h"

#include <benchmark/benchmark.h>

namespace {
Wartosc DuzyRekord() {
    Tablica formularze;
    for (int f = 0; f < 40; ++f) {
        Tablica pozycje;
        for (int p = 0; p < 400; ++p) {
            Tablica pole;
            pole.push_back(p);
            pole.push_back(p * 1234.56);
            pole.push_back("Pozycja zażółć gęślą jaźń " + std::to_string(p));
            pole.push_back(p % 2 == 0);
            pozycje.push_back(Wartosc(std::move(pole)));
        }
        formularze.push_back(Tablica{Wartosc("PIT-37"), Wartosc(f), Wartosc(std::move(pozycje))});
    }
    return Wartosc(std::move(formularze));
}

void BM_ZapisRekordu(benchmark::State& s) {
    Wartosc w = DuzyRekord();
    for (auto _ : s) benchmark::DoNotOptimize(SerializujWartosc(w));
}
BENCHMARK(BM_ZapisRekordu)->Unit(benchmark::kMillisecond);

void BM_OdczytRekordu(benchmark::State& s) {
    std::string b = SerializujWartosc(DuzyRekord());
    for (auto _ : s) benchmark::DoNotOptimize(DeserializujWartosc(b));
    s.SetBytesProcessed(int64_t(s.iterations()) * int64_t(b.size()));
}
BENCHMARK(BM_OdczytRekordu)->Unit(benchmark::kMillisecond);
} // namespace
