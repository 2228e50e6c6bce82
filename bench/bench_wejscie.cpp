// One committed change on a page of 200 fields, from the key to the repainted fields: the digit
// typed, Tab, the field checked and taken into the form data, the form computed, every stored
// value written back and the changed fields repainted and shown. And the same in a summing sheet
// of 2 x 7 cells over that page: its total recomputed, the sheet repainted into its buffer and
// copied onto the page.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Sumator.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"

#include "bench/Wspolne.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The page has 200 fields. Fields 1 to 199 take input and field 200 holds their total.
constexpr int Pol = 200;

// A canvas whose focus is a plain flag. UstawFocus sets it and also calls setInputFocus when one
// is given.
struct Kanwa : KanwaStrony {
    bool focus = false;
    bool MaFocus() const override { return focus; }
    void UstawFocus() override {
        focus = true;
        if (setInputFocus) setInputFocus();
    }
};

// A tab group with a single tab, the canvas, already selected. Its size is fixed, so the page lays
// out the same way on every run.
struct Grupa : FKGrupaZakladek {
    Kanwa kanwa;
    Grupa() {
        zakladki = {&kanwa};
        wybrana = &kanwa;
    }
    Rozmiar RealSize() const override { return {1000, 800}; }
};

// Builds the whole open form in a set order: the form registered, forms and bitmaps set up, page
// input installed, the data made active, the group set, and the page built, filled and activated.
struct Otwarty {
    Grupa grupa;
    std::unique_ptr<FormularzDane> dane;

