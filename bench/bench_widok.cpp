// The page view as the user waits for it: a page shown (painted whole into the back buffer, then
// copied by the canvas's paint event), one scroll step (the copy only) and one field repainted.

#include "bench/Wspolne.h"
#include "tests/forms/page/PomocStron.h"

#include "forms/page/GlowaStrony.h"
#include "forms/page/WidokOkna.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Liczby.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void PelnaStrona(Formularz& f) {
    SekcjeStronyWzorcowej(f);
    NUMERSTRONY(f, "PIT-36", 31, 5, 11);
}

// A main window's drawing area with the two-page test form open, its pages full of text.
struct OtwartyWidok {
    OtwartyWidok() : okno({0, 0}, {1024, 768}) {
        okno.show();
        PrzetworzZdarzenia();
        ZainstalujWidokOkna();
        MiejsceStron = [this] { return &okno.drawingArea(); };
        InicjalizacjaFormularza();
        TWORZGRUPEZAKLADEK();
        ZFormularz->formularz("PIT-36", 2);
        ZbudujStronyTestowe(ZFormularz, 2);
        for (int i = 1; i <= 2; ++i) F[static_cast<size_t>(i)]->Tlo = PelnaStrona;
        ZFormularz->utworzono();
        ZFormularz->dostosuj();
        F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
        PrzetworzZdarzenia();
    }
    XbpDialogScalable okno;
};

struct Srodowisko {
    Srodowisko() {
        AplikacjaBenchmarku("bench_widok");
        dane = std::make_unique<OtwartyFormularz>("PIT36");
        widok = std::make_unique<OtwartyWidok>();
    }
    std::unique_ptr<OtwartyFormularz> dane;
    std::unique_ptr<OtwartyWidok> widok;
};

Srodowisko& Otwarty() {
    static Srodowisko s;
    return s;
}

void PokazanieStrony(benchmark::State& stan) {
    Otwarty();
    for (auto _ : stan) {
        POKAZ(F[1].get(), ZFormularz, ZFormularz->zakladka(1), true);
        PrzetworzZdarzenia();
    }
}
BENCHMARK(PokazanieStrony)->Unit(benchmark::kMillisecond);

void KrokPrzewijania(benchmark::State& stan) {
    Otwarty();
    double krok = 20;
    for (auto _ : stan) {
        const double poz = oScrV->getData();
        if (poz + krok > oScrV->ZakresMax() || poz + krok < 0) krok = -krok;
        oScrV->setData(poz + krok);
        oScrV->scroll(oScrV->getData(), 7);
        // The window paints what the copy marked, as the event loop would.
        PrzetworzZdarzenia();
    }
}
BENCHMARK(KrokPrzewijania)->Unit(benchmark::kMillisecond);

void PrzerysowaniePola(benchmark::State& stan) {
    Otwarty();
    for (auto _ : stan) {
        POKAZPOLE(F[1].get(), ZFormularz, ZFormularz->zakladka(1), 1, true);
        PrzetworzZdarzenia();
    }
}
BENCHMARK(PrzerysowaniePola)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows go before the application object.
    ZwolnijGrupyZakladek();
    Otwarty().widok.reset();
    Otwarty().dane.reset();
    ZniszczAplikacje();
    return 0;
}
