// The accessors over a form the size of PIT-36 (557 positions): what one recomputation of a large
// return does hundreds of times, and what the set does for every form when it is saved and read.

#include "forms/data/FormularzDane.h"
#include "forms/data/RejestrFormularzy.h"
#include "platform/company/FKBinEksport.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Pozycji = 557;

struct FormularzDuzy {
    FormularzDuzy() {
        WpisFormularza w;
        w.cKod = "BENCH557";
        w.nRodzaj = 98;
        w.InicjalizujFormularzDane = [](FormularzDane& fd) {
            fd.UstalLiczbePol(Pozycji);
            for (int i = 1; i <= Pozycji; ++i) {
                fd.DodajPole(i, 1 + i / 60, 1 + i % 60);
                if (i % 7 == 0) fd.DodajPole(i, 1 + i / 60, 61, 2, -1);
            }
            fd.KorzystajZ({}, {});
        };
        RejestrujFormularz(std::move(w));
        fd = std::make_unique<FormularzDane>(nullptr, 1, "BENCH557");
        for (int i = 1; i <= Pozycji; ++i) {
            fd->P(i, i * 123.45);
            if (i % 3 == 0) fd->Ogr(i, i * 100.0);
        }
    }
    std::unique_ptr<FormularzDane> fd;
};

FormularzDane& Formularz557() {
    static FormularzDuzy f;
    return *f.fd;
}

void BM_OdczytW(benchmark::State& s) {
    FormularzDane& fd = Formularz557();
    for (auto _ : s) {
        double suma = 0;
        for (int i = 1; i <= Pozycji; ++i) suma += fd.W(i);
        benchmark::DoNotOptimize(suma);
    }
    s.SetItemsProcessed(int64_t(s.iterations()) * Pozycji);
}
BENCHMARK(BM_OdczytW);

void BM_ZapisP(benchmark::State& s) {
    FormularzDane& fd = Formularz557();
    for (auto _ : s)
        for (int i = 1; i <= Pozycji; ++i) fd.P(i, i * 123.45);
    s.SetItemsProcessed(int64_t(s.iterations()) * Pozycji);
}
BENCHMARK(BM_ZapisP);

// A computation's typical step: read two positions, cap the result, write it.
void BM_ObliczenieFormularza(benchmark::State& s) {
    FormularzDane& fd = Formularz557();
    for (auto _ : s) {
        for (int i = 3; i <= Pozycji; ++i) {
            const double w = fd.W(i - 1) - fd.WNOgr(i - 2);
            fd.Ogr(i, 1e6).NZero(i, w);
        }
    }
    s.SetItemsProcessed(int64_t(s.iterations()) * Pozycji);
}
BENCHMARK(BM_ObliczenieFormularza);

void BM_EksportImport(benchmark::State& s) {
    FormularzDane& fd = Formularz557();
    for (auto _ : s) {
        FKBINEKSPORT zapis;
        fd.EksportujDo(zapis);
        FKBINEKSPORT odczyt;
        odczyt.Dane(zapis.Dane());
        fd.ImportujZ(odczyt);
    }
}
BENCHMARK(BM_EksportImport)->Unit(benchmark::kMicrosecond);
} // namespace
