// Opening and saving a set file of 40 forms with filled positions, as the user waits for it:
// the whole record built, serialised, written atomically; read back into a new set.

#include "forms/data/FormularzDane.h"
#include "forms/data/RejestrFormularzy.h"
#include "set/FormularzZestawienie.h"
#include "setfile/Serializator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Every form code with 300 positions of one to three values, as a large return has them.
void Formularze() {
    static const bool raz = [] {
        for (const char* kod : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1", "PITO", "PITB", "PITBR",
                                "PITMIT", "PITDS", "PITIP", "PITZ", "ORDZU", "PITZG", "PITM", "PIT28B", "PITD", "PIT2K"}) {
            WpisFormularza w = *WpisStandardowy(kod);
            w.InicjalizujFormularzDane = [](FormularzDane& fd) {
                fd.UstalLiczbePol(300);
                for (int i = 1; i <= 300; ++i)
                    for (int j = 1; j <= i % 3 + 1; ++j) fd.DodajPole(i, 1 + i / 60, 10 * i + j);
            };
            RejestrujFormularz(std::move(w));
        }
        return true;
    }();
    (void)raz;
}

// Spouses filing separately: each with PIT-36 and 19 attachments, 40 forms in all.
std::unique_ptr<FormularzZestawienie> Zestaw40() {
    Formularze();
    auto z = std::make_unique<FormularzZestawienie>();
    z->nSklada = 3;
    for (int p = 1; p <= 2; ++p) {
        z->lPit36[p] = true;
        z->nPit36PitB[p] = 8;
        z->nPit36PitO[p] = 5;
        z->nPitZG[p] = 5;
        z->lPit36PitZ[p] = true;
        for (int i = 1; i <= 30; ++i) z->aDaneOsobowe[p][i] = "Dane osobowe " + std::to_string(i);
    }
    z->StworzFormularze();
    int k = 0;
    for (auto& f : z->aFormularzDane)
        for (int i = 1; i <= f->LiczbaPol(); ++i)
            for (int j = 1; j <= f->PoleLiczbaSub(i); ++j) f->TSub(i, j, std::to_string(++k * 12.34));
    z->UstalLiczbeDzieci(3);
    return z;
}

std::string PlikBenchmarku() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/fiskano-bench-zestaw.pit";
}

void BM_ZapisZestawu40(benchmark::State& s) {
    UstawAktywneZestawienie(Zestaw40());
    Serializator ser;
    const std::string plik = PlikBenchmarku();
    for (auto _ : s)
        if (!ser.serializuj(plik, true)) s.SkipWithError("zapis się nie udał");
    s.counters["formularze"] = static_cast<double>(AktywneZestawienie()->aFormularzDane.size());
    ZabierzAktywneZestawienie();
    std::filesystem::remove(plik);
}
BENCHMARK(BM_ZapisZestawu40)->Unit(benchmark::kMillisecond);

void BM_OtwarcieZestawu40(benchmark::State& s) {
    UstawAktywneZestawienie(Zestaw40());
    Serializator ser;
    const std::string plik = PlikBenchmarku();
    ser.serializuj(plik, true);
    for (auto _ : s)
        if (!ser.deserializuj(plik)) s.SkipWithError("odczyt się nie udał");
    ZabierzAktywneZestawienie();
    std::filesystem::remove(plik);
}
BENCHMARK(BM_OtwarcieZestawu40)->Unit(benchmark::kMillisecond);
} // namespace
