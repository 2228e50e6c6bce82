#pragma once
// A small open form for the page tests: a page strip with canvases, the form's data, and a form
// of two pages (the second landscape) with a few fields of different kinds.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/print/Drukowanie.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct KanwaTestowa : KanwaStrony {
    bool focus = false;
    bool MaFocus() const override { return focus; }
    void UstawFocus() override {
        if (focus) return;
        focus = true;
        if (setInputFocus) setInputFocus();
    }
};

struct GrupaTestowa : FKGrupaZakladek {
    Rozmiar rozmiar{1000, 800};
    std::vector<std::unique_ptr<KanwaTestowa>> kanwy;
    Rozmiar RealSize() const override { return rozmiar; }
    void Strony(int n) {
        kanwy.clear();
        zakladki.clear();
        for (int i = 0; i < n; ++i) {
            kanwy.push_back(std::make_unique<KanwaTestowa>());
            zakladki.push_back(kanwy.back().get());
        }
        wybrana = zakladki.empty() ? nullptr : zakladki[0];
    }
};

// The pages of the test form on the canvases of the strip Z, into F (already sized for them):
// page 2 landscape, each page with its fields; the texts carry the page number.
inline void ZbudujStronyTestowe(FKGrupaZakladek* Z, int nStron, const std::string& imie = "Jan Kowalski",
                                std::function<void(int, int)> naZmiane = nullptr) {
    for (int i = 1; i <= nStron; ++i) {
        const bool pozioma = i == 2;
        auto s = std::make_unique<Formularz>(4, pozioma ? 2950 : 2100, pozioma ? 2100 : 2950, pozioma ? 1123 : 800,
                                             pozioma ? 800 : 1123, Z, Z->zakladka(i), "rys");
        s->Tlo = [i](Formularz& f) {
            f.Prost({165, 200}, {1930, 2740});
            f.Tekst({200, 1800}, 0, 40, "Strona " + std::to_string(i));
        };
        s->Zmiana = [naZmiane](int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
            if (naZmiane) naZmiane(nStrona, nPole);
        };
        s->Pole[1] = std::make_unique<CPole>(Punkt{200, 2000}, Rozmiar{900, 50}, Punkt{195, 1995}, Rozmiar{910, 60},
                                             imie, PoleTekst, 40, false, true, 0);
        s->Pole[2] = std::make_unique<CPole>(Punkt{1200, 2000}, Rozmiar{500, 50}, Punkt{1195, 1995},
                                             Rozmiar{510, 60}, "1234.50", PoleKwota, -1.0, false, true, 0);
        s->Pole[3] = std::make_unique<CPole>(Punkt{200, 1500}, Rozmiar{50, 50}, Punkt{195, 1495}, Rozmiar{60, 60},
                                             "1", PoleTakNie, 1.0, false, true, 0);
        // Slot 4 stays empty.
        s->nr = i;
        s->nrmin = 1;
        s->nrmax = nStron;
        F[static_cast<size_t>(i)] = std::move(s);
    }
}

// The framework declared, the back buffers made, one form's data active.
class OtwartyFormularz {
public:
    explicit OtwartyFormularz(const std::string& kod = "PIT37") : kod_(kod) {
        WpisFormularza w = *WpisStandardowy(kod);
        w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(1); };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        dane = std::make_unique<FormularzDane>(nullptr, 1, kod);
        oAktywnyFormularzDane = dane.get();
        ZFormularz = &grupa;
        POKAZUJ_INFORMACJE = true;
    }
    ~OtwartyFormularz() {
        ZakonczenieFormularza();
        F.clear();
        Filosc = 0;
        ZFormularz = nullptr;
        oAktywnyFormularzDane = nullptr;
        WymusWydrukDoPlikuPDF.reset();
        WyrejestrujFormularz(kod_);
    }

    // Pages of nStron (page 2 landscape), each with its fields; the texts carry the page number.
    void Zbuduj(int nStron, const std::string& imie = "Jan Kowalski") {
        InicjalizacjaFormularza();
        grupa.Strony(nStron);
        UstawStronyFormularza(nStron);
        ZbudujStronyTestowe(&grupa, nStron, imie, [this](int s, int p) { zmiany.push_back({s, p}); });
    }

    Formularz& Strona(int i) { return *F[static_cast<size_t>(i)]; }

    GrupaTestowa grupa;
    std::unique_ptr<FormularzDane> dane;
    std::vector<std::pair<int, int>> zmiany;

private:
    std::string kod_;
};
