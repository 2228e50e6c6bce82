// What the user waits for on a page: a full paint into the back buffer (static page and fields,
// copied to the view), and a print job of ten pages into a PDF file.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "platform/gui/Aplikacja.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// A tab group with a fixed size of 1100 by 900, which StronaPelnaDoBufora passes as its drawing
// size.
struct Grupa : FKGrupaZakladek {
    Rozmiar RealSize() const override { return {1100, 900}; }
};

// Built once through Sr(). It registers PIT37 with a single data position, makes the data active
// and sets the group, and the pages are added later by Formularz_.
struct Srodowisko {
    Grupa grupa;
    std::unique_ptr<FormularzDane> dane;
    Srodowisko() {
        AplikacjaBenchmarku("bench_wydruk");
        WpisFormularza w = *WpisStandardowy("PIT37");
        // The data holds only one position, and the 60 page fields below carry their own text.
        w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(1); };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        dane = std::make_unique<FormularzDane>(nullptr, 1, "PIT37");
        oAktywnyFormularzDane = dane.get();
        ZFormularz = &grupa;
    }

    // A form of n pages, each with a static page of boxes and texts and 60 amount fields.
    void Formularz_(int n) {
        // Sets up F[1] to F[n] again, so each benchmark rebuilds the form with its own page count.
        InicjalizacjaFormularza();
        UstawStronyFormularza(n);
        for (int i = 1; i <= n; ++i) {
            auto s = std::make_unique<Formularz>(60, 2100, 2950, 800, 1123, &grupa, nullptr, "rys");
            // The background captures i and n, so each page prints its own number out of n.
            s->Tlo = [i, n](Formularz& f) {
                REZERE(f);
                for (int sekcja = 0; sekcja < 6; ++sekcja) {
                    // There are six sections 400 apart with tops at y 2650, 2250 and so on down to
                    // 650. Each box runs from y - 380 up to y.
                    const double y = 2650 - sekcja * 400;
                    f.ProstR({165, y - 380}, {1930, y}, FormSzary);
                    f.Tekst({180, y - 50}, 0, 36, "E. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO");
                }
                NUMERSTRONY(f, "PIT-37", 30, i, n);
            };
            for (int k = 1; k <= 60; ++k) {
                // Fields 1 to 30 go in the left column at x 300 and fields 31 to 60 in the right
                // at x 1200. (k - 1) % 30 brings field 31 back to y 2600. Field 3 holds "3000.50".
                const double y = 2600 - (k - 1) % 30 * 75, x = k <= 30 ? 300 : 1200;
                s->Pole[static_cast<size_t>(k)] = std::make_unique<CPole>(
                    Punkt{x, y}, Rozmiar{600, 50}, Punkt{x - 5, y - 5}, Rozmiar{610, 60},
                    std::to_string(1000 * k) + ".50", PoleKwota, -1.0, false, true, 0);
            }
            s->nr = i;
            F[static_cast<size_t>(i)] = std::move(s);
        }
    }
};

Srodowisko& Sr() {
    static Srodowisko s;
    return s;
}

void StronaPelnaDoBufora(benchmark::State& stan) {
    Srodowisko& s = Sr();
    s.Formularz_(1);
    Formularz& f = *F[1];
    for (auto _ : stan) {
        // Draws onto the global oForm and oPSForm. The pixel of oBitmap is then read so the work
        // is kept.
        f.Rysuj(oForm, oPSForm, false, true, {0, 0}, s.grupa.RealSize(), true);
        benchmark::DoNotOptimize(oBitmap->Piksel(1, 1));
    }
}
BENCHMARK(StronaPelnaDoBufora)->Unit(benchmark::kMillisecond);

void WydrukDziesieciuStronDoPdf(benchmark::State& stan) {
    Srodowisko& s = Sr();
    s.Formularz_(10);
    const std::string plik = (std::filesystem::temp_directory_path() / "bench_wydruk.pdf").string();
    // Printing goes to this file while the value is set. It is reset after the loop, and the
    // error_code lets a failed remove pass without throwing.
    WymusWydrukDoPlikuPDF = plik;
    for (auto _ : stan) {
        FormularzWydruk().Drukuj();
    }
    WymusWydrukDoPlikuPDF.reset();
    std::error_code e;
    std::filesystem::remove(plik, e);
}
BENCHMARK(WydrukDziesieciuStronDoPdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
