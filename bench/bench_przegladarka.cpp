// Type-to-search over a dictionary of 10 000 records: each key filters the table, goes to the
// first match and refreshes the shown rows, as the user waits for it.

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "platform/company/Zbiory.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {
// Record i takes Miasta[i % 8], so records 2, 10, 18 and so on name Gdańsk, which is 1250 of the
// 10 000.
const char* const Miasta[] = {"Łódź", "Wrocław", "Gdańsk", "Kraków", "Poznań", "Żary", "Szczecin", "Białystok"};

// Builds the dictionary table on disk in its constructor. It is held in a function-local static,
// so it is made on the first run and its destructor removes the folder at program exit.
struct Srodowisko {
    Srodowisko() {
        AplikacjaBenchmarku("bench_przegladarka");
        // The process id in the folder name keeps two runs at the same time from sharing one
        // folder.
        katalog = (std::filesystem::temp_directory_path() / ("bench_przegladarka_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(katalog);
        std::vector<std::vector<Wartosc>> wiersze;
        // Each row holds a name and a number padded with zeros to 10 characters, the width of
        // NR_KRS: 42 becomes "0000000042".
        for (int i = 0; i < 10000; ++i)
            wiersze.push_back({Wartosc("Stowarzyszenie nr " + std::to_string(i) + " w " + Miasta[i % 8]),
                               Wartosc(PADL(std::to_string(i), 10, U'0'))});
        // Record 5000 is renamed so that exactly one row holds "żół"; none of the generated names
        // contain it.
        wiersze[5000][0] = Wartosc("Fundacja Żółw");
        UtworzZbiorDbf(PolaczSciezke(katalog, "OPP.DBF"), {{"NAZWA", 'C', 60}, {"NR_KRS", 'C', 10}}, wiersze);
        UstawKatalogiZbiorow({katalog});
    }
    ~Srodowisko() { std::filesystem::remove_all(katalog); }
    std::string katalog;
};

void FiltrowanieTrzemaLiterami(benchmark::State& stan) {
    // Static, so all four argument combinations share one table.
    static Srodowisko srodowisko;
    XbpDialogScalable okno({0, 0}, {545, 300});
    okno.show();
    FKProstaPrzegladarka lista(okno.drawingArea(), nullptr, {10, 10}, {520, 265}, "OPP");
    lista.create();
    FKProstaPrzegladarka* l = &lista;
    // The column selects the list's own work area before reading NAZWA, so the field comes from
    // this list's table.
    lista.addColumn([l] {
        DbSelectArea(l->WorkSpace);
        return ALLTRIM(FieldGet("NAZWA").Tekst());
    }, 38, "");
    // Field and text: one record in eight matches "gda", a single one "żół".
    if (stan.range(0) == 1) lista.cFieldName = Wartosc(Tablica{Wartosc("NR_KRS"), Wartosc("NAZWA")});
    const std::u32string tekst = stan.range(1) == 0 ? U"gda" : U"żół";
    size_t wierszy = 0;
    for (auto _ : stan) {
        // Each character is sent as one key code, so a round times three keystrokes.
        for (char32_t k : tekst) lista.keyboard(static_cast<int>(k));
        wierszy = lista.wiersze().size();
        stan.PauseTiming();
        // Key 27 (ASCII escape) is sent with the clock stopped, so its work is not counted in the
        // round.
        lista.keyboard(27);
        stan.ResumeTiming();
    }
    // The row count shown is the one read after the third letter of the last round.
    stan.counters["wiersze"] = static_cast<double>(wierszy);
}
// Four runs: the default or two-field setting, each searched with "gda" and with "żół".
BENCHMARK(FiltrowanieTrzemaLiterami)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
