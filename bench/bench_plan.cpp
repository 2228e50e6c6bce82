// The plan window of a set of spouses filing separately, each with a filled PIT-37: opening it
// on built e-declarations (every form recomputed, every e-declaration built again and compared),
// and building all of them anew from its "Stwórz" (with the schema check that follows).

#include "Wspolne.h"

#include "edeclaration/EDeklaracja.h"
#include "efiling/PlanEDeklaracji.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/core/OknoModalne.h"
#include "platform/shared/Dialogi.h"
#include "returns/pit37/Pit37.h"
#include "set/FormularzZestawienie.h"
#include "tests/forms/page/FormularzNaEkranie.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The user answers yes and reads every message.
class DialogiTak : public UslugaDialogow {
public:
    bool Pytanie(const std::string&, const std::string&) override { return true; }
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string&, const std::string&) override { return OdpowiedzTNA::Tak; }
    void Niepowodzenie(const std::string&, const std::string&) override {}
    void Powiadomienie(const std::string&, const std::string&) override {}
};

struct ZestawMalzonkow {
    ZestawMalzonkow() {
        AplikacjaBenchmarku("bench_plan");
        UstawUslugeDialogow(std::make_unique<DialogiTak>());
        UstawObserwatoraOknaModalnego([](OknoModalne& o) { o.destroy(); });
        Rejestracja_pit37();
        PodlaczEDeklaracjeDoZestawu();
        PrzygotujFormularzNaEkranie();
        z.lInicjalizacja = false;
        z.nSklada = 3;
        for (int kto : {1, 2}) {
            auto& o = z.aDaneOsobowe[kto];
            o[1] = kto == 1 ? "526-000-12-46" : "1234563218";
            o[3] = "Kowalski";
            o[4] = kto == 1 ? "Jan" : "Anna";
            o[8] = "15031980";
            o[13] = kto == 1 ? "80031512346" : "85070212340";
            o[14] = "0";
            o[15] = "MAZOWIECKIE";
            o[16] = o[17] = "M. ST. WARSZAWA";
            o[18] = "Długa";
            o[19] = "5";
            o[21] = "Warszawa";
            o[22] = "00-950";
            z.DodajFormularz(kto, "PIT37");
            FormularzDane* fd = z.ZnajdzFormularz(kto, "PIT37");
            fd->TSub(5, 1, "2024");
            fd->TSub(6, 1, "URZĄD SKARBOWY W BOLESŁAWCU");
            fd->TSub(7, 1, "1");
            fd->TSub(9, 1, "1");
            for (int p = 52; p <= 58; ++p) fd->P(p, 10000.0 * kto + p);
            z.lPit37[kto] = true;
        }
        oAktywneZestawienie = &z;
        z.StworzEDeklaracjeWszystkie();
    }
    FormularzZestawienie z;
};

ZestawMalzonkow& Zestaw() {
    static ZestawMalzonkow z;
    return z;
}

void BM_OtwarcieOknaPlanu(benchmark::State& state) {
    Zestaw();
    for (auto _ : state) {
        PlanEDeklaracji plan;
        plan.init(false);
        plan.destroy();
    }
}
BENCHMARK(BM_OtwarcieOknaPlanu)->Unit(benchmark::kMillisecond);

void BM_StworzWszystkieOdNowa(benchmark::State& state) {
    Zestaw();
    PlanEDeklaracji plan;
    plan.init(false);
    for (auto _ : state) benchmark::DoNotOptimize(plan.StworzEDeklaracjeWszystkie());
    plan.destroy();
}
BENCHMARK(BM_StworzWszystkieOdNowa)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("FISKANO_HOME", FISKANO_ZRODLA, 0); // the schemas of the source tree unless told otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
