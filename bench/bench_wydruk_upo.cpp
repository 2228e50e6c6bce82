// The official receipt printed to a PDF file as a job of its own: the sheet built from the
// receipt's text, laid out, drawn and written. With an argument "--zapisz <folder>" it leaves
// upo.pdf and potwierdzenie.pdf (a sending confirmation) there instead, for the pictures in docs/.

#include "edeclaration/EDeklaracja.h"
#include "efiling/WydrukUPO.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Pliki.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
std::string Probka() {
    return CzytajPlik(std::string(FISKANO_ZRODLA) + "/tests/fixtures/upo/UPO_przyklad_podpisane.xml").value_or("");
}

void UpoDoPdf(benchmark::State& stan) {
    AplikacjaBenchmarku("bench_wydruk_upo");
    EDeklaracja e;
    e.oWysylka->cGS_UPO = Probka();
    const std::string pdf = "/tmp/bench_wydruk_upo.pdf";
    for (auto _ : stan) {
        WymusWydrukDoPlikuPDF = pdf;
        DrukujUPOEDeklaracji(e);
    }
    WymusWydrukDoPlikuPDF.reset();
    std::remove(pdf.c_str());
}
BENCHMARK(UpoDoPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--zapisz") == 0) {
        AplikacjaBenchmarku("bench_wydruk_upo");
        EDeklaracja e;
        e.UstalNazwe("PIT-37 (2024)", "PIT-37 (2024)");
        e.oWysylka->cGS_UPO = Probka();
        WymusWydrukDoPlikuPDF = std::string(argv[2]) + "/upo.pdf";
        DrukujUPOEDeklaracji(e);
        EDeklaracjaWysylka& w = *e.oWysylka;
        w.cGS_UPO.clear();
        w.nStatus = 3;
        w.nTypPodpisu = 1;
        w.dDataPodpisu = w.dDataWysylki = Data::Z(2025, 3, 3);
        w.cCzasPodpisu = "11:58:02";
        w.cCzasWysylki = "12:00:41";
        w.cGS_URL = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
        w.cGS_RefID = "3be2b2540e9b5d106833000a78e3404d";
        w.nGS_Status = 401;
        w.cGS_Opis = "Weryfikacja negatywna - dokument niezgodny ze schematem xsd.";
        WymusWydrukDoPlikuPDF = std::string(argv[2]) + "/potwierdzenie.pdf";
        DrukujPotwierdzenieWyslaniaEDeklaracji(e, "Błąd w przetwarzaniu");
        WymusWydrukDoPlikuPDF.reset();
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    // The print layer's surfaces outlive the static application object; leaving without the
    // exit handlers spares their teardown.
    std::fflush(nullptr);
    std::_Exit(0);
}
