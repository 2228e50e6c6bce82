// Pictures of the signing windows, saved as PNG: "podpis" the window "Podpisywanie E-Deklaracji",
// "dane" the window "Dane uwierzytelniające" of a taxpayer, as they open for a PIT-37.

#include "PomocPodpisu.h"

#include "efiling/OknoPodpisu.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Użycie: zrzut_podpisu plik.png podpis|dane\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    bool zapisany = false;
    {
        const std::string plik = argv[1], tryb = argv[2];
        FormularzZestawienie& z = OtworzZestawPodpisu();
        z.aEDeklaracje.push_back(EDeklaracjaOsoby());
        PlanPodpisuTestowy plan;
        plan.init(false);
        plan.oLista->zaznacz(1);
        if (tryb == "podpis") {
            plan.PokazOknoPodpisu();
            PrzetworzZdarzenia();
            zapisany = plan.oOknoPodpisu && ZrzutKontrolki(*plan.oOknoPodpisu).ZapiszPng(plik);
        } else {
            UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
                PrzetworzZdarzenia();
                zapisany = ZrzutKontrolki(o).ZapiszPng(plik);
                o.destroy();
            });
            plan.OknoPodpisywaniaDanymi({});
            UstawObserwatoraOknaModalnego(nullptr);
        }
        plan.destroy();
        UstawAktywneZestawienie(nullptr);
    }
    ZniszczAplikacje();
    return zapisany ? 0 : 1;
}
