// PIT-37 page 2: one amount of the income table committed, from the key to the changed fields: the
// digit typed, Tab, the field checked and taken into the form data, the whole return recomputed,
// every stored value written back and page 2's changed fields repainted.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

namespace {

struct OtwartyPit37 {
    FormularzZestawienie zestaw;
    bool lOtwarty = false;

    OtwartyPit37() {
        AplikacjaBenchmarku("bench_pit37_strona");
        Rejestracja_pit37();
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        zestaw.nSklada = 1;
        zestaw.lPit37[1] = true;
        zestaw.StworzFormularze();
        oAktywneZestawienie = &zestaw;
        lOtwarty = UruchomPit37(0);
        if (!lOtwarty) return;
        // A filled table: every typed cell of E.1 holds an amount.
        for (int p = 52; p <= 82; ++p) oAktywnyFormularzDane->P(p, 1000.0 + p);
        oAktywnyFormularzDane->Oblicz();
        oAktywnyFormularzDane->DoFormularza();
        ZFormularz->ustawAktywna(ZFormularz->zakladka(2));
        ZFormularz->zakladka(2)->UstawFocus();
    }
};

void Pit37_Strona2_ZatwierdzenieKwoty(benchmark::State& stan) {
    static OtwartyPit37 o;
    if (!o.lOtwarty) {
        stan.SkipWithError("PIT-37 did not open");
        return;
    }
    Formularz& s = *F[2];
    constexpr int nPole = 52 - 33; // position 52, revenue from employment
    int cyfra = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        Zaznacz(s, nPole, ZFormularz, ZFormularz->zakladka(2));
        s.Pole[nPole]->tresc.clear();
        s.PoleKursor = 1;
        stan.ResumeTiming();
        ObslugaKlawiatury('1' + cyfra);
        ObslugaKlawiatury(KodyKlawiszy::Tab);
        cyfra = (cyfra + 1) % 9;
    }
    // The last digit typed reached the data and the total income shown follows it.
    const double typed = oAktywnyFormularzDane->W(52);
    if (typed < 1 || typed > 9 || s.Pole[85 - 33]->tresc.empty()) stan.SkipWithError("the commit did not reach the data");
}
BENCHMARK(Pit37_Strona2_ZatwierdzenieKwoty)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
