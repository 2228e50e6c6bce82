// Signing a full PIT-37 set's document (spouses filing jointly): the XAdES signature with a key
// of a PKCS#12 file, and the authorization data added to a copy and encoded for sending.

#include "efiling/DokumentPodpisany.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/CertyfikatyTestowe.h"
#include "platform/xml/PodpisXades.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& Dokument() {
    static const std::string d =
        CzytajPlik(std::string(FISKANO_ZRODLA) + "/tests/returns/pit37/edeklaracje/wspolnie.xml").value_or("");
    return d;
}

const KluczPodpisu& Klucz() {
    static const KluczPodpisu k = [] {
        const std::string plik = (std::filesystem::temp_directory_path() / "fiskano_bench_podpis.p12").string();
        UtworzPlikPKCS12(plik, "bench");
        WynikKlucza w = KluczZPlikuPKCS12(plik, "bench");
        UsunPlik(plik);
        if (!w.klucz) std::abort();
        return std::move(*w.klucz);
    }();
    return k;
}

void BM_PodpisXadesPit37(benchmark::State& state) {
    const KluczPodpisu& k = Klucz();
    for (auto _ : state) benchmark::DoNotOptimize(Base64Koduj(PodpiszXades(Dokument(), k)));
}
BENCHMARK(BM_PodpisXadesPit37)->Unit(benchmark::kMillisecond);

void BM_PodpisDanymiPit37(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Koduj(
            DokumentZDanymiAutoryzujacymi(Dokument(), "NIP", "5260001246", "Jan", "Kowalski", "1980-03-15", 84512.3)));
}
BENCHMARK(BM_PodpisDanymiPit37)->Unit(benchmark::kMicrosecond);

} // namespace
