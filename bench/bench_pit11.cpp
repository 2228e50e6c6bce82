// The PIT-11 wizard's last step: 30 information forms (PIT-11 and PIT-40A/11A, every field
// filled) summed into a joint PIT-37, which is then recomputed.

#include "forms/data/FormularzDane.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/KreatorPit11.h"
#include "wizards/filling/PrzegladarkaPit11.h"

#include <benchmark/benchmark.h>

namespace {

// A form as its window leaves it after the user filled every field.
Wartosc Formularz(int i) {
    Wartosc d11 = Tablica{}, d40 = Tablica{};
    const bool pit11 = i % 5 != 0;
    if (pit11) {
        UzupelnijDanePit11(d11);
        for (int k = 1; k <= 15; ++k)
            for (int w = 1; w <= 7; ++w)
                if (PoleZrodlaPit11(k, w)) d11.Elementy()[0].Elementy()[k - 1].Elementy()[w - 1] = 100.0 * k + w + i;
        d11.Elementy()[1].Elementy()[0].Elementy()[0] = 321.0;
        d11.Elementy()[2].Elementy()[0].Elementy()[0] = 50.0;
    } else {
        UzupelnijDanePit40A11A(d40);
        d40.Elementy()[0].Elementy()[0].Elementy()[0] = 2400.0;
        d40.Elementy()[0].Elementy()[0].Elementy()[1] = 240.0;
    }
    return Tablica{"Płatnik " + std::to_string(i), pit11 ? 1 : 2, d11, d40};
}

void BM_Pit11_Zapisz30(benchmark::State& state) {
    Rejestracja_pit37();
    FormularzZestawienie z;
    z.nSklada = 2;
    z.lPit37[1] = true;
    z.aFormularzDane.push_back(std::make_shared<FormularzDane>(&z, 1, "PIT37"));
    Tablica wiersze;
    for (int i = 1; i <= 30; ++i) wiersze.push_back(Formularz(i));
    const Wartosc w(wiersze);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KreatorPit11::ZapiszWiersze(z, 1, w));
        benchmark::DoNotOptimize(z.aFormularzDane.front()->Pole(52));
    }
}
BENCHMARK(BM_Pit11_Zapisz30);

} // namespace
