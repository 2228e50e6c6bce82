// Loading a published list of 10 000 public-benefit organisations: the text read, every row
// checked, the table written and put in place of the old one.

#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "wizards/filling/Slowniki.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
// Writes the CSV list once into its own folder. It is held in a static, and its destructor removes
// the folder at program exit.
struct Srodowisko {
    Srodowisko() {
        katalog = (std::filesystem::temp_directory_path() / ("bench_wykaz_opp_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(katalog);
        // A title line and a line of separators come before the column names.
        std::string t = "Wykaz organizacji\n;;\nLP;KRS;NIP;Nazwa OPP;Województwo;Powiat;Gmina;Miejscowość\n";
        // A row looks like 2;14;123;"Fundacja ""Pomocna dłoń"" nr 2";… where the KRS is i * 7 and
        // the quotes inside the quoted name are doubled.
        for (int i = 1; i <= 10000; ++i)
            t += std::to_string(i) + ";" + std::to_string(i * 7) + ";123;\"Fundacja \"\"Pomocna dłoń\"\" nr " +
                 std::to_string(i) + "\";mazowieckie;x;y;Warszawa\n";
        plik = PolaczSciezke(katalog, "wykaz.csv");
        ZapiszPlik(plik, t);
    }
    ~Srodowisko() { std::filesystem::remove_all(katalog); }
    std::string katalog, plik;
};

void Wczytanie10000(benchmark::State& stan) {
    static Srodowisko s;
    const std::string tabela = PolaczSciezke(s.katalog, "OPP.DBF");
    for (auto _ : stan) {
        // Each round writes the table into the same folder and puts it in place of the one from
        // the round before.
        auto w = WczytajWykazOPP(s.plik, tabela);
        // A load of anything other than 10 000 rows marks the run with an error.
        if (w.nWczytane != 10000) stan.SkipWithError("wczytano za mało");
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(Wczytanie10000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
