// Painting a full form page: about 200 drawing primitives into the screen back buffer and into
// the recording that print preview and printing replay.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlowaStrony.h"
#include "platform/gui/Aplikacja.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void PelnaStrona(Formularz& f) {
    const Kolor szary = Kolor::RGB(217, 217, 217);
    REZERE(f);
    double y = 2650;
    for (int sekcja = 0; sekcja < 6; ++sekcja) {
        f.ProstR({165, y - 380}, {1930, y}, szary);
        f.Tekst({180, y - 50}, 0, 36, "E. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO");
        for (int wiersz = 0; wiersz < 6; ++wiersz) {
            const double yw = y - 100 - wiersz * 45;
            f.Tekst({200, yw}, 900, 36, "Dochód po odliczeniu składek na ubezpieczenia społeczne (od 1 do 4)");
            f.Linia({1120, yw - 5}, {1120, yw + 40});
            f.Tekst({1300, yw}, 600, 36, MAGICZNALICZBAWYSWIETLANIA(123456.78 * (wiersz + 1)), true);
        }
        y -= 400;
    }
    f.TekstPola({200, 230}, 660, 50, "85031512345", 11, 0);
    f.TekstData({1000, 230}, 360, 50, "15052024", 0);
    NUMERSTRONY(f, "PIT-36", 31, 5, 11);
}

struct Aplikacja {
    Aplikacja() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char nazwa[] = "bench_formularze";
        static char* argv[] = {nazwa, nullptr};
        UtworzAplikacje(argc, argv);
    }
};

void StronaDoBufora(benchmark::State& stan) {
    static Aplikacja aplikacja;
    Formularz f(2100, 2950, 800 * 1.2, 1123 * 1.2);
    PowierzchniaObrazu bufor(static_cast<int>(f.wX), static_cast<int>(f.wY));
    f.oPSForm = &bufor;
    for (auto _ : stan) {
        bufor.Wyczysc();
        PelnaStrona(f);
        benchmark::DoNotOptimize(bufor.Piksel(1, 1));
    }
}
BENCHMARK(StronaDoBufora)->Unit(benchmark::kMillisecond);

void StronaDoZapisu(benchmark::State& stan) {
    static Aplikacja aplikacja;
    Formularz f(2100, 2950, 2100, 2950);
    PowierzchniaZapisu zapis;
    f.oPSForm = &zapis;
    for (auto _ : stan) {
        zapis.Wyczysc();
        PelnaStrona(f);
        benchmark::DoNotOptimize(zapis.Prymitywy().data());
    }
    const size_t prymitywow = zapis.Tylko(Prymityw::Rodzaj::Linia).size() +
                              zapis.Tylko(Prymityw::Rodzaj::Prostokat).size() +
                              zapis.Tylko(Prymityw::Rodzaj::Tekst).size();
    stan.counters["prymitywy"] = static_cast<double>(prymitywow);
}
BENCHMARK(StronaDoZapisu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