    Otwarty() {
        AplikacjaBenchmarku("bench_wejscie");

        // This is a copy of the standard PIT37 entry. Its data and sheet hooks are replaced below
        // before it is registered.
        WpisFormularza w = *WpisStandardowy("PIT37");
        // Positions 1 to 199 are typed, 200 is their total.
        w.InicjalizujFormularzDane = [](FormularzDane& fd) {
            fd.UstalLiczbePol(Pol);
            for (int i = 1; i <= Pol; ++i) fd.DodajPole(i, 1, i);
            fd.KorzystajZ(
                [](FormularzDane& d, int, int, bool) {
                    double s = 0;
                    // Every change, whatever its position, sums W(1) to W(199) into position 200,
                    // so each commit recomputes the full total.
                    for (int i = 1; i < Pol; ++i) s += d.W(i);
                    d.P(Pol, s);
                },
                {});
        };
        // Field 199 is fed by a sheet whose last cell is the total of the others.
        w.Sumatory.Zrob = [](int nTyp, int nStrona, int nPole) {
            auto a = std::make_shared<Sumator>(2, 2100, 2950, 800, 1123, 1000, 1500, 7, 0, 900);
            // There are 7 rows and 2 columns of cells, numbered (r - 1) * 2 + c from 1 to 14.
            // Columns sit at x 410 and 660, and rows run from y 365 for r = 1 down to 5 for r = 7.
            // r * c < 14 is false only for r = 7, c = 2, which is cell 14, the total.
            for (int r = 1; r <= 7; ++r)
                for (int c = 1; c <= 2; ++c) {
                    const double x = 410 + 250.0 * (c - 1), y = 60.0 * (7 - r) + 5;
                    a->Pole[static_cast<size_t>((r - 1) * 2 + c)] = std::make_unique<CPole>(
                        Punkt{x, y}, Rozmiar{230, 50}, Punkt{x - 5, y - 5}, Rozmiar{240, 60}, "", PoleKwota, -1.0,
                        false, r * c < 14, 0);
                }
            a->Powiaz(nTyp, nStrona, nPole);
            return a;
        };
        w.Sumatory.Zmiana = [](Formularz& a, int nPole) {
            // A change with no field number leaves the total and the painting as they are.
            if (nPole <= 0) return;
            double suma = 0;
            for (int i = 1; i < 14; ++i) suma += a.w(i);
            a.p(14, suma);
            a.PrzerysujPola();
        };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        // The data object must be active before the page's change hook runs, because that hook
        // goes through oAktywnyFormularzDane.
        dane = std::make_unique<FormularzDane>(nullptr, 1, "PIT37");
        oAktywnyFormularzDane = dane.get();
        ZFormularz = &grupa;
        InicjalizacjaFormularza();
        UstawStronyFormularza(1);
        auto s = std::make_unique<Formularz>(Pol, 2100, 2950, 800, 1123, &grupa, &grupa.kanwa, "rys");
        for (int i = 1; i <= Pol; ++i) {
            // Fields are placed in four columns of 50 rows. Field i goes to column (i - 1) % 4 and
            // row (i - 1) / 4, so field 200 lands at x 1550, y 250.
            const double x = 200 + ((i - 1) % 4) * 450, y = 2700 - ((i - 1) / 4) * 50;
            s->Pole[static_cast<size_t>(i)] = std::make_unique<CPole>(
                Punkt{x, y}, Rozmiar{400, 40}, Punkt{x - 5, y - 5}, Rozmiar{410, 50}, "", PoleKwota, -1.0, false,
                i < Pol, 0);
        }
        // Field 199 is marked with a sheet, which ZmianaWArkuszu opens with Enter.
        s->Pole[Pol - 1]->sumator = 5;
        s->Zmiana = [](int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
            // When the data reports no change, the fields are not repainted.
            if (!oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
            F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
        };
        s->nr = 1;
        s->nrmin = s->nrmax = 1;
        F[1] = std::move(s);
        // The stored values are written into the page's fields before the page is activated.
        dane->DoFormularza();
        F[1]->Aktywuj(&grupa, &grupa.kanwa);
        grupa.kanwa.UstawFocus();
    }
};

// One form is shared by both benchmarks, so the second one starts from the page the first one
// left.
Otwarty& Forma() {
    static Otwarty o;
    return o;
}

void ZatwierdzenieZmiany(benchmark::State& stan) {
    Otwarty& o = Forma();
    Formularz& s = *F[1];
    int cyfra = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        // With the clock stopped, field 1 is selected, emptied and given cursor 1, so each round
        // types one digit into an empty field.
        Zaznacz(s, 1, &o.grupa, &o.grupa.kanwa);
        s.Pole[1]->tresc.clear();
        s.PoleKursor = 1;
        stan.ResumeTiming();
        ObslugaKlawiatury('1' + cyfra);
        ObslugaKlawiatury(KodyKlawiszy::Tab);
        // The digit cycles through 1 to 9, so each commit enters a new value.
        cyfra = (cyfra + 1) % 9;
    }
    // If field 200 is still empty after the loop, the run is marked with an error.
    if (s.Pole[Pol]->tresc.empty()) stan.SkipWithError("the total was not computed");
}
BENCHMARK(ZatwierdzenieZmiany)->Unit(benchmark::kMillisecond);

void ZmianaWArkuszu(benchmark::State& stan) {
    Otwarty& o = Forma();
    Formularz& s = *F[1];
    // The form type is set before Enter opens the sheet on field 199.
    TypFormularza = WpisStandardowy("PIT37")->nRodzaj;
    Zaznacz(s, Pol - 1, &o.grupa, &o.grupa.kanwa);
    ObslugaKlawiatury(KodyKlawiszy::Enter);
    // The sheet counts as open only when both AktSum and FormSum are set after Enter.
    if (!s.AktSum || !s.FormSum) {
        stan.SkipWithError("the sheet did not open");
        return;
    }
    Formularz& a = *s.FormSum;
    int cyfra = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        Zaznacz(a, 1, &o.grupa, &o.grupa.kanwa);
        a.Pole[1]->tresc.clear();
        a.PoleKursor = 1;
        stan.ResumeTiming();
        ObslugaKlawiatury('1' + cyfra);
        ObslugaKlawiatury(KodyKlawiszy::Tab);
        cyfra = (cyfra + 1) % 9;
    }
    // Cell 14, the sheet's total, must hold a value once the loop ends.
    if (a.Pole[14]->tresc.empty()) stan.SkipWithError("the sheet's total was not computed");
}
BENCHMARK(ZmianaWArkuszu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
