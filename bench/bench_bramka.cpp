// One sending and one status request through the gateway client, against the test gateway on
// the loopback: what the user waits for on top of the network (TLS handshake, SOAP, schema check).

#include "platform/gate/GateService.h"
#include "platform/testing/BramkaTestowa.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

static void BM_WysylkaIStatus(benchmark::State& stan) {
    BramkaTestowa bramka;
    const std::string cDokument(40000, 'A'); // about the Base64 of a full PIT-37 document
    for (auto _ : stan) {
        bramka.Przyjmij("REF1");
        bramka.Status(200, "Przetwarzanie zakończone", "<Potwierdzenie><NumerReferencyjny>REF1</NumerReferencyjny></Potwierdzenie>");
        GATESERVICE g;
        g.URL = bramka.Adres();
        g.cPlikCA = bramka.PlikCA();
        bool ok = g.SendDocument(cDokument, false) && g.RequestUpo(g.RefID);
        if (!ok) stan.SkipWithError(g.Error.c_str());
        benchmark::DoNotOptimize(g.UPO);
    }
}
BENCHMARK(BM_WysylkaIStatus)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("FISKANO_HOME", FISKANO_ZRODLA, 0); // the gateway's schema of the source tree unless told otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
