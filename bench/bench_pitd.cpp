// PIT/D opened for spouses filing separately, each with PIT-37 and PIT-28: the open form closed,
// both pages built, the four returns recomputed with their PIT/D shares, the PIT/D recomputed and
// written into its pages.

#include "attachments/pitd/PitD.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Wejscie.h"
#include "forms/page/GlobalneStron.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

namespace {

struct ZestawPitD {
    FormularzZestawienie zestaw;

    ZestawPitD() {
        AplikacjaBenchmarku("bench_pitd");
        Rejestracja_pit37();
        Rejestracja_pitd();
        // PIT-28 by its positions only, until the return is in the program.
        WpisFormularza w = *WpisStandardowy("PIT28");
        w.InicjalizujFormularzDane = [](FormularzDane& fd) {
            fd.UstalLiczbePol(300);
            for (int p = 1; p <= 300; ++p) fd.DodajPole(p, 1, p, 2, 0);
        };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        zestaw.nSklada = 3;
        for (int k : {1, 2}) zestaw.lPit37[k] = zestaw.lPit28[k] = true;
        zestaw.lPitD = true;
        zestaw.nPitDGdzie = 3;
        zestaw.StworzFormularze();
        oAktywneZestawienie = &zestaw;
        for (int k : {1, 2}) zestaw.ZnajdzFormularz(k, std::string("PIT37"))->P(52, 60000.0 + k);
        FormularzDane* d = zestaw.ZnajdzFormularz(std::nullopt, std::string("PITD"));
        for (auto [p, kwota] : {std::pair{10, 9000.0}, {12, 3000.0}, {18, 2000.0}, {27, 800.0}}) d->P(p, kwota);
        d->Oblicz();
    }
};

void PitD_OtwarcieOsobnoPit37IPit28(benchmark::State& stan) {
    static ZestawPitD z;
    for (auto _ : stan)
        if (!UruchomPitD()) {
            stan.SkipWithError("PIT/D did not open");
            return;
        }
    // The taxpayer's PIT-37 took its share of B.1 on the way.
    if (z.zestaw.ZnajdzFormularz(1, std::string("PIT37"))->W(126) <= 0) stan.SkipWithError("no share reached PIT-37");
}
BENCHMARK(PitD_OtwarcieOsobnoPit37IPit28)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
