// PIT/O: page 2 painted into the back buffer with four recipients filled (what a repaint or a
// printed page waits for), and the e-declaration of a PIT/O of three copies built and written.

#include "attachments/pito/EDeklaracjaPitO.h"
#include "attachments/pito/PitO.h"
#include "forms/data/FormularzDane.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "platform/gui/Powierzchnia.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void PitO_Strona2_Malowanie(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_pito_strona");
    UstawStronyFormularza(PitO::LiczbaStron);
    Formularz f(36, 2100, 2950, 800, 1123, nullptr, nullptr, "rys");
    ZrobPitO_2(f, true);
    // Each recipient takes five fields from 17: name, country, then two amounts at +3 and +4, with
    // +2 left empty. For b = 1 that is fields 22 to 26.
    for (int b = 0; b < 4; ++b) {
        const size_t p = static_cast<size_t>(17 + 5 * b);
        f.Pole[p]->tresc = "FUNDACJA NUMER " + std::to_string(b + 1);
        f.Pole[p + 1]->tresc = "POLSKA";
        f.Pole[p + 3]->tresc = "1250.00";
        f.Pole[p + 4]->tresc = "300.00";
    }
    PowierzchniaObrazu bufor(800, 1123);
    // The origin is zeroed and the image attached so that painting lands in the buffer.
    f.X = f.Y = 0;
    f.oPSForm = &bufor;
    for (auto _ : stan) {
        // Clearing to white makes each pass paint the whole page from scratch.
        bufor.Wyczysc(Kolor(KolorBialy));
        f.Tlo(f);
        // Fields are numbered from 1 to ilPole inclusive.
        for (int k = 1; k <= f.ilPole; ++k) f.RysujPoleEx(k, false, false);
    }
    // The buffer is declared after the form, so it is destroyed first; detaching it keeps the form
    // from holding a pointer to it.
    f.oPSForm = nullptr;
}
BENCHMARK(PitO_Strona2_Malowanie)->Unit(benchmark::kMillisecond);

void PitO_EDeklaracjaTrzechKopii(benchmark::State& stan) {
    Rejestracja_pit37();
    Rejestracja_pito();
    FormularzZestawienie z;
    z.lInicjalizacja = false;
    z.nSklada = 1;
    z.DodajFormularz(1, "PIT37");
    for (int i = 0; i < 3; ++i) z.DodajFormularz(1, "PITO", "PIT37");
    // Every copy gets eight recipients at positions 59 to 66 and eight children at 70 to 77.
    for (int nr = 1; nr <= 3; ++nr) {
        FormularzDane& k = *z.ZnajdzFormularz(1, "PITO", nr, "PIT37");
        for (int j = 0; j < 8; ++j) {
            k.TSub(59 + j, 1, "FUNDACJA " + std::to_string(nr * 10 + j));
            k.TSub(59 + j, 2, "POLSKA");
            k.PSub(59 + j, 4, 100 + j);
            k.TSub(70 + j, 1, "15292900016");
            k.PSub(70 + j, 5, 12);
            k.PSub(70 + j, 7, 1112.04);
        }
    }
    FormularzDane& kopia1 = *z.ZnajdzFormularz(1, "PITO", 1, "PIT37");
    // Only copy 1 gets amounts: the odd positions from 11 to 41, sixteen in all.
    for (int p = 11; p <= 41; p += 2) kopia1.P(p, 100);
    for (auto _ : stan) {
        // The e-declaration is built inside the loop, so each iteration measures creating the
        // document and writing its XML text.
        EDeklaracjaPitO3x e(&kopia1);
        e.cPrzedrostek = "zo3x";
        e.Stworz();
        e.StworzXML();
        benchmark::DoNotOptimize(e.TekstXML());
    }
}
BENCHMARK(PitO_EDeklaracjaTrzechKopii)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
