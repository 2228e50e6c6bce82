// The plan window over a set of three e-declarations in different states, saved as a PNG picture.

#include "edeclaration/EDeklaracja.h"
#include "efiling/PlanEDeklaracji.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/PoleRozwiniete.h"
#include "platform/gui/Aplikacja.h"
#include "set/FormularzZestawienie.h"
#include "tests/forms/data/PomocDanych.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_planu plik.png\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    int kod = 1;
    {
        // Both codes must be registered before the FormularzDane objects are built below, because
        // construction runs the registered initialiser.
        FormularzTestowy f37("PIT37", Pozycje({1})), f38("PIT38", Pozycje({1}));
        FormularzZestawienie z;
        z.lInicjalizacja = false;
        z.nSklada = 3;
        struct Wpis {
            int kto;
            const char* kod;
            const char* nazwa;
            int status, typ;
            bool zmiana;
        };
        for (const Wpis& w : {Wpis{1, "PIT37", "PIT-37 podatnika z załącznikami: PIT/O", 4, 2, false},
                              Wpis{2, "PIT37", "PIT-37 małżonka", 1, 1, true}, Wpis{2, "PIT38", "PIT-38 małżonka", 0, 0, false}}) {
            z.aFormularzDane.push_back(std::make_shared<FormularzDane>(&z, w.kto, w.kod));
            auto e = std::make_shared<EDeklaracja>();
            e->UstalNazwe(w.nazwa, w.nazwa);
            e->UstalNazweID(z.aFormularzDane.back()->PobierzNazweIDEDeklaracji());
            e->oWysylka->nStatus = w.status;
            e->oWysylka->nTypPodpisu = w.typ;
            z.aEDeklaracje.push_back(e);
        }
        // The plan reads the set through this global, so it is set before init and cleared before
        // z leaves scope.
        oAktywneZestawienie = &z;
        PlanEDeklaracji plan;
        plan.init(false);
        // The change mark as the next check finds it; the second line selected.
        dynamic_cast<EDeklaracja&>(*z.aEDeklaracje[1]).lWykrytoZmiane = true;
        // The list is rebuilt after the change flag is set, so the flag is what the rebuilt list
        // shows.
        plan.uaktualnijListe();
        plan.oLista->zaznacz(2);
        // Pending paint events are handled first, so the picture shows the selection and not an
        // earlier frame.
        PrzetworzZdarzenia();
        kod = ZrzutKontrolki(plan).ZapiszPng(argv[1]) ? 0 : 1;
        plan.destroy();
        oAktywneZestawienie = nullptr;
    }
    ZniszczAplikacje();
    return kod;
}
